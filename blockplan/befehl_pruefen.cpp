/*
 * Registers the "check" subcommand, which opens a block database and prints the error list. It
 * counts message lines by their leading text to decide the exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/pln_o_text.h"
#include "plndaten/testen/fehlerliste.h"
#include "sitzung.h"

namespace {

// Counts the message records whose text starts with anfang. The prefixes used below separate
// collisions, enrolments without a course and subjects without a course.
int zaehleZeilenMit(CPLN_Daten& daten, std::string_view anfang) {
    int anzahl = 0;
    for (const CPLN_O_Text* zeile : daten.meldungen().saetze<CPLN_O_Text>()) {
        anzahl += zeile->text().starts_with(anfang) ? 1 : 0;
    }
    return anzahl;
}

}  // namespace

void registrierePruefen(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "check", "Öffnet die Datei wie das Planungsprogramm und zeigt die Fehleranzeige mit dem Kollisionstest");
    static std::filesystem::path datei;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        CPLN_Daten& daten = sitzung.daten();
        for (const std::string& zeile : CFehlerListe::zeilen(daten)) {
            konsole::kernZeile(zeile);
        }
        const int kollisionen = zaehleZeilenMit(daten, "Kollision Kollegiat ");
        const int ohneKurs = zaehleZeilenMit(daten, "Bei Kollegiat ");
        konsole::zeile("");
        // Subjects without a course are shown but, unlike the other two counts, do not affect the
        // exit code.
        konsole::zeile(fmt::format("Ergebnis: {} Kollisionen beim Laden aufgelöst, {} Belegungen ohne Kurs, "
                                   "{} Fächer ohne Kurs",
                                   kollisionen, ohneKurs, zaehleZeilenMit(daten, "Kein Kurs bei ")));
        // Collisions and enrolments without a course are what the check is run to find.
        ergebnis = exitCode(kollisionen > 0 || ohneKurs > 0 ? Ausgang::Nein : Ausgang::Erledigt);
    });
}
