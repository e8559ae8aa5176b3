#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "befehlshilfen.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "sitzung.h"
#include "tools/utility.h"

void registriereDemo(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("demo", "Erzeugt die Block-Datenbank einer erfundenen Schule zum Ausprobieren");
    static std::filesystem::path ziel;
    static std::uint32_t saat = 1;
    static int schueler = kDemoSchuelerJeJahrgang;
    static bool einfuehrung = false;
    static int herausnehmen = 0;
    static bool ueberschreiben = false;
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->add_option("--seed", saat, "Startwert des Zufalls: gleicher Wert, gleiche Schule")->capture_default_str();
    // Larger cohorts would need courses of more than 30 students (see kDemoSchuelerMax).
    auto* anzahl = befehl->add_option("--students", schueler, "Kollegiaten je Jahrgang")
                       ->check(zahlZwischen(10, kDemoSchuelerMax))
                       ->capture_default_str();
    befehl->add_flag("--introductory-year", einfuehrung,
                     "Einführungsphase: ein Jahrgang (Vorgabe 150), zwölf Grundkurse je Kollegiat in zwölf vollen "
                     "Schienen");
    befehl->add_option("--take-out", herausnehmen,
                       "So viele Grundkurse verschiedener Fächer aus verschiedenen Schienen wieder herausnehmen, "
                       "für die Automatik")
        ->check(CLI::Range(1, 20));
    fuegeUeberschreibenHinzu(*befehl, ueberschreiben);
    befehl->callback([&ergebnis, anzahl] {
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        std::string text;
        if (einfuehrung) {
            const int zahl = anzahl->count() > 0 ? schueler : kDemoSchuelerEinfuehrungsphase;
            erzeugeDemoEinfuehrungsphase(sitzung.daten(), saat, zahl);
            text = fmt::format("Demo-Einführungsphase mit {} Kollegiaten (Startwert {})", zahl, saat);
        } else {
            erzeugeDemoSchule(sitzung.daten(), saat, schueler);
            text = fmt::format("Demo-Schule mit {} Kollegiaten je Jahrgang (Startwert {})", schueler, saat);
        }
        std::string kurse;
        std::string schienen;
        if (herausnehmen > 0) {
            // The rails the courses came from are the ones marked.
            for (const CPLN_O_Kurs* kurs : nimmDemoKurseHeraus(sitzung.daten(), herausnehmen, true)) {
                kurse += (kurse.empty() ? "" : ",") + konsole::ausKern(ohneEndLeer(kurs->bez));
            }
            for (const CPLN_O_Schiene* schiene : sitzung.daten().schienen().saetze<CPLN_O_Schiene>()) {
                if (schiene->markiert != 0) {
                    schienen += (schienen.empty() ? "" : ",") + konsole::ausKern(ohneEndLeer(schiene->bez));
                }
            }
        }
        sitzung.speichere(ziel, ueberschreiben);
        konsole::zeile(text + " gespeichert: " + konsole::pfad(ziel));
        if (!kurse.empty()) {
            konsole::zeile("Herausgenommen: " + kurse);
            konsole::zeile("Aus den Schienen: " + schienen);
        }
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
