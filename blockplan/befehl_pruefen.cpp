#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/pln_o_text.h"
#include "plndaten/testen/fehlerliste.h"
#include "sitzung.h"

namespace {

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
    static std::string datei;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        CPLN_Daten& daten = sitzung.daten();
        for (const std::string& zeile : CFehlerListe::zeilen(daten)) {
            konsole::kernZeile(zeile);
        }
        konsole::zeile("");
        konsole::zeile(fmt::format("Ergebnis: {} Kollisionen beim Laden aufgelöst, {} Belegungen ohne Kurs, "
                                   "{} Fächer ohne Kurs",
                                   zaehleZeilenMit(daten, "Kollision Kollegiat "), zaehleZeilenMit(daten, "Bei Kollegiat "),
                                   zaehleZeilenMit(daten, "Kein Kurs bei ")));
        ergebnis = 0;
    });
}
