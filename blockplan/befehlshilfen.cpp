/*
 * Shared helpers of the planning commands: look-ups of courses and rails by the name typed on the
 * command line, the CLI11 options for engine and saving, the swap-mode names, and small text and
 * JSON outputs. A name is found by comparing kernText of the typed UTF-8 name with ohneEndLeer of
 * the stored name, and a miss throws Eingabefehler. The save helpers work as a pair:
 * fuegeSpeicherZielHinzu fills a SpeicherZiel during parsing, and speichereBeiErfolg reads it
 * after the operation has run.
 */
#include "befehlshilfen.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "sitzung.h"
#include "tools/konstanten.h"
#include "tools/utility.h"

// Linear search in the order of the course records where the first match wins, so of two courses
// with the same name only the first is ever found; the message quotes the name as typed.
CPLN_O_Kurs& findeKurs(CPLN_Daten& daten, const std::string& nameUtf8) {
    const std::string name = kernText(nameUtf8);
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (ohneEndLeer(kurs->bez) == name) {
            return *kurs;
        }
    }
    throw Eingabefehler("Kein Kurs mit dem Namen " + nameUtf8 + " im geplanten Schuljahr.");
}

CPLN_O_Schiene& findeSchiene(CPLN_Daten& daten, const std::string& nameUtf8) {
    const std::string name = kernText(nameUtf8);
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (ohneEndLeer(schiene->bez) == name) {
            return *schiene;
        }
    }
    throw Eingabefehler("Keine Schiene mit dem Namen " + nameUtf8 + ".");
}

const std::vector<std::string>& tauschModusNamen() {
    static const std::vector<std::string> namen = {"all", "subject", "move"};
    return namen;
}

// Every name other than "subject" or "move" maps to kTauschAlle, so "all" and an unknown name give
// the same mode.
int tauschModus(const std::string& name) {
    if (name == "subject") {
        return kTauschNurImFach;
    }
    return name == "move" ? kTauschVerschieben : kTauschAlle;
}

void fuegeMaschinenOptionHinzu(CLI::App& befehl, std::string& maschine) {
    befehl.add_option("--engine", maschine, "Rechenweg: fast (Vorgabe) oder reference (die einfache Form zum Vergleich)")
        ->check(eineVon({"fast", "reference"}))
        ->capture_default_str();
}

void fuegeUeberschreibenHinzu(CLI::App& befehl, bool& ueberschreiben) {
    befehl.add_flag("--force", ueberschreiben, "Eine vorhandene Zieldatei ersetzen");
}

void fuegeSpeicherZielHinzu(CLI::App& befehl, SpeicherZiel& ziel, const std::string& wann) {
    befehl.add_option("--save", ziel.pfad, "Ergebnis unter diesem Namen speichern (" + wann + ")");
    fuegeUeberschreibenHinzu(befehl, ziel.ueberschreiben);
}

// Nothing is saved after a failed operation or when --save was not given, and the empty answer
// then makes gespeichertAlsJson give null.
std::string speichereBeiErfolg(Sitzung& sitzung, const SpeicherZiel& ziel, bool erfolg) {
    if (!erfolg || ziel.pfad.empty()) {
        return {};
    }
    sitzung.speichere(ziel.pfad, ziel.ueberschreiben);
    return konsole::pfad(ziel.pfad);
}

nlohmann::json gespeichertAlsJson(const std::string& gespeichert) {
    return gespeichert.empty() ? nlohmann::json() : nlohmann::json(gespeichert);
}

std::vector<std::string> schienenVon(const CPLN_O_Kurs& kurs) {
    std::vector<std::string> namen;
    // Each placement slot below kMaxPlatzierungen is asked for its rail and empty slots are
    // skipped, so a course in slots 0 and 2 gives two names.
    for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
        if (const CPLN_O_Schiene* schiene = kurs.platzierungsSchiene(platz)) {
            namen.push_back(konsole::ausKern(ohneEndLeer(schiene->bez)));
        }
    }
    return namen;
}

void pruefeNochZuSetzen(const CPLN_O_Kurs& kurs, const std::string& nameUtf8, bool auch, std::string_view ausweg) {
    // Refuses only a course with no hours left and at least one placement; a course with no
    // placement at all passes even with zero remaining hours. The rails are joined as "A, B" in
    // the message.
    if (auch || kurs.restStunden() > 0 || kurs.anzahlPlatzierungen() == 0) {
        return;
    }
    std::string schienen;
    for (const std::string& name : schienenVon(kurs)) {
        schienen += (schienen.empty() ? "" : ", ") + name;
    }
    throw Ablehnung("Der Kurs " + nameUtf8 + " liegt schon mit allen Stunden in " + schienen + ". " + std::string(ausweg));
}

// Only exactly 1 takes the singular, so 0 gives "0 Vorschläge".
std::string anzahlText(long long anzahl, std::string_view einzahl, std::string_view mehrzahl) {
    return std::to_string(anzahl) + " " + std::string(anzahl == 1 ? einzahl : mehrzahl);
}

void setzeMaschine(CPLN_Daten& daten, const std::string& maschine) {
    daten.maschine = maschine == "reference" ? Maschine::Referenz : Maschine::Schnell;
}

std::vector<std::string> zeilenAusKern(const std::string& cp1252) {
    std::vector<std::string> zeilen;
    std::istringstream text(konsole::ausKern(cp1252));
    // Splits after converting the whole text; a final newline adds no empty line, while "a\n\nb"
    // gives "a", "" and "b".
    for (std::string zeile; std::getline(text, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

int aktuellerKurswert(CPLN_Daten& daten) {
    // Placements are counted again first, so the value reflects the plan after any changes.
    daten.zaehlePlatzierungen();
    return daten.kurswert();
}

void druckeJson(const nlohmann::json& wert) { std::cout << wert.dump(2) << '\n'; }
