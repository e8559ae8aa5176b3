/*
 * Writes the four MERAT export files for one cohort from the Block database. exportiere opens the
 * database through mitDatenbank and builds an Ausleser that caches the course names. It produces
 * the KO and GK texts from the cohort's students and enrolments, then BL from the year's blocks
 * and CK from ckkurs. Each text goes to CMeratSchreiber as soon as it is built, and its record
 * count goes into MeratAnzahlen. Database engine errors inside the work become CExportFehler
 * naming the database path.
 */
#include "tamrel/export/meratexport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "blockdb/datenbank.h"
#include "tamrel/export/exportfehler.h"
#include "tamrel/export/merattext.h"
#include "tamrel/export/meratschreiber.h"
#include "tamrel/glkub.h"
#include "tamrel/kursphasen.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::Wert;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// An identifier as references compare it: without trailing blanks.
std::string kennung(const Wert& wert) {
    std::string text = blockdb::alsText(wert);
    // For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased and the result is "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string getrimmt(const Wert& wert) { return ohneLeerzeichen(blockdb::alsText(wert)); }

// An empty field is written as "*".
std::string oderStern(std::string text) { return text.empty() ? std::string("*") : text; }

// Calls `zeile` for every row of an open record set, in its order.
void jedeZeile(Datensatzgruppe& saetze, const std::function<void()>& zeile) {
    if (saetze.anzahl() == 0) {
        return;
    }
    for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
        zeile();
    }
}

// The first value per identifier of a whole table, in table order.
std::unordered_map<std::string, std::string> nachKennung(Datenbank& datenbank, const char* tabelle,
                                                         const char* kennungsFeld,
                                                         const std::function<std::string(Datensatzgruppe&)>& wert) {
    // Rows without an identifier are skipped, and emplace keeps the first value when an identifier
    // repeats.
    std::unordered_map<std::string, std::string> ergebnis;
    Datensatzgruppe saetze(datenbank);
    saetze.oeffne(Art::Tabelle, tabelle);
    jedeZeile(saetze, [&] {
        std::string schluessel = kennung(saetze.feld(kennungsFeld));
        if (!schluessel.empty()) {
            ergebnis.emplace(std::move(schluessel), wert(saetze));
        }
    });
    return ergebnis;
}

// Reads one export's rows from the open Block database and builds the file texts.
class Ausleser {
public:
    // The school-year strings are held by reference to the CMeratExport members, so an Ausleser is
    // valid only within the exportiere call that creates it.
    Ausleser(Datenbank& datenbank, const std::string& schuljahrText, const std::string& schuljahrId)
        : m_datenbank(datenbank), m_schuljahrText(schuljahrText), m_schuljahrId(schuljahrId) {
        m_kursNamen = nachKennung(m_datenbank, "kurs", "KS_VFP_ID",
                                  [](Datensatzgruppe& kurs) { return getrimmt(kurs.feld("KS_BEZ")); });
    }

    // MERAT.KO and MERAT.GK of one cohort.
    std::pair<CMeratText, CMeratText> kollegiaten(const std::string& kursphase, CTamrelDialoge& dialoge) {
        // The value is FA_KURSPH and FA_PSCHL joined without trimming.
        const auto faecher = nachKennung(m_datenbank, "fachang", "FA_VFP_ID", [](Datensatzgruppe& fach) {
            return blockdb::alsText(fach.feld("FA_KURSPH")) + blockdb::alsText(fach.feld("FA_PSCHL"));
        });
        CMeratText ko("06_KO_68");
        CMeratText gk("06_GK_30");
        ko.schreibeKopf();
        gk.schreibeKopf();
        const std::string kohorte = ohneLeerzeichen(kursphase);
        // The first year is the cohort whose text equals the first four characters of the
        // school-year text.
        const bool erstesJahr = kursphase == linkerTeil(m_schuljahrText, 4);
        // The label is the cohort, a "/", and the cohort's numeric value plus one.
        const std::string vorjahr = kursphase + "/" + std::to_string(blockdb::alsZahl(Wert(kursphase)) + 1);

        Datensatzgruppe kolleg(m_datenbank);
        kolleg.oeffne(Art::Dynaset, "SELECT * FROM kolleg WHERE KO_KURSPH = ? ORDER BY rowid", {kursphase});
        Datensatzgruppe belegung(m_datenbank);
        jedeZeile(kolleg, [&] {
            const std::string famName = blockdb::alsText(kolleg.feld("KO_FAMNAME"));
            const std::string rufName = blockdb::alsText(kolleg.feld("KO_RUFNAME"));
            dialoge.statusZeile("Kollegiatentabelle: " + famName);
            // Every student gets a KO record, even one without an identifier.
            ko.satz({{1, kursphase}, {5, famName}, {9, rufName}});

            const std::string kollegiat = kennung(kolleg.feld("KO_VFP_ID"));
            if (kollegiat.empty()) {
                return;
            }
            // The cohort is trimmed and the family name is set in 30 columns, so the first name
            // starts at a fixed position.
            const std::string name = kohorte + aufBreite(famName, 30) + rufName;
            belegung.oeffne(Art::Dynaset,
                            "SELECT * FROM belegung WHERE rtrim(BG_KO_ID) = ? AND BG_ART <> 'L' ORDER BY rowid",
                            {kollegiat});
            jedeZeile(belegung, [&] {
                const std::string kurs12 = kennung(belegung.feld("BG_KS_ID_12"));
                const std::string kurs13 = kennung(belegung.feld("BG_KS_ID_13"));
                // An enrolment with both slots blank produces no record.
                if (kurs12.empty() && kurs13.empty()) {
                    return;
                }
                dialoge.statusZeile("Grundkurse: " + famName);
                const std::string name12 = kursName(kurs12);
                const std::string name13 = kursName(kurs13);
                std::string zeile2;
                std::string zeile3;
                // In the first year only the K12 slot is used and field 3 is always "*". Later,
                // each blank slot gives "*", K12 is labelled with the previous year and K13 with
                // the school-year text.
                if (erstesJahr) {
                    zeile2 = m_schuljahrText + name12;
                    zeile3 = "*";
                } else {
                    zeile2 = name12.empty() ? "*" : vorjahr + name12;
                    zeile3 = name13.empty() ? "*" : m_schuljahrText + name13;
                }
                const std::string fachId = blockdb::alsText(belegung.feld("BG_FA_ID"));
                // The lookup uses the trimmed identifier, but the raw BG_FA_ID is written when no
                // fach row matches.
                const auto fach = faecher.find(kennung(fachId));
                const std::string fachText = fach != faecher.end() ? fach->second : fachId;
                gk.satz({{1, name}, {2, zeile2}, {3, zeile3}, {4, fachText},
                         {5, blockdb::alsText(belegung.feld("BG_ART"))}});
            });
        });
        return {std::move(ko), std::move(gk)};
    }

    // MERAT.BL: the blocks of the school year, in table order.
    CMeratText bloecke() {
        CMeratText bl("06_BL_05");
        bl.schreibeKopf();
        Datensatzgruppe block(m_datenbank);
        // Uses the same school-year filter as CBlockLeser::bloecke, so both read the same blocks.
        block.oeffne(Art::Dynaset, "SELECT * FROM block WHERE rtrim(BL_SCHJ) = ? ORDER BY rowid",
                     {kennung(Wert(m_schuljahrId))});
        jedeZeile(block, [&] {
            const Wert sortierung = block.feld("BL_SORT");
            // A NULL sort value gives "*"; any other value is written as an integer.
            const std::string sortText = std::holds_alternative<std::monostate>(sortierung)
                                             ? std::string("*")
                                             : std::to_string(blockdb::alsZahl(sortierung));
            const std::string name = blockdb::alsText(block.feld("BL_NAME"));
            // A non-blank name is written untrimmed.
            bl.satz({{1, m_schuljahrText},
                     {2, blockdb::alsText(block.feld("BL_BEZ"))},
                     {3, ohneLeerzeichen(name).empty() ? std::string("*") : name},
                     {4, sortText},
                     {5, oderStern(getrimmt(block.feld("BL_STD")))}});
        });
        return bl;
    }

    // MERAT.CK: every row of ckkurs in table order; only the closing empty line when there is none.
    CMeratText kurseInBloecken() {
        // Blocks are indexed two ways. A ckkurs row without CK_VFP_ID refers to its block by the
        // numeric BL_ID; any other row refers to it by BL_VFP_ID.
        std::unordered_map<std::int64_t, std::string> nachNummer;
        Datensatzgruppe block(m_datenbank);
        block.oeffne(Art::Tabelle, "block");
        jedeZeile(block, [&] { nachNummer.emplace(block.zahl("BL_ID"), getrimmt(block.feld("BL_BEZ"))); });
        // The first record set on block is closed before nachKennung reads the table again with
        // its own.
        block.schliesse();
        const auto nachKennungBlock = nachKennung(m_datenbank, "block", "BL_VFP_ID", [](Datensatzgruppe& zeile) {
            return getrimmt(zeile.feld("BL_BEZ"));
        });

        CMeratText ck("06_CK_07");
        Datensatzgruppe ckkurs(m_datenbank);
        ckkurs.oeffne(Art::Tabelle, "ckkurs");
        // The header is written only when there are rows, while the closing empty line is always
        // added.
        if (ckkurs.anzahl() > 0) {
            ck.schreibeKopf();
        }
        jedeZeile(ckkurs, [&] {
            std::string blockText = "*";
            if (kennung(ckkurs.feld("CK_VFP_ID")).empty()) {
                if (const auto treffer = nachNummer.find(blockdb::alsZahl(ckkurs.feld("CK_BL_ID")));
                    treffer != nachNummer.end()) {
                    blockText = m_schuljahrText + treffer->second;
                }
            } else if (const auto treffer = nachKennungBlock.find(kennung(ckkurs.feld("CK_BL_ID")));
                       treffer != nachKennungBlock.end()) {
                blockText = m_schuljahrText + treffer->second;
            }
            const auto kurs = m_kursNamen.find(kennung(ckkurs.feld("CK_KS_ID")));
            // A course identifier with no kurs row gives "*".
            const std::string kursText = kurs != m_kursNamen.end() ? m_schuljahrText + kurs->second : "*";
            ck.satz({{1, blockText}, {2, kursText}});
        });
        ck.leereZeile();
        return ck;
    }

private:
    // A course slot's name: empty for an empty slot, the identifier itself when it names no course.
    std::string kursName(const std::string& kursId) const {
        if (kursId.empty()) {
            return {};
        }
        const auto kurs = m_kursNamen.find(kursId);
        return kurs != m_kursNamen.end() ? kurs->second : kursId;
    }

    Datenbank& m_datenbank;
    const std::string& m_schuljahrText;
    const std::string& m_schuljahrId;
    std::unordered_map<std::string, std::string> m_kursNamen;
};

// Runs `arbeit` on the opened database; engine errors become export errors naming the file.
template <class Arbeit>
auto mitDatenbank(const std::string& pfad, Arbeit&& arbeit) {
    // The database is opened inside the try, so a failure to open also becomes a CExportFehler.
    try {
        Datenbank datenbank;
        datenbank.oeffne(pfad, false, true);
        return arbeit(datenbank);
    } catch (const blockdb::DbFehler& fehler) {
        // The message is the engine's description followed by its error number in parentheses.
        throw CExportFehler(pfad, fehler.beschreibung() + " (" + std::to_string(fehler.nummer()) + ")");
    }
}

}  // namespace

// The order of the names matches the order in which exportiere writes the files.
const char* const CMeratExport::kDateiNamen[4] = {"MERAT.KO", "MERAT.GK", "MERAT.BL", "MERAT.CK"};

CMeratExport::CMeratExport(std::string blockDatenbank, std::string schuljahrText, std::string schuljahrId)
    : m_blockDatenbank(std::move(blockDatenbank)),
      m_schuljahrText(std::move(schuljahrText)),
      m_schuljahrId(std::move(schuljahrId)) {}

std::string CMeratExport::keineKursphasenText() { return "Zum ausgewählten Schuljahr gibt es keine Kursphasen!"; }

std::vector<std::string> CMeratExport::kursphasen() const {
    return mitDatenbank(m_blockDatenbank,
                        [&](Datenbank& datenbank) { return KursphasenMitKollegiaten(datenbank, m_schuljahrText); });
}

MeratAnzahlen CMeratExport::exportiere(const std::string& kursphase, const std::string& ordner,
                                       CTamrelDialoge& dialoge) const {
    CMeratSchreiber schreiber(ordner, dialoge);
    return mitDatenbank(m_blockDatenbank, [&](Datenbank& datenbank) {
        MeratAnzahlen anzahlen;
        Ausleser ausleser(datenbank, m_schuljahrText, m_schuljahrId);
        // KO and GK are written before BL is built, so an error in a later step leaves the earlier
        // files already written.
        const auto [ko, gk] = ausleser.kollegiaten(kursphase, dialoge);
        schreiber.schreibe(kDateiNamen[0], ko.text());
        schreiber.schreibe(kDateiNamen[1], gk.text());
        anzahlen.kollegiaten = ko.saetze();
        anzahlen.grundkurse = gk.saetze();
        dialoge.statusZeile("Block");
        const CMeratText bl = ausleser.bloecke();
        schreiber.schreibe(kDateiNamen[2], bl.text());
        anzahlen.bloecke = bl.saetze();
        const CMeratText ck = ausleser.kurseInBloecken();
        schreiber.schreibe(kDateiNamen[3], ck.text());
        anzahlen.kurseInBloecken = ck.saetze();
        // The status line is cleared only after the last file.
        dialoge.statusZeile("");
        return anzahlen;
    });
}
