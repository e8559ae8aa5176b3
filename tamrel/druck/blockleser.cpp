/*
 * Reads blocks, the courses placed in them and course names for the print lists through queries
 * with bound parameters. CBlockLeser holds a reference to an open database, which must outlive it.
 * On the first kursName call it reads the whole kurs table once into a map that later calls reuse.
 */
#include "tamrel/druck/blockleser.h"

#include "blockdb/datenbank.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

using blockdb::Datensatzgruppe;

namespace {

std::string kennung(const blockdb::Wert& wert) { return ohneEndLeer(blockdb::alsText(wert)); }

// The count is checked first, so moveFirst is never called on an empty record set.
template <class Zeile>
void jedeZeile(Datensatzgruppe& saetze, Zeile&& zeile) {
    if (saetze.anzahl() == 0) {
        return;
    }
    for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
        zeile();
    }
}

}  // namespace

std::string CBlockEintrag::listenText() const { return aufBreite(bez, 6) + " " + std::to_string(stunden); }

CBlockLeser::CBlockLeser(blockdb::Datenbank& datenbank) : m_datenbank(datenbank) {}

std::vector<CBlockEintrag> CBlockLeser::bloecke(const std::string& schuljahrId) {
    std::vector<CBlockEintrag> ergebnis;
    Datensatzgruppe block(m_datenbank);
    // The school-year id is trimmed the same way rtrim trims the column, so trailing blanks on
    // either side do not matter.
    block.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT * FROM block WHERE rtrim(BL_SCHJ) = ? ORDER BY rowid",
                 {ohneEndLeer(schuljahrId)});
    jedeZeile(block, [&] {
        ergebnis.push_back({kennung(block.feld("BL_VFP_ID")), blockdb::alsText(block.feld("BL_BEZ")),
                            static_cast<int>(blockdb::alsZahl(block.feld("BL_STD")))});
    });
    return ergebnis;
}

std::vector<std::string> CBlockLeser::kurseImBlock(const std::string& blockId) {
    std::vector<std::string> ergebnis;
    // An empty block id gives no courses and runs no query.
    if (blockId.empty()) {
        return ergebnis;
    }
    Datensatzgruppe ckkurs(m_datenbank);
    ckkurs.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT CK_KS_ID FROM ckkurs WHERE rtrim(CK_BL_ID) = ? ORDER BY rowid",
                  {blockId});
    jedeZeile(ckkurs, [&] { ergebnis.push_back(kennung(ckkurs.feld("CK_KS_ID"))); });
    return ergebnis;
}

const std::string& CBlockLeser::kursName(const std::string& kursId) {
    if (!m_kurseGelesen) {
        Datensatzgruppe kurs(m_datenbank);
        kurs.oeffne(Datensatzgruppe::Art::Tabelle, "kurs");
        // emplace keeps the first row for each identifier when kurs repeats one.
        jedeZeile(kurs, [&] { m_kursNamen.emplace(kennung(kurs.feld("KS_VFP_ID")), blockdb::alsText(kurs.feld("KS_BEZ"))); });
        m_kurseGelesen = true;
    }
    const auto treffer = m_kursNamen.find(kursId);
    // When the identifier names no course, the returned reference is kursId itself, so it is valid
    // only as long as the caller's string is.
    return treffer != m_kursNamen.end() ? treffer->second : kursId;
}
