#include <CLI/CLI.hpp>

#include "befehle.h"
#include "konsole.h"
#include "sitzung.h"

void registriereSpeichern(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("save", "Öffnet eine Block-Datenbank und speichert sie unter anderem Namen");
    static std::string datei;
    static std::string ziel;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        sitzung.speichere(ziel);
        sitzung.druckeMeldungen();
        ergebnis = 0;
    });
}
