#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "blockdb/textteile.h"

// The shared module of the preparation program: its program state, the path and file helpers
// every window uses, and the data path file TCLASSK. No window: messages and questions go
// through CTamrelDialoge, which the windows (and the command-line program) implement.
//
// Paths are Windows-1252 texts like every text of the core. The rules for "\" and drive
// letters hold on every system; on other systems "/" separates folders with the same meaning.

// "C:\SEKURA\VX\MERAT.INI" on Windows; elsewhere $XDG_CONFIG_HOME/sekura/vx/MERAT.INI
// (~/.config when unset).
std::string standardMeratIni();

// Program state shared by all windows of the preparation program.
struct CTamrelZustand {
    std::string programmOrdner;          // always ends in a separator
    std::string startOrdner;             // where TCLASSK is looked for; ends in a separator
    std::string datenOrdner = "D:\\bb\\";  // folder of the Block database, ends in a separator
    std::string datenDatei;              // file name of the Block database
    std::string schuljahrText;           // e.g. "2009/2010"
    std::string schuljahrId;             // SJ_VFP_ID of that school year
    std::string verwaltungsPfad;         // full path of MR.DBC, empty while unknown
    // The MERAT.INI of the administration program (a setting; see standardMeratIni()).
    std::string meratIni = standardMeratIni();

    std::string datenPfad() const { return datenOrdner + datenDatei; }
};

CTamrelZustand& tamrelZustand();

// What the windows show and ask. Titles are the system's own ("Kurs- und Blockbildung" ...).
class CTamrelDialoge {
public:
    virtual ~CTamrelDialoge() = default;
    virtual void hinweis(std::string_view titel, std::string_view text) = 0;
    // DateiFehlerMeldung's box: answers 0 retry, 1 ignore, 2 cancel.
    virtual int dateiFehler(std::string_view text, bool wiederholenVorgabe) = 0;
    // The main window's status line (progress texts; empty clears it).
    virtual void statusZeile(std::string_view text) = 0;
};

struct PfadTeile {
    std::string ordner;
    std::string datei;
};
// Folder (up to and including the last separator; a drive root "C:\" becomes "C:") and file
// name; "C:name" splits after the colon; otherwise both empty. The path is trimmed of blanks
// first. A three-character folder ending in "/" is shortened only when it is a drive ("C:/"),
// so that "/a/" stays a folder.
PfadTeile TrennePfad(std::string_view pfad);

// The MR.DBC path from MERAT.INI ("[Pfad]", then the first line beginning with "Daten =");
// empty when the file or the entry is missing.
std::string LiesVerwaltungsPfad(const std::string& meratIni);

// Whether the data folder can be listed.
bool DatenPfadOK(const CTamrelZustand& zustand);

// The message box text for a failed file operation (runtime error number), and whether retry
// is the default button; an empty text means the error is not one handled here (result 3).
struct DateiFehlerText {
    std::string text;
    bool wiederholenVorgabe = false;
};
DateiFehlerText DateiFehlerMeldungsText(int fehlerNummer, std::string_view pfad);
// DateiFehlerMeldung: shows the box through `dialoge` and answers 0 retry, 1 ignore, 2 cancel,
// or 3 without a box when the error is not one handled here.
int DateiFehlerMeldung(CTamrelDialoge& dialoge, int fehlerNummer, std::string_view pfad);

// TCLASSK of the preparation program: written as the full path and CR LF; read as the first
// field of the first line (a comma ends it). Answers whether it was written / the field.
bool SchreibeTclassk(const std::string& ordner, const std::string& datenPfad);
std::string LiesTclassk(const std::string& ordner);

// The school-year list of a Block database: SJ_SCHJ, five blanks, SJ_VFP_ID, in table order.
std::vector<std::string> SchuljahrListe(const std::string& blockDatenbank);
// LiesSchj: the first entry into SchuljahrText (first 9 characters) and SchuljahrId (last 6).
bool LiesSchj(CTamrelZustand& zustand);
// TestBBOk: "" when the database has a school year, else the message to show
// ("Blockbildungsdateien enthalten noch keine Daten!" or "Keine Blockbildungsdatei!").
// Any other engine error (a missing file, a locked one) is passed on as blockdb::DbFehler:
// the program ends then.
std::string TestBBOk(const std::string& blockDatenbank);

// --- Additions used by the import, the presetting and the export ---

// LiesSchj as the windows call it: false (and both values empty) after showing the warning
// "Blockbildungsdateien enthalten noch keine Daten!" when schjahr has no row.
bool LiesSchj(CTamrelZustand& zustand, CTamrelDialoge& dialoge);

// The title of the preparation program's message boxes.
inline constexpr const char* kTamrelTitel = "Kurs- und Blockbildung";

// The refusal when TCLASSK cannot be written (Windows-1252, like every text of the core) and
// the title of its box.
std::string TclasskSchreibgeschuetztText();
inline constexpr const char* kTclasskTitel = "Externes Zeugnisprogramm";

// The text padded with blanks or cut to exactly `n` characters.
std::string aufBreite(std::string_view text, std::size_t n);
// A row number as six-character identifier text: the decimal number preceded by blanks to a
// width of six ("    17"); longer numbers stay as they are.
std::string rechtsbuendig(long long zahl);
// Upper case where file names ignore case (Windows); elsewhere the path stays as it is, so
// that it still names the same file.
std::string pfadInGross(std::string_view pfad);
