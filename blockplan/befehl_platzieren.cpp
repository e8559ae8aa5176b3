/*
 * Registers the "place" subcommand, which opens a block database and uses CPLN_Verschieben to put
 * a course into a rail, or to move it there from the rail given with --from. The inputs are
 * checked in order before the placement runs: the --from rail must hold the course, the target
 * rail must not already hold it, and a course that is already placed goes through
 * pruefeNochZuSetzen with --also. The placement is saved only if accepted. The result is printed
 * as text or JSON, together with the messages collected in the session view.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

#include "befehle.h"
#include "befehlshilfen.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_o_kurs.h"
#include "sitzung.h"

namespace {

struct Optionen {
    std::filesystem::path datei;
    std::string kursName;
    std::string schienenName;
    std::string vonName;
    bool auch = false;
    std::string modus = "all";
    bool leise = false;
    SpeicherZiel ziel;
    bool json = false;
    std::string maschine = "fast";
};

std::string ausgangsText(bool angenommen, bool abgebrochen) {
    if (angenommen) {
        return "Platzierung angenommen.";
    }
    return abgebrochen ? "Platzierung abgebrochen (Strg+C); der Plan blieb unverändert." : "Platzierung abgelehnt.";
}

int fuehreAus(const Optionen& optionen) {
    Sitzung sitzung;
    sitzung.oeffne(optionen.datei);
    sitzung.pruefeZiel(optionen.ziel.pfad, optionen.ziel.ueberschreiben);
    CPLN_Daten& daten = sitzung.daten();
    setzeMaschine(daten, optionen.maschine);
    CPLN_O_Kurs& kurs = findeKurs(daten, optionen.kursName);
    CPLN_O_Schiene& schiene = findeSchiene(daten, optionen.schienenName);
    // An empty --from leaves von null, and findeSchiene runs only when a name was given.
    CPLN_O_Schiene* von = optionen.vonName.empty() ? nullptr : &findeSchiene(daten, optionen.vonName);
    if (von != nullptr && !kurs.platziertIn(von)) {
        throw Eingabefehler("Der Kurs " + optionen.kursName + " liegt nicht in der Schiene " + optionen.vonName + ".");
    }
    // This is checked for moves too: a target rail that already holds the course is refused with
    // Ablehnung, not with an input error.
    if (kurs.platziertIn(&schiene)) {
        throw Ablehnung("Der Kurs " + optionen.kursName + " liegt schon in der Schiene " + optionen.schienenName + ".");
    }
    // A course with no placement has no rail to name in the way out.
    if (von == nullptr && kurs.anzahlPlatzierungen() > 0) {
        // The hint names the first of the course's current rails as the value for --from.
        pruefeNochZuSetzen(kurs, optionen.kursName, optionen.auch,
                           "--from " + schienenVon(kurs).front() +
                               " verschiebt ihn, --also setzt ihn zusätzlich in eine weitere Schiene.");
    }
    daten.setzeTauschModus(tauschModus(optionen.modus));
    daten.anzeige.kollisionenZeigen = !optionen.leise;
    if (!optionen.json && konsole::fortschrittZeigen()) {
        sitzung.ansicht().setzeWarteZeile([](int sekunden) {
            return fmt::format("Platzierung wird geprüft: {} s (Strg+C bricht ab)", sekunden);
        });
    }
    const bool angenommen = CPLN_Verschieben(daten).platziere(kurs, schiene, von);
    const bool abgebrochen = !angenommen && KonsolenAnsicht::unterbrochen() != 0;
    const std::string gespeichert = speichereBeiErfolg(sitzung, optionen.ziel, angenommen);
    // The messages are taken once, after saving, so the JSON "messages" and the text lines come
    // from the same snapshot.
    const std::vector<std::string> meldungen = zeilenAusKern(sitzung.ansicht().text());
    if (optionen.json) {
        // "rails" lists the course's rails after the placement attempt, and "from" is JSON null
        // when --from was not given.
        druckeJson({{"accepted", angenommen},
                    {"cancelled", abgebrochen},
                    {"course", optionen.kursName},
                    {"rail", optionen.schienenName},
                    {"from", optionen.vonName.empty() ? nlohmann::json() : nlohmann::json(optionen.vonName)},
                    {"rails", schienenVon(kurs)},
                    {"saved", gespeichertAlsJson(gespeichert)},
                    {"messages", meldungen}});
    } else {
        konsole::zeile(ausgangsText(angenommen, abgebrochen));
        for (const std::string& zeile : meldungen) {
            konsole::zeile(zeile);
        }
        if (!gespeichert.empty()) {
            konsole::zeile("Gespeichert: " + gespeichert);
        }
    }
    // Refused and cancelled placements both end with Nein.
    return exitCode(angenommen ? Ausgang::Erledigt : Ausgang::Nein);
}

}  // namespace

void registrierePlatzieren(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "place", "Einen Kurs in eine Schiene setzen oder verschieben, mit der Prüfung der Planungstafel");
    static Optionen optionen;
    befehl->add_option("FILE", optionen.datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("COURSE", optionen.kursName, "Kursname")->required();
    befehl->add_option("RAIL", optionen.schienenName, "Kurzname der Zielschiene")->required();
    auto* von = befehl->add_option("--from", optionen.vonName, "Schiene, aus der der Kurs kommt (verschieben)");
    // --also excludes --from, so a move and an additional placement cannot be requested together.
    befehl->add_flag("--also", optionen.auch,
                     "Einen Kurs, der schon alle Stunden in Schienen hat, zusätzlich in diese Schiene setzen")
        ->excludes(von);
    befehl->add_option("--mode", optionen.modus, "Tauschmodus: all, subject, move")
        ->check(eineVon(tauschModusNamen()))
        ->capture_default_str();
    befehl->add_flag("--quiet-collisions", optionen.leise, "Bei Kollisionen keine Namen nennen");
    fuegeSpeicherZielHinzu(*befehl, optionen.ziel, "nur wenn angenommen");
    befehl->add_flag("--json", optionen.json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, optionen.maschine);
    befehl->callback([&ergebnis] { ergebnis = fuehreAus(optionen); });
}
