#include "pln_dokument.h"

#include <system_error>

#include "blockdb/cblock_lesen.h"
#include "blockdb/cblock_schreiben.h"
#include "blockdb/dateifehler.h"
#include "blockdb/ersatzdatei.h"
#include "blockdb/layout.h"
#include "blockdb/zeichensatz.h"
#include "pln_daten.h"
#include "tools/global.h"
#include "tools/inidatei/tclassk.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

fs::path alsPfad(const std::string& text) { return text.empty() ? fs::path() : zeichensatz::dateiPfad(text); }

}  // namespace

CPLN_Dokument::CPLN_Dokument(CPLN_Daten& daten, std::string tclasskOrdner)
    : CPLN_Dokument(daten, alsPfad(tclasskOrdner)) {}

CPLN_Dokument::CPLN_Dokument(CPLN_Daten& daten, fs::path tclasskOrdner)
    : m_daten(daten), m_tclasskOrdner(std::move(tclasskOrdner)) {}

bool CPLN_Dokument::oeffne(const std::string& pfad) { return oeffneDatei(alsPfad(pfad)); }

bool CPLN_Dokument::oeffneDatei(const fs::path& datei) {
    if (datei.empty()) {
        return true;
    }
    const std::string pfad = zeichensatz::ausDateiPfad(datei);
    m_daten.pfad = pfad;
    m_daten.datei = datei;
    const auto merat = pfad.find("MERAT.SH");
    m_daten.verwaltungsOrdner = merat == std::string::npos ? std::string() : pfad.substr(0, merat);
    m_daten.leeren();
    // The reader notes which year groups the new file holds; the last file's say nothing.
    m_daten.anzeige.k12Da = false;
    m_daten.anzeige.k13Da = false;
    if (inGrossbuchstaben(rechterTeil(pfad, 6)) == "MR.DBC") {
        neustartUnterdrueckt(1);
        m_daten.leseErgebnis = 0;
    } else {
        CBLOCK_Lesen leser(m_daten);
        m_daten.leseErgebnis = leser.lese();
        m_leseFehlerNummer = leser.fehlerNummer();
    }
    m_daten.baueSortierteKurse();
    return true;
}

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

bool gleicheDatei(const fs::path& a, const fs::path& b) {
    std::error_code fehler;
    return a == b || fs::equivalent(a, b, fehler);
}

void CPLN_Dokument::scheitere(Fehlschlag::Art art, const fs::path& pfad, const std::string& grund) {
    m_fehlschlag = {art, pfad, grund};
    const std::string text = zeichensatz::ausDateiPfad(pfad) + ": " + grund;
    m_daten.zeigeHinweis(text);
    // The writer's lines may already say "Alle Daten übertragen": the list must not end there.
    m_daten.meldung("Nicht gespeichert: " + text);
}

bool CPLN_Dokument::schreibeInKopie(const fs::path& ziel, Vorhandene vorhandene) {
    using Art = Fehlschlag::Art;
    try {
        // The copy is made beside the target and replaces it only after a complete save.
        blockdb::ErsatzDatei kopie(ziel);
        std::error_code fehler;
        if (vorhandene == Vorhandene::Behalten && fs::exists(kopie.endZiel(), fehler)) {
            scheitere(Art::Vorhanden, ziel, "Die Datei gibt es schon");
            return false;
        }
        const fs::path quelle = m_daten.offeneDatei();
        if (!quelle.empty() && fs::is_regular_file(quelle, fehler)) {
            kopie.kopiereVon(quelle);
        } else {
            // A plan made in memory has no file to copy: start from an empty Block database.
            fs::remove(kopie.pfad(), fehler);
            blockdb::erzeugeBlockDatenbankDatei(kopie.pfad());
        }
        CBLOCK_Schreiben schreiber(m_daten);
        if (schreiber.schreibeInDatei(kopie.pfad(), zeichensatz::ausDateiPfad(ziel)) != 1) {
            m_fehlschlag = {Art::Datenbank, ziel, schreiber.fehlerText()};
            return false;
        }
        kopie.uebernehmen(vorhandene == Vorhandene::Ersetzen);
        return true;
    } catch (const blockdb::DateiFehler& problem) {
        const Art art = problem.art() == blockdb::DateiFehler::Art::ZielUngeeignet  ? Art::Ziel
                        : problem.art() == blockdb::DateiFehler::Art::ZielVorhanden ? Art::Vorhanden
                                                                                    : Art::System;
        scheitere(art, problem.pfad(), problem.grund());
    } catch (const blockdb::DbFehler& problem) {
        scheitere(Art::Datenbank, ziel, problem.beschreibung());
    }
    return false;
}

bool CPLN_Dokument::speichere(const std::string& pfad) { return speichereDatei(alsPfad(pfad)); }

bool CPLN_Dokument::speichereDatei(const fs::path& ziel, Vorhandene vorhandene) {
    m_fehlschlag = {};
    if (ziel.empty()) {
        CBLOCK_Schreiben(m_daten).schreibe("");
        m_fehlschlag = {Fehlschlag::Art::Ziel, ziel, "Leere Datenbankbezeichnung!"};
        return false;
    }
    const fs::path offen = m_daten.offeneDatei();
    bool gespeichert = false;
    if (!offen.empty() && gleicheDatei(ziel, offen)) {
        CBLOCK_Schreiben schreiber(m_daten);
        gespeichert = schreiber.schreibeInDatei(offen, zeichensatz::ausDateiPfad(ziel)) == 1;
        if (!gespeichert) {
            m_fehlschlag = {Fehlschlag::Art::Datenbank, ziel, schreiber.fehlerText()};
        }
    } else {
        gespeichert = schreibeInKopie(ziel, vorhandene);
    }
    if (!gespeichert) {
        return false;
    }
    // The preparation program may start in another folder: it gets the full path.
    std::error_code fehler;
    const fs::path absolut = fs::absolute(ziel, fehler);
    m_daten.datei = fehler ? ziel : absolut;
    m_daten.pfad = zeichensatz::ausDateiPfad(m_daten.datei);
    if (tclassk::schreibePfad(m_tclasskOrdner, m_daten.datei)) {
        m_daten.meldung(tclassk::meldung(m_daten.pfad));
    }
    return true;
}
