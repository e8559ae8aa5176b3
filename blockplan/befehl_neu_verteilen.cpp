#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "befehle.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "plndaten/operationen/umverteilung.h"
#include "sitzung.h"

void registriereNeuVerteilen(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "redistribute", "„Neu verteilen“: alle Kollegiaten auf die Parallelkurse verteilen, ohne Kollisionen");
    static std::string datei;
    static std::string modus = "all";
    static std::string ziel;
    static bool json = false;
    static std::string maschine = "fast";
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--mode", modus, "Tauschmodus: all (Alle), subject (Nur im Fach), move (Verschieben)")
        ->check(CLI::IsMember(tauschModusNamen()))
        ->capture_default_str();
    befehl->add_option("--save", ziel, "Ergebnis unter diesem Namen speichern (nur bei Erfolg)");
    befehl->add_flag("--json", json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, maschine);
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        CPLN_Daten& daten = sitzung.daten();
        setzeMaschine(daten, maschine);
        daten.setzeTauschModus(tauschModus(modus));
        const bool erfolg = CPLN_Umverteilung(daten).neuVerteilen() == 1;
        const int wert = aktuellerKurswert(daten);
        const int kollisionen = daten.zaehleKollegiatenMitKollision();
        if (erfolg && !ziel.empty()) {
            sitzung.speichere(ziel);
        }
        if (json) {
            druckeJson({{"ok", erfolg}, {"value", wert}, {"collisions", kollisionen}});
        } else {
            for (const std::string& zeile : zeilenAusKern(sitzung.ansicht().text())) {
                konsole::zeile(zeile);
            }
            konsole::zeile(erfolg ? "Neu verteilt." : "Nicht verteilt: Ein Kollegiat hat keine kollisionsfreie Wahl; der Plan blieb unverändert.");
            konsole::zeile(fmt::format("Kurswert: {}, Kollegiaten mit Kollision: {}", wert, kollisionen));
            if (erfolg && !ziel.empty()) {
                konsole::zeile("Gespeichert: " + ziel);
            }
        }
        ergebnis = erfolg ? 0 : 1;
    });
}
