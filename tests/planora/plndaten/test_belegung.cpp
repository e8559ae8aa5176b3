/*
 * Tests how an enrolment links a student to a course. The fixture uses TestPlan's builder to make
 * one subject, two courses and one student enrolled in e1, then finishes the plan in SetUp. The
 * tests switch the current course, save and restore it, apply the best courses and check the
 * display texts. After each change they check that every course's participant counter matches its
 * list. Further tests cover inactive enrolments of a year-12 student, course names per rail before
 * repair, and adding and removing enrolments through the plan data.
 */
#include <gtest/gtest.h>

#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"

namespace {

class Belegungen : public ::testing::Test {
protected:
    TestPlan plan;
    // Members are built in declaration order, so plan exists before any builder call. The
    // enrolment starts Lea in e1, which is why e1 counts one participant before any test step.
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", englisch, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", englisch, "G");
    CPLN_O_Kollegiat& lea = plan.aufbau.kollegiat("Weber", "Lea");
    CPLN_O_Belegung& belegung = plan.aufbau.belegung(lea, englisch, "S", &e1);

    // fertig is called only after every member initialiser has run, so the enrolment already
    // exists when the plan is finished.
    void SetUp() override { plan.aufbau.fertig(); }

    // Counter and list must agree for every course.
    void erwarteStimmig() {
        for (CPLN_O_Kurs* kurs : {&e1, &e2}) {
            EXPECT_EQ(kurs->teilnehmer(), kurs->teilnehmerListe().anzahl()) << kurs->bez;
        }
    }
};

TEST_F(Belegungen, AktuellerKursWechseltZaehlerUndListeBleibenStimmig) {
    EXPECT_EQ(e1.teilnehmer(), 1);
    belegung.setzeAktuellenKurs(&e2);
    EXPECT_EQ(belegung.kurs12, &e2);
    EXPECT_EQ(e1.teilnehmer(), 0);
    EXPECT_EQ(e2.teilnehmer(), 1);
    erwarteStimmig();

    // Setting the course that is already current must not count Lea twice, so e2 stays at 1.
    belegung.setzeAktuellenKurs(&e2);
    EXPECT_EQ(e2.teilnehmer(), 1);
    erwarteStimmig();

    // nullptr detaches the enrolment completely: the counter drops to 0 and the participant list
    // empties as well.
    belegung.setzeAktuellenKurs(nullptr);
    EXPECT_EQ(belegung.aktuellerKurs(), nullptr);
    EXPECT_EQ(e2.teilnehmer(), 0);
    EXPECT_TRUE(e2.teilnehmerListe().leer());
    erwarteStimmig();
}

TEST_F(Belegungen, SichernWiederherstellenUndBesteKurse) {
    // The saved courses are a snapshot: stelleKurseWiederHer undoes the later switch to e2 and
    // brings back e1.
    lea.sichereKurse();
    belegung.setzeAktuellenKurs(&e2);
    lea.stelleKurseWiederHer();
    EXPECT_EQ(belegung.aktuellerKurs(), &e1);

    // setzeWerteZurueck resets besterWert to kMaxWert. A besterKurs set by hand then becomes
    // current through uebernehmeBesteKurse, and the counters follow.
    lea.setzeWerteZurueck();
    EXPECT_EQ(belegung.besterWert, kMaxWert);
    belegung.besterKurs = &e2;
    lea.uebernehmeBesteKurse();
    EXPECT_EQ(belegung.aktuellerKurs(), &e2);
    erwarteStimmig();
}

TEST_F(Belegungen, TexteDerBelegung) {
    EXPECT_EQ(belegung.fachText(), "E");
    EXPECT_EQ(belegung.kurs12Text(), "e1");
    // Without a year-13 course the name text is " --- ", while the id text is empty.
    EXPECT_EQ(belegung.kurs13Text(), " --- ");
    EXPECT_EQ(belegung.aktuellerKursText(), "e1");
    EXPECT_EQ(belegung.kurs13IdText(), "");
    EXPECT_EQ(lea.belegungsUebersicht(), "S:E");
    EXPECT_EQ(lea.kursDerAktivenBelegung(0), "e1");
    // Index 1 has no active enrolment, so the placeholder " - " comes back.
    EXPECT_EQ(lea.kursDerAktivenBelegung(1), " - ");
    EXPECT_EQ(lea.spaltenText(1), "  Weber Lea");
    EXPECT_EQ(lea.spaltenText(2), "2Weber Lea");

    // A default-built enrolment has no subject: fachText gives 24 '!' characters and the id text
    // gives "###".
    CPLN_O_Belegung leer;
    EXPECT_EQ(leer.fachText(), std::string(24, '!'));
    EXPECT_EQ(leer.fachIdText(), "###");
    // A fix text that is not recognised is stored as "N".
    belegung.setzeFixAusText("X");
    EXPECT_EQ(belegung.fix, "N");
    belegung.setzeFixiert(true);
    EXPECT_TRUE(belegung.istFixiert());
}

TEST(Kollegiat, InaktiveBelegungZaehltNicht) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("KU");
    CPLN_O_Kurs& ku = plan.aufbau.kurs("ku1", fach, "G");
    CPLN_O_Kollegiat& k12 = plan.aufbau.kollegiat("Berg", "Tim", 12);
    // For a year-12 student, art "B" is inactive and "A" is active. Both name ku, but only the
    // active one counts toward the subject's GK total and the course's participants.
    CPLN_O_Belegung& b = plan.aufbau.belegung(k12, fach, "B", &ku);
    CPLN_O_Belegung& a = plan.aufbau.belegung(k12, fach, "A", &ku);
    plan.aufbau.fertig();
    EXPECT_FALSE(b.aktiv);
    EXPECT_TRUE(a.aktiv);
    EXPECT_EQ(fach.belegungen(Niveau::GK), 1);
    EXPECT_EQ(ku.teilnehmer(), 1);
    // a is the last active enrolment, so its successor is null; ersteAktiveBelegung skips the
    // inactive b.
    EXPECT_EQ(CPLN_O_Kollegiat::naechsteAktiveBelegung(&a), nullptr);
    EXPECT_EQ(k12.ersteAktiveBelegung(), &a);
}

TEST(Kollegiat, KurseInSchieneNenntKollision) {
    TestPlan plan;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 3);
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", plan.aufbau.fach("E"), "G");
    CPLN_O_Kurs& b1 = plan.aufbau.kurs("b1", plan.aufbau.fach("BIO"), "G");
    // Both courses go into S1 and fertig is never called, so the shared rail is left in place and
    // kurseInSchiene joins both names with '#'.
    plan.aufbau.platziere(e1, {&s1});
    plan.aufbau.platziere(b1, {&s1});
    CPLN_O_Kollegiat& kim = plan.aufbau.kollegiat("Kim", "Jae");
    plan.aufbau.belegung(kim, *e1.fach[0], "S", &e1);
    plan.aufbau.belegung(kim, *b1.fach[0], "S", &b1);
    // Before the tests after reading repair it:
    EXPECT_EQ(kim.kurseInSchiene(&s1), "e1#b1");
    CPLN_O_Schiene& leer = plan.aufbau.schiene("S2", 3);
    // A rail that holds none of Kim's courses gives " - ".
    EXPECT_EQ(kim.kurseInSchiene(&leer), " - ");
}

TEST(Kollegiat, NeueUndEntfernteBelegung) {
    TestPlan plan;
    CPLN_O_Kollegiat& kollegiat = plan.aufbau.kollegiat("Neu", "Nina");
    // neueBelegung creates an inactive enrolment with art "-" and lists it both at the student and
    // in the global list. entferneBelegung takes it out of both.
    CPLN_O_Belegung* neu = plan.daten.neueBelegung(kollegiat);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->art, "-");
    EXPECT_FALSE(neu->aktiv);
    EXPECT_EQ(kollegiat.belegungsListe().anzahl(), 1);
    EXPECT_EQ(plan.daten.belegungen().anzahl(), 1);
    plan.daten.entferneBelegung(kollegiat, neu);
    EXPECT_EQ(kollegiat.belegungsListe().anzahl(), 0);
    EXPECT_EQ(plan.daten.belegungen().anzahl(), 0);
}

}  // namespace
