#include <CLI/CLI.hpp>

#include "befehle.h"
#include "konsole.h"
#include "sitzung.h"

int main(int argc, char** argv) {
    setzeProgrammPfad(argv[0]);
    CLI::App app{"blockplan – Kurs- und Blockplanung der Kollegstufe ohne Bildschirm"};
    app.require_subcommand(1);
    int ergebnis = 0;
    registriereBeispiel(app, ergebnis);
    registriereDemo(app, ergebnis);
    registriereInfo(app, ergebnis);
    registrierePruefen(app, ergebnis);
    registriereListe(app, ergebnis);
    registriereSpeichern(app, ergebnis);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& fehler) {
        return app.exit(fehler) == 0 ? 0 : 2;
    } catch (const Eingabefehler& fehler) {
        konsole::fehler(fehler.what());
        return 2;
    }
    return ergebnis;
}
