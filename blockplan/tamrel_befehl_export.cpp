/*
 * Registers the export command, which writes the course-phase files for the school administration
 * from a Block database. The callback loads the state, finds the target folder (from --to, or
 * through MERAT.INI to the folder of the container it names), checks the chosen course phase
 * against those the database has, makes a --to folder only then, and runs CMeratExport. A
 * CExportFehler is sorted afterwards by whether the target folder exists: a missing folder is bad
 * input, anything else a system failure. The exit code is set only after the export succeeded.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "befehle.h"
#include "blockdb/datenbank.h"
#include "blockdb/systemfehler.h"
#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "tamrel_konsole.h"
#include "sitzung.h"
#include "tamrel/export/exportfehler.h"
#include "tamrel/export/exportordner.h"
#include "tamrel/export/meratexport.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

// The folder given with --to, else the folder of the administration database container that
// MERAT.INI names.
fs::path zielOrdner(const std::string* zuUtf8, const std::string& meratIniUtf8) {
    // A null pointer means --to was not given. A --to given empty is refused and does not fall
    // back to MERAT.INI.
    if (zuUtf8 != nullptr) {
        if (zuUtf8->empty()) {
            throw Eingabefehler("--to braucht einen Ordner.");
        }
        return fs::path(*zuUtf8);
    }
    // An empty --merat-ini uses standardMeratIni; a given one is converted to Windows-1252, the
    // text the MERAT.INI helpers take.
    const std::string meratIni = meratIniUtf8.empty() ? standardMeratIni() : kernText(meratIniUtf8);
    std::error_code fehler;
    // An error from is_regular_file counts as a missing MERAT.INI.
    if (!fs::is_regular_file(zeichensatz::dateiPfad(meratIni), fehler)) {
        throw Eingabefehler("Kein Zielordner: --to fehlt, und die MERAT.INI der Schulverwaltung gibt es nicht (" +
                            konsole::ausKern(meratIni) + ").");
    }
    const std::string container = LiesVerwaltungsPfad(meratIni);
    // An empty result means MERAT.INI names no container.
    if (container.empty()) {
        throw Eingabefehler("Kein Zielordner: --to fehlt, und " + konsole::ausKern(meratIni) +
                            " nennt im Abschnitt [Pfad] keine Verwaltungsdatenbank (\"Daten = ...\\MR.DBC\").");
    }
    const auto ordner = ExportOrdner(container);
    // An empty result is refused, quoting the container text MERAT.INI gave.
    if (!ordner) {
        throw Eingabefehler("Kein Zielordner: " + konsole::ausKern(meratIni) + " nennt " +
                            konsole::ausKern(container) + ", keine Datei MR.DBC.");
    }
    // The Windows-1252 folder text is turned back into a system path.
    return zeichensatz::dateiPfad(*ordner);
}

// A folder given with --to that is not there yet is made (with the folders above it).
void legeZielOrdnerAn(const fs::path& ordner) {
    std::error_code fehler;
    // An existing folder is used as it is, and nothing is printed.
    if (fs::is_directory(ordner, fehler)) {
        return;
    }
    // Refused when nothing was created or an error was set; the system's reason is added only when
    // there is an error code, otherwise the sentence just ends.
    if (!fs::create_directories(ordner, fehler) || fehler) {
        throw Eingabefehler("Der Zielordner " + konsole::pfad(ordner) + " kann nicht angelegt werden" +
                            (fehler ? ": " + konsole::ausKern(blockdb::systemFehlerText(fehler)) : std::string(".")));
    }
    konsole::zeile("Zielordner angelegt: " + konsole::pfad(ordner));
}

std::string aufgezaehlt(const std::vector<std::string>& liste) {
    std::string text;
    for (const std::string& eintrag : liste) {
        text += (text.empty() ? "" : ", ") + konsole::ausKern(eintrag);
    }
    return text;
}

void registriereExport(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "export", "Schreibt MERAT.KO, MERAT.GK, MERAT.BL und MERAT.CK einer Kursphase für die Schulverwaltung");
    static fs::path datei;
    static std::string kursphase;
    static std::string zu;
    static std::string meratIni;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("--cohort", kursphase, "Kursphase (Jahr des Eintritts in K12), z. B. 2024")->required();
    auto* zuOption =
        befehl->add_option("--to", zu, "Zielordner; ohne ihn neben der Verwaltungsdatenbank aus MERAT.INI");
    befehl->add_option("--merat-ini", meratIni, "MERAT.INI der Schulverwaltung (Vorgabe: " +
                                                    konsole::ausKern(standardMeratIni()) + ")");
    befehl->callback([&ergebnis, zuOption] {
        const CTamrelZustand schuljahr = tamrelZustandVon(datei);
        // count() tells whether --to appeared at all; passing &zu only then lets zielOrdner tell
        // an empty --to from a missing one.
        const fs::path ordner = zielOrdner(zuOption->count() > 0 ? &zu : nullptr, meratIni);
        const CMeratExport merat(datei, schuljahr.schuljahrText, schuljahr.schuljahrId);
        TamrelKonsolenDialoge dialoge{false, true};
        try {
            const std::vector<std::string> kursphasen = merat.kursphasen();
            if (kursphasen.empty()) {
                throw Eingabefehler(konsole::ausKern(CMeratExport::keineKursphasenText()));
            }
            // The course phase is compared in Windows-1252; the refusal lists every phase the
            // school year has.
            if (std::find(kursphasen.begin(), kursphasen.end(), kernText(kursphase)) == kursphasen.end()) {
                throw Eingabefehler(fmt::format("Die Kursphase {} hat im Schuljahr {} keine Kollegiaten (möglich: {}).",
                                                kursphase, konsole::ausKern(schuljahr.schuljahrText), aufgezaehlt(kursphasen)));
            }
            // The --to folder is made only after the course phase was accepted, so a refused
            // command leaves no new folder behind.
            if (zuOption->count() > 0) {
                legeZielOrdnerAn(ordner);
            }
            const MeratAnzahlen anzahlen = merat.exportiereInOrdner(kernText(kursphase), ordner, dialoge);
            konsole::zeile(fmt::format("Kursphase {} des Schuljahres {} exportiert nach {}", kursphase,
                                       konsole::ausKern(schuljahr.schuljahrText), konsole::pfad(ordner)));
            konsole::zeile(fmt::format("MERAT.KO: {} Kollegiaten, MERAT.GK: {} Grundkursbelegungen, "
                                       "MERAT.BL: {} Blöcke, MERAT.CK: {} Kurse in Blöcken",
                                       anzahlen.kollegiaten, anzahlen.grundkurse, anzahlen.bloecke,
                                       anzahlen.kurseInBloecken));
        } catch (const CExportFehler& fehler) {
            // A target folder that is not there is bad input; anything else failed on the way.
            std::error_code egal;
            const std::string meldung = konsole::mitPfad(fehler.meldung(), ordner);
            // An error from is_directory counts as no folder, so such a failure is reported as
            // Eingabefehler.
            if (!fs::is_directory(ordner, egal)) {
                throw Eingabefehler(meldung);
            }
            throw Systemfehler(meldung);
        }
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}

const BefehlsEintrag eintrag(120, registriereExport);

}  // namespace
