/*
 * Tests the print layouts built from a Block database: the page head, the Schienen overview in
 * bands of five blocks, course enrolment counts, and the block course lists with their page
 * breaks, selection limits and German name order. The fixture writes one school year through
 * SchulZeilen in a single transaction. fertig() commits it and drops the connection, and only then
 * do the print functions open the file through zustand. Output is a CDruckText holding pages of
 * CDruckZeile; texte() reduces a page to its strings for comparison, and blaetter() splits pages
 * into sheets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/export/exportschule.h"
#include "tamrel/druck/blockkurslisten.h"
#include "tamrel/druck/kursbelegungen.h"
#include "tamrel/druck/namensfolge.h"
#include "tamrel/druck/schienenuebersicht.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/glkub.h"

namespace {

using Zeilen = std::vector<std::string>;

// Keeps only the text of each line, dropping the bold, underline and keep-with-next flags so pages
// compare as plain strings.
Zeilen texte(const std::vector<CDruckZeile>& zeilen) {
    Zeilen ergebnis;
    for (const CDruckZeile& zeile : zeilen) {
        ergebnis.push_back(zeile.text);
    }
    return ergebnis;
}

// School year 2024/2025 (id "000042") with six blocks of its own and one of the year before:
// B1 holds d1 and m1, B2 holds e1, B3 is empty, B4 to B6 one course each. Cohort 2024 has
// three students, cohort 2023 one.
class TamrelDruck : public ::testing::Test {
protected:
    void SetUp() override {
        m_zeilen = std::make_unique<SchulZeilen>(datei.pfad());
        m_zeilen->zeile("schjahr", {{"SJ_SCHJ", "2024/2025"}, {"SJ_VFP_ID", "000042"}});
        const std::vector<std::vector<std::string>> bloecke = {
            {"B1", "5", "BL0001"}, {"B2", "3", "BL0002"}, {"B3", "", "BL0003"},
            {"B4", "3", "BL0004"}, {"B5", "3", "BL0005"}, {"B6", "2", "BL0006"}};
        for (const auto& block : bloecke) {
            // BL_STD is left Null for B3, which the lists and the overview show as 0 hours.
            TestBlockDatei::Felder felder = {{"BL_SCHJ", "000042"}, {"BL_BEZ", block[0]}, {"BL_VFP_ID", block[2]}};
            if (!block[1].empty()) {
                felder.push_back({"BL_STD", blockdb::Wert(std::int64_t{std::stoi(block[1])})});
            }
            m_zeilen->zeile("block", felder);
        }
        // A block of school year 000041, which no list or overview for 000042 may show.
        m_zeilen->zeile("block", {{"BL_SCHJ", "000041"}, {"BL_BEZ", "ALT"}, {"BL_VFP_ID", "BL0099"}});
        // K0001 is one character shorter than the other ids; Schmidt-Langenscheidt below enrols it
        // with a trailing blank.
        for (const auto& [name, id, block] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"d1", "K0001", "BL0001"}, {"m1", "K00002", "BL0001"}, {"e1", "K00003", "BL0002"},
                 {"ph1", "K00004", "BL0004"}, {"ch1", "K00005", "BL0005"}, {"spo1", "K00006", "BL0006"}}) {
            m_zeilen->zeile("kurs", {{"KS_SCHJ", "000042"}, {"KS_BEZ", name}, {"KS_VFP_ID", id}});
            // Each course sits in exactly one block; its placement id is the course id with the
            // first letter replaced by C.
            m_zeilen->zeile("ckkurs", {{"CK_BL_ID", block}, {"CK_KS_ID", id}, {"CK_VFP_ID", "C" + id.substr(1)}});
        }
        kollegiat("2024", "Zimmermann", "Zoe", "S00001", {"K0001", "K00003", "K00004"});
        kollegiat("2024", "Özdemir", "Ali", "S00002", {"K00002"});
        // The trailing blank must not keep this enrolment from counting for d1, so d1 shows 2
        // students.
        kollegiat("2024", "Schmidt-Langenscheidt", "Jan", "S00003", {"K0001 "});
        // The 2023 student has only a second-year enrolment, in e1, which together with Zoe's
        // makes e1's count 2.
        kollegiat("2023", "Alt", "Anna", "S00004", {}, {"K00003"});
        fertig();
        zustand.datenOrdner = datei.imOrdner("");
        zustand.datenDatei = "test.mdb";
        zustand.schuljahrText = "2024/2025";
        // SeitenKopf shows datei.pfad(), so datenOrdner and datenDatei must together name the
        // fixture's file.
        zustand.schuljahrId = "000042";
    }

    // Rows go in through one connection; fertig() stores them.
    void kollegiat(const std::string& kohorte, const std::string& fam, const std::string& ruf, const std::string& id,
                   const std::vector<std::string>& kurse12, const std::vector<std::string>& kurse13 = {}) {
        m_zeilen->zeile("kolleg", {{"KO_KURSPH", kohorte}, {"KO_FAMNAME", fam}, {"KO_RUFNAME", ruf}, {"KO_VFP_ID", id}});
        for (const std::string& kurs : kurse12) {
            m_zeilen->zeile("belegung", {{"BG_KO_ID", id}, {"BG_KS_ID_12", kurs}, {"BG_ART", "S"},
                                       {"BG_VFP_ID", std::to_string(100000 + ++m_belegungen)}});
        }
        for (const std::string& kurs : kurse13) {
            m_zeilen->zeile("belegung", {{"BG_KO_ID", id}, {"BG_KS_ID_13", kurs}, {"BG_ART", "C"},
                                       {"BG_VFP_ID", std::to_string(100000 + ++m_belegungen)}});
        }
    }
    // Commits the rows and destroys the connection; the print functions open the file afterwards,
    // and Umbruch sets m_zeilen again to add more rows.
    void fertig() {
        m_zeilen->fertig();
        m_zeilen.reset();
    }

    // Picks blocks by their 1-based position in Bloecke(), B1 to B6 here; a number out of range
    // throws from at().
    std::vector<CBlockEintrag> bloecke(std::initializer_list<int> nummern) {
        const std::vector<CBlockEintrag> alle = blockkurslisten::Bloecke(zustand);
        std::vector<CBlockEintrag> gewaehlt;
        for (const int nummer : nummern) {
            gewaehlt.push_back(alle.at(static_cast<size_t>(nummer - 1)));
        }
        return gewaehlt;
    }

    TestBlockDatei datei;
    std::unique_ptr<SchulZeilen> m_zeilen;
    CTamrelZustand zustand;
    // Gives every enrolment a distinct BG_VFP_ID, counting up from 100001.
    int m_belegungen = 0;
};

TEST_F(TamrelDruck, KopfJederSeite) {
    EXPECT_EQ(texte(SeitenKopf(zustand, "31.01.2025 14:05:09")),
              (Zeilen{"Schienenbildung:", "Kollegiaten aus Datei : " + datei.pfad(), "Stand : 31.01.2025 14:05:09", ""}));
    // A time of 0 still gives a 19-character stamp, the same length as 31.01.2025 14:05:09.
    EXPECT_EQ(StandText(0).size(), 19u);
}

TEST_F(TamrelDruck, SchienenUebersichtInBaendern) {
    const CDruckText druck = SchienenUebersicht(zustand, "jetzt");
    // The overview is printed at 12 points, while block course lists use 8.
    EXPECT_EQ(druck.punkte, 12);
    ASSERT_EQ(druck.seiten.size(), 1u);
    const Zeilen zeilen = texte(druck.seiten[0]);
    const Zeilen erwartet = {
        "Kursestatistik über gesetze Kurse",
        "",
        // Names with hours and "."; an empty block gets a column of dots.
        "B1    5.      B2    3.      B3    0.      B4    3.      B5    3.",
        "d1    : 2     e1    : 2      ............ ph1   : 1     ch1   : 0",
        "m1    : 1      ............  ............  ............  ............",
        "",
        "B6    2.",
        "spo1  : 0",
        "",
    };
    // The first four lines are the page head checked in KopfJederSeite.
    ASSERT_EQ(zeilen.size(), 4 + erwartet.size());
    EXPECT_EQ((Zeilen{zeilen.begin() + 4, zeilen.end()}), erwartet);
    // A band stays on one sheet.
    EXPECT_TRUE(druck.seiten[0][6].mitNaechster);
    EXPECT_TRUE(druck.seiten[0][8].mitNaechster);
}

TEST_F(TamrelDruck, KursBelegungenZaehlenBeideJahrgaenge) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(datei.pfad(), false, true);
    // Zoe enrols K0001 and Jan enrols K0001 with a blank, and both count.
    EXPECT_EQ(ZaehleKursBelegungen(datenbank, "K0001"), 2);  // one id with a trailing blank
    // Trailing blanks on the requested id are ignored as well.
    EXPECT_EQ(ZaehleKursBelegungen(datenbank, "K00003  "), 2);  // a K12 and a K13 slot
    EXPECT_EQ(ZaehleKursBelegungen(datenbank, "K00006"), 0);
    EXPECT_EQ(ZaehleKursBelegungen(datenbank, ""), 0);
    // An id containing quotes must match nothing rather than alter the query's condition.
    EXPECT_EQ(ZaehleKursBelegungen(datenbank, "' OR '1'='1"), 0);
}

TEST_F(TamrelDruck, JahrgaengeUndBloeckeFuerDasFenster) {
    // Only the cohorts that have students appear, 2024 before 2023.
    EXPECT_EQ(blockkurslisten::Kollegiatenjahrgaenge(zustand), (Zeilen{"2024", "2023"}));
    Zeilen liste;
    for (const CBlockEintrag& block : blockkurslisten::Bloecke(zustand)) {
        liste.push_back(block.listenText());
    }
    // ALT of year 000041 is left out, and B3 with no BL_STD shows 0.
    EXPECT_EQ(liste, (Zeilen{"B1     5", "B2     3", "B3     0", "B4     3", "B5     3", "B6     2"}));
    EXPECT_EQ(blockkurslisten::Titel("2024"), "Druck der Block-Kurs-Listen für den Kollegiatenjahrgang 2024");
}

TEST_F(TamrelDruck, BlockKursListe) {
    // Cohort 2024, blocks B1 to B3, portrait.
    const CDruckText druck = blockkurslisten::Liste(zustand, "2024", bloecke({1, 2, 3}), false, "jetzt");
    EXPECT_EQ(druck.punkte, 8);
    EXPECT_FALSE(druck.querformat);
    ASSERT_EQ(druck.seiten.size(), 1u);
    const std::vector<CDruckZeile>& seite = druck.seiten[0];
    // Four head lines, then title, blank, rule and column heading, then one line for each 2024
    // student, with Anna of 2023 left out. Özdemir sorts before Schmidt because the name key folds
    // Ö to o, and Schmidt-Langen is the first 14 characters.
    ASSERT_EQ(seite.size(), 4u + 4u + 3u);
    EXPECT_EQ(seite[4].text, "Block-Kurs-Listen für den Kollegiatenjahrgang 2024");
    EXPECT_TRUE(seite[4].fett);
    EXPECT_EQ(seite[5].text, "");
    EXPECT_EQ(seite[7].text, "|Blockbezeichnung  |B1   |B2   |B3   ");
    EXPECT_EQ(seite[6].text, std::string(seite[7].text.size(), '_'));
    // German name order; a name longer than 14 characters is cut with a "."; a student
    // without a course in a block gets an empty column.
    EXPECT_EQ(texte({seite.begin() + 8, seite.end()}), (Zeilen{
                                                            "|Özdemir Ali       |m1   |     |     ",
                                                            "|Schmidt-Langen.   |d1   |     |     ",
                                                            "|Zimmermann Zoe    |d1   |e1   |     ",
                                                        }));
    // Every student line is underlined.
    for (size_t i = 8; i < seite.size(); ++i) {
        EXPECT_TRUE(seite[i].unterstrichen);
    }
}

// One page-break case: orientation, total number of 2024 students, and the expected line count of
// each page.
struct UmbruchFall {
    std::string name;
    bool querformat;
    int kollegiaten;
    std::vector<size_t> zeilenJeSeite;
};

class Umbruch : public TamrelDruck, public ::testing::WithParamInterface<UmbruchFall> {};

TEST_P(Umbruch, KopfAufJederSeiteWieder) {
    const UmbruchFall& fall = GetParam();
    // Reopens the fixture's file with vorhanden so the extra students join the three already
    // there, which is why the loop starts at 3.
    m_zeilen = std::make_unique<SchulZeilen>(datei.pfad(), true);
    for (int i = 3; i < fall.kollegiaten; ++i) {
        kollegiat("2024", "Weber", "Nr" + std::to_string(1000 + i), "T" + std::to_string(10000 + i), {"K00003"});
    }
    fertig();
    // Only B2 is printed, and each extra student enrols e1 in it.
    const CDruckText druck = blockkurslisten::Liste(zustand, "2024", bloecke({2}), fall.querformat, "jetzt");
    ASSERT_EQ(druck.seiten.size(), fall.zeilenJeSeite.size());
    for (size_t i = 0; i < druck.seiten.size(); ++i) {
        EXPECT_EQ(druck.seiten[i].size(), fall.zeilenJeSeite[i]) << "Seite " << i + 1;
        EXPECT_EQ(druck.seiten[i][0].text, "Schienenbildung:");
        // Index 7 is the column heading, repeated under the head on every page.
        EXPECT_EQ(druck.seiten[i][7].text, "|Blockbezeichnung  |B2   ");
    }
}

// Each page carries 8 lines of head and heading, so portrait holds 75 students and landscape 50:
// 76 in portrait gives 83 and 9 lines, and 101 in landscape gives 58, 58 and 9 lines for 50, 50
// and 1 students.
INSTANTIATE_TEST_SUITE_P(Druck, Umbruch,
                         ::testing::Values(UmbruchFall{"hoch 75", false, 75, {83}},
                                           UmbruchFall{"hoch 76", false, 76, {83, 9}},
                                           UmbruchFall{"quer 50", true, 50, {58}},
                                           UmbruchFall{"quer 101", true, 101, {58, 58, 9}}),
                         FallName());

// A cohort without students still prints one page holding only the 8 head and heading lines.
TEST_F(TamrelDruck, KohorteOhneKollegiaten) {
    const CDruckText druck = blockkurslisten::Liste(zustand, "2019", bloecke({1}), true, "jetzt");
    ASSERT_EQ(druck.seiten.size(), 1u);
    EXPECT_EQ(druck.seiten[0].size(), 8u);
}

struct AuswahlFall {
    std::string name;
    int anzahl;
    bool querformat;
    std::string meldung;
};

class BlockAuswahl : public ::testing::TestWithParam<AuswahlFall> {};

// PruefeAuswahl returns the message to show, or an empty string when the count is allowed.
TEST_P(BlockAuswahl, Grenzen) {
    EXPECT_EQ(blockkurslisten::PruefeAuswahl(GetParam().anzahl, GetParam().querformat), GetParam().meldung);
}

const std::string kKeine = "Keine Blöcke ausgewählt!\nMarkieren Sie eine oder mehrere Zeilen der Liste!";
const std::string kUeber25 = "Zuviele Blöcke (>25) ausgewählt!\nMarkieren weniger Zeilen der Liste!";
const std::string kUeber16 = "Zuviele Blöcke (>16) ausgewählt!\nWählen Sie Querformat!";

// Portrait allows 1 to 16 blocks and landscape up to 25; at 26 the >25 message wins even in
// portrait.
INSTANTIATE_TEST_SUITE_P(Druck, BlockAuswahl,
                         ::testing::Values(AuswahlFall{"keiner", 0, false, kKeine},
                                           AuswahlFall{"einer hoch", 1, false, ""},
                                           AuswahlFall{"16 hoch", 16, false, ""},
                                           AuswahlFall{"17 hoch", 17, false, kUeber16},
                                           AuswahlFall{"17 quer", 17, true, ""},
                                           AuswahlFall{"25 quer", 25, true, ""},
                                           AuswahlFall{"26 quer", 26, true, kUeber25},
                                           AuswahlFall{"26 hoch", 26, false, kUeber25}),
                         FallName());

TEST(DruckText, BaenderBleibenZusammenLangeSeitenLaufenWeiter) {
    CDruckText druck;
    std::vector<CDruckZeile> seite;
    for (const char* text : {"a", "b"}) {
        seite.push_back({text});
    }
    for (const char* text : {"c1", "c2", "c3"}) {
        // The fourth value marks c1 to c3 to stay with the next line, which makes c1 through d one
        // group.
        seite.push_back({text, false, false, true});
    }
    seite.push_back({"d"});
    druck.seiten.push_back(seite);
    // A second page of the print, which must start a sheet of its own.
    druck.seiten.push_back({{"neu"}});

    auto namen = [](const std::vector<const CDruckZeile*>& blatt) {
        Zeilen ergebnis;
        for (const CDruckZeile* zeile : blatt) {
            ergebnis.push_back(zeile->text);
        }
        return ergebnis;
    };
    // Four lines a sheet: the group c1..d does not fit after a, b and starts a sheet; the
    // list's own page break starts one too.
    const auto blaetter = druck.blaetter(4);
    ASSERT_EQ(blaetter.size(), 3u);
    EXPECT_EQ(namen(blaetter[0]), (Zeilen{"a", "b"}));
    EXPECT_EQ(namen(blaetter[1]), (Zeilen{"c1", "c2", "c3", "d"}));
    EXPECT_EQ(namen(blaetter[2]), Zeilen{"neu"});
    // A group longer than a sheet is split where the sheet ends.
    const auto klein = druck.blaetter(3);
    ASSERT_EQ(klein.size(), 3u);
    EXPECT_EQ(namen(klein[0]), (Zeilen{"a", "b", "c1"}));
    EXPECT_EQ(namen(klein[1]), (Zeilen{"c2", "c3", "d"}));
}

struct SchluesselFall {
    std::string name;
    std::string text;
    std::string schluessel;
};

class Namensfolge : public ::testing::TestWithParam<SchluesselFall> {};

TEST_P(Namensfolge, Schluessel) { EXPECT_EQ(NamensSchluessel(GetParam().text), GetParam().schluessel); }

// Keys are lower case, with accents and carons dropped and ß written as ss; hyphens and blanks
// stay.
INSTANTIATE_TEST_SUITE_P(Druck, Namensfolge,
                         ::testing::Values(SchluesselFall{"Umlaute", "Özdemir-Äßler", "ozdemir-assler"},
                                           SchluesselFall{"Akzente", "Zoë Jérôme Ñuñez", "zoe jerome nunez"},
                                           SchluesselFall{"Haken", "Šimon Žaneta", "simon zaneta"}),
                         FallName());

// The arguments are the family and given names of the first person, then of the second; Otto sorts
// before Özdemir because Ö folds to o.
TEST(Namensfolge, FamilienNameVorRufname) {
    EXPECT_TRUE(NamenVorher("Otto", "Zora", "Özdemir", "Ali"));
    EXPECT_TRUE(NamenVorher("Özdemir", "Ali", "Zimmermann", "Ada"));
    // W has a smaller byte value than w, so Weber comes first.
    EXPECT_TRUE(NamenVorher("Weber", "Anna", "weber", "Anna"));  // equal keys: bytes decide
    // Identical names are not before each other, so the order is strict.
    EXPECT_FALSE(NamenVorher("Weber", "Anna", "Weber", "Anna"));
}

}  // namespace
