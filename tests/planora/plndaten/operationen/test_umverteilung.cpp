/*
 * These tests exercise CPLN_Umverteilung, which moves a student's enrolments among parallel
 * courses. Each test builds the DreiParallele plan, changes course limits, fixed flags or modes,
 * and calls verteileKollegiat, neuVerteilen or the worker. It then checks which course each
 * enrolment ends on and compares the returned value with kurswert(). The NeuVerteilen fixture also
 * attaches a TestAnsicht, so the report text and rail refreshes can be inspected.
 */
#include <gtest/gtest.h>

#include "plndaten/operationen/umverteilung.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/fallname.h"
#include "support/maschinenname.h"
#include "support/plan.h"
#include "support/testansicht.h"

namespace {

// Three parallel English courses in rails S1, S2, S3 and the student's maths LK in S2.
struct DreiParallele {
    TestPlan plan;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 3);
    CPLN_O_Schiene& s2 = plan.aufbau.schiene("S2", 5);
    CPLN_O_Schiene& s3 = plan.aufbau.schiene("S3", 3);
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Fach& mathe = plan.aufbau.fach("M");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", englisch, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", englisch, "G");
    CPLN_O_Kurs& e3 = plan.aufbau.kurs("e3", englisch, "G");
    CPLN_O_Kurs& m1 = plan.aufbau.kurs("m1", mathe, "L");
    CPLN_O_Kollegiat& lea = plan.aufbau.kollegiat("Weber", "Lea");
    CPLN_O_Belegung& lk = plan.aufbau.belegung(lea, mathe, "L", &m1);
    CPLN_O_Belegung& gk = plan.aufbau.belegung(lea, englisch, "S", &e1);

    // Placements must precede fertig(), and placement counting and freezing follow them, before
    // any redistribution runs. Lea is set active because an inactive student is skipped (see
    // InaktiveUndBelegungsloseKollegiaten).
    DreiParallele() {
        plan.aufbau.platziere(e1, {&s1});
        plan.aufbau.platziere(e2, {&s2});
        plan.aufbau.platziere(e3, {&s3});
        plan.aufbau.platziere(m1, {&s2});
        plan.aufbau.fertig();
        plan.daten.zaehlePlatzierungen();
        plan.daten.setzeEingefroren(nullptr);
        lea.aktiv = true;
    }
    // Sets min to 0 and opt and max to the same value; for example, grenzen(e3, 1) gives 0/1/1.
    static void grenzen(CPLN_O_Kurs& kurs, int opt) {
        kurs.min = 0;
        kurs.opt = opt;
        kurs.max = opt;
    }
};

struct WahlFall {
    const char* name;
    int optE1, optE3;
    const char* erwartet;
};

class ParalleleWahl : public ::testing::TestWithParam<WahlFall> {};

// e2 is never a candidate, so the choice is between e1 and e3, and the LK must stay on m1.
TEST_P(ParalleleWahl, KleinsterWertGewinntBeiGleichstandDerZuletztProbierte) {
    DreiParallele f;
    DreiParallele::grenzen(f.e1, GetParam().optE1);
    DreiParallele::grenzen(f.e3, GetParam().optE3);
    CPLN_Umverteilung umverteilung(f.plan.daten);
    const int wert = umverteilung.verteileKollegiat(f.lea);
    // A non-negative result means a collision-free distribution was found, and it equals the
    // plan's course value afterwards.
    ASSERT_GE(wert, 0);
    EXPECT_EQ(f.gk.aktuellerKurs()->bez, GetParam().erwartet);
    EXPECT_EQ(f.lk.aktuellerKurs(), &f.m1);
    EXPECT_EQ(wert, f.plan.daten.kurswert());
    EXPECT_EQ(f.e2.teilnehmerListe().anzahl(), 0);  // e2 shares S2 with the LK
}

// The cases trace as follows: with equal limits 0/0, e3, tried after e1, is kept; with 1/2 Lea
// ends in e3; with 2/1 she stays in e1.
INSTANTIATE_TEST_SUITE_P(Faelle, ParalleleWahl,
                         ::testing::Values(WahlFall{"gleichstand", 0, 0, "e3"}, WahlFall{"e3_kleiner", 1, 2, "e3"},
                                           WahlFall{"e1_kleiner", 2, 1, "e1"}),
                         FallName());

TEST(Umverteilung, FixierterParallelkursWirdNieGewaehlt) {
    DreiParallele f;
    // Without the fixed flag, the tie would move Lea to e3, as in the gleichstand case.
    f.e3.setzeFixiert(true);
    CPLN_Umverteilung(f.plan.daten).verteileKollegiat(f.lea);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e1);
}

TEST(Umverteilung, ZwangsbelegungOhneAusweg) {
    DreiParallele f;
    f.gk.setzeAktuellenKurs(&f.e2);  // collides with the LK in S2
    f.gk.setzeFixiert(true);
    // A fixed enrolment on a course colliding with the LK leaves no way out, so the result is -1.
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).verteileKollegiat(f.lea), -1);

    // The enrolment is still fixed, so it stays on e3; since e3 is collision-free, the call
    // succeeds.
    f.gk.setzeAktuellenKurs(&f.e3);
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).verteileKollegiat(f.lea), f.plan.daten.kurswert());
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e3);
}

TEST(Umverteilung, InaktiveUndBelegungsloseKollegiaten) {
    DreiParallele f;
    f.lea.aktiv = false;
    // An inactive student yields 1, while an active student without enrolments yields the plan's
    // course value.
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).verteileKollegiat(f.lea), 1);
    CPLN_O_Kollegiat& ohne = f.plan.aufbau.kollegiat("Leer", "Lotte");
    ohne.aktiv = true;
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).verteileKollegiat(ohne), f.plan.daten.kurswert());
}

TEST(Umverteilung, BelegungOhneFachWirdGemeldetUndFixiert) {
    DreiParallele f;
    CPLN_O_Belegung& ohneFach = f.plan.aufbau.belegung(f.lea, f.englisch, "C", nullptr);
    // Clearing fach after creation leaves an enrolment whose subject is null.
    ohneFach.fach = nullptr;
    f.plan.daten.leereMeldungen();
    EXPECT_GE(CPLN_Umverteilung(f.plan.daten).verteileKollegiat(f.lea), 0);
    // Reported each time the search reaches it (once per trial of the enrolments before it).
    const auto meldungen = f.plan.meldungen();
    ASSERT_FALSE(meldungen.empty());
    for (const std::string& zeile : meldungen) {
        EXPECT_EQ(zeile, "Belegungsfehler: Belegung ohne Fach bei: Weber");
    }
    // The subject-less enrolment ends up fixed after the search.
    EXPECT_TRUE(ohneFach.istFixiert());
}

class NeuVerteilen : public ::testing::Test {
protected:
    // Routes neuVerteilen's report and rail refresh counts into the test view.
    void SetUp() override { f.plan.global.ansicht = &ansicht; }
    DreiParallele f;
    TestAnsicht ansicht;
};

TEST_F(NeuVerteilen, VerteiltUndSchreibtDenBericht) {
    DreiParallele::grenzen(f.e3, 1);
    // Success returns 1; the background state returns to kLeerlauf afterwards.
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).neuVerteilen(), 1);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e3);
    EXPECT_EQ(ansicht.text().rfind("extreme Kursverteilungen!  Wert: ", 0), 0u) << ansicht.text();
    EXPECT_EQ(f.plan.daten.hintergrund, kLeerlauf);
    EXPECT_GT(ansicht.schienenAktualisiert, 0);
}

TEST_F(NeuVerteilen, ImVerschiebeModusAendertSichNichts) {
    DreiParallele::grenzen(f.e3, 1);
    // In this mode the run still reports 1, but Lea is not moved off e1.
    f.plan.daten.setzeTauschModus(kTauschVerschieben);
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).neuVerteilen(), 1);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e1);
}

TEST_F(NeuVerteilen, EinKollegiatOhneAuswegStelltAllesWiederHer) {
    DreiParallele::grenzen(f.e3, 1);
    CPLN_O_Kollegiat& ben = f.plan.aufbau.kollegiat("Zorn", "Ben");
    f.plan.aufbau.belegung(ben, f.mathe, "L", &f.m1);
    // Ben's English is fixed on e2, which shares S2 with his LK, so his redistribution must fail.
    CPLN_O_Belegung& fest = f.plan.aufbau.belegung(ben, f.englisch, "S", &f.e2);
    fest.setzeFixiert(true);
    f.plan.daten.verknuepfeBelegungen();
    // One failing student makes the whole run return 0 and undo the changes already made for
    // others.
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).neuVerteilen(), 0);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e1);  // Lea, redistributed before Ben, is restored
    EXPECT_EQ(fest.aktuellerKurs(), &f.e2);
}

TEST_F(NeuVerteilen, AbgebrochenerArbeiterStelltAllesWiederHer) {
    DreiParallele::grenzen(f.e3, 1);
    // A pending abort makes the worker store 0 as its background result and leave Lea on e1.
    f.plan.daten.abbruch = 1;
    CPLN_Umverteilung(f.plan.daten).verteilungsArbeiter(nullptr);
    EXPECT_EQ(f.plan.daten.hintergrundErgebnis, 0);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e1);
}

TEST_F(NeuVerteilen, NurWennBearbeitenErlaubt) {
    // While autoPhase is kSucht the call is refused with 0; the phase is reset before the fixture
    // ends.
    f.plan.daten.autoPhase = kSucht;
    EXPECT_EQ(CPLN_Umverteilung(f.plan.daten).neuVerteilen(), 0);
    f.plan.daten.autoPhase = kLeerlauf;
}

// Limits in the tens of thousands (the 16-bit limit fields allow them) bring the course-size
// value to its cap, where every choice is worth the same: the last collision-free choice in
// the search's order is kept, and no enrolment loses its course. Lea: e1 or e3 (e2 shares S2
// with her LK), and one of two chemistry courses at the cap, in S1 and S3.
class AmDeckel : public ::testing::TestWithParam<Maschine> {};

TEST_P(AmDeckel, DieLetzteKollisionsfreieWahlUndKeinKursVerloren) {
    DreiParallele f;
    CPLN_O_Fach& chemie = f.plan.aufbau.fach("CH");
    CPLN_O_Kurs& ch1 = f.plan.aufbau.kurs("ch1", chemie, "G");
    CPLN_O_Kurs& ch2 = f.plan.aufbau.kurs("ch2", chemie, "G");
    f.plan.aufbau.platziere(ch1, {&f.s1});
    f.plan.aufbau.platziere(ch2, {&f.s3});
    CPLN_O_Belegung& ch = f.plan.aufbau.belegung(f.lea, chemie, "X", &ch2);
    f.plan.daten.verknuepfeBelegungen();
    // The value 32767 is the largest a signed 16-bit field holds.
    for (CPLN_O_Kurs* kurs : {&ch1, &ch2}) {
        kurs->min = kurs->opt = kurs->max = 32767;
    }
    // Limits changed after placement, so counting and freezing are repeated, as in the fixture's
    // constructor.
    f.plan.daten.zaehlePlatzierungen();
    f.plan.daten.setzeEingefroren(nullptr);
    // The plan already sits at the cap, so every collision-free choice must return kMaxWert - 1.
    ASSERT_EQ(f.plan.daten.kurswert(), kMaxWert - 1);

    EXPECT_EQ(erzeugeUmverteiler(f.plan.daten, GetParam())->verteileKollegiat(f.lea), kMaxWert - 1);
    EXPECT_EQ(f.lk.aktuellerKurs(), &f.m1);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e3);
    EXPECT_EQ(ch.aktuellerKurs(), &ch1);
}

// Both engines, built through erzeugeUmverteiler, must make the same choice at the cap.
INSTANTIATE_TEST_SUITE_P(Maschinen, AmDeckel, ::testing::Values(Maschine::Referenz, Maschine::Schnell), maschinenName);

TEST(Umverteilung, KursWechselUndBesteAlternativeAendernNichts) {
    DreiParallele f;
    DreiParallele::grenzen(f.e3, 1);
    CPLN_Umverteilung umverteilung(f.plan.daten);
    // The arguments are the student, the target course and the present course; e1 to e3 is
    // possible because e3 lies in S3, free of the LK.
    EXPECT_TRUE(umverteilung.kursWechselMoeglich(f.lea, &f.e3, &f.e1));
    EXPECT_FALSE(umverteilung.kursWechselMoeglich(f.lea, &f.e2, &f.e1));  // e2 collides with the LK
    EXPECT_FALSE(umverteilung.kursWechselMoeglich(f.lea, &f.e3, &f.e2));  // Lea is not in e2
    // With e3 limited to 1, e3 is the best alternative; the checks leave Lea's course and fixed
    // flag untouched.
    EXPECT_EQ(umverteilung.besteAlternative(f.gk), &f.e3);
    EXPECT_EQ(f.gk.aktuellerKurs(), &f.e1);
    EXPECT_FALSE(f.gk.istFixiert());
}

}  // namespace
