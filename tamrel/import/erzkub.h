#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tamrel/glkub.h"

class CImportAnzeige;
struct ImportAuswahl;

// The import window's work once the planner has chosen (everything of the window that needs
// no dialog). Texts and paths are Windows-1252.

// DialogBlockbildungsDatenbankName after its save dialog, with the path the planner chose: an
// existing file there is deleted (the planner has agreed to overwrite it), the trimmed path is
// split into folder and file name, written to TCLASSK in `tclasskOrdner`, and becomes the
// current database (DatenOrdner, DatenDatei).
enum class DatenbankNamensErgebnis {
    Gesetzt,
    Ungueltig,                 // no folder or no file name: the dialog is shown again
    NichtLoeschbar,            // the existing file could not be deleted (or is no file)
    TclasskSchreibgeschuetzt,  // its box was shown; the import does not start
};
DatenbankNamensErgebnis BlockbildungsDatenbankName(CTamrelZustand& zustand, const std::string& gewaehlt,
                                                   const std::string& tclasskOrdner, CTamrelDialoge& dialoge);

// Creates the empty Block database at DatenOrdner + DatenDatei and says so in the status line.
// Fails with blockdb::DbFehler (an existing file, a missing folder).
void ErzeugeDatenbank(const CTamrelZustand& zustand, CTamrelDialoge& dialoge);

// The floppy copy: the new database from the temporary folder to the target folder under the
// same name, then the temporary file deleted; a failed step shows its message and the next
// step runs. A database of length 0 is only deleted.
void KopDatenDat(const std::string& tempOrdner, const std::string& zielOrdner, const std::string& datei,
                 CTamrelDialoge& dialoge, CImportAnzeige& anzeige);

// Whether a (trimmed, upper-cased) data folder is on drive A: or B:.
bool IstDiskettenZiel(const std::string& datenOrdner);

struct ImportErgebnis {
    bool erfolgreich = false;
    // Per copy step in order: its German table name and the rows it added.
    std::vector<std::pair<std::string, int>> zeilen;
};

// "&Daten importieren" from the creation of the database on: creates the database named by
// the state, copies school, teachers, school year, courses, blocks, students, subject
// offering, enrolments and placements, re-keys the blocks, and for a floppy target builds the
// file in a private temporary folder and copies it there. The administration container is
// `zustand.verwaltungsPfad` (else the one MERAT.INI names). An engine error ends the import:
// its text goes to the planner and the result says it failed; the database stays as far as
// it got.
ImportErgebnis Importiere(CTamrelZustand& zustand, const ImportAuswahl& auswahl, CTamrelDialoge& dialoge,
                          CImportAnzeige& anzeige);
