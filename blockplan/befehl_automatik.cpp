#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "befehle.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "plndaten/operationen/automatik.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kurseautomatischverteilen.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_text.h"
#include "sitzung.h"
#include "tools/global.h"
#include "tools/utility.h"

namespace {

struct Optionen {
    std::string datei;
    std::vector<std::string> kurse;
    std::vector<std::string> schienen;
    int kollisionsGrenze = -1;
    bool keineKollisionen = false;
    int abweichung = 0;
    bool grenzenBeachten = false;
    double frist = 0;
    int uebernahmeRang = 0;
    std::string ziel;
    bool ueberschreiben = false;
    bool json = false;
    std::string maschine = "fast";
};

struct Vorschlag {
    int rang;
    int kollisionen;
    int wert;
    std::vector<std::pair<std::string, std::string>> platzierungen;  // course, rail (UTF-8)
    std::vector<std::string> bericht;
};

// The ranked proposals as they stand; the caller holds the distribution lock.
std::vector<Vorschlag> vorschlaegeLesen(CPLN_Daten& daten) {
    std::vector<Vorschlag> liste;
    CAssoziativLongText& speicher = daten.vorschlaege();
    for (int rang = 0; rang < speicher.anzahl(); ++rang) {
        const int slot = speicher.slotAnRang(rang);
        Vorschlag vorschlag{rang + 1, speicher.primaerAnRang(rang), speicher.sekundaerAnRang(rang), {}, {}};
        for (const auto* eintrag : daten.kurseVerteilen().saetze<CPLN_O_KurseAutomatischVerteilen>()) {
            const CPLN_O_Schiene* schiene = eintrag->schieneJeSlot[static_cast<size_t>(slot)];
            // Names without the blank padding texts copied from the administration keep.
            vorschlag.platzierungen.emplace_back(konsole::ausKern(ohneEndLeer(eintrag->kurs->bez)),
                                                 schiene == nullptr ? "" : konsole::ausKern(ohneEndLeer(schiene->bez)));
        }
        if (CPLN_Zeiger* zeilen = speicher.zeilenVonSlot(slot)) {
            for (const CPLN_O_Text* zeile : zeilen->saetze<CPLN_O_Text>()) {
                vorschlag.bericht.push_back(konsole::ausKern(zeile->text()));
            }
        }
        liste.push_back(std::move(vorschlag));
    }
    return liste;
}

void meldeFortschritt(CPLN_Daten& daten, CPLN_Automatik& automatik) {
    int anzahl = 0;
    int besteKollisionen = -1;
    int besterWert = -1;
    // Each read takes the ranking lock; a proposal arriving in between only makes the line
    // a moment old.
    anzahl = daten.vorschlaege().anzahl();
    besteKollisionen = daten.vorschlaege().primaerAnRang(0);
    besterWert = daten.vorschlaege().sekundaerAnRang(0);
    const std::string bester =
        anzahl == 0 ? "noch keiner" : fmt::format("{} Kollisionen, Wert {}", besteKollisionen, besterWert);
    std::fprintf(stderr, "\rVorschläge: %d  bester: %s  Bewertungen: %lld   ", anzahl, bester.c_str(),
                 automatik.bewertungen());
    std::fflush(stderr);
}

void druckeText(const std::vector<Vorschlag>& liste, bool fertig, long long bewertungen) {
    konsole::zeile(fmt::format("Automatik {}: {} Platzierungen bewertet, {}",
                               fertig ? "beendet" : "abgebrochen (Zeit oder Strg+C)", bewertungen,
                               anzahlText(static_cast<long long>(liste.size()), "Vorschlag", "Vorschläge")));
    for (const Vorschlag& vorschlag : liste) {
        std::string platzierungen;
        for (const auto& [kurs, schiene] : vorschlag.platzierungen) {
            platzierungen += fmt::format(" {}→{}", kurs, schiene.empty() ? "-" : schiene);
        }
        konsole::zeile(fmt::format("{:>3}. Kollisionen {}  Wert {:>5} {}", vorschlag.rang, vorschlag.kollisionen,
                                   vorschlag.wert, platzierungen));
        for (const std::string& zeile : vorschlag.bericht) {
            konsole::zeile("       " + zeile);
        }
    }
}

nlohmann::json alsJson(const std::vector<Vorschlag>& liste, bool fertig, long long bewertungen) {
    nlohmann::json vorschlaege = nlohmann::json::array();
    for (const Vorschlag& vorschlag : liste) {
        nlohmann::json platzierungen = nlohmann::json::array();
        for (const auto& [kurs, schiene] : vorschlag.platzierungen) {
            platzierungen.push_back({{"course", kurs}, {"rail", schiene}});
        }
        vorschlaege.push_back({{"rank", vorschlag.rang},
                               {"collisions", vorschlag.kollisionen},
                               {"value", vorschlag.wert},
                               {"placements", platzierungen},
                               {"report", vorschlag.bericht}});
    }
    return {{"finished", fertig}, {"evaluated", bewertungen}, {"proposals", vorschlaege}};
}

void setzeOptionen(CPLN_Daten& daten, const Optionen& optionen) {
    if (optionen.kollisionsGrenze >= 0) {
        daten.optionen.keineKollisionen = 0;
        daten.optionen.kollisionsGrenze = optionen.kollisionsGrenze;
    }
    if (optionen.keineKollisionen) {
        daten.optionen.keineKollisionen = 1;
    }
    if (optionen.abweichung > 0) {
        daten.optionen.abweichungsFaktor = optionen.abweichung;
    }
    if (optionen.grenzenBeachten) {
        daten.optionen.abweichungsFaktor = 1;
    }
}

// Whether every marked course now lies in the rail the proposal gave it.
bool vorschlagUebernommen(CPLN_Daten& daten, const Vorschlag& vorschlag) {
    for (const auto& [kurs, schiene] : vorschlag.platzierungen) {
        if (schiene.empty() || !findeKurs(daten, kurs).platziertIn(&findeSchiene(daten, schiene))) {
            return false;
        }
    }
    return true;
}

int fuehreAus(const Optionen& optionen) {
    Sitzung sitzung;
    sitzung.oeffne(optionen.datei);
    sitzung.pruefeZiel(optionen.ziel, optionen.ueberschreiben);
    CPLN_Daten& daten = sitzung.daten();
    daten.global().auswahlModus = 1;
    for (const std::string& name : optionen.kurse) {
        findeKurs(daten, name).setzeMarkiert(true);
    }
    for (const std::string& name : optionen.schienen) {
        findeSchiene(daten, name).markiert = 1;
    }
    setzeOptionen(daten, optionen);
    setzeMaschine(daten, optionen.maschine);

    CPLN_Automatik& automatik = daten.automatik();
    if (!optionen.json && isatty(fileno(stderr)) != 0) {
        sitzung.ansicht().setzeFortschritt([&daten, &automatik] { meldeFortschritt(daten, automatik); });
    }
    if (!automatik.starte()) {
        throw Eingabefehler("Die Automatik kann jetzt nicht starten.");
    }
    const auto start = std::chrono::steady_clock::now();
    const auto frist = std::chrono::duration<double>(optionen.frist);
    while (daten.autoPhase == kSucht && KonsolenAnsicht::unterbrochen() == 0 &&
           (optionen.frist <= 0 || std::chrono::steady_clock::now() - start < frist)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool fertig = daten.autoPhase != kSucht;

    std::vector<Vorschlag> liste;
    bool uebernahmeErlaubt = false;
    {
        // Read and end under the distribution lock, so that no proposal arrives in between.
        std::lock_guard<std::recursive_mutex> sperre(daten.global().verteilungsSperre());
        liste = vorschlaegeLesen(daten);
        const int rang = optionen.uebernahmeRang;
        if (rang >= 1 && rang <= static_cast<int>(liste.size())) {
            daten.vorschlagAngezeigt = rang - 1;
            automatik.zeigeVorschlag();
            uebernahmeErlaubt = daten.befehlsZustand(23);
        }
        automatik.beende(uebernahmeErlaubt);
    }
    automatik.warteAufEnde();
    if (!optionen.json && isatty(fileno(stderr)) != 0) {
        std::fprintf(stderr, "\n");
    }

    bool uebernommen = false;
    std::string uebernahmeText;
    if (optionen.uebernahmeRang > 0) {
        if (optionen.uebernahmeRang > static_cast<int>(liste.size())) {
            uebernahmeText = fmt::format("Keinen Vorschlag {} gibt es.", optionen.uebernahmeRang);
        } else if (!uebernahmeErlaubt) {
            uebernahmeText = "Vorschläge mit Kollisionen werden nicht übernommen.";
        } else {
            uebernommen = vorschlagUebernommen(daten, liste[static_cast<size_t>(optionen.uebernahmeRang - 1)]);
            uebernahmeText = uebernommen ? "Auswahl übernommen."
                                         : "Der Vorschlag ließ sich nicht mehr ohne Kollision setzen; nichts geändert.";
        }
        if (uebernommen && !optionen.ziel.empty()) {
            sitzung.speichere(optionen.ziel, optionen.ueberschreiben);
            uebernahmeText += " Gespeichert: " + optionen.ziel;
        }
    }
    if (optionen.json) {
        nlohmann::json ergebnis = alsJson(liste, fertig, automatik.bewertungen());
        if (optionen.uebernahmeRang > 0) {
            ergebnis["taken"] = uebernommen;
        }
        druckeJson(ergebnis);
    } else {
        druckeText(liste, fertig, automatik.bewertungen());
        if (!uebernahmeText.empty()) {
            konsole::zeile(uebernahmeText);
        }
    }
    return optionen.uebernahmeRang > 0 && !uebernommen ? 1 : 0;
}

}  // namespace

void registriereAutomatik(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "auto", "Automatisches Verteilen markierter Kurse auf markierte Schienen, mit gereihten Vorschlägen");
    static Optionen optionen;
    befehl->add_option("FILE", optionen.datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--courses", optionen.kurse, "Zu verteilende Kurse")->delimiter(',')->required();
    befehl->add_option("--rails", optionen.schienen, "Zu füllende Schienen")->delimiter(',')->required();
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
    befehl->add_option("--save", optionen.ziel, "Nach der Übernahme unter diesem Namen speichern")->needs(uebernahme);
    fuegeUeberschreibenHinzu(*befehl, optionen.ueberschreiben);
    befehl->add_flag("--json", optionen.json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, optionen.maschine);
    befehl->callback([&ergebnis] { ergebnis = fuehreAus(optionen); });
}
