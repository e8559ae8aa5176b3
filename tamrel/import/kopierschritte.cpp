/*
 * Copies rows from the administration tables into the new Block database, one table per function,
 * and then re-keys blocks and placements. Each function wraps its writes in a Schritt, which opens
 * the database and starts a transaction. Changes count only when bestaetige() is called; leaving
 * the scope without it closes the database with the step unconfirmed. Simple one-to-one tables go
 * through the kopiere template with a per-table lambda that fills the fields. Enrolments and
 * placements instead check each source row against rows an earlier step has already written.
 */
#include "tamrel/import/kopierschritte.h"

#include <numeric>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "tamrel/glkub.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/importfilter.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::DbfTabelle;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// The Block database of one step, open and inside a transaction until bestaetige(); closing
// it (the destructor) rolls an unfinished step back.
class Schritt {
public:
    // Opening must come before beginning the transaction. Both happen in the constructor, so a
    // Schritt never exists without an open transaction.
    explicit Schritt(const std::string& pfad) {
        m_datenbank.oeffne(pfad, false, false);
        m_datenbank.beginneTransaktion();
    }
    // The destructor closes the database without confirming. An exception anywhere between
    // construction and bestaetige() therefore leaves the step unconfirmed.
    ~Schritt() { m_datenbank.schliesse(); }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;

    Datenbank& datenbank() { return m_datenbank; }
    void bestaetige() { m_datenbank.bestaetigeTransaktion(); }

private:
    Datenbank m_datenbank;
};

// The indices run from 0 to zeilen()-1, in table order. An empty table gives an empty list, and
// the step then adds no rows.
std::vector<int> alleZeilen(const DbfTabelle& tabelle) {
    std::vector<int> zeilen(static_cast<std::size_t>(tabelle.zeilen()));
    std::iota(zeilen.begin(), zeilen.end(), 0);
    return zeilen;
}

// Appends one target row per source row; `fuelle` sets the target fields.
template <class Fuellen>
int kopiere(const DbfTabelle& quelle, const std::vector<int>& zeilen, const std::string& blockDatenbank,
            const char* zielTabelle, Fuellen fuelle) {
    // Every listed row becomes exactly one target row, so the returned count is simply
    // zeilen.size(). If fuelle or update throws, the exception skips bestaetige() and the Schritt
    // destructor closes the database.
    Schritt schritt(blockDatenbank);
    Datensatzgruppe ziel(schritt.datenbank());
    ziel.oeffne(Art::Tabelle, zielTabelle);
    for (const int zeile : zeilen) {
        ziel.addNew();
        fuelle(quelle, zeile, ziel);
        ziel.update();
    }
    ziel.schliesse();
    schritt.bestaetige();
    return static_cast<int>(zeilen.size());
}

// Target fields that take the source field of the same name.
void uebernimm(const DbfTabelle& quelle, int zeile, Datensatzgruppe& ziel,
               std::initializer_list<const char*> felder) {
    // The name is looked up in both tables, so each field listed here must exist in the source and
    // in the target.
    for (const char* feld : felder) {
        ziel.setzeFeld(feld, quelle.wert(zeile, feld));
    }
}

}  // namespace

int KopiereSchuldaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank) {
    const DbfTabelle& schule = quelle.tabelle("schule");
    return kopiere(schule, alleZeilen(schule), blockDatenbank, "schule",
                   [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel, {"SH_NUMMER", "SH_KURZBEZ"});
                       // The official name lies in the second and third column, whatever
                       // their names.
                       ziel.setzeFeld("SH_AMTLBEZ1", q.wert(zeile, 1));
                       // The columns are read by position (1 and 2, counting from 0), so
                       // reordering the source table's columns changes what lands in these fields.
                       ziel.setzeFeld("SH_AMTLBEZ2", q.wert(zeile, 2));
                   });
}

int KopiereLehrdaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank) {
    const DbfTabelle& lehrer = quelle.tabelle("lehrer");
    return kopiere(lehrer, alleZeilen(lehrer), blockDatenbank, "lehrer",
                   [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel, {"LE_KUERZ", "LE_BEZ"});
                       // The administration key goes to a _VFP_ID field. Later lookups in the
                       // Block database match administration ids against this field.
                       ziel.setzeFeld("LE_VFP_ID", q.wert(zeile, "LE_ID"));
                   });
}

int KopiereSchuljahr(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                     const ImportAuswahl& auswahl) {
    const DbfTabelle& schjahr = quelle.tabelle("schjahr");
    return kopiere(schjahr, schjahr.zeilenWo(SchuljahrFilter("SJ_ID", auswahl.schuljahrId)),
                   blockDatenbank, "schjahr", [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel, {"SJ_SCHJ", "SJ_AA_12", "SJ_AA_13"});
                       ziel.setzeFeld("SJ_VFP_ID", q.wert(zeile, "SJ_ID"));
                   });
}

int KopiereKurse(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                 const ImportAuswahl& auswahl) {
    const DbfTabelle& kurs = quelle.tabelle("kurs");
    return kopiere(kurs, kurs.zeilenWo(KursFilter(auswahl)), blockDatenbank, "kurs",
                   [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel,
                                 {"KS_SCHJ", "KS_BEZ", "KS_SORT", "KS_LE_ID", "KS_FA_ID1", "KS_FA_ID2",
                                  "KS_FA_ID3", "KS_FA_ID4", "KS_JGST", "KS_LKGK", "KS_STD", "KS_STDVL"});
                       ziel.setzeFeld("KS_VFP_ID", q.wert(zeile, "KS_ID"));
                       // The three planning fields start at 0 for every imported course, whatever
                       // the administration holds.
                       for (const char* feld : {"KS_MIN", "KS_MAX", "KS_OPT"}) {
                           ziel.setzeFeld(feld, std::int64_t{0});
                       }
                   });
}

int KopiereBlock(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                 const ImportAuswahl& auswahl) {
    const DbfTabelle& block = quelle.tabelle("block");
    return kopiere(block, block.zeilenWo(SchuljahrFilter("BL_SCHJ", auswahl.schuljahrId)), blockDatenbank,
                   "block", [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel, {"BL_SCHJ", "BL_BEZ", "BL_NAME", "BL_STD", "BL_SORT"});
                       ziel.setzeFeld("BL_VFP_ID", q.wert(zeile, "BL_ID"));
                       // Every imported block starts out not fixed ("0").
                       ziel.setzeFeld("BL_FIX", std::string("0"));
                   });
}

int KopiereKollegiaten(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                       const ImportAuswahl& auswahl) {
    const DbfTabelle& kolleg = quelle.tabelle("kolleg");
    return kopiere(kolleg, kolleg.zeilenWo(KohortenFilter("KO_KURSPH", auswahl)), blockDatenbank, "kolleg",
                   [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel, {"KO_KURSPH", "KO_FAMNAME", "KO_RUFNAME"});
                       ziel.setzeFeld("KO_PARLLKL", q.wert(zeile, "KO_PARALLE"));
                       ziel.setzeFeld("KO_VFP_ID", q.wert(zeile, "KO_ID"));
                   });
}

int KopiereFachangebot(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank,
                       const ImportAuswahl& auswahl) {
    const DbfTabelle& fachang = quelle.tabelle("fachang");
    return kopiere(fachang, fachang.zeilenWo(KohortenFilter("FA_KURSPH", auswahl)), blockDatenbank,
                   "fachang", [](const DbfTabelle& q, int zeile, Datensatzgruppe& ziel) {
                       uebernimm(q, zeile, ziel,
                                 {"FA_KURSPH", "FA_PSCHL", "FA_BEZ", "FA_BELEG", "FA_STDGK", "FA_GLEICH"});
                       ziel.setzeFeld("FA_VFP_ID", q.wert(zeile, "FA_ID"));
                       ziel.setzeFeld("FA_BEZLK", q.wert(zeile, "FA_BEZ"));
                       ziel.setzeFeld("FA_BEZGK", q.wert(zeile, "FA_BEZ"));
                       ziel.setzeFeld("FA_MERK1", std::string("0"));
                   });
}

int KopiereBelegungen(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank) {
    const DbfTabelle& belegungen = quelle.tabelle("beleg_gk");
    Schritt schritt(blockDatenbank);
    Datensatzgruppe kollegiaten(schritt.datenbank());
    kollegiaten.oeffne(Art::Tabelle, "kolleg");
    // The lookup index must be set before seek. Matching GK_KO_ID against this index finds only
    // the students KopiereKollegiaten has just copied.
    kollegiaten.setzeIndex("KO_VFP_ID_I");
    Datensatzgruppe ziel(schritt.datenbank());
    ziel.oeffne(Art::Tabelle, "belegung");
    int anzahl = 0;
    for (int zeile = 0; zeile < belegungen.zeilen(); ++zeile) {
        const blockdb::Wert& kollegiat = belegungen.wert(zeile, "GK_KO_ID");
        // Enrolments of students outside the selected cohorts are skipped, so anzahl can be
        // smaller than the number of source rows.
        if (!kollegiaten.seek("=", {kollegiat})) {
            continue;
        }
        ziel.addNew();
        ziel.setzeFeld("BG_KO_ID", kollegiat);
        // The course ids of the first and second year lie in the third and fourth column.
        ziel.setzeFeld("BG_KS_ID_12", belegungen.wert(zeile, 2));
        ziel.setzeFeld("BG_KS_ID_13", belegungen.wert(zeile, 3));
        ziel.setzeFeld("BG_FA_ID", belegungen.wert(zeile, "GK_FA_ID"));
        ziel.setzeFeld("BG_ART", belegungen.wert(zeile, "GK_ART"));
        ziel.update();
        // The enrolment's identifier is its own row number, known once the row is stored.
        ziel.moveLastModified();
        ziel.edit();
        // BG_VFP_ID receives the row's own BG_ID, right-aligned by rechtsbuendig, instead of an
        // administration id.
        ziel.setzeFeld("BG_VFP_ID", rechtsbuendig(ziel.zahl("BG_ID")));
        ziel.update();
        ++anzahl;
    }
    ziel.schliesse();
    kollegiaten.schliesse();
    schritt.bestaetige();
    return anzahl;
}

int KopiereKursInSchienen(const blockdb::VerwaltungsContainer& quelle, const std::string& blockDatenbank) {
    const DbfTabelle& platzierungen = quelle.tabelle("ckkurs");
    Schritt schritt(blockDatenbank);
    Datensatzgruppe kurse(schritt.datenbank());
    kurse.oeffne(Art::Tabelle, "kurs");
    kurse.setzeIndex("KS_VFP_I");
    Datensatzgruppe ziel(schritt.datenbank());
    ziel.oeffne(Art::Tabelle, "ckkurs");
    int anzahl = 0;
    for (int zeile = 0; zeile < platzierungen.zeilen(); ++zeile) {
        // A placement is kept only if its CK_KS_ID finds an imported course through KS_VFP_I.
        // Placements of courses that were filtered out are dropped.
        if (!kurse.seek("=", {platzierungen.wert(zeile, "CK_KS_ID")})) {
            continue;
        }
        ziel.addNew();
        uebernimm(platzierungen, zeile, ziel, {"CK_BL_ID", "CK_KS_ID"});
        // Every imported placement starts out not fixed ("0").
        ziel.setzeFeld("CK_FIX", std::string("0"));
        ziel.update();
        ++anzahl;
    }
    ziel.schliesse();
    kurse.schliesse();
    schritt.bestaetige();
    return anzahl;
}

int BereinigeBlCk(const std::string& blockDatenbank) {
    Schritt schritt(blockDatenbank);
    Datensatzgruppe bloecke(schritt.datenbank());
    bloecke.oeffne(Art::Tabelle, "block");
    // At this point BL_VFP_ID still holds the administration id, so CK_BL_ID, which still names
    // blocks by that id, can be matched against it. This is why this pass must run before the
    // block loop below.
    bloecke.setzeIndex("BL_VFP_ID_I");
    Datensatzgruppe platzierungen(schritt.datenbank());
    platzierungen.oeffne(Art::Tabelle, "ckkurs");
    int anzahl = 0;
    // The count is checked before moveFirst, so an empty ckkurs table skips the loop entirely.
    if (platzierungen.anzahl() > 0) {
        for (platzierungen.moveFirst(); !platzierungen.eof(); platzierungen.moveNext()) {
            const blockdb::Wert block = platzierungen.feld("CK_BL_ID");
            // Placements with a blank CK_BL_ID, or naming a block that was not imported, keep
            // their value and are not counted.
            if (ohneLeerzeichen(blockdb::alsText(block)).empty() || !bloecke.seek("=", {block})) {
                continue;
            }
            platzierungen.edit();
            // Afterwards the placement names its block by BL_ID, the block's row number,
            // right-aligned. This matches the BL_VFP_ID the next loop gives the same block.
            platzierungen.setzeFeld("CK_BL_ID", rechtsbuendig(bloecke.zahl("BL_ID")));
            platzierungen.update();
            ++anzahl;
        }
    }
    platzierungen.schliesse();
    bloecke.schliesse();

    // In the order of adding: the index order would change under the edits.
    Datensatzgruppe alleBloecke(schritt.datenbank());
    alleBloecke.oeffne(Art::Tabelle, "block");
    // This rewrite destroys the administration ids that the seek above relied on, so the placement
    // pass can no longer be repeated after it.
    if (alleBloecke.anzahl() > 0) {
        for (alleBloecke.moveFirst(); !alleBloecke.eof(); alleBloecke.moveNext()) {
            alleBloecke.edit();
            alleBloecke.setzeFeld("BL_VFP_ID", rechtsbuendig(alleBloecke.zahl("BL_ID")));
            alleBloecke.update();
        }
    }
    alleBloecke.schliesse();
    schritt.bestaetige();
    // Only re-keyed placements are counted. Block edits are not included in the returned number.
    return anzahl;
}
