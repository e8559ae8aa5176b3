/*
 * Implements the preparation program's shared helpers: the state singleton, path splitting,
 * reading MERAT.INI, reading and writing TCLASSK, the texts of file errors and the school-year
 * queries on a Block database. Paths stay Windows-1252 strings until zeichensatz::dateiPfad turns
 * them into file-system paths just before opening. The file helpers answer empty or false on
 * failure. The database functions do not catch blockdb::DbFehler, except TestBBOk, which turns its
 * two errors for a file that is not a Block database into its message.
 */
#include "tamrel/glkub.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "blockdb/datenbank.h"
#include "blockdb/zeichensatz.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTclasskName = "TCLASSK";
constexpr const char* kLeerText = "Blockbildungsdateien enthalten noch keine Daten!";
constexpr const char* kKeineBlockDatei = "Keine Blockbildungsdatei!";

// On Windows only "\" separates; elsewhere "/" does too, so a Windows-style path still splits.
bool istTrenner(char zeichen) {
#ifdef _WIN32
    return zeichen == '\\';
#else
    return zeichen == '\\' || zeichen == '/';
#endif
}

std::string umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::string(wert) : std::string();
}

// A line as the runtime's line input gives it: without its CR LF or LF.
bool liesZeile(std::ifstream& ein, std::string& zeile) {
    // std::getline drops the LF; the CR of a CR LF line is removed here.
    if (!std::getline(ein, zeile)) {
        return false;
    }
    if (!zeile.empty() && zeile.back() == '\r') {
        zeile.pop_back();
    }
    return true;
}

}  // namespace

std::string standardMeratIni() {
#ifdef _WIN32
    return "C:\\SEKURA\\VX\\MERAT.INI";
#else
    // A relative XDG_CONFIG_HOME is ignored like an unset one, and HOME/.config is used; without
    // HOME the answer is empty.
    std::string basis = umgebung("XDG_CONFIG_HOME");
    if (basis.empty() || !fs::path(basis).is_absolute()) {
        const std::string heim = umgebung("HOME");
        if (heim.empty()) {
            return {};
        }
        basis = (fs::path(heim) / ".config").string();
    }
    // The path is converted to Windows-1252 like every path of the core.
    return zeichensatz::utf8NachCp1252((fs::path(basis) / "sekura" / "vx" / "MERAT.INI").string());
#endif
}

CTamrelZustand& tamrelZustand() {
    // A function-local static: one state for the whole program, made on the first call.
    static CTamrelZustand zustand;
    return zustand;
}

std::string aufBreite(std::string_view text, std::size_t n) {
    // linkerTeil cuts to n and resize pads with blanks: "Mathe" at 8 gives "Mathe   ".
    std::string ergebnis = linkerTeil(text, n);
    ergebnis.resize(n, ' ');
    return ergebnis;
}

std::string rechtsbuendig(long long zahl) {
    // The sign is dropped: -17 gives "    17", as does 17.
    std::string text = std::to_string(zahl < 0 ? -zahl : zahl);
    if (text.size() < 6) {
        text.insert(0, 6 - text.size(), ' ');
    }
    return text;
}

std::string pfadInGross(std::string_view pfad) {
#ifdef _WIN32
    return inGrossbuchstaben(pfad);
#else
    return std::string(pfad);
#endif
}

std::string TclasskSchreibgeschuetztText() {
    return "Datei Tclassk ist schreibgeschützt. Datendatei wechseln nicht möglich.";
}

PfadTeile TrennePfad(std::string_view pfad) {
    // Blanks around the path are trimmed before splitting.
    const std::string text = ohneLeerzeichen(pfad);
    PfadTeile teile;
    std::size_t letzter = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (istTrenner(text[i])) {
            letzter = i;
        }
    }
    if (letzter != std::string::npos) {
        teile.ordner = text.substr(0, letzter + 1);
        // "D:\bb\x.mdb" gives the folder "D:\bb\" with its separator and the file "x.mdb".
        teile.datei = text.substr(letzter + 1);
        // "C:\" is kept as the drive name "C:". A three-character folder ending in "/" is only
        // a drive root when it has the colon ("/a/" is a folder of its own).
        if (teile.ordner.size() == 3 && (teile.ordner[2] == '\\' || teile.ordner[1] == ':')) {
            teile.ordner.resize(2);
        }
    } else if (text.size() > 1 && text[1] == ':') {
        teile.ordner = text.substr(0, 2);
        teile.datei = text.substr(2);
    }
    return teile;
}

std::string LiesVerwaltungsPfad(const std::string& meratIni) {
    std::error_code fehler;
    const fs::path datei = zeichensatz::dateiPfad(meratIni);
    if (meratIni.empty() || !fs::is_regular_file(datei, fehler)) {
        return {};
    }
    // Binary mode keeps the CRs on every system; liesZeile removes them itself.
    std::ifstream ein(datei, std::ios::binary);
    if (!ein.is_open()) {
        return {};
    }
    constexpr std::string_view kEintrag = "Daten =";
    bool inPfad = false;
    for (std::string zeile; liesZeile(ein, zeile);) {
        const std::string getrimmt = ohneLeerzeichen(zeile);
        if (getrimmt == "[Pfad]") {
            inPfad = true;  // to the end of the file: a later section does not end it
        } else if (inPfad && getrimmt.starts_with(kEintrag)) {
            return ohneLeerzeichen(std::string_view(getrimmt).substr(kEintrag.size()));
        }
    }
    // Also reached when the file has no "[Pfad]" line.
    return {};
}

bool DatenPfadOK(const CTamrelZustand& zustand) {
    std::error_code fehler;
    // An empty folder means the current directory.
    const fs::path ordner = zustand.datenOrdner.empty() ? fs::path(".")
                                                        : zeichensatz::dateiPfad(zustand.datenOrdner);
    // Listing is the test: any error opening the directory iterator, for a missing or unreadable
    // folder, makes the answer false.
    fs::directory_iterator eintraege(ordner, fehler);
    return !fehler;
}

DateiFehlerText DateiFehlerMeldungsText(int fehlerNummer, std::string_view pfad) {
    const std::string ort(pfad);
    // Numbers not listed give an empty text, which DateiFehlerMeldung answers with 3 without a
    // box.
    switch (fehlerNummer) {
        case 52:
        case 64:
            return {"Unerlaubter Dateiname oder Nummer!", false};
        case 53:
            return {ort + ": Datei nicht gefunden!", false};
        case 54:
            return {"Dateizugriffsmodus falsch!", false};
        case 55:
            return {ort + ": Datei bereits geoeffnet!", false};
        case 68:
            return {"Laufwerk nicht vorhanden!", false};
        case 70:
            return {"Diskette/Datei schreibgeschützt!", false};
        case 71:
            // Only this message makes retry the default button.
            return {"Laufwerk ist nicht bereit!", true};
        case 72:
            return {"Datentraegerfehler!", false};
        case 75:
            return {ort + ": Pfad/Datei-Zugriffsfehler!\r\nNur zum Lesen gesetzt!", false};
        case 76:
            return {ort + ": Pfad nicht gefunden!", false};
        default:
            return {};
    }
}

int DateiFehlerMeldung(CTamrelDialoge& dialoge, int fehlerNummer, std::string_view pfad) {
    const DateiFehlerText meldung = DateiFehlerMeldungsText(fehlerNummer, pfad);
    if (meldung.text.empty()) {
        return 3;
    }
    const int antwort = dialoge.dateiFehler(meldung.text, meldung.wiederholenVorgabe);
    // An answer from the box outside 0 to 2 is also reported as 3.
    return antwort >= 0 && antwort <= 2 ? antwort : 3;
}

bool SchreibeTclassk(const std::string& ordner, const std::string& datenPfad) {
    // The folder is used as given: "TCLASSK" is appended to it directly.
    std::ofstream aus(zeichensatz::dateiPfad(ordner + kTclasskName), std::ios::binary | std::ios::trunc);
    if (!aus.is_open()) {
        return false;
    }
    aus << datenPfad << "\r\n";
    aus.close();
    // Closing flushes the stream, so a write failure shows in fail() only after the close.
    return !aus.fail();
}

std::string LiesTclassk(const std::string& ordner) {
    std::ifstream ein(zeichensatz::dateiPfad(ordner + kTclasskName), std::ios::binary);
    std::string zeile;
    if (!ein.is_open() || !liesZeile(ein, zeile)) {
        return {};
    }
    // Only the first line counts, cut at its first comma; without a comma the whole line is the
    // answer.
    return zeile.substr(0, zeile.find(','));
}

std::vector<std::string> SchuljahrListe(const std::string& blockDatenbank) {
    std::vector<std::string> liste;
    blockdb::Datenbank datenbank;
    datenbank.oeffne(blockDatenbank, false, true);
    blockdb::Datensatzgruppe schuljahre(datenbank);
    schuljahre.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "schjahr");
    // An empty table gives an empty list.
    if (schuljahre.anzahl() > 0) {
        for (schuljahre.moveFirst(); !schuljahre.eof(); schuljahre.moveNext()) {
            liste.push_back(schuljahre.text("SJ_SCHJ") + "     " + schuljahre.text("SJ_VFP_ID"));
        }
    }
    schuljahre.schliesse();
    datenbank.schliesse();
    return liste;
}

bool LiesSchj(CTamrelZustand& zustand) {
    const std::vector<std::string> liste = SchuljahrListe(zustand.datenPfad());
    if (liste.empty()) {
        zustand.schuljahrText.clear();
        zustand.schuljahrId.clear();
        return false;
    }
    // The split is by fixed widths: "2009/2010     000042" gives "2009/2010" and "000042". Years
    // or ids of other lengths are cut or mixed with the blanks.
    zustand.schuljahrText = linkerTeil(liste.front(), 9);
    zustand.schuljahrId = rechterTeil(liste.front(), 6);
    return true;
}

bool LiesSchj(CTamrelZustand& zustand, CTamrelDialoge& dialoge) {
    // The plain overload has already cleared both values when the warning shows.
    if (LiesSchj(zustand)) {
        return true;
    }
    dialoge.hinweis(kTamrelTitel, kLeerText);
    return false;
}

std::string TestBBOk(const std::string& blockDatenbank) {
    blockdb::Datenbank datenbank;
    try {
        datenbank.oeffne(blockDatenbank, false, true);
        blockdb::Datensatzgruppe schuljahre(datenbank);
        schuljahre.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "schjahr");
        // Only whether schjahr has at least one row is checked; its contents are not read.
        const bool hatZeile = schuljahre.anzahl() > 0;
        schuljahre.schliesse();
        datenbank.schliesse();
        return hatZeile ? std::string() : std::string(kLeerText);
    } catch (const blockdb::DbFehler& fehler) {
        // A database of another program: the desktop engine found no table schjahr in it;
        // this engine already refuses such a file when it opens it.
        if (fehler.nummer() == blockdb::kFehlerTabelleFehlt ||
            fehler.nummer() == blockdb::kFehlerKeineBlockDatenbank) {
            return kKeineBlockDatei;
        }
        // Every other engine error reaches the caller unchanged.
        throw;
    }
}
