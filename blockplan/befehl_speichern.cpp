/*
 * Registers the "save" subcommand, which opens a block database and writes it under a new name. An
 * existing target is replaced only with the overwrite option.
 */
#include <CLI/CLI.hpp>

#include <filesystem>

#include "befehle.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "sitzung.h"

void registriereSpeichern(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("save", "Öffnet eine Block-Datenbank und speichert sie unter anderem Namen");
    static std::filesystem::path datei;
    static std::filesystem::path ziel;
    static bool ueberschreiben = false;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    fuegeUeberschreibenHinzu(*befehl, ueberschreiben);
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        // oeffne runs before speichere, so the target is written only from a file that opened.
        sitzung.speichere(ziel, ueberschreiben);
        // The writer's report only now that the file is in place.
        sitzung.druckeMeldungen();
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
