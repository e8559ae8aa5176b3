/*
 * Opens and saves the plan's Block database for a CPLN_Daten. oeffne records the path and the
 * administration folder, empties the data, reads the file and rebuilds the sorted course list.
 * speichere writes in place when the target is the open file, or when the path is empty. For any
 * other target it writes through a copy beside the target, which replaces the target only after a
 * complete write. Only after a successful save are the new path and its tclassk entry recorded.
 */
#include "pln_dokument.h"

#include <filesystem>
#include <system_error>

#include "blockdb/cblock_lesen.h"
#include "blockdb/cblock_schreiben.h"
#include "blockdb/layout.h"
#include "blockdb/zeichensatz.h"
#include "pln_daten.h"
#include "tools/global.h"
#include "tools/inidatei/tclassk.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

CPLN_Dokument::CPLN_Dokument(CPLN_Daten& daten, std::string tclasskOrdner)
    : m_daten(daten), m_tclasskOrdner(std::move(tclasskOrdner)) {}

// An empty path returns true and leaves the data untouched.
bool CPLN_Dokument::oeffne(const std::string& pfad) {
    if (pfad.empty()) {
        return true;
    }
    m_daten.pfad = pfad;
    const auto merat = pfad.find("MERAT.SH");
    // The folder is the text before "MERAT.SH", so "C:/X/MERAT.SH/a.dbc" gives "C:/X/"; without
    // that marker it is empty.
    m_daten.verwaltungsOrdner = merat == std::string::npos ? std::string() : pfad.substr(0, merat);
    m_daten.leeren();
    // The reader notes which year groups the new file holds; the last file's say nothing.
    m_daten.anzeige.k12Da = false;
    m_daten.anzeige.k13Da = false;
    // A path ending in "MR.DBC" (any case) is not read: the data stays empty and the read result
    // is 0. The method answers true whatever the reader reports, so callers must check
    // leseErgebnis.
    if (inGrossbuchstaben(rechterTeil(pfad, 6)) == "MR.DBC") {
        neustartUnterdrueckt(1);
        m_daten.leseErgebnis = 0;
    } else {
        m_daten.leseErgebnis = CBLOCK_Lesen(m_daten).lese();
    }
    m_daten.baueSortierteKurse();
    return true;
}

// Exact equality is enough; names that differ beyond case are different. For names equal up to
// case the file system decides, and a query error counts as different.
bool gleicherPfad(const std::string& a, const std::string& b) {
    if (a == b) {
        return true;
    }
    if (inGrossbuchstaben(a) != inGrossbuchstaben(b)) {
        return false;
    }
    // Names that differ only in case are one file where the file system ignores case.
    std::error_code fehler;
    return fs::equivalent(zeichensatz::dateiPfad(a), zeichensatz::dateiPfad(b), fehler);
}

bool CPLN_Dokument::schreibeInKopie(const std::string& pfad) {
    // The copy is made beside the target and replaces it only after a complete save.
    const fs::path ziel = zeichensatz::dateiPfad(pfad);
    fs::path kopie = ziel;
    kopie += ".speichern";
    std::error_code fehler;
    // A leftover copy from an earlier failed save is removed so it cannot be taken for the new
    // one.
    fs::remove(kopie, fehler);
    const fs::path quelle = zeichensatz::dateiPfad(m_daten.pfad);
    if (!m_daten.pfad.empty() && fs::exists(quelle, fehler)) {
        fs::copy_file(quelle, kopie, fs::copy_options::overwrite_existing, fehler);
    } else {
        // A plan made in memory has no file to copy: start from an empty Block database.
        try {
            blockdb::erzeugeBlockDatenbank(zeichensatz::ausDateiPfad(kopie));
        } catch (const blockdb::DbFehler& dbFehler) {
            m_daten.zeigeHinweis(dbFehler.beschreibung());
            return false;
        }
    }
    // Catches a failed check or copy of the source file.
    if (fehler) {
        m_daten.zeigeHinweis("Die Datei " + pfad + " kann nicht angelegt werden: " + fehler.message());
        return false;
    }
    bool gespeichert = CBLOCK_Schreiben(m_daten).schreibeDatei(zeichensatz::ausDateiPfad(kopie), pfad) == 1;
    if (gespeichert) {
        // The target is replaced only now, so a failed write leaves the old file intact.
        fs::rename(kopie, ziel, fehler);
        if (fehler) {
            gespeichert = false;
            m_daten.zeigeHinweis("Die Datei " + pfad + " kann nicht ersetzt werden: " + fehler.message());
        }
    }
    std::error_code egal;
    // After a successful rename this finds nothing; after a failure it removes the partial copy.
    fs::remove(kopie, egal);
    return gespeichert;
}

bool CPLN_Dokument::speichere(const std::string& pfad) {
    bool gespeichert = false;
    if (!pfad.empty() && !m_daten.pfad.empty() && gleicherPfad(pfad, m_daten.pfad)) {
        gespeichert = CBLOCK_Schreiben(m_daten).schreibe(pfad) == 1;
    } else if (pfad.empty()) {
        gespeichert = CBLOCK_Schreiben(m_daten).schreibe(pfad) == 1;
    } else {
        gespeichert = schreibeInKopie(pfad);
    }
    if (!gespeichert) {
        return false;
    }
    // The data takes the new path only after the save has succeeded, so a failed "save as" keeps
    // the old file open.
    m_daten.pfad = pfad;
    if (tclassk::schreiben(m_tclasskOrdner, pfad)) {
        m_daten.meldung(tclassk::meldung(pfad));
    }
    return true;
}
