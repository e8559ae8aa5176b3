#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "befehlshilfen.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/demo/demo_schule.h"
#include "sitzung.h"

void registriereDemo(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("demo", "Erzeugt die Block-Datenbank einer erfundenen Schule zum Ausprobieren");
    static std::filesystem::path ziel;
    static std::uint32_t saat = 1;
    static int schueler = kDemoSchuelerJeJahrgang;
    static bool ueberschreiben = false;
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->add_option("--seed", saat, "Startwert des Zufalls: gleicher Wert, gleiche Schule")->capture_default_str();
    // Larger cohorts would need courses of more than 30 students (see kDemoSchuelerMax).
    befehl->add_option("--students", schueler, "Kollegiaten je Jahrgang")
        ->check(zahlZwischen(10, kDemoSchuelerMax))
        ->capture_default_str();
    fuegeUeberschreibenHinzu(*befehl, ueberschreiben);
    befehl->callback([&ergebnis] {
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        erzeugeDemoSchule(sitzung.daten(), saat, schueler);
        sitzung.speichere(ziel, ueberschreiben);
        konsole::zeile(fmt::format("Demo-Schule mit {} Kollegiaten je Jahrgang (Startwert {}) gespeichert: {}",
                                   schueler, saat, konsole::pfad(ziel)));
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
