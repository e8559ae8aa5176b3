/*
 * Checks how CSetzenKurse::lade builds a board from a school written by SetzenSchule. A
 * parameterised suite traces the hour rule for a single course. A fixture with blocks checks the
 * rails, their headers and what stays undistributed, and two further tests cover a year without
 * courses and a data file that cannot be opened. Every test enters all its data and calls
 * fertig(), and only then builds the board on schule.zustand with a TestSetzenDialoge that records
 * messages, status lines and the hourglass. A last test runs ids and school years that contain
 * quotes through loading, the student list and the parallel lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setzenschule.h"
#include "support/fallname.h"
#include "tamrel/setzen/setzentexte.h"

using setzentest::nichtVerteilt;
using setzentest::SetzenSchule;
using setzentest::TestSetzenDialoge;
using Strings = std::vector<std::string>;

namespace {

// Tail of every message about a missing subject or missing courses; the expected strings append it
// after the first sentence.
const std::string kNeuImportieren = "\nBitte erfassen Sie mit Sekura neue Kurse!\nImportieren Sie dann nochmal!";

// One hour case: a name for the test output, the course k1 under test, the expected undistributed
// list as "name:hours" and the expected messages as "kind|title|text".
struct StundenFall {
    std::string name;
    SetzenSchule::Kurs kurs;
    Strings liste;      // "Nicht verteilte Kurse" afterwards
    Strings meldungen;  // boxes while loading
};

// Prints only the case name, so gtest shows that name on failure instead of a byte dump of the
// structure.
void PrintTo(const StundenFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class StundenRegel : public ::testing::TestWithParam<StundenFall> {};

// Subjects: F1 with 3 basic-course hours, F3 with 2, F0 with 0; FX does not exist. After the
// course under test comes "z2" with 2 hours: it is listed unless loading stopped.
TEST_P(StundenRegel, ListetKursMitSeinenStunden) {
    const StundenFall& fall = GetParam();
    SetzenSchule schule;
    schule.fach("F1", "3");
    schule.fach("F3", "2");
    schule.fach("F0", "0");
    schule.fach("FZ", "2");
    schule.kurs(fall.kurs);
    // Z2 sets its hours to 2 itself, so it is listed as "z2:2" whatever the rule decides for k1.
    schule.kurs({"Z2", "z2", "FZ", "", "K", "2"});
    schule.schueler("S1", "Berger");
    schule.belegt("S1", "Z2");
    schule.fertig();

    TestSetzenDialoge dialoge;
    CSetzenKurse brett(schule.zustand, dialoge);
    // lade() still returns true when a course lacks hours or a subject; those problems show up in
    // dialoge.meldungen and in the list, while false comes from a file that cannot be opened.
    ASSERT_TRUE(brett.lade());
    EXPECT_EQ(nichtVerteilt(brett), fall.liste);
    EXPECT_EQ(dialoge.meldungen, fall.meldungen);
}

// Builds the course under test as id K1, name k1, from the given kind, set hours, year group,
// first subject and third subject.
SetzenSchule::Kurs kurs(const std::string& art, const std::string& std, const std::string& jgst,
                        const std::string& fach1, const std::string& fach3) {
    return {"K1", "k1", fach1, fach3, art, std, jgst};
}

// Together the cases give the rule. Set hours win over the kind (L with "2" gives 2), and L
// without them gives 5. G and K take the subject's basic hours: year 13 uses the third subject,
// years 11 and 12 the first or, if it is empty, the third, and year 50 the first unless it has 0
// hours or does not exist. Any other kind, or 0 hours, gives the hours message and leaves k1 out.
// A subject that cannot be found, even with set hours, stops loading, so z2 is missing too.
INSTANTIATE_TEST_SUITE_P(
    Setzen, StundenRegel,
    ::testing::Values(
        StundenFall{"gesetzte_Stunden", kurs("K", "4", "11", "F1", ""), {"k1:4", "z2:2"}, {}},
        StundenFall{"gesetzte_Stunden_vor_der_Art", kurs("L", "2", "12", "F1", ""), {"k1:2", "z2:2"}, {}},
        StundenFall{"Leistungskurs_fuenf", kurs("L", "", "12", "F1", ""), {"k1:5", "z2:2"}, {}},
        StundenFall{"Grundkurs_12_erstes_Fach", kurs("G", "", "12", "F1", "F3"), {"k1:3", "z2:2"}, {}},
        StundenFall{"Grundkurs_13_drittes_Fach", kurs("G", "", "13", "F1", "F3"), {"k1:2", "z2:2"}, {}},
        StundenFall{"Grundkurs_50_erstes_Fach", kurs("G", "", "50", "F1", "F3"), {"k1:3", "z2:2"}, {}},
        StundenFall{"Grundkurs_50_erstes_Fach_null", kurs("G", "", "50", "F0", "F3"), {"k1:2", "z2:2"}, {}},
        StundenFall{"Grundkurs_50_erstes_Fach_fehlt", kurs("G", "", "50", "FX", "F3"), {"k1:2", "z2:2"}, {}},
        StundenFall{"Grundkurs_50_nur_null", kurs("G", "", "50", "F0", ""), {"z2:2"},
                    {"Fehler|Kurs- und Blockbildung|Bei k1 fehlt die Stundenzahl!"}},
        StundenFall{"Grundkurs_50_beide_fehlen", kurs("G", "", "50", "FX", "FX"), {},
                    {"Fehler|Kurs- und Blockbildung|Beim Kurs k1 fehlt das zugeordnete Fach!" + kNeuImportieren}},
        // The layout names basic courses "K": they count like "G".
        StundenFall{"Art_K_wie_G", kurs("K", "", "12", "F1", ""), {"k1:3", "z2:2"}, {}},
        // A year group "12" course of the second year names its subject only in KS_FA_ID3.
        StundenFall{"Jahrgang_12_nur_drittes_Fach", kurs("K", "", "12", "", "F3"), {"k1:2", "z2:2"}, {}},
        StundenFall{"Jahrgang_11_erstes_Fach", kurs("K", "", "11", "F1", ""), {"k1:3", "z2:2"}, {}},
        StundenFall{"andere_Art", kurs("X", "", "12", "F1", ""), {"z2:2"},
                    {"Fehler|Kurs- und Blockbildung|Bei k1 fehlt die Stundenzahl!"}},
        StundenFall{"Fach_null_Stunden", kurs("G", "", "12", "F0", ""), {"z2:2"},
                    {"Fehler|Kurs- und Blockbildung|Bei k1 fehlt die Stundenzahl!"}},
        StundenFall{"Fach_fehlt", kurs("G", "", "12", "FX", ""), {},
                    {"Fehler|Kurs- und Blockbildung|Beim Kurs k1 fehlt das zugeordnete Fach!" + kNeuImportieren}},
        StundenFall{"ohne_jedes_Fach", kurs("K", "3", "11", "", ""), {},
                    {"Fehler|Kurs- und Blockbildung|Beim Kurs k1 fehlt das zugeordnete Fach!" + kNeuImportieren}}),
    FallName());

// A school with blocks: GK1 (3 hours), GK2 (2 hours), LK1 (5 hours) of this year and a block
// of last year; a 5-hour course M1, a 3-hour course d1.
class Laden : public ::testing::Test {
protected:
    void SetUp() override {
        schule.fach("FM", "3");
        schule.fach("FD", "3");
        // M1 is an L course with 5 set hours; D1 gives no kind or hours and is still listed with
        // 3, the hours of FD.
        schule.kurs({"M1", "M1", "FM", "", "L", "5"});
        schule.kurs({"D1", "d1", "FD", ""});
        schule.block(1, "GK1", 3);
        schule.block(2, "GK2", 2);
        schule.block(3, "LK1", 5);
        // Block 4 carries its own school year, so the board does not turn it into a rail.
        schule.block(4, "ALT", 3, "000023");
        for (const char* id : {"S1", "S2", "S3"}) {
            schule.schueler(id, std::string("Name") + id);
            schule.belegt(id, "M1");
        }
        schule.belegt("S1", "D1");
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
};

TEST_F(Laden, FuenfStuendigerKursBleibtBisZurZweitenSchieneGelistet) {
    // M1 has 5 hours and GK1 only 3, so after the first load 5 - 3 = 2 hours are still open.
    schule.platz(1, "M1");
    schule.fertig();
    {
        CSetzenKurse brett(schule.zustand, dialoge);
        ASSERT_TRUE(brett.lade());
        EXPECT_EQ(nichtVerteilt(brett), (Strings{"M1:2", "d1:3"}));
    }
    {
        // A second placement of M1, in block 2 (GK2, 2 hours), goes straight into ckkurs through
        // blockdb, and the braces end these objects before the next board reads the file. Since 3
        // + 2 = 5 covers M1, it leaves the list.
        blockdb::Datenbank datenbank;
        datenbank.oeffne(schule.datei().pfad(), false, false);
        blockdb::Datensatzgruppe ckkurs(datenbank);
        ckkurs.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "ckkurs");
        ckkurs.addNew();
        ckkurs.setzeFeld("CK_BL_ID", rechtsbuendig(2));
        ckkurs.setzeFeld("CK_KS_ID", std::string("M1"));
        ckkurs.update();
    }
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    EXPECT_EQ(nichtVerteilt(brett), (Strings{"d1:3"}));
    EXPECT_EQ(dialoge.meldungen, Strings{});
}

TEST_F(Laden, SchienenMitKopfKursenUndKursstaerken) {
    schule.platz(3, "M1");
    schule.platz(1, "D1");
    schule.platz(1, "WEG");  // a course that is not in the course table
    schule.platz(4, "D1");   // last year's block is no rail of this year
    schule.fertig();

    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    const CSchienenTabelle& tabelle = brett.tabelle();
    // Three rails only: neither WEG nor the placement in block 4 shows up.
    ASSERT_EQ(tabelle.spalten(), 3);
    // The three-digit field follows the students of the placed courses: one in d1 on GK1, none on
    // GK2, three in M1 on LK1. The number at the end is the block id.
    EXPECT_EQ(tabelle.kopfText(0), "GK1   3  001        1");
    EXPECT_EQ(tabelle.kopfText(1), "GK2   2  000        2");
    EXPECT_EQ(tabelle.kopfText(2), "LK1   5  003        3");
    // zellText takes the row first; row 1 is the first course row, and row 2 is already empty.
    EXPECT_EQ(tabelle.zellText(1, 0), "d1    3 000024 D1");
    EXPECT_EQ(tabelle.zellText(1, 2), "M1    5 000024 M1");
    EXPECT_EQ(tabelle.zellText(2, 0), "");
    EXPECT_EQ(tabelle.zeilen(), 2);
    EXPECT_EQ(nichtVerteilt(brett), Strings{});
    // Loading shows a status line while strengths are computed and clears it afterwards; the
    // hourglass count ends at 0.
    EXPECT_EQ(dialoge.status, (Strings{"Kursstärken werden berechnet!", ""}));
    EXPECT_EQ(dialoge.sanduhr, 0);
}

TEST_F(Laden, OhneKurseDesSchuljahrs) {
    schule.fertig();
    // After fertig(), every course row ("1 = 1" matches all of them) is moved to another school
    // year, so the board finds none for the current one.
    schule.aendere("kurs", "1 = 1", {}, "KS_SCHJ", std::string("000023"));
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    EXPECT_EQ(dialoge.meldungen, Strings{"Fehler|Kurs- und Blockbildung|Für das Schuljahr: 2024/2025 fehlen die "
                                         "Kurse der Kursdatei!" +
                                         kNeuImportieren});
}

TEST_F(Laden, KeineBlockdateiZeigtDenFehlerDerDatenbank) {
    schule.fertig();
    // The data file name points to a file that does not exist, so lade() returns false.
    schule.zustand.datenDatei = "FEHLT.MDB";
    CSetzenKurse brett(schule.zustand, dialoge);
    EXPECT_FALSE(brett.lade());
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    // Only the kind and title, the first 29 characters, are fixed; the rest of the message comes
    // from the database.
    EXPECT_EQ(dialoge.meldungen[0].substr(0, 29), "Fehler|Kurs- und Blockbildung");
}

// Ids and school years reach the file as bound values: a quote in them is just a character.
TEST(SetzenParameter, AnfuehrungszeichenInIdsUndSchuljahr) {
    SetzenSchule schule;
    schule.zustand.schuljahrId = "24'25";
    schule.fach("F'1", "3");
    schule.kurs({"K'1", "o'ne", "F'1", "", "K", "3", "11", "24'25"});
    schule.kurs({"K'2", "o'two", "F'1", "", "K", "3", "11", "24'25"});
    schule.block(1, "G'1", 3, "24'25");
    schule.platz(1, "K'2");
    schule.schueler("S'1", "O'Brien");
    schule.belegt("S'1", "K'1");
    schule.schueler("S'2", "D'Arcy");
    schule.belegt("S'2", "K'2");
    schule.fertig();

    TestSetzenDialoge dialoge;
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    EXPECT_EQ(nichtVerteilt(brett), Strings{"o'ne:3"});
    EXPECT_EQ(brett.tabelle().kopfText(0), "G'1   3  001        1");
    // Row 0 of the undistributed list is o'ne; choosing it lists its one student.
    brett.waehleKurse({0});
    ASSERT_EQ(brett.schueler().size(), 1u);
    EXPECT_EQ(brett.schueler()[0].koId, "S'1");
    // The parallel of o'one is o'two, found through its subject and kind.
    std::vector<SetzenKurs> parallele = brett.alternativKurse("K'1");
    ASSERT_EQ(parallele.size(), 1u);
    // K'2 is returned although it already sits on a rail.
    EXPECT_EQ(parallele[0].id, "K'2");
    EXPECT_EQ(dialoge.meldungen, Strings{});
}

}  // namespace
