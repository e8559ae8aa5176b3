/*
 * Tests the course value and the collision checks that fertig runs. The Kurswert cases build one
 * placed course with a given number of participants, set its bounds and read kurswert after
 * zaehlePlatzierungen. KollisionsTest places courses in rails, enrols one student, and reads both
 * the log findings after the collision-check header and the placement counts after repair. The
 * last tests check the no-course message per subject and the extreme-course report in text form
 * and in message form.
 */
#include <gtest/gtest.h>

#include "plndaten/oberflaeche.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"

namespace {

// Participants, opt, max and min for one course, with the expected kurswert.
struct WertFall {
    int teilnehmer;
    int opt, max, min;
    int erwartet;
};

class Kurswert : public ::testing::TestWithParam<WertFall> {};

TEST_P(Kurswert, BeitragEinesKurses) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("E");
    CPLN_O_Kurs& kurs = plan.aufbau.kurs("e1", fach, "G");
    plan.aufbau.platziere(kurs, {&plan.aufbau.schiene("S1", 3)});
    for (int i = 0; i < GetParam().teilnehmer; ++i) {
        plan.aufbau.belegung(plan.aufbau.kollegiat("K", std::to_string(i)), fach, "S", &kurs);
    }
    plan.aufbau.fertig();
    // The course is unfixed explicitly because fixed courses add nothing to kurswert, as the next
    // test shows.
    kurs.setzeFixiert(false);
    kurs.opt = GetParam().opt;
    kurs.max = GetParam().max;
    kurs.min = GetParam().min;
    plan.daten.zaehlePlatzierungen();
    EXPECT_EQ(plan.daten.kurswert(), GetParam().erwartet);
}

// With opt 0 the course adds nothing. When participants equal opt the value is 2, not 0, and the
// five-participant case is written as a sum of four parts.
INSTANTIATE_TEST_SUITE_P(Faelle, Kurswert,
                         ::testing::Values(WertFall{12, 12, 14, 8, 2}, WertFall{18, 12, 14, 8, 62},
                                           WertFall{5, 12, 14, 8, 49 + 7 + 9 + 9}, WertFall{3, 0, 14, 8, 0}));

TEST(Kurswert, FixierteUndNichtImSpielZaehlenNicht) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("E");
    CPLN_O_Kurs& fixiert = plan.aufbau.kurs("e1", fach, "G");
    CPLN_O_Kurs& unplatziert = plan.aufbau.kurs("m1", plan.aufbau.fach("M"), "G");
    plan.aufbau.platziere(fixiert, {&plan.aufbau.schiene("S1", 3)});
    for (CPLN_O_Kurs* kurs : {&fixiert, &unplatziert}) {
        kurs->opt = 10;
        kurs->max = 12;
    }
    // Neither the fixed course nor the course without a rail is counted, so the total is 0.
    fixiert.setzeFixiert(true);
    plan.daten.zaehlePlatzierungen();
    EXPECT_EQ(plan.daten.kurswert(), 0);
}

class KollisionsTest : public ::testing::Test {
protected:
    TestPlan plan;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 3);
    CPLN_O_Schiene& s2 = plan.aufbau.schiene("S2", 3);
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Fach& bio = plan.aufbau.fach("BIO");
    CPLN_O_Kurs& a = plan.aufbau.kurs("A", englisch, "G");
    CPLN_O_Kurs& b = plan.aufbau.kurs("B", bio, "G");
    CPLN_O_Kollegiat& kollegiat = plan.aufbau.kollegiat("Sommer", "Ute");

    // Returns the log lines after the collision-check header, skipping both the header and the
    // line that follows it.
    std::vector<std::string> befunde() {
        std::vector<std::string> zeilen = plan.meldungen();
        const auto start = std::find(zeilen.begin(), zeilen.end(), "Test Kollegiaten auf Kollisionen in Schienen");
        return {start + 2, zeilen.end()};
    }
};

TEST_F(KollisionsTest, ZweiterKursVerliertDieGemeinsameSchiene) {
    plan.aufbau.platziere(a, {&s1, &s2});
    plan.aufbau.platziere(b, {&s2});
    plan.aufbau.belegung(kollegiat, englisch, "S", &a);
    plan.aufbau.belegung(kollegiat, bio, "S", &b);
    // A sits in S1 and S2 and B only in S2. fertig reports B as the colliding course in S2 and
    // removes it, while A keeps both placements, leaving two course-rail links in all.
    plan.aufbau.fertig();
    EXPECT_EQ(befunde(), (std::vector<std::string>{"Kollision Kollegiat Sommer Ute mit Kurs B in Schiene S2",
                                                   " Kurs aus der Schiene entfernt"}));
    EXPECT_EQ(a.anzahlPlatzierungen(), 2);
    EXPECT_EQ(b.anzahlPlatzierungen(), 0);
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 2);
    EXPECT_EQ(kollegiat.kurseInSchiene(&s2), "A");
}

TEST_F(KollisionsTest, DerselbeKursZweimalKollidiertAufSeinerErstenSchiene) {
    plan.aufbau.platziere(a, {&s1});
    plan.aufbau.belegung(kollegiat, englisch, "S", &a);
    plan.aufbau.belegung(kollegiat, englisch, "C", &a);
    // Two enrolments in the same course collide with each other in S1, and the course loses that
    // placement.
    plan.aufbau.fertig();
    ASSERT_FALSE(befunde().empty());
    EXPECT_EQ(befunde().front(), "Kollision Kollegiat Sommer Ute mit Kurs A in Schiene S1");
    EXPECT_EQ(a.anzahlPlatzierungen(), 0);
}

TEST_F(KollisionsTest, InaktiveBelegungUndFehlenderKurs) {
    plan.aufbau.platziere(a, {&s1});
    plan.aufbau.platziere(b, {&s1});
    plan.aufbau.belegung(kollegiat, englisch, "S", &a);
    plan.aufbau.belegung(kollegiat, bio, "B", &b);  // inactive for a K12 student
    plan.aufbau.belegung(kollegiat, bio, "C", nullptr);
    // The inactive enrolment's course shares S1 with A without causing a collision and keeps its
    // place. The enrolment with no course is reported with a double space before "Fach".
    plan.aufbau.fertig();
    EXPECT_EQ(befunde(), (std::vector<std::string>{"Bei Kollegiat Sommer Ute bei  Fach BIO kein Kurs "}));
    EXPECT_EQ(b.anzahlPlatzierungen(), 1);
}

TEST(FaecherTest, FachOhneKursEinerZeileJeNiveau) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("CH");
    fach.bezGk = "Ch";
    plan.aufbau.belegung(plan.aufbau.kollegiat("A", "a"), fach, "S");
    // CH has an enrolment but no course. Its GK line, named by bezGk, appears exactly once, at
    // index 2, after the header and one further line.
    plan.aufbau.fertig();
    const auto zeilen = plan.meldungen();
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], "Test Fächer auf Kurse");
    EXPECT_EQ(zeilen[2], "Kein Kurs bei GK Ch");
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Kein Kurs bei GK Ch"), 1);
}

TEST(Bericht, ExtremeKurseMitTabulatorNachDemWert) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("E");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", fach, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", fach, "G");
    plan.aufbau.platziere(e1, {&plan.aufbau.schiene("S1", 3)});
    plan.aufbau.platziere(e2, {&plan.aufbau.schiene("S2", 3)});
    for (int i = 0; i < 4; ++i) {
        plan.aufbau.belegung(plan.aufbau.kollegiat("K", std::to_string(i)), fach, "S", &e1);
    }
    plan.aufbau.fertig();  // two courses, four enrolments: opt 2, min 0, max 4
    // Lowering e1's max to 3 makes its four participants extreme. e2, with none, stays within min
    // 0 and is not listed.
    e1.max = 3;
    plan.daten.zaehlePlatzierungen();
    CTextMeldungsBereich bereich;
    plan.daten.schreibeKurswertBericht(bereich);
    const int wert = plan.daten.kurswert();
    // Each listed course appears as its name, '_', its participant count and a tab, giving "e1_4".
    EXPECT_EQ(bereich.text(), "extreme Kursverteilungen!  Wert: " + std::to_string(wert) + "\ne1_4\t");

    plan.daten.leereMeldungen();
    // kurswertBerichtInMeldungen puts the same report into the messages and adds the collision
    // count passed in.
    plan.daten.kurswertBerichtInMeldungen(0, wert);
    EXPECT_EQ(plan.meldungen(), (std::vector<std::string>{"extreme Kursverteilungen! Kollisionen: 0 -  Wert: " +
                                                              std::to_string(wert),
                                                          "e1_4\t"}));
}

}  // namespace
