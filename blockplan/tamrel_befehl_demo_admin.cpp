/*
 * Registers the demo-admin command, which writes the administration container of an invented
 * school into a folder for the import command to read. The options are static so the callback,
 * which runs after parsing and after registration has returned, can still read them. The callback
 * checks the folder name, refuses an existing MR.DBC without --force, makes the folder, writes the
 * data with schreibeVerwaltungsDemo and prints the counts it returns. Engine and file system
 * errors while writing become Systemfehler; the exit code is set only when everything succeeded.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "blockdb/datenbank.h"
#include "blockdb/systemfehler.h"
#include "blockdb/zeichensatz.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/demo/demo_schule.h"
#include "sitzung.h"
#include "tamrel/demo/verwaltungsdemo.h"

namespace fs = std::filesystem;

namespace {

void registriereDemoAdmin(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "demo-admin", "Erzeugt den Verwaltungs-Container (MR.DBC, Tabellen, MERAT.INI) einer erfundenen Schule für den Import");
    static std::string ordner;
    static std::uint32_t saat = 1;
    static int schueler = kDemoSchuelerJeJahrgang;
    static bool ueberschreiben = false;
    befehl->add_option("FOLDER", ordner, "Ordner des Containers (wird angelegt)")->required();
    befehl->add_option("--seed", saat, "Startwert des Zufalls: gleicher Wert, gleiche Dateien")->capture_default_str();
    // zahlZwischen bounds --students to 10 and kDemoSchuelerMax before the callback runs.
    befehl->add_option("--students", schueler, "Kollegiaten je Jahrgang")
        ->check(zahlZwischen(10, kDemoSchuelerMax))
        ->capture_default_str();
    befehl->add_flag("--force", ueberschreiben, "Einen vorhandenen Container im Ordner ersetzen");
    befehl->callback([&ergebnis] {
        const fs::path ziel = fs::u8path(ordner);
        // MERAT.INI names the container in Windows-1252, as the administration program reads it.
        if (konsole::ausKern(kernText(ordner)) != ordner) {
            throw Eingabefehler("Der Ordner " + ordner +
                                " enthält Zeichen, die es in Windows-1252 nicht gibt; MERAT.INI könnte ihn nicht nennen.");
        }
        std::error_code fehler;
        // An error from fs::exists counts as no container, so such a folder is not refused here.
        if (fs::exists(ziel / "MR.DBC", fehler) && !ueberschreiben) {
            throw Eingabefehler("Im Ordner " + ordner + " gibt es schon einen Verwaltungs-Container (--force ersetzt ihn).");
        }
        // Errors of create_directories are ignored; the is_directory check decides, and it also
        // accepts a folder that was already there.
        fs::create_directories(ziel, fehler);
        if (!fs::is_directory(ziel, fehler)) {
            throw Eingabefehler("Der Ordner " + ordner + " lässt sich nicht anlegen.");
        }
        VerwaltungsDemoUmfang umfang;
        try {
            // The folder goes in as the same Windows-1252 text the round trip above checked.
            umfang = schreibeVerwaltungsDemo(kernText(ordner), saat, schueler);
        } catch (const blockdb::DbFehler& problem) {
            throw Systemfehler("Der Container ließ sich nicht schreiben: " + konsole::ausKern(problem.beschreibung()));
        } catch (const fs::filesystem_error& problem) {
            throw Systemfehler("Der Container ließ sich nicht schreiben: " +
                               konsole::ausKern(blockdb::systemFehlerText(problem.code())));
        }
        // The absolute path is printed, so the output names the container even when a relative
        // folder was given.
        const std::string dbc = konsole::pfad(fs::absolute(ziel) / "MR.DBC");
        konsole::zeile(fmt::format("Verwaltungs-Container einer erfundenen Schule (Startwert {}): {}", saat, dbc));
        konsole::zeile(fmt::format("Schuljahre 2023/2024 und 2024/2025, Jahrgänge 2024 und 2023: {} Kollegiaten, "
                                   "{} Belegungen ({} Kursplätze offen für die Vorbesetzung), {} Kurse, {} Blöcke",
                                   umfang.schueler, umfang.belegungen, umfang.leereKursPlaetze, umfang.kurse,
                                   umfang.bloecke));
        konsole::zeile("MERAT.INI: " + konsole::pfad(fs::absolute(ziel) / "MERAT.INI"));
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}

const BefehlsEintrag eintrag(100, registriereDemoAdmin);

}  // namespace
