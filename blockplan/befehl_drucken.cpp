/*
 * Registers the "print" subcommand, which opens a block database, turns --mode and --only-occupied
 * into a rail selection and writes the plan pages to a PDF. With --course, the participants of
 * that course are printed instead: the course is looked up first, and the PDF writing runs inside
 * the print helper's callback for that course. schreibe maps the writer's outcome to an exit code
 * or an input error.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <QString>
#include <map>
#include <string>

#include "befehle.h"
#include "befehlshilfen.h"
#include "dialoge/druck/planoradruck.h"
#include "konsole.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/druck/schienenauswahl.h"
#include "plndaten/pln_o_kurs.h"
#include "qtohnebildschirm.h"
#include "sitzung.h"

namespace {

// at() throws for an unknown name, but that cannot happen here, because --mode is checked against
// the same three names.
CSchienenAuswahl::Art auswahlArt(const std::string& name) {
    static const std::map<std::string, CSchienenAuswahl::Art> arten = {
        {"all", CSchienenAuswahl::Art::AlleSchienen},
        {"marked", CSchienenAuswahl::Art::Markierte},
        {"enrolment", CSchienenAuswahl::Art::KursBelegung},
    };
    return arten.at(name);
}

// Writes the pages and tells what came out; the exit code.
int schreibe(CPLN_Daten& daten, const CSchienenAuswahl& auswahl, const std::string& zielUtf8, bool ueberschreiben) {
    int seiten = 0;
    // seiten is filled by the writer, and only the Gedruckt case reports it.
    switch (planoradruck::schreibePdf(daten, auswahl, QString::fromStdString(zielUtf8), &seiten, ueberschreiben)) {
    case druckausgabe::Ergebnis::Gedruckt:
        konsole::zeile(fmt::format("{} Seite(n) nach {} geschrieben", seiten, zielUtf8));
        return 0;
    case druckausgabe::Ergebnis::KeineSeiten:
        konsole::fehler("Nichts zu drucken: die Auswahl ergibt keine Seite (keine Kollegiaten).");
        return 1;
    // Any other outcome counts as a write failure and is raised as an input error instead of being
    // returned as a code.
    default:
        throw Eingabefehler("Die Datei " + zielUtf8 + " kann nicht geschrieben werden.");
    }
}

void registriereDrucken(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "print", "Druckt den Schienenplan (oder die Teilnehmer eines Kurses) als PDF-Datei, Seite für Seite wie Planora");
    static std::string datei;
    static std::string ziel;
    static std::string art = "all";
    static bool nurBelegte = false;
    static std::string kurs;
    static bool ueberschreiben = false;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--pdf", ziel, "Die PDF-Datei, die entsteht")->required();
    befehl->add_option("--mode", art, "all: alle Schienen, marked: markierte (fixierte) Schienen, "
                                      "enrolment: Kursbelegung je Kollegiat")
        ->check(CLI::IsMember({"all", "marked", "enrolment"}));
    befehl->add_flag("--only-occupied", nurBelegte, "Schienen ohne Kurse weglassen");
    befehl->add_option("--course", kurs, "Nur die Teilnehmer dieses Kurses");
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis] {
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        sitzung.oeffne(datei);
        const CSchienenAuswahl auswahl{auswahlArt(art), nurBelegte};
        // This object lives until the callback returns, so it spans both print paths below.
        const QtOhneBildschirm qt;
        if (kurs.empty()) {
            ergebnis = schreibe(sitzung.daten(), auswahl, ziel, ueberschreiben);
            return;
        }
        CPLN_O_Kurs& gewaehlt = findeKurs(sitzung.daten(), kurs);
        sitzung.daten().druck().druckeKurs(gewaehlt,
                                           [&] { ergebnis = schreibe(sitzung.daten(), auswahl, ziel, ueberschreiben); });
    });
}

const BefehlsEintrag eintrag(60, registriereDrucken);

}  // namespace
