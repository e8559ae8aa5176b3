/*
 * Registers the "import-csv" subcommand, which reads a school's course-selection export folder
 * into a fresh session. It prints what the import had to shorten, rename, skip or transliterate,
 * then the resulting counts, and then saves the database. Saving goes through speichereGeprueft,
 * which writes a sibling ".neu" file, reopens it in a second session and only then renames it onto
 * the target. Errors from the CSV reader are rethrown as input errors, so they leave the command
 * the same way as other input problems.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/csvimport/csv_fehler.h"
#include "plndaten/csvimport/csv_import.h"
#include "sitzung.h"
#include "tools/inidatei/tclassk.h"

namespace fs = std::filesystem;

namespace {

// Prints a titled list of from -> to pairs, converting both sides with konsole::ausKern. An empty
// list prints nothing, not even the title.
void druckeZuordnung(const char* titel, const std::vector<std::pair<std::string, std::string>>& liste) {
    if (liste.empty()) {
        return;
    }
    konsole::zeile(titel);
    for (const auto& [von, nach] : liste) {
        konsole::zeile("  " + konsole::ausKern(von) + " -> " + konsole::ausKern(nach));
    }
}

// Works like druckeZuordnung for single entries, but the title carries the entry count, e.g.
// "Hinweise (3):".
void druckeListe(const char* titel, const std::vector<std::string>& liste) {
    if (liste.empty()) {
        return;
    }
    konsole::zeile(fmt::format("{} ({}):", titel, liste.size()));
    for (const std::string& zeile : liste) {
        konsole::zeile("  " + konsole::ausKern(zeile));
    }
}

void druckeUmschriften(const std::vector<CCsvImport::Umschrift>& liste) {
    if (liste.empty()) {
        return;
    }
    konsole::zeile(fmt::format("Namen mit Buchstaben außerhalb von Windows-1252, umgeschrieben ({}):", liste.size()));
    for (const CCsvImport::Umschrift& umschrift : liste) {
        // vorherUtf8 is appended without ausKern, unlike the place and the new name.
        konsole::zeile("  " + konsole::ausKern(umschrift.ort) + umschrift.vorherUtf8 + " -> " +
                       konsole::ausKern(umschrift.nachher));
    }
}

void druckeLehrer(const CCsvImport::Bericht& bericht) {
    // Prints one line only when some course has no teacher. The placeholder note is added only if
    // the report says a placeholder teacher was created.
    if (bericht.kurseOhneLehrer == 0) {
        return;
    }
    konsole::zeile(fmt::format("Kurse ohne Lehrkraft: {}{}", bericht.kurseOhneLehrer,
                               bericht.platzhalterLehrer ? " (die Lehrertabelle erhält den Platzhalter N.N., Kürzel NN)"
                                                         : ""));
}

// The order of these calls is the order of the sections in the output, and every section is
// skipped when it is empty.
void druckeBericht(const CCsvImport::Bericht& bericht) {
    druckeZuordnung("Fächer (Kurzbezeichnung höchstens 3 Zeichen):", bericht.faecher);
    druckeZuordnung("Kurse (Bezeichnung höchstens 6 Zeichen):", bericht.kurse);
    druckeZuordnung("Lehrer (Kürzel höchstens 4 Zeichen):", bericht.lehrer);
    druckeZuordnung("Klassen (höchstens 2 Zeichen):", bericht.klassen);
    druckeLehrer(bericht);
    druckeUmschriften(bericht.umgeschrieben);
    druckeListe("Gekürzte Namen", bericht.gekuerzt);
    druckeListe("Fachwahlen ohne Kollegiat, übersprungen", bericht.unbekannteKollegiaten);
    druckeListe("Fachwahlen in Fächern ohne Kurs ihrer Art", bericht.ohneKursDerArt);
    druckeListe("Ohne kollisionsfreie Wahl, mit den ersten Parallelkursen", bericht.ohneKollisionsfreieWahl);
    druckeListe("Kollisionen wie importiert (beim Öffnen nimmt der Kollisionstest den Kurs aus der Schiene)",
                bericht.kollisionen);
    druckeListe("Hinweise", bericht.hinweise);
}

void druckeAnzahlen(CPLN_Daten& daten, const CCsvImport::Bericht& bericht) {
    konsole::zeile(fmt::format("Fächer: {}  Kurse: {}  Schienen: {}  Kurse in Schienen: {}", daten.faecher().anzahl(),
                               daten.kurse().anzahl(), daten.schienen().anzahl(), daten.kursInSchienen().anzahl()));
    konsole::zeile(fmt::format("Kollegiaten: {}  Belegungen: {}  Kollegiaten mit verteilten Kursen: {}",
                               daten.anzahlKollegiaten(), daten.belegungen().anzahl(), bericht.verteilt));
}

// The file is written beside the target and takes its place only once it opens as the
// planning program opens it: a file that cannot be opened is never left behind, and a target
// that was there stays as it was.
void speichereGeprueft(Sitzung& sitzung, const std::string& zielUtf8) {
    // The temporary file sits beside the target, e.g. "plan.mdb" becomes "plan.mdb.neu". An
    // existing target stays untouched until the rename.
    const std::string neu = zielUtf8 + ".neu";
    const fs::path neuPfad = fs::u8path(neu);
    // Errors from removing the temporary file are ignored, so the error thrown afterwards is the
    // one reported.
    std::error_code egal;
    sitzung.speichere(neu);
    try {
        // A second session opens the written file. It is destroyed at the end of the try block,
        // before the rename touches the file.
        Sitzung pruefung;
        pruefung.oeffne(neu);
    } catch (const Eingabefehler&) {
        fs::remove(neuPfad, egal);
        throw Eingabefehler("Die erzeugte Block-Datenbank lässt sich nicht öffnen (Meldungen oben); " + zielUtf8 +
                            " ist nicht geschrieben.");
    }
    std::error_code fehler;
    // rename with an error_code does not throw. On failure the temporary file is removed and the
    // system message goes into the input error.
    fs::rename(neuPfad, fs::u8path(zielUtf8), fehler);
    if (fehler) {
        fs::remove(neuPfad, egal);
        throw Eingabefehler("Die Datei " + zielUtf8 + " kann nicht geschrieben werden: " + fehler.message());
    }
    // Records the new file name in the tclassk folder, and only after the rename has succeeded.
    tclassk::schreiben(Sitzung::tclasskOrdner(), kernText(zielUtf8));
}

}  // namespace

void registriereImportCsv(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "import-csv", "Erzeugt eine Block-Datenbank aus der Kurswahl-Ausgabe einer Schule (Kurse.txt, "
                      "Schueler.txt, Fachwahlen.txt, Blockplan.txt)");
    static std::string ordner;
    static std::string ziel;
    static std::string schuljahr;
    static std::string schulname;
    static bool ueberschreiben = false;
    befehl->add_option("FOLDER", ordner, "Ordner mit den Dateien der Ausgabe")->required();
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->add_option("--year", schuljahr, "Schuljahr, z. B. 2024/2025; alle Kollegiaten kommen in dessen K12")
        ->required();
    befehl->add_option("--school", schulname,
                       "Name der Schule; ohne ihn der Schulname der Ausgabe, sonst der Name des Ordners");
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis] {
        // The target is checked first, before the folder is read.
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        CCsvImport import(sitzung.daten());
        try {
            import.importiere(std::filesystem::u8path(ordner), kernText(schuljahr), kernText(schulname));
        } catch (const CCsvFehler& csvFehler) {
            throw Eingabefehler(konsole::ausKern(csvFehler.what()));
        }
        druckeBericht(import.bericht());
        druckeAnzahlen(sitzung.daten(), import.bericht());
        speichereGeprueft(sitzung, ziel);
        konsole::zeile("Gespeichert: " + ziel);
        ergebnis = 0;
    });
}
