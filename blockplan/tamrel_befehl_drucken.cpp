/*
 * Registers the print-rails and print-lists commands, which read a Block database's state and
 * write a printed list as a PDF file. Each callback checks the PDF target with pruefeZielFrei,
 * loads the state with tamrelZustandVon, checks the user's choices against that state, and then
 * hands schreibePdf a lambda that builds the text. schreibePdf builds the text before it creates
 * the Qt application, so a list error ends the command before Qt starts; the Qt object lives only
 * while the PDF is written. Options are static so the callbacks, which run after parsing, can read
 * them.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <QString>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "befehle.h"
#include "blockdb/datenbank.h"
#include "fenster/druckausgabe.h"
#include "konsole.h"
#include "qtohnebildschirm.h"
#include "sitzung.h"
#include "tamrel/druck/blockkurslisten.h"
#include "tamrel/druck/schienenuebersicht.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/fenster/textdruckdokument.h"
#include "tamrel/glkub.h"
#include "tamrel_konsole.h"
#include "tools/utility.h"

namespace {

// Reads the list (engine errors are bad input) and writes its pages; the exit code.
template <class Liste>
int schreibePdf(const std::string& dateiUtf8, const std::string& zielUtf8, bool ueberschreiben, Liste&& liste) {
    CDruckText text;
    try {
        // The caller's lambda does the reading; a DbFehler from it is reported as bad input naming
        // the database (dateiUtf8).
        text = liste();
    } catch (const blockdb::DbFehler& fehler) {
        throw Eingabefehler(dateiUtf8 + ": " + konsole::ausKern(fehler.beschreibung()));
    }
    // Created after the text is read and before the document is laid out and written; it is
    // destroyed when the function returns.
    const QtOhneBildschirm qt;
    CTextDruckDokument dokument(std::move(text));
    int seiten = 0;
    // seiten is filled through the pointer. Any result other than Gedruckt is reported as a target
    // that cannot be written.
    if (druckausgabe::schreibePdf(dokument, QString::fromStdString(zielUtf8), &seiten, ueberschreiben) !=
        druckausgabe::Ergebnis::Gedruckt) {
        throw Eingabefehler("Die Datei " + zielUtf8 + " kann nicht geschrieben werden.");
    }
    konsole::zeile(fmt::format("{} Seite(n) nach {} geschrieben", seiten, zielUtf8));
    return 0;
}

// Joins the block names, with trailing blanks removed, by ", " for error messages; no blocks give
// an empty text.
std::string namen(const std::vector<CBlockEintrag>& bloecke) {
    std::string text;
    for (const CBlockEintrag& block : bloecke) {
        text += (text.empty() ? "" : ", ") + konsole::ausKern(ohneEndLeer(block.bez));
    }
    return text;
}

std::vector<CBlockEintrag> waehleBloecke(const CTamrelZustand& zustand, const std::vector<std::string>& namenUtf8) {
    // Each name from the user is converted to Windows-1252 and matched after ohneLeerzeichen on
    // both sides; the first match wins. The result follows the user's order, and a name given
    // twice is chosen twice.
    const std::vector<CBlockEintrag> alle = blockkurslisten::Bloecke(zustand);
    std::vector<CBlockEintrag> gewaehlt;
    for (const std::string& nameUtf8 : namenUtf8) {
        const std::string name = kernText(nameUtf8);
        const auto block = std::find_if(alle.begin(), alle.end(),
                                        [&](const CBlockEintrag& eintrag) { return ohneLeerzeichen(eintrag.bez) == ohneLeerzeichen(name); });
        if (block == alle.end()) {
            // An unknown name ends the command and lists every block of the school year.
            throw Eingabefehler("Keinen Block " + nameUtf8 + " im Schuljahr (es gibt: " + namen(alle) + ").");
        }
        gewaehlt.push_back(*block);
    }
    return gewaehlt;
}

void registriereSchienen(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("print-rails", "Druckt die Schienenübersicht der Kursbildung als PDF-Datei");
    static std::string datei;
    static std::string ziel;
    static bool ueberschreiben = false;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--pdf", ziel, "Die PDF-Datei, die entsteht")->required();
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis] {
        // The target is checked before the database is read, so a taken target fails at once. No
        // open file is passed, so any existing file needs --force.
        pruefeZielFrei(ziel, ueberschreiben);
        const CTamrelZustand zustand = tamrelZustandVon(std::filesystem::u8path(datei));
        // The stand text comes from the current time when the list is built.
        ergebnis = schreibePdf(datei, ziel, ueberschreiben, [&] { return SchienenUebersicht(zustand, StandText(std::time(nullptr))); });
    });
}

void registriereListen(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "print-lists", "Druckt die Block-Kurs-Listen eines Kollegiatenjahrgangs als PDF-Datei");
    static std::string datei;
    static std::string kohorte;
    static std::vector<std::string> bloecke;
    static bool quer = false;
    static std::string ziel;
    static bool ueberschreiben = false;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--cohort", kohorte, "Kollegiatenjahrgang (Jahr des Eintritts in K12), z. B. 2024")->required();
    befehl->add_option("--blocks", bloecke, "Die Blöcke, durch Kommas getrennt (z. B. LK1,LK2,GK1)")
        ->required()
        ->delimiter(',');
    befehl->add_flag("--landscape", quer, "Querformat (nötig ab 17 Blöcken)");
    befehl->add_option("--pdf", ziel, "Die PDF-Datei, die entsteht")->required();
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis] {
        pruefeZielFrei(ziel, ueberschreiben);
        const CTamrelZustand zustand = tamrelZustandVon(std::filesystem::u8path(datei));
        std::vector<CBlockEintrag> gewaehlt;
        try {
            const std::vector<std::string> jahrgaenge = blockkurslisten::Kollegiatenjahrgaenge(zustand);
            // The cohort is compared in Windows-1252 with the cohorts the state lists; the refusal
            // names the ones that are possible.
            if (std::find(jahrgaenge.begin(), jahrgaenge.end(), kernText(kohorte)) == jahrgaenge.end()) {
                std::string moeglich;
                for (const std::string& jahrgang : jahrgaenge) {
                    moeglich += (moeglich.empty() ? "" : ", ") + konsole::ausKern(jahrgang);
                }
                throw Eingabefehler(fmt::format("Der Kollegiatenjahrgang {} hat im Schuljahr {} keine Kollegiaten "
                                                "(möglich: {}).",
                                                kohorte, konsole::ausKern(zustand.schuljahrText), moeglich));
            }
            gewaehlt = waehleBloecke(zustand, bloecke);
        } catch (const blockdb::DbFehler& fehler) {
            throw Eingabefehler(datei + ": " + konsole::ausKern(fehler.beschreibung()));
        }
        // PruefeAuswahl gets the number of chosen blocks and the orientation; a non-empty text is
        // the refusal.
        const std::string abgelehnt = blockkurslisten::PruefeAuswahl(static_cast<int>(gewaehlt.size()), quer);
        if (!abgelehnt.empty()) {
            throw Eingabefehler(konsole::ausKern(abgelehnt));
        }
        ergebnis = schreibePdf(datei, ziel, ueberschreiben, [&] {
            return blockkurslisten::Liste(zustand, kernText(kohorte), gewaehlt, quer, StandText(std::time(nullptr)));
        });
    });
}

const BefehlsEintrag schienen(130, registriereSchienen);
const BefehlsEintrag listen(131, registriereListen);

}  // namespace
