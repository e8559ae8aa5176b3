/*
 * Builds the planning program's demo school and translates it into administration tables, then
 * writes each as a .dbf file, a container MR.DBC naming them, and MERAT.INI.
 * VerwaltungsDemo::tabellen fills the tables in a fixed order, because later tables look up ids
 * that earlier ones stored in m_id: teachers and subjects before courses, courses and blocks
 * before placements, students before enrolments. faecher, kurse and kollegiaten also set up the
 * choir subjects, courses and members that belegungen adds. kursPlatz decides per enrolment
 * whether a slot of this year stays empty for the presetting. Counts are gathered in
 * VerwaltungsDemoUmfang.
 */
#include "tamrel/demo/verwaltungsdemo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/demo/demo_zufall.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "tools/global.h"
#include "tools/utility.h"

namespace fs = std::filesystem;
using blockdb::DbfFeld;
using blockdb::Wert;

namespace {

constexpr const char* kSchuljahrId = "000002";  // 2024/2025, the demo school's year
constexpr const char* kVorjahrId = "000001";    // 2023/2024
// Passed to the random stream's percentage draw once per student to decide choir membership.
constexpr int kChorProzent = 8;
constexpr std::uint64_t kChorSaat = 0x43484f52;  // its own random stream: the school stays as it is

// A table's name without extension, its field definitions, and its rows, whose values follow the
// field order.
struct DbfDatei {
    std::string name;
    std::vector<DbfFeld> felder;
    std::vector<std::vector<Wert>> zeilen;
};

// A character field ('C') of the given width.
DbfFeld zeichen(const char* name, int laenge) {
    return {name, 'C', laenge, 0};
}
// A numeric field ('N') of the given width without decimals.
DbfFeld zahl(const char* name, int laenge) {
    return {name, 'N', laenge, 0};
}

// Six-character record ids, numbered per table from a base of their own.
class Nummern {
public:
    explicit Nummern(int basis) : m_basis(basis) {}
    // Base plus a running counter, zero-filled to six places: Nummern(200000) yields "200001",
    // "200002" and so on. The bases lie 100000 apart, so ids of different tables differ while no
    // table exceeds 99999 rows.
    std::string neue() { return nullGefuellt(m_basis + m_naechste++, 6); }

private:
    int m_basis;
    int m_naechste = 1;
};

class VerwaltungsDemo {
public:
    explicit VerwaltungsDemo(CPLN_Daten& daten) : m_daten(daten) {}

    std::vector<DbfDatei> tabellen(std::uint32_t seed);
    const VerwaltungsDemoUmfang& umfang() const { return m_umfang; }

private:
    DbfDatei schuljahre() const;
    DbfDatei schule();
    DbfDatei lehrer();
    DbfDatei faecher();
    DbfDatei kurse();
    DbfDatei bloecke();
    DbfDatei kursInBloecken();
    DbfDatei kollegiaten(std::uint32_t seed);
    DbfDatei belegungen();

    void kursZeile(DbfDatei& datei, const std::string& id, const std::string& schuljahr, const CPLN_O_Kurs& kurs,
                   const char* jahrgangsstufe, int sortierung);
    // What the administration holds in a course slot of this year: empty where the
    // presetting picks the demo school's course itself.
    std::string kursPlatz(const CPLN_O_Belegung& belegung, bool zweitesJahr);

    CPLN_Daten& m_daten;
    VerwaltungsDemoUmfang m_umfang;
    // Keyed by the addresses of teachers, subjects, courses, rails and students alike; operator[]
    // on an unnumbered record inserts and returns an empty id.
    std::map<const void*, std::string> m_id;  // record -> administration id
    std::map<std::string, std::string> m_chorFach;        // course phase -> choir subject id
    // This year's choir course; m_chorVorjahr is last year's one.
    std::string m_chorKurs;
    std::string m_chorVorjahr;
    // The students drawn into the choir, in table order.
    std::vector<const CPLN_O_Kollegiat*> m_imChor;
};

std::vector<DbfDatei> VerwaltungsDemo::tabellen(std::uint32_t seed) {
    std::vector<DbfDatei> dateien;
    dateien.push_back(schuljahre());
    dateien.push_back(schule());
    dateien.push_back(lehrer());
    dateien.push_back(faecher());
    dateien.push_back(kurse());
    dateien.push_back(bloecke());
    dateien.push_back(kursInBloecken());
    dateien.push_back(kollegiaten(seed));
    dateien.push_back(belegungen());
    return dateien;
}

DbfDatei VerwaltungsDemo::schuljahre() const {
    DbfDatei datei{"schjahr",
                   {zeichen("SJ_ID", 6), zeichen("SJ_SCHJ", 9), zeichen("SJ_AA_12", 1), zeichen("SJ_AA_13", 1)},
                   {}};
    datei.zeilen.push_back({std::string(kVorjahrId), std::string("2023/2024"), std::string("1"), std::string("2")});
    // Last year's row carries a fixed year text, this year's the demo school's own.
    datei.zeilen.push_back({std::string(kSchuljahrId), m_daten.schuljahr(), std::string("1"), std::string("2")});
    return datei;
}

DbfDatei VerwaltungsDemo::schule() {
    // The official name lies in the second and third column: the import reads it by position.
    DbfDatei datei{"schule",
                   {zeichen("SH_ID", 6), zeichen("SH_AMTBEZ1", 80), zeichen("SH_AMTBEZ2", 80), zeichen("SH_NUMMER", 4),
                    zeichen("SH_KURZBEZ", 30), zeichen("SH_ORT", 30)},
                   {}};
    for (const CPLN_O_Schuldaten* schule : m_daten.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        datei.zeilen.push_back({std::string("000001"), schule->amtlBez1, schule->amtlBez2, schule->nummer,
                                schule->kurzBez, std::string("Großmühlheim")});
    }
    return datei;
}

DbfDatei VerwaltungsDemo::lehrer() {
    DbfDatei datei{"lehrer", {zeichen("LE_ID", 6), zeichen("LE_KUERZ", 4), zeichen("LE_BEZ", 30)}, {}};
    // Teacher ids start at "200001"; they are kept in m_id so kursZeile can fill KS_LE_ID.
    Nummern nummern(200000);
    for (const CPLN_O_Lehrer* lehrer : m_daten.lehrer().saetze<CPLN_O_Lehrer>()) {
        const std::string id = nummern.neue();
        m_id[lehrer] = id;
        datei.zeilen.push_back({id, lehrer->kuerzel, lehrer->name});
    }
    return datei;
}

DbfDatei VerwaltungsDemo::faecher() {
    DbfDatei datei{"fachang",
                   {zeichen("FA_ID", 6), zeichen("FA_KURSPH", 4), zeichen("FA_PSCHL", 4), zeichen("FA_BEZ", 3),
                    zeichen("FA_BELEG", 8), zeichen("FA_STDGK", 1), zeichen("FA_GLEICH", 4)},
                   {}};
    Nummern nummern(100000);
    // Subjects are numbered phase by phase, each phase followed by its own choir subject; subjects
    // of any other phase get no row and no id.
    for (const std::string& kursphase : {m_daten.kursphase12(), m_daten.kursphase13()}) {
        for (const CPLN_O_Fach* fach : m_daten.faecher().saetze<CPLN_O_Fach>()) {
            if (fach->kursphase != kursphase) {
                continue;
            }
            const std::string id = nummern.neue();
            m_id[fach] = id;
            datei.zeilen.push_back(
                {id, fach->kursphase, fach->schluessel, fach->bez, fach->beleg, fach->stdGk, std::string()});
        }
        // The choir: a basic course open to both cohorts.
        const std::string id = nummern.neue();
        // Kept per phase so kurse and belegungen find each cohort's choir subject.
        m_chorFach[kursphase] = id;
        datei.zeilen.push_back({id, kursphase, std::string("CHOR"), std::string("CHO"), std::string("  ABCD  "),
                                std::string("2"), std::string()});
    }
    return datei;
}

void VerwaltungsDemo::kursZeile(DbfDatei& datei, const std::string& id, const std::string& schuljahr,
                                const CPLN_O_Kurs& kurs, const char* jahrgangsstufe, int sortierung) {
    // First-year courses name their subject in the half-years of 12, second-year ones in 13.
    const bool erstesJahr = kurs.fach[0] != nullptr;
    // Indexed with operator[], so a subject without an id gives an empty column.
    const std::string fach = m_id[erstesJahr ? kurs.fach[0] : kurs.fach[2]];
    const std::string leer;
    // find rather than operator[], so a course without a teacher gets an empty KS_LE_ID and adds
    // no entry to m_id.
    const auto lehrer = m_id.find(kurs.lehrer);
    // First-year courses fill KS_FA_ID1 and 2, second-year ones KS_FA_ID3 and 4, the others stay
    // empty; KS_LKGK is "L" for advanced kinds and "K" otherwise.
    datei.zeilen.push_back({id, schuljahr, kurs.bez, std::int64_t{sortierung},
                            lehrer != m_id.end() ? lehrer->second : leer, erstesJahr ? fach : leer,
                            erstesJahr ? fach : leer, erstesJahr ? leer : fach, erstesJahr ? leer : fach,
                            std::string(jahrgangsstufe), std::string(istLkArt(kurs.art) ? "L" : "K"), kurs.stdText,
                            leer});
}

DbfDatei VerwaltungsDemo::kurse() {
    DbfDatei datei{"kurs",
                   {zeichen("KS_ID", 6), zeichen("KS_SCHJ", 6), zeichen("KS_BEZ", 6), zahl("KS_SORT", 4),
                    zeichen("KS_LE_ID", 6), zeichen("KS_FA_ID1", 6), zeichen("KS_FA_ID2", 6), zeichen("KS_FA_ID3", 6),
                    zeichen("KS_FA_ID4", 6), zeichen("KS_JGST", 2), zeichen("KS_LKGK", 1), zeichen("KS_STD", 2),
                    zeichen("KS_STDVL", 2)},
                   {}};
    Nummern nummern(300000);
    const std::string leer;
    const std::string chor12 = m_chorFach[m_daten.kursphase12()];
    const std::string chor13 = m_chorFach[m_daten.kursphase13()];
    // Last year first: the K13 cohort's first-year courses, and its choir.
    int sortierung = 0;
    // Last year's courses are numbered first and take sort keys from 1; the key restarts for this
    // year's courses.
    for (const CPLN_O_Kurs* kurs : m_daten.andereKurse().saetze<CPLN_O_Kurs>()) {
        const std::string id = nummern.neue();
        m_id[kurs] = id;
        kursZeile(datei, id, kVorjahrId, *kurs, "11", ++sortierung);
    }
    m_chorVorjahr = nummern.neue();
    // Last year's choir names the choir subject of kursphase13 in the third and fourth subject
    // columns only.
    datei.zeilen.push_back({m_chorVorjahr, std::string(kVorjahrId), std::string("chor"), std::int64_t{++sortierung},
                            leer, leer, leer, chor13, chor13, std::string("50"), std::string("K"), std::string("2"),
                            leer});
    sortierung = 0;
    for (const CPLN_O_Kurs* kurs : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        const std::string id = nummern.neue();
        m_id[kurs] = id;
        // K13 courses get year group "12" and the others "11", the groups Jahresplatz expects for
        // the second and first year.
        kursZeile(datei, id, kSchuljahrId, *kurs, kurs->istK13Kurs() ? "12" : "11", ++sortierung);
    }
    // Year group "50": the presetting finds it for the first year in the subject columns of
    // 13 and for the second year in those of 12.
    m_chorKurs = nummern.neue();
    datei.zeilen.push_back({m_chorKurs, std::string(kSchuljahrId), std::string("chor"), std::int64_t{++sortierung},
                            leer, chor13, chor13, chor12, chor12, std::string("50"), std::string("K"),
                            std::string("2"), leer});
    // Counts the rows of both years, the two choir courses included.
    m_umfang.kurse = static_cast<int>(datei.zeilen.size());
    return datei;
}

DbfDatei VerwaltungsDemo::bloecke() {
    DbfDatei datei{"block",
                   {zeichen("BL_ID", 6), zeichen("BL_SCHJ", 6), zeichen("BL_BEZ", 6), zeichen("BL_NAME", 30),
                    zahl("BL_STD", 2), zahl("BL_SORT", 3)},
                   {}};
    Nummern nummern(500000);
    // Each rail is written twice, once per school year, with the same texts; ids run on across
    // both passes.
    for (const char* schuljahr : {kVorjahrId, kSchuljahrId}) {
        const bool vorjahr = std::string_view(schuljahr) == kVorjahrId;
        for (CPLN_O_Schiene* schiene : m_daten.schienen().saetze<CPLN_O_Schiene>()) {
            const std::string id = nummern.neue();
            if (!vorjahr) {
                // Only this year's ids enter m_id, so ckkurs names this year's block rows.
                m_id[schiene] = id;
            }
            datei.zeilen.push_back({id, std::string(schuljahr), schiene->bez, schiene->name,
                                    std::int64_t{schiene->stunden()}, std::int64_t{fuehrendeZahl(schiene->sortText)}});
            // Only this year's blocks are counted: 10 rails give 20 rows and a count of 10.
            m_umfang.bloecke += vorjahr ? 0 : 1;
        }
    }
    return datei;
}

DbfDatei VerwaltungsDemo::kursInBloecken() {
    DbfDatei datei{"ckkurs", {zeichen("CK_ID", 6), zeichen("CK_BL_ID", 6), zeichen("CK_KS_ID", 6)}, {}};
    Nummern nummern(600000);
    // This year's placements only: the administration keeps last year's blocks, not what
    // stood in them.
    for (const CPLN_O_KursInSchiene* kis : m_daten.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        // Placements missing a course or a rail are left out.
        if (kis->kurs != nullptr && kis->schiene != nullptr) {
            datei.zeilen.push_back({nummern.neue(), m_id[kis->schiene], m_id[kis->kurs]});
        }
    }
    return datei;
}

DbfDatei VerwaltungsDemo::kollegiaten(std::uint32_t seed) {
    DbfDatei datei{"kolleg",
                   {zeichen("KO_ID", 6), zeichen("KO_KURSPH", 4), zeichen("KO_FAMNAME", 30), zeichen("KO_RUFNAME", 20),
                    zeichen("KO_PARALLE", 2)},
                   {}};
    Nummern nummern(400000);
    // The seed enters by XOR, so the same seed draws the same choir members.
    CDemoZufall zufall(kChorSaat ^ seed);
    for (const CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        const std::string id = nummern.neue();
        m_id[kollegiat] = id;
        datei.zeilen.push_back({id, kollegiat->kursphase, kollegiat->famName, kollegiat->rufName, kollegiat->parllKl});
        if (zufall.prozent(kChorProzent)) {
            m_imChor.push_back(kollegiat);
        }
        ++m_umfang.schueler;
    }
    return datei;
}

std::string VerwaltungsDemo::kursPlatz(const CPLN_O_Belegung& belegung, bool zweitesJahr) {
    const CPLN_O_Kurs* kurs = zweitesJahr ? belegung.kurs13 : belegung.kurs12;
    const std::string_view arten = zweitesJahr ? "LBSCX" : "LASCX";
    // Same rule as Jahresplatz::nimmtKurs: an enrolment kind that takes no course in that year, or
    // one that is not a single character, keeps the demo school's course, or an empty slot if
    // there is none.
    if (belegung.art.size() != 1 || arten.find(belegung.art[0]) == std::string_view::npos) {
        return kurs != nullptr ? m_id[kurs] : std::string();
    }
    // Advanced enrolments match advanced courses only, all other kinds match basic courses only.
    const bool lk = belegung.art == "L";
    std::vector<const CPLN_O_Kurs*> kandidaten;
    std::vector<std::string> namen;
    // Candidates are this year's courses whose subject in that year's column is the enrolment's
    // subject, in course table order, the order whose names go to WaehleKandidat.
    for (const CPLN_O_Kurs* moeglich : m_daten.kurse().saetze<CPLN_O_Kurs>()) {
        const CPLN_O_Fach* fach = moeglich->fach[zweitesJahr ? 2 : 0];
        if (fach != nullptr && fach == belegung.fach && istLkArt(moeglich->art) == lk) {
            kandidaten.push_back(moeglich);
            namen.push_back(moeglich->bez);
        }
    }
    // Without candidates there is nothing for the presetting to pick, so the slot carries the
    // course.
    if (kandidaten.empty()) {
        return kurs != nullptr ? m_id[kurs] : std::string();
    }
    // A second-year choice is passed the student's first-year course name; first-year choices get
    // an empty name.
    const std::string erstesJahr = zweitesJahr && belegung.kurs12 != nullptr ? belegung.kurs12->bez : "";
    // If the chosen candidate is the demo school's own course the slot is left empty and counted;
    // e.g. names {"m1","m2"} with choice 1 and kurs equal to kandidaten[1] gives "".
    if (kandidaten[WaehleKandidat(namen, zweitesJahr, erstesJahr)] == kurs) {
        ++m_umfang.leereKursPlaetze;
        return {};
    }
    return kurs != nullptr ? m_id[kurs] : std::string();
}

DbfDatei VerwaltungsDemo::belegungen() {
    // The third and fourth columns hold the courses of the first and second year.
    DbfDatei datei{"beleg_gk",
                   {zeichen("GK_ID", 6), zeichen("GK_KO_ID", 6), zeichen("GK_KSID12", 6), zeichen("GK_KSID13", 6),
                    zeichen("GK_FA_ID", 6), zeichen("GK_ART", 1)},
                   {}};
    Nummern nummern(700000);
    const std::string leer;
    for (const CPLN_O_Kollegiat* kollegiat : m_daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        const std::string& koId = m_id[kollegiat];
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            // A first-year student's first slot goes through kursPlatz; a K13 student's carries
            // last year's course directly.
            const std::string erstesJahr =
                kollegiat->k12 ? kursPlatz(*belegung, false)
                               : (belegung->kurs12 != nullptr ? m_id[belegung->kurs12] : leer);
            // A first-year student has no second-year slot yet; only the K13 cohort's second slot
            // goes through kursPlatz.
            const std::string zweitesJahr = kollegiat->k12 ? leer : kursPlatz(*belegung, true);
            datei.zeilen.push_back({nummern.neue(), koId, erstesJahr, zweitesJahr, m_id[belegung->fach], belegung->art});
        }
        // Choir members get an extra enrolment of kind "X", which both years accept. A K13
        // student's first slot names last year's choir course, and this year's slot is left empty,
        // so each member adds exactly one empty slot.
        if (std::find(m_imChor.begin(), m_imChor.end(), kollegiat) != m_imChor.end()) {
            datei.zeilen.push_back({nummern.neue(), koId, kollegiat->k12 ? leer : m_chorVorjahr, leer,
                                    m_chorFach[kollegiat->kursphase], std::string("X")});
            ++m_umfang.leereKursPlaetze;
        }
    }
    // Counts every enrolment row, choir rows included.
    m_umfang.belegungen = static_cast<int>(datei.zeilen.size());
    return datei;
}

void schreibeMeratIni(const fs::path& ordner) {
    // Both paths are absolute and turned back into the text form MERAT.INI holds.
    const std::string dbc = zeichensatz::ausDateiPfad(fs::absolute(ordner) / "MR.DBC");
    const std::string export_ = zeichensatz::ausDateiPfad(fs::absolute(ordner));
    // Binary mode writes the "\r\n" line ends unchanged on every platform; trunc replaces an
    // existing file.
    std::ofstream aus(ordner / "MERAT.INI", std::ios::binary | std::ios::trunc);
    aus << "[Allgemein]\r\n"
        << "Schule = JSG Großmühlheim\r\n"
        << "Modul = Kollegstufe\r\n"
        << "\r\n"
        << "[Pfad]\r\n"
        << "Daten = " << dbc << "\r\n"
        << "Export = " << export_ << "\r\n"
        << "\r\n"
        << "[Drucker]\r\n"
        << "Schrift = Courier New\r\n";
    aus.close();
    // Checked after close, so errors from writing and from the final flush both surface.
    if (aus.fail()) {
        throw fs::filesystem_error("MERAT.INI", ordner / "MERAT.INI", std::make_error_code(std::errc::io_error));
    }
}

// The writer stamps the day of writing into a table's header (bytes 1 to 3: year - 1900,
// month, day). A demo container carries a fixed day instead, so that the same seed gives the
// same bytes on every day.
void setzeTabellenDatum(const fs::path& datei) {
    std::fstream tabelle(datei, std::ios::binary | std::ios::in | std::ios::out);
    // A fixed year, month and day; the year is stored as its offset from 1900, as the header
    // requires.
    const char datum[3] = {static_cast<char>(2024 - 1900), 8, 1};
    // Byte 0 stays as the writer left it; only bytes 1 to 3 are overwritten.
    tabelle.seekp(1);
    tabelle.write(datum, sizeof datum);
    tabelle.close();
    if (tabelle.fail()) {
        throw fs::filesystem_error("Tabellendatum", datei, std::make_error_code(std::errc::io_error));
    }
}

}  // namespace

VerwaltungsDemoUmfang schreibeVerwaltungsDemo(const std::string& ordner, std::uint32_t seed,
                                              int schuelerJeJahrgang) {
    CGlobal global;
    CPLN_Daten daten(global);
    // The demo school is generated from the same seed and size, so the tables repeat for equal
    // arguments.
    erzeugeDemoSchule(daten, seed, schuelerJeJahrgang);
    VerwaltungsDemo demo(daten);
    // The seed is passed on again for the choir draw.
    const std::vector<DbfDatei> dateien = demo.tabellen(seed);

    const fs::path basis = zeichensatz::dateiPfad(ordner);
    std::vector<std::string> namen;
    for (const DbfDatei& datei : dateien) {
        const fs::path pfad = basis / (datei.name + ".dbf");
        blockdb::schreibeDbf(zeichensatz::ausDateiPfad(pfad), datei.felder, datei.zeilen);
        // Must follow the writer, which stamps the current day into the header.
        setzeTabellenDatum(pfad);
        namen.push_back(datei.name);
    }
    // The container lists the tables in the order tabellen produced them, and its own header date
    // is fixed the same way.
    blockdb::schreibeContainer(zeichensatz::ausDateiPfad(basis / "MR.DBC"), namen);
    setzeTabellenDatum(basis / "MR.DBC");
    // Written last, naming MR.DBC by the folder's absolute path.
    schreibeMeratIni(basis);
    return demo.umfang();
}
