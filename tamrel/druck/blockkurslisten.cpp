/*
 * Builds the printable block-course list for one cohort. Liste opens the data file and turns each
 * chosen block into a set of course identifiers through CBlockLeser. It then loads the cohort's
 * students with their enrolment course slots, sorted by NamenVorher, and writes one row per
 * student holding, for each block, the name of the first of that student's courses found in the
 * block. A new page with the heads from seitenAnfang begins every KollegiatenJeSeite students. The
 * other public functions serve the selection window: the block and cohort lists, the captions and
 * the check of how many blocks may be printed.
 */
#include "tamrel/druck/blockkurslisten.h"

#include <algorithm>
#include <unordered_set>

#include "blockdb/datenbank.h"
#include "tamrel/druck/namensfolge.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/glkub.h"
#include "tamrel/kursphasen.h"
#include "tools/utility.h"

using blockdb::Datensatzgruppe;

namespace blockkurslisten {

namespace {

// Matches the 18 characters of "Blockbezeichnung  " in the table head, so the name column of the
// rows lines up under it; namensText never gives more than 15 characters.
constexpr size_t kNamensSpalte = 18;  // after the leading "|"
// Shared by the block captions in the head and the course names in the rows, so both columns have
// the same width.
constexpr size_t kBlockSpalte = 5;

// kurse holds two entries per enrolment row, the K12 slot and then the K13 slot, with an empty
// string for a blank slot.
struct Kollegiat {
    std::string famName;
    std::string rufName;
    std::vector<std::string> kurse;  // the course slots of the student's enrolments, in row order
};

// Trailing blanks are cut so identifiers compare the way the queries' rtrim compares them.
std::string kennung(const blockdb::Wert& wert) { return ohneEndLeer(blockdb::alsText(wert)); }

// One belegung query runs per student, and the same record set is reopened for each one; the
// result keeps the rowid order of kolleg until the final sort.
std::vector<Kollegiat> liesKollegiaten(blockdb::Datenbank& datenbank, const std::string& kohorte) {
    std::vector<Kollegiat> kollegiaten;
    Datensatzgruppe kolleg(datenbank);
    kolleg.oeffne(Datensatzgruppe::Art::Dynaset, "SELECT * FROM kolleg WHERE KO_KURSPH = ? ORDER BY rowid", {kohorte});
    Datensatzgruppe belegung(datenbank);
    // The count is checked before moveFirst, so an empty cohort gives an empty vector without
    // moving on an empty set.
    if (kolleg.anzahl() > 0) {
        for (kolleg.moveFirst(); !kolleg.eof(); kolleg.moveNext()) {
            Kollegiat kollegiat{ohneEndLeer(blockdb::alsText(kolleg.feld("KO_FAMNAME"))),
                                ohneEndLeer(blockdb::alsText(kolleg.feld("KO_RUFNAME"))), {}};
            const std::string id = kennung(kolleg.feld("KO_VFP_ID"));
            belegung.oeffne(Datensatzgruppe::Art::Dynaset,
                            "SELECT BG_KS_ID_12, BG_KS_ID_13 FROM belegung WHERE rtrim(BG_KO_ID) = ? ORDER BY rowid", {id});
            // A student without KO_VFP_ID gets no course slots, whatever the query returned, so
            // every cell of that student's row stays empty.
            if (!id.empty() && belegung.anzahl() > 0) {
                for (belegung.moveFirst(); !belegung.eof(); belegung.moveNext()) {
                    kollegiat.kurse.push_back(kennung(belegung.feld("BG_KS_ID_12")));
                    kollegiat.kurse.push_back(kennung(belegung.feld("BG_KS_ID_13")));
                }
            }
            kollegiaten.push_back(std::move(kollegiat));
        }
    }
    // The sort is stable, so students whose names compare equal keep their rowid order.
    std::stable_sort(kollegiaten.begin(), kollegiaten.end(), [](const Kollegiat& a, const Kollegiat& b) {
        return NamenVorher(a.famName, a.rufName, b.famName, b.rufName);
    });
    return kollegiaten;
}

// "Müller Anna" in 14 characters, with a "." when it is longer.
std::string namensText(const Kollegiat& kollegiat) {
    // Lengths are in bytes of Windows-1252 text, so each letter counts once. For example,
    // "Mustermann-Schulze Anna" is cut to "Mustermann-Sch" plus ".", which makes 15 characters.
    const std::string name = kollegiat.famName + " " + kollegiat.rufName;
    return name.size() > 14 ? name.substr(0, 14) + "." : name;
}

// The courses are kept in a set, so each lookup from a row costs no scan of the block.
struct Block {
    std::string bez;
    std::unordered_set<std::string> kurse;
};

// Returns the name of the first course slot, in enrolment order, that lies in the block, or ""
// when none does; a second match in the same block is not shown. Empty slots are skipped so that a
// blank identifier never matches.
std::string kursImBlock(const Kollegiat& kollegiat, const Block& block, CBlockLeser& leser) {
    for (const std::string& kurs : kollegiat.kurse) {
        if (!kurs.empty() && block.kurse.count(kurs) > 0) {
            return leser.kursName(kurs);
        }
    }
    return {};
}

// Each page begins with the page head, the bold title, an empty line, a rule of underscores as
// long as the table head, and the underlined head row.
std::vector<CDruckZeile> seitenAnfang(const CTamrelZustand& zustand, const std::string& kohorte,
                                      const std::vector<Block>& bloecke, const std::string& stand) {
    std::vector<CDruckZeile> zeilen = SeitenKopf(zustand, stand);
    zeilen.push_back({"Block-Kurs-Listen für den Kollegiatenjahrgang " + kohorte, true});
    zeilen.push_back({""});
    std::string kopf = "|" + std::string("Blockbezeichnung  ");
    for (const Block& block : bloecke) {
        kopf += "|" + aufBreite(block.bez, kBlockSpalte);
    }
    // The rule is built after the head, so its length follows the number of blocks chosen.
    zeilen.push_back({std::string(kopf.size(), '_')});
    zeilen.push_back({kopf, false, true});
    return zeilen;
}

}  // namespace

std::vector<CBlockEintrag> Bloecke(const CTamrelZustand& zustand) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    return CBlockLeser(datenbank).bloecke(zustand.schuljahrId);
}

std::vector<std::string> Kollegiatenjahrgaenge(const CTamrelZustand& zustand) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    return KursphasenMitKollegiaten(datenbank, zustand.schuljahrText);
}

std::string Titel() { return "Druck der Block-Kurs-Listen für die Jahrgangsstufe 12"; }

std::string Titel(const std::string& kohorte) { return "Druck der Block-Kurs-Listen für den Kollegiatenjahrgang " + kohorte; }

// Checked in this order: none chosen, more than 25 in any format, then more than 16 only in
// portrait. For example, 20 blocks in portrait give the third text, and 20 in landscape give "".
std::string PruefeAuswahl(int anzahl, bool querformat) {
    if (anzahl <= 0) {
        return "Keine Blöcke ausgewählt!\nMarkieren Sie eine oder mehrere Zeilen der Liste!";
    }
    if (anzahl > 25) {
        return "Zuviele Blöcke (>25) ausgewählt!\nMarkieren weniger Zeilen der Liste!";
    }
    if (!querformat && anzahl > 16) {
        return "Zuviele Blöcke (>16) ausgewählt!\nWählen Sie Querformat!";
    }
    return {};
}

// Landscape has fewer rows per page than portrait.
int KollegiatenJeSeite(bool querformat) { return querformat ? 50 : 75; }

CDruckText Liste(const CTamrelZustand& zustand, const std::string& kohorte, const std::vector<CBlockEintrag>& bloecke,
                 bool querformat, const std::string& stand) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    CBlockLeser leser(datenbank);
    std::vector<Block> gewaehlt;
    for (const CBlockEintrag& eintrag : bloecke) {
        const std::vector<std::string> kurse = leser.kurseImBlock(eintrag.id);
        gewaehlt.push_back({eintrag.bez, {kurse.begin(), kurse.end()}});
    }
    const std::vector<Kollegiat> kollegiaten = liesKollegiaten(datenbank, kohorte);

    CDruckText druck;
    druck.punkte = 8;
    druck.querformat = querformat;
    // With 50 rows per page, students 0 to 49 go on the first page and student 50 starts the
    // second. A cohort with no students still gives one page with the heads alone.
    const size_t jeSeite = static_cast<size_t>(KollegiatenJeSeite(querformat));
    druck.seiten.push_back(seitenAnfang(zustand, kohorte, gewaehlt, stand));
    for (size_t i = 0; i < kollegiaten.size(); ++i) {
        if (i > 0 && i % jeSeite == 0) {
            druck.seiten.push_back(seitenAnfang(zustand, kohorte, gewaehlt, stand));
        }
        std::string zeile = "|" + aufBreite(namensText(kollegiaten[i]), kNamensSpalte);
        for (const Block& block : gewaehlt) {
            zeile += "|" + aufBreite(kursImBlock(kollegiaten[i], block, leser), kBlockSpalte);
        }
        // Rows always go on the last page, the one just started by seitenAnfang when the count
        // reached a multiple of jeSeite.
        druck.seiten.back().push_back({zeile, false, true});
    }
    return druck;
}

}  // namespace blockkurslisten
