/*
 * Opens a block database, looks up the named courses and rails, and starts an automatic run with
 * options built from the stored ones. It then waits in 100 ms slices until the search ends by
 * itself, hits the time limit or gets Ctrl+C. The progress object both draws a status line on
 * stderr and decides when to stop. Afterwards the proposal list is read, and the proposal of the
 * requested rank is shown and taken over; if no take-over happens, the run is ended explicitly.
 * Only after the run has fully ended are the final state, saving and the text or JSON output
 * produced.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "befehle.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "plndaten/operationen/automatiklauf.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "sitzung.h"
#include "tools/utility.h"

// "blockplan auto": a thin client of the automatic run (CAutomatikLauf), as the planning
// board is: start on the named courses and rails, follow the progress, show the wanted
// proposal and take it over, or end the run.
namespace {

// Filled by CLI11 before the callback runs. The sentinels mean "keep the stored setting": a
// collision limit of -1 and a deviation of 0. A time limit of 0 means no limit, and a take rank of
// 0 means no take-over.
struct Optionen {
    std::string datei;
    std::vector<std::string> kurse;
    std::vector<std::string> schienen;
    bool auch = false;
    int kollisionsGrenze = -1;
    bool keineKollisionen = false;
    int abweichung = 0;
    bool grenzenBeachten = false;
    double frist = 0;
    int uebernahmeRang = 0;
    std::string ziel;
    bool json = false;
    std::string maschine = "fast";
};

// Names without the blank padding the administration's texts keep, for the console.
std::string name(const std::string& cp1252) { return konsole::ausKern(ohneEndLeer(cp1252)); }

// The progress line on a terminal; stops the search on Ctrl+C or at the time limit.
class KonsolenFortschritt : public CAutomatikFortschritt {
public:
    KonsolenFortschritt(bool zeigen, double fristSekunden)
        : m_zeigen(zeigen), m_start(std::chrono::steady_clock::now()), m_frist(fristSekunden) {}

    // The leading '\r' redraws the same terminal line each time, and the trailing blanks wipe what
    // is left of a longer earlier line. m_zeileOffen lets schliesseZeile add a newline only if a
    // line was actually drawn.
    void meldeStand(const CAutomatikStand& stand) override {
        if (!m_zeigen) {
            return;
        }
        const std::string bester = stand.vorschlaege == 0
                                       ? "noch keiner"
                                       : fmt::format("{} Kollisionen, Wert {}", stand.besteKollisionen, stand.besterWert);
        std::fprintf(stderr, "\rVorschläge: %d  bester: %s  Bewertungen: %lld   ", stand.vorschlaege, bester.c_str(),
                     stand.bewertungen);
        std::fflush(stderr);
        m_zeileOffen = true;
    }
    bool abbrechen() override {
        // Counted from construction, which happens right before starte, so --timeout 30 stops the
        // search about 30 s after the start. A limit of 0 turns the time check off, leaving only
        // Ctrl+C.
        const std::chrono::duration<double> vergangen = std::chrono::steady_clock::now() - m_start;
        return KonsolenAnsicht::unterbrochen() != 0 || (m_frist > 0 && vergangen.count() >= m_frist);
    }
    void schliesseZeile() {
        if (m_zeileOffen) {
            std::fprintf(stderr, "\n");
        }
    }

private:
    bool m_zeigen;
    bool m_zeileOffen = false;
    std::chrono::steady_clock::time_point m_start;
    double m_frist;
};

// A course that has all its hours placed already is left where it is, unless asked for: the
// board distributes such a course only when it is dropped with Ctrl held.
void pruefeNochZuSetzen(CPLN_O_Kurs& kurs, const std::string& nameUtf8) {
    // Courses with hours still open pass silently. For a fully placed course the message lists
    // every occupied placement slot, e.g. "Schiene GK1, GK3".
    if (kurs.restStunden() > 0) {
        return;
    }
    std::string schienen;
    for (int platz = 0; platz < kMaxPlatzierungen; ++platz) {
        if (const CPLN_O_Schiene* schiene = kurs.platzierungsSchiene(platz)) {
            schienen += (schienen.empty() ? "" : ", ") + name(schiene->bez);
        }
    }
    throw Eingabefehler("Der Kurs " + nameUtf8 + " hat schon alle Stunden gesetzt (Schiene " + schienen +
                        "); --also verteilt ihn trotzdem.");
}

// Starts from a copy of the stored options, so the database's own settings stay untouched. An
// explicit collision limit also clears keineKollisionen, otherwise the limit would have no effect.
// CLI11 makes --collision-limit and --no-collisions exclusive, and likewise --deviation and
// --respect-limits, so no two of these assignments override each other.
CPLN_Daten::Optionen laufOptionen(const CPLN_Daten& daten, const Optionen& optionen) {
    CPLN_Daten::Optionen lauf = daten.optionen;
    if (optionen.kollisionsGrenze >= 0) {
        lauf.keineKollisionen = 0;
        lauf.kollisionsGrenze = optionen.kollisionsGrenze;
    }
    if (optionen.keineKollisionen) {
        lauf.keineKollisionen = 1;
    }
    if (optionen.abweichung > 0) {
        lauf.abweichungsFaktor = optionen.abweichung;
    }
    if (optionen.grenzenBeachten) {
        lauf.abweichungsFaktor = 1;
    }
    return lauf;
}

// The caller takes an empty string as a successful start and any other text as the error to throw.
// The return after the switch covers values outside the listed cases.
std::string startFehler(CAutomatikLauf::Start start) {
    switch (start) {
        case CAutomatikLauf::Start::Gestartet:
            return {};
        case CAutomatikLauf::Start::LaeuftSchon:
            return "Eine Automatik läuft schon.";
        case CAutomatikLauf::Start::BearbeitenGesperrt:
            return "Die Automatik kann jetzt nicht starten: eine andere Operation läuft.";
        case CAutomatikLauf::Start::OhneAuswahlModus:
            return "Die Automatik startet nur im Auswahlmodus.";
    }
    return {};
}

// Ranks are printed from 1, matching the numbers --take expects. An empty rail is shown as "-".
void druckeText(const std::vector<CAutomatikLauf::Vorschlag>& liste, const CAutomatikStand& stand) {
    konsole::zeile(fmt::format("Automatik {}: {} Platzierungen bewertet, {} Vorschläge",
                               stand.vollstaendig ? "beendet" : "abgebrochen (Zeit oder Strg+C)", stand.bewertungen,
                               liste.size()));
    for (const CAutomatikLauf::Vorschlag& vorschlag : liste) {
        std::string platzierungen;
        for (const auto& [kurs, schiene] : vorschlag.platzierungen) {
            platzierungen += fmt::format(" {}→{}", name(kurs->bez), schiene == nullptr ? "-" : name(schiene->bez));
        }
        konsole::zeile(fmt::format("{:>3}. Kollisionen {}  Wert {:>5} {}", vorschlag.rang + 1, vorschlag.kollisionen,
                                   vorschlag.wert, platzierungen));
        for (const std::string& zeile : vorschlag.bericht) {
            konsole::zeile("       " + konsole::ausKern(zeile));
        }
    }
}

// The JSON keys are English while the values keep the console text. An empty rail becomes "" here
// rather than "-".
nlohmann::json alsJson(const std::vector<CAutomatikLauf::Vorschlag>& liste, const CAutomatikStand& stand) {
    nlohmann::json vorschlaege = nlohmann::json::array();
    for (const CAutomatikLauf::Vorschlag& vorschlag : liste) {
        nlohmann::json platzierungen = nlohmann::json::array();
        for (const auto& [kurs, schiene] : vorschlag.platzierungen) {
            platzierungen.push_back({{"course", name(kurs->bez)}, {"rail", schiene == nullptr ? "" : name(schiene->bez)}});
        }
        nlohmann::json bericht = nlohmann::json::array();
        for (const std::string& zeile : vorschlag.bericht) {
            bericht.push_back(konsole::ausKern(zeile));
        }
        vorschlaege.push_back({{"rank", vorschlag.rang + 1},
                               {"collisions", vorschlag.kollisionen},
                               {"value", vorschlag.wert},
                               {"placements", platzierungen},
                               {"report", bericht}});
    }
    return {{"finished", stand.vollstaendig}, {"evaluated", stand.bewertungen}, {"proposals", vorschlaege}};
}

// Shows the proposal of the wanted rank and ends the run taking it over; answers why nothing
// was taken over (empty when the run ends with the take-over).
std::string uebernimm(CAutomatikLauf& lauf, int rang, int anzahl) {
    // The order of the checks decides the message. An empty list reports "no valid distribution"
    // even when --take was given. With 3 proposals and --take 5, the rank check fails before
    // zeigeVorschlag is called. Otherwise rank 2 is shown as index 1.
    if (anzahl == 0) {
        return "Keine gültige Verteilung gefunden.";
    }
    if (rang <= 0) {
        return "Keine Übernahme verlangt (--take).";
    }
    if (rang > anzahl || !lauf.zeigeVorschlag(rang - 1)) {
        return fmt::format("Keinen Vorschlag {} gibt es.", rang);
    }
    // Only Beendet means the run ended through the take-over. The two cases that break fall
    // through to the "could not be shown" message, so every case leaves a reason and the caller
    // ends the run itself.
    switch (lauf.uebernimmAngezeigten()) {
        case CAutomatikLauf::Uebernahme::Beendet:
            return {};
        case CAutomatikLauf::Uebernahme::MitKollisionen:
            return "Vorschläge mit Kollisionen werden nicht übernommen.";
        case CAutomatikLauf::Uebernahme::KeinLauf:
        case CAutomatikLauf::Uebernahme::KeinVorschlagAngezeigt:
            break;
    }
    return fmt::format("Vorschlag {} ließ sich nicht anzeigen.", rang);
}

int fuehreAus(const Optionen& optionen) {
    Sitzung sitzung;
    sitzung.oeffne(optionen.datei);
    CPLN_Daten& daten = sitzung.daten();
    std::vector<CPLN_O_Kurs*> kurse;
    for (const std::string& kursName : optionen.kurse) {
        CPLN_O_Kurs& kurs = findeKurs(daten, kursName);
        if (!optionen.auch) {
            pruefeNochZuSetzen(kurs, kursName);
        }
        kurse.push_back(&kurs);
    }
    std::vector<CPLN_O_Schiene*> schienen;
    for (const std::string& schienenName : optionen.schienen) {
        schienen.push_back(&findeSchiene(daten, schienenName));
    }
    setzeMaschine(daten, optionen.maschine);

    // The progress line is drawn only when stderr is a terminal and no JSON is asked for, so
    // redirected or scripted runs get no carriage-return output.
    KonsolenFortschritt fortschritt(!optionen.json && isatty(fileno(stderr)) != 0, optionen.frist);
    CAutomatikLauf lauf(daten, &fortschritt);
    // The options are derived at start time from the opened database, after the engine choice has
    // been set.
    const std::string fehler = startFehler(lauf.starte(kurse, schienen, laufOptionen(daten, optionen)));
    if (!fehler.empty()) {
        throw Eingabefehler(fehler);
    }
    // The progress interface stops the search at the time limit or on Ctrl+C; what is read
    // from here on no longer changes.
    while (!lauf.warteAufSuchende(std::chrono::milliseconds(100))) {
    }
    fortschritt.schliesseZeile();
    const std::vector<CAutomatikLauf::Vorschlag> liste = lauf.vorschlaege();
    // A non-empty reason means nothing was taken over, so the run must be ended here; on success
    // the take-over has already ended it.
    std::string grund = uebernimm(lauf, optionen.uebernahmeRang, static_cast<int>(liste.size()));
    if (!grund.empty()) {
        lauf.beende();
    }
    // Waiting for the end comes before endStand and uebernommen, so both read the finished state.
    lauf.warteAufEnde();
    const CAutomatikStand stand = lauf.endStand();

    // The take-over can report Beendet and still leave uebernommen false, for example when the
    // proposal no longer fits without a collision. That case gets its own reason.
    const bool uebernommen = grund.empty() && lauf.uebernommen();
    if (grund.empty() && !uebernommen) {
        grund = "Der Vorschlag ließ sich nicht mehr ohne Kollision setzen; nichts geändert.";
    }
    std::optional<std::string> gespeichert;
    // Saving happens only after a real take-over, so an unchanged plan is never written under the
    // target name.
    if (uebernommen && !optionen.ziel.empty()) {
        sitzung.speichere(optionen.ziel);
        gespeichert = optionen.ziel;
    }
    if (optionen.json) {
        nlohmann::json ergebnis = alsJson(liste, stand);
        ergebnis["taken"] = uebernommen;
        if (gespeichert) {
            ergebnis["saved"] = *gespeichert;
        }
        if (!uebernommen) {
            ergebnis["reason"] = grund;
        }
        druckeJson(ergebnis);
    } else {
        druckeText(liste, stand);
        if (uebernommen) {
            konsole::zeile(gespeichert ? "Auswahl übernommen. Gespeichert: " + *gespeichert : "Auswahl übernommen.");
        } else if (optionen.uebernahmeRang > 0 || liste.empty()) {
            konsole::zeile(grund);
        }
    }
    // Exit code 0 when proposals exist and either no take-over was asked for or it succeeded. Exit
    // code 1 when the list is empty or a requested rank, e.g. --take 5 with 3 proposals, was not
    // taken over.
    return liste.empty() || (optionen.uebernahmeRang > 0 && !uebernommen) ? 1 : 0;
}

}  // namespace

void registriereAutomatik(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "auto", "Automatisches Verteilen markierter Kurse auf markierte Schienen, mit gereihten Vorschlägen");
    // Static because the callback runs after this function returns and must still reach the parsed
    // values.
    static Optionen optionen;
    befehl->add_option("FILE", optionen.datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--courses", optionen.kurse, "Zu verteilende Kurse")->delimiter(',')->required();
    befehl->add_option("--rails", optionen.schienen, "Zu füllende Schienen")->delimiter(',')->required();
    befehl->add_flag("--also", optionen.auch,
                     "Auch Kurse verteilen, deren Stunden schon alle gesetzt sind (auf der Tafel: mit Strg ablegen)");
    auto* grenze = befehl->add_option("--collision-limit", optionen.kollisionsGrenze,
                                      "Vorschläge mit bis zu N Kollisionen zulassen")
                       ->check(CLI::Range(0, 99));
    befehl->add_flag("--no-collisions", optionen.keineKollisionen, "Nur Vorschläge ohne Kollisionen (Vorgabe)")
        ->excludes(grenze);
    auto* abweichung = befehl->add_option("--deviation", optionen.abweichung,
                                          "Erlaubte Abweichung von der Sollstärke (Faktor 1 bis 99)")
                           ->check(CLI::Range(1, 99));
    befehl->add_flag("--respect-limits", optionen.grenzenBeachten, "Kursgrenzen beachten (Faktor 1)")
        ->excludes(abweichung);
    befehl->add_option("--timeout", optionen.frist, "Suche nach so vielen Sekunden beenden")->check(CLI::PositiveNumber);
    auto* uebernahme = befehl->add_option("--take", optionen.uebernahmeRang,
                                          "Den Vorschlag dieses Rangs übernehmen (ab 1)")
                           ->check(CLI::Range(1, 99));
    // needs(uebernahme) makes CLI11 reject --save without --take, since saving follows only a
    // take-over.
    befehl->add_option("--save", optionen.ziel, "Nach der Übernahme unter diesem Namen speichern")->needs(uebernahme);
    befehl->add_flag("--json", optionen.json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, optionen.maschine);
    // The captured reference to ergebnis must outlive parsing, because the callback writes the
    // exit code into it.
    befehl->callback([&ergebnis] { ergebnis = fuehreAus(optionen); });
}
