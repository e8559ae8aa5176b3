/*
 * Registers the "example" subcommand, which builds the built-in sample plan in a fresh session. It
 * prints the messages from building it, then the counts of students, courses, rails and unplaced
 * courses, and finally the course value report.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/pln_beispiel.h"
#include "sitzung.h"

void registriereBeispiel(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("example", "Baut den eingebauten Beispielplan und zeigt Kollisionen und Kurswert");
    // ergebnis is captured by reference, so the exit code reaches the caller's variable once the
    // callback runs.
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        CPLN_Daten& daten = sitzung.daten();
        baueBeispielplan(daten);
        konsole::zeile("Beispielplan: Meldungen nach dem Aufbau");
        konsole::zeile("----------------------------------------");
        sitzung.druckeMeldungen();
        konsole::zeile("");
        konsole::zeile(fmt::format("Kollegiaten: {}, Kurse: {}, Schienen: {}, Kurse ohne Schiene: {}",
                                   daten.anzahlKollegiaten(), daten.kurse().anzahl(), daten.schienenAnzahl,
                                   daten.kurseOhnePlatzierung));
        daten.zaehlePlatzierungen();
        CTextMeldungsBereich bericht;
        daten.schreibeKurswertBericht(bericht);
        konsole::kernZeile(bericht.text());
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
