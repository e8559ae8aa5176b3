/*
 * Registers the "demo" subcommand, which fills a new session with an invented school generated
 * from a seed and saves it to the given .MDB path. The options are bound to function-level
 * statics, so they outlive the registration and are read only when the callback runs. The target
 * is checked for being free before anything is generated.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/demo/demo_schule.h"
#include "sitzung.h"

void registriereDemo(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("demo", "Erzeugt die Block-Datenbank einer erfundenen Schule zum Ausprobieren");
    static std::string ziel;
    static std::uint32_t saat = 1;
    static int schueler = kDemoSchuelerJeJahrgang;
    static bool einfuehrung = false;
    static bool ueberschreiben = false;
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->add_option("--seed", saat, "Startwert des Zufalls: gleicher Wert, gleiche Schule")->capture_default_str();
    auto* anzahl = befehl->add_option("--students", schueler, "Kollegiaten je Jahrgang")
                       ->check(CLI::Range(10, 2000))
                       ->capture_default_str();
    befehl->add_flag("--introductory-year", einfuehrung,
                     "Einführungsphase: ein Jahrgang (Vorgabe 150), zwölf Grundkurse je Kollegiat in zwölf vollen "
                     "Schienen");
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis, anzahl] {
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        if (einfuehrung) {
            // With --introductory-year, the student count comes from --students only when that
            // option was actually given (count() > 0). Otherwise kDemoSchuelerEinfuehrungsphase
            // applies, so the per-year default is not reused here.
            const int zahl = anzahl->count() > 0 ? schueler : kDemoSchuelerEinfuehrungsphase;
            erzeugeDemoEinfuehrungsphase(sitzung.daten(), saat, zahl);
            sitzung.speichere(ziel);
            konsole::zeile(fmt::format("Demo-Einführungsphase mit {} Kollegiaten (Startwert {}) gespeichert: {}", zahl,
                                       saat, ziel));
        } else {
            erzeugeDemoSchule(sitzung.daten(), saat, schueler);
            sitzung.speichere(ziel);
            konsole::zeile(fmt::format("Demo-Schule mit {} Kollegiaten je Jahrgang (Startwert {}) gespeichert: {}",
                                       schueler, saat, ziel));
        }
        ergebnis = 0;
    });
}
