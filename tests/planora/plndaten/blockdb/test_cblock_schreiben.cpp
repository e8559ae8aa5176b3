/*
 * Checks that CBLOCK_Schreiben writes a plan into a block database file that CBLOCK_Lesen reads
 * back into the same plan. The fixture builds a small school with TestPlan's builder, creates an
 * empty database file and routes notices into a collector. Tests compare text dumps of whole plans
 * (planAlsText) and the rows of each table as TestBlockDatei lists them. Writing a read plan into
 * a second file must give the same rows, so ids survive a round trip. Further tests pin the
 * progress messages, single written rows, an unchanged file after a failed write, empty unique
 * fields and an empty path.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "plndaten/blockdb/cblock_lesen.h"
#include "plndaten/blockdb/cblock_schreiben.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "support/blockdatei.h"
#include "support/plan.h"
#include "support/plandump.h"

namespace {

// Records each notice the writer shows instead of displaying it, so tests can count them; SetUp
// installs it as plan.global.hinweisBox.
struct HinweisSammler : CHinweisBox {
    void zeige(std::string_view text) override { texte.emplace_back(text); }
    std::vector<std::string> texte;
};

// Both cohorts, umlauts, a course in two rails, fixed marks, a course of another year and a
// rail with more than six hours.
void baueSchule(TestPlan& plan) {
    CPLN_Aufbau& a = plan.aufbau;
    CPLN_O_Fach& deutsch = a.fach("D");
    CPLN_O_Fach& physik = a.fach("PH", 13);
    CPLN_O_Fach& musik = a.fach("MU");
    CPLN_O_Lehrer& lehrer = a.lehrer("BÄR", "Bärbel Groß");
    // S1 has 3 hours, S2 2 and Lang 8; the Lang row later shows how a rail of more than six hours
    // is written.
    auto& s1 = a.schiene("S1", 3);
    auto& s2 = a.schiene("S2", 2);
    auto& lang = a.schiene("Lang", 8);
    auto& d1 = a.kurs("d1", deutsch, "G", "", &lehrer);
    auto& d2 = a.kurs("d2", deutsch, "G");
    auto& mu = a.kurs("mu1", musik, "L");
    auto& ph = a.kurs("ph1", physik, "L");
    a.platziere(d1, {&s1});
    a.platziere(d2, {&lang});
    a.platziere(mu, {&s1, &s2});  // shares S1 with d1, which no student takes together with it
    a.platziere(ph, {&lang});
    // A course made by hand with school-year id "000000" and put into andereKurse, not placed
    // through the builder; it is written as the fifth and last kurs row, with KS_SORT=5.
    auto* alt = new CPLN_O_Kurs();
    alt->bez = "alt";
    alt->schj = "000000";
    alt->art = "G";
    alt->fach[0] = &deutsch;
    plan.daten.andereKurse().anhaengen(alt);

    auto& jörg = a.kollegiat("Jäger", "Jörg", 12, "Q1");
    // This fixed enrolment must come out as BG_FIX=F; the musik enrolment below has no course at
    // all.
    a.belegung(jörg, deutsch, "S", &d1).setzeFixiert(true);
    a.belegung(jörg, musik, "B", nullptr);
    // No parallel class is given, so KO_PARLLKL is written as two blanks.
    auto& zoë = a.kollegiat("Özil", "Zoë", 12);
    a.belegung(zoë, deutsch, "C", &d2);
    a.belegung(zoë, musik, "L", &mu);
    auto& k13 = a.kollegiat("Weiß", "Anna", 13, "R2");
    a.belegung(k13, physik, "L", &ph);
    a.fertig();
}

// Each test starts from the built school, an empty database file and an empty notice collector.
class Schreiben : public ::testing::Test {
protected:
    void SetUp() override {
        baueSchule(plan);
        datei.erzeuge();
        plan.global.hinweisBox = &hinweise;
    }
    // Gathers the rows of every table in a fixed order, each prefixed with its table name, so
    // comparing two files shows which table differs.
    std::vector<std::string> tabellen(TestBlockDatei& ziel) {
        std::vector<std::string> alle;
        for (const char* tabelle : {"schule", "schjahr", "fachang", "lehrer", "kurs", "kolleg", "belegung", "block",
                                    "ckkurs"}) {
            for (const std::string& zeile : ziel.inhalt(tabelle)) {
                alle.push_back(std::string(tabelle) + ": " + zeile);
            }
        }
        return alle;
    }
    TestPlan plan;
    TestBlockDatei datei;
    HinweisSammler hinweise;
};

// Write, read into an emptied plan, compare the dumps, then write the read plan again and compare
// the rows: equal rows mean the ids are assigned the same way both times.
TEST_F(Schreiben, RundreiseGibtDenselbenPlanUndZweimalDieselbenKennungen) {
    // schreibe returns 1 on success; on failure the messages are printed to show where it stopped.
    ASSERT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 1) << ::testing::PrintToString(plan.meldungen());
    EXPECT_TRUE(hinweise.texte.empty());
    EXPECT_EQ(plan.meldungen().back(), "Alle Daten übertragen");

    TestPlan gelesen;
    gelesen.daten.leeren();
    gelesen.daten.pfad = datei.pfad();
    ASSERT_EQ(CBLOCK_Lesen(gelesen.daten).lese(), 1);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(plan.daten));

    TestBlockDatei zweite;
    zweite.erzeuge();
    ASSERT_EQ(CBLOCK_Schreiben(gelesen.daten).schreibe(zweite.pfad()), 1);
    // Rows include the ids, so this checks more than the dump comparison above.
    EXPECT_EQ(tabellen(zweite), tabellen(datei));
}

TEST_F(Schreiben, MeldungenUndGeschriebeneWerte) {
    ASSERT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 1);
    const std::vector<std::string> erwartet = {"Datenbank " + datei.pfad() + " wird erzeugt",
                                               "0001 Beispielschule",
                                               "Schuldaten sind geschrieben",
                                               "Schuljahr: 2024/2025 ID:000001",
                                               "Schuljahresdaten sind geschrieben",
                                               "Folgende Daten sind geschrieben:",
                                               "Fachangebot",
                                               "Lehrerdaten",
                                               "Kurse",
                                               "Kollegiaten",
                                               "Belegungen",
                                               "Schienen/Blöcke",
                                               "Kurse in Schienen",
                                               "Alle Daten übertragen"};
    // The messages come in the fixed order in which the tables are written, ending with the
    // success message.
    EXPECT_EQ(plan.meldungen(), erwartet);

    const auto kolleg = datei.inhalt("kolleg");
    ASSERT_EQ(kolleg.size(), 3u);
    // Ids read as a three-digit table number followed by a running index from 000: the second
    // student is 001001, the first course 004000, the first enrolment 002000.
    EXPECT_EQ(kolleg[1], "KO_KURSPH=2024|KO_FAMNAME=Özil|KO_RUFNAME=Zoë|KO_PARLLKL=  |KO_VFP_ID=001001|");
    const auto belegung = datei.inhalt("belegung");
    EXPECT_EQ(belegung[0],
              "BG_KO_ID=001000|BG_KS_ID_12=004000|BG_KS_ID_13= |BG_FA_ID=003000|BG_ART=S|BG_VFP_ID=002000|BG_FIX=F|");
    const auto kurs = datei.inhalt("kurs");
    ASSERT_EQ(kurs.size(), 5u);
    // The first course row links teacher 006000 and subject 003000; unused subject slots are
    // written as a single blank, and the basic course "G" appears as KS_LKGK=K.
    EXPECT_EQ(kurs[0],
              "KS_SCHJ=000001|KS_BEZ=d1|KS_SORT=1|KS_LE_ID=006000|KS_FA_ID1=003000|KS_FA_ID2= |KS_FA_ID3= |"
              "KS_FA_ID4= |KS_JGST=12|KS_LKGK=K|KS_STD=3|KS_STDVL=-|KS_VFP_ID=004000|KS_MIN=0|KS_MAX=3|KS_OPT=1|");
    EXPECT_EQ(kurs[4].substr(0, 40), "KS_SCHJ=000000|KS_BEZ=alt|KS_SORT=5|KS_L");
    const auto block = datei.inhalt("block");
    ASSERT_EQ(block.size(), 3u);
    // Lang, built with 8 hours, is written with BL_STD=1.
    EXPECT_EQ(block[2], "BL_SCHJ=000001|BL_BEZ=Lang|BL_NAME=Lang|BL_SORT=3|BL_STD=1|BL_VFP_ID=005002|BL_FIX= |");
    // The in-memory rail also carries "1" after writing, so plan and file agree.
    EXPECT_EQ(plan.daten.schieneVonId("005002")->stdText, "1");
    // The first course-in-rail row joins rail S1 (005000) with course d1 (004000).
    EXPECT_EQ(datei.inhalt("ckkurs")[0], "CK_BL_ID=005000|CK_KS_ID=004000|CK_VFP_ID=007000|CK_FIX= |");
}

// A second teacher with the same short sign makes the teacher table refuse the write after the
// earlier tables went through.
TEST_F(Schreiben, FehlschlagLaesstDieDateiWieSieWar) {
    ASSERT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 1);
    const auto vorher = tabellen(datei);

    plan.aufbau.lehrer("BÄR", "Bärbel Zweite");  // same short sign: breaks LE_KUERZ_I
    plan.aufbau.kollegiat("Neu", "Nina");
    // A failed write returns 0.
    EXPECT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 0);
    const auto zeilen = plan.meldungen();
    EXPECT_EQ(zeilen.back(), "Probleme beim Schreiben der Lehrerdaten");
    // Writing stops at the teacher table, so the courses step never reports.
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Kurse"), 0);
    // Exactly one notice is shown for the failure.
    ASSERT_EQ(hinweise.texte.size(), 1u);
    // Rows from before the failed write are unchanged, so nothing of the partial write is kept.
    EXPECT_EQ(tabellen(datei), vorher);
}

// Teachers without a short sign and rails without a name come from the administration as
// nulls; saving them must not make them collide in LE_KUERZ_I and BL_SCHJ_BEZ_I.
TEST_F(Schreiben, LeereEindeutigeFelderKollidierenNicht) {
    plan.aufbau.lehrer("", "Ohne Kürzel Eins");
    plan.aufbau.lehrer("", "Ohne Kürzel Zwei");
    plan.aufbau.schiene("", 2);
    plan.aufbau.schiene("", 2);
    ASSERT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 1) << ::testing::PrintToString(plan.meldungen());
    const auto lehrer = datei.inhalt("lehrer");
    ASSERT_EQ(lehrer.size(), 3u);
    // An empty short sign is written as an empty field, not a blank.
    EXPECT_EQ(lehrer[1].substr(0, 10), "LE_KUERZ=|");

    TestPlan gelesen;
    gelesen.daten.leeren();
    gelesen.daten.pfad = datei.pfad();
    ASSERT_EQ(CBLOCK_Lesen(gelesen.daten).lese(), 1);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(plan.daten));
}

// An empty path is refused before any file is touched, with a single message.
TEST_F(Schreiben, LeererPfad) {
    EXPECT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(""), 0);
    EXPECT_EQ(plan.meldungen(), (std::vector<std::string>{"Leere Datenbankbezeichnung!"}));
}

}  // namespace

#include "plndaten/demo/demo_schule.h"

namespace {

// Round trip of the generated demo school; the second write is compared only for the listed
// tables, not schule or schjahr.
TEST(DemoRundreise, SpeichernUndLesenGibtDieselbeSchule) {
    TestPlan demo;
    demo.daten.leeren();
    erzeugeDemoSchule(demo.daten, 11, 40);
    TestBlockDatei datei;
    datei.erzeuge();
    ASSERT_EQ(CBLOCK_Schreiben(demo.daten).schreibe(datei.pfad()), 1);

    TestPlan gelesen;
    gelesen.daten.leeren();
    gelesen.daten.pfad = datei.pfad();
    ASSERT_EQ(CBLOCK_Lesen(gelesen.daten).lese(), 1);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(demo.daten));

    TestBlockDatei zweite;
    zweite.erzeuge();
    ASSERT_EQ(CBLOCK_Schreiben(gelesen.daten).schreibe(zweite.pfad()), 1);
    for (const char* tabelle : {"kurs", "kolleg", "belegung", "block", "ckkurs", "fachang", "lehrer"}) {
        EXPECT_EQ(zweite.inhalt(tabelle), datei.inhalt(tabelle)) << tabelle;
    }
}

}  // namespace
