#include <CLI/CLI.hpp>

#include "beispiel.h"

int main(int argc, char** argv) {
    CLI::App app{"blockplan – Kurs- und Blockplanung ohne Bildschirm"};
    app.require_subcommand(1);

    auto* beispiel = app.add_subcommand("example", "Baut den eingebauten Beispielplan und zeigt Kollisionen und Kurswert");
    int ergebnis = 0;
    beispiel->callback([&] { ergebnis = zeigeBeispiel(); });

    CLI11_PARSE(app, argc, argv);
    return ergebnis;
}
