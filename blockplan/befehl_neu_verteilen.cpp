/*
 * Registers the "redistribute" subcommand, which opens a block database, sets the engine and swap
 * mode, and has CPLN_Umverteilung spread all students over the parallel courses. The course value
 * is taken before and after, students with collisions are counted, and the result is saved only on
 * success. The outcome is printed as text or as one JSON object. The options live in one static
 * Optionen, so they outlive registration and are read when the callback runs.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "befehlshilfen.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/operationen/umverteilung.h"
#include "sitzung.h"

namespace {

struct Optionen {
    std::filesystem::path datei;
    std::string modus = "all";
    SpeicherZiel ziel;
    bool json = false;
    std::string maschine = "fast";
};

std::string ausgangsText(bool erfolg, bool abgebrochen) {
    if (erfolg) {
        return "Neu verteilt.";
    }
    return abgebrochen ? "Neu verteilen abgebrochen (Strg+C); der Plan blieb unverändert."
                       : "Nicht verteilt: Ein Kollegiat hat keine kollisionsfreie Wahl; der Plan blieb unverändert.";
}

int fuehreAus(const Optionen& optionen) {
    Sitzung sitzung;
    sitzung.oeffne(optionen.datei);
    // The save target is checked right after opening, so a problem with it shows before the
    // redistribution runs.
    sitzung.pruefeZiel(optionen.ziel.pfad, optionen.ziel.ueberschreiben);
    CPLN_Daten& daten = sitzung.daten();
    setzeMaschine(daten, optionen.maschine);
    daten.setzeTauschModus(tauschModus(optionen.modus));
    const int vorher = aktuellerKurswert(daten);
    if (!optionen.json && konsole::fortschrittZeigen()) {
        const int alle = daten.anzahlKollegiaten();
        // The progress line reads verteilteKollegiaten through load(). alle is captured by value
        // and fixed before the run.
        sitzung.ansicht().setzeWarteZeile([&daten, alle](int sekunden) {
            return fmt::format("Neu verteilen: Kollegiat {} von {}, {} s (Strg+C bricht ab)",
                               daten.verteilteKollegiaten.load(), alle, sekunden);
        });
    }
    // Only a return value of 1 counts as success.
    const bool erfolg = CPLN_Umverteilung(daten).neuVerteilen() == 1;
    // A failure counts as cancelled only if an interrupt was recorded; otherwise it means a
    // student had no collision-free choice.
    const bool abgebrochen = !erfolg && KonsolenAnsicht::unterbrochen() != 0;
    const int wert = aktuellerKurswert(daten);
    const int kollisionen = daten.zaehleKollegiatenMitKollision();
    const std::string gespeichert = speichereBeiErfolg(sitzung, optionen.ziel, erfolg);
    if (optionen.json) {
        druckeJson({{"ok", erfolg},
                    {"cancelled", abgebrochen},
                    {"mode", optionen.modus},
                    {"value_before", vorher},
                    {"value", wert},
                    {"collisions", kollisionen},
                    {"saved", gespeichertAlsJson(gespeichert)}});
    } else {
        for (const std::string& zeile : zeilenAusKern(sitzung.ansicht().text())) {
            konsole::zeile(zeile);
        }
        konsole::zeile(ausgangsText(erfolg, abgebrochen));
        konsole::zeile(fmt::format("Kurswert: {} (vorher {}), Kollegiaten mit Kollision: {}", wert, vorher, kollisionen));
        if (!gespeichert.empty()) {
            konsole::zeile("Gespeichert: " + gespeichert);
        }
    }
    // Both cancelled and failed runs end with Nein.
    return exitCode(erfolg ? Ausgang::Erledigt : Ausgang::Nein);
}

}  // namespace

void registriereNeuVerteilen(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "redistribute", "„Neu verteilen“: alle Kollegiaten auf die Parallelkurse verteilen, ohne Kollisionen");
    static Optionen optionen;
    befehl->add_option("FILE", optionen.datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--mode", optionen.modus, "Tauschmodus: all (Alle), subject (Nur im Fach), move (Verschieben)")
        ->check(eineVon(tauschModusNamen()))
        ->capture_default_str();
    fuegeSpeicherZielHinzu(*befehl, optionen.ziel, "nur bei Erfolg");
    befehl->add_flag("--json", optionen.json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, optionen.maschine);
    befehl->callback([&ergebnis] { ergebnis = fuehreAus(optionen); });
}
