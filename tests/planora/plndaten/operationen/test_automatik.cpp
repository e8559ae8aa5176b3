/*
 * Tests CPLN_Automatik on the AutoPlan fixture: when a run may start, how many placements are
 * evaluated and stored as proposals, and how showing a proposal and ending with or without
 * take-over change the plan. Most tests start the run, wait with warteAufSuchende until the search
 * phase ends, inspect vorschlaege() and end with beende. The last test builds its own plan of 100
 * rails to check that the collision limit drops while the search stores proposals.
 */
#include <gtest/gtest.h>

#include "autoplan.h"

#include <chrono>
#include <thread>

#include "plndaten/operationen/automatik.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"
#include "support/plandump.h"
#include "support/testansicht.h"

namespace {

// With nothing marked there is nothing to try: one proposal is stored, no evaluation is counted,
// and rank 0 is shown.
TEST(Automatik, OhneMarkierteKurseSofortEinVorschlag) {
    AutoPlan f;
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    EXPECT_EQ(f.plan.daten.vorschlaege().anzahl(), 1);
    EXPECT_EQ(f.plan.daten.vorschlagAngezeigt, 0);
    EXPECT_EQ(f.automatik().bewertungen(), 0);
    f.beende(false);
    EXPECT_EQ(f.plan.daten.autoLaeuft, 0);
    EXPECT_EQ(f.plan.daten.autoPhase, kLeerlauf);
}

TEST(Automatik, StartNurImAuswahlModusUndNichtDoppelt) {
    AutoPlan f;
    // A start is refused without selection mode and refused again while a run is already active.
    f.plan.global.auswahlModus = 0;
    EXPECT_FALSE(f.automatik().starte());
    f.plan.global.auswahlModus = 1;
    ASSERT_TRUE(f.automatik().starte());
    EXPECT_FALSE(f.automatik().starte());
    warteAufSuchende(f.plan.daten);
    f.beende(false);
}

// Two equal empty rails give the same placement, so only one is evaluated and stored.
TEST(Automatik, VonZweiLeerenSchienenNurDieErste) {
    AutoPlan f;
    CPLN_O_Schiene& leer1 = f.plan.aufbau.schiene("L1", 3);
    CPLN_O_Schiene& leer2 = f.plan.aufbau.schiene("L2", 3);
    f.markiere({&leer1, &leer2}, {&f.b1});
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    EXPECT_EQ(f.automatik().bewertungen(), 1);
    ASSERT_EQ(f.plan.daten.vorschlaege().anzahl(), 1);
    EXPECT_EQ(f.plan.daten.vorschlaege().primaerAnRang(0), 0);
    // Showing puts b1 into leer1 on the rail's list without counting it as a placement of b1.
    f.automatik().zeigeVorschlag();
    EXPECT_EQ(leer1.kursListe().anzahl(), 1);  // the shown placement
    EXPECT_EQ(f.b1.anzahlPlatzierungen(), 0);
    EXPECT_TRUE(f.plan.daten.befehlsZustand(23));
    f.beende(false);
    // Ending without take-over removes the shown placement again.
    EXPECT_TRUE(leer1.istLeer());
}

TEST(Automatik, EndeOhneUebernahmeLaesstAllesWieVorher) {
    AutoPlan f;
    f.markiere({&f.s1, &f.s2, &f.s3}, {&f.b1, &f.e1});
    // Text dump of the whole plan, compared after ending to prove nothing changed.
    const auto vorher = planAlsText(f.plan.daten);
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    ASSERT_GT(f.plan.daten.vorschlaege().anzahl(), 0);
    f.automatik().zeigeVorschlag();
    f.beende(false);
    EXPECT_EQ(planAlsText(f.plan.daten), vorher);
    // The run's working lists are empty after the end.
    EXPECT_TRUE(f.plan.daten.kurseVerteilen().leer());
    EXPECT_TRUE(f.plan.daten.schienenFuellen().leer());
}

TEST(Automatik, KollisionenNurMitGrenzeUndHinterDenKollisionsfreien) {
    AutoPlan f;
    // b1 in S1 collides for the three students of the maths LK (fixed, it is the only one);
    // S2 and S3 need English swaps only.
    f.markiere({&f.s1, &f.s2, &f.s3}, {&f.b1});
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    // Under the default options, each stored proposal has 0 as its primary value, the collision
    // count.
    for (int rang = 0; rang < f.plan.daten.vorschlaege().anzahl(); ++rang) {
        EXPECT_EQ(f.plan.daten.vorschlaege().primaerAnRang(rang), 0);
    }
    const int ohneKollisionen = f.plan.daten.vorschlaege().anzahl();
    f.beende(false);

    // Collisions allowed up to 6: b1 in S1, with 3 colliding maths students, is now stored as one
    // extra proposal, ranked after all the collision-free ones.
    f.plan.daten.optionen.keineKollisionen = 0;
    f.plan.daten.optionen.kollisionsGrenze = 6;
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    CAssoziativLongText& vorschlaege = f.plan.daten.vorschlaege();
    ASSERT_EQ(vorschlaege.anzahl(), ohneKollisionen + 1);
    EXPECT_EQ(vorschlaege.primaerAnRang(0), 0);
    EXPECT_GT(vorschlaege.primaerAnRang(vorschlaege.letzterRang()), 0);
    // Shows the last rank, the proposal with collisions.
    f.plan.daten.vorschlagAngezeigt = vorschlaege.letzterRang();
    f.automatik().zeigeVorschlag();
    EXPECT_FALSE(f.plan.daten.befehlsZustand(23));  // taking over a proposal with collisions is refused
    EXPECT_NE(f.ansicht.text().find("Kollisionen!"), std::string::npos) << f.ansicht.text();
    f.beende(false);
}

TEST(Automatik, UebernahmeSetztDieKurseUndVerteiltNeu) {
    AutoPlan f;
    // S4 holds x1 of subject X, which no student takes, so b1 can go there or into S2.
    CPLN_O_Schiene& s4 = f.plan.aufbau.schiene("S4", 3);
    f.plan.aufbau.platziere(f.plan.aufbau.kurs("x1", f.plan.aufbau.fach("X"), "G"), {&s4});
    f.markiere({&f.s2, &s4}, {&f.b1});
    ASSERT_TRUE(f.automatik().starte());
    ASSERT_TRUE(warteAufSuchende(f.plan.daten));
    ASSERT_GT(f.plan.daten.vorschlaege().anzahl(), 0);
    f.plan.daten.vorschlagAngezeigt = 0;
    f.automatik().zeigeVorschlag();
    ASSERT_TRUE(f.plan.daten.befehlsZustand(23));
    // Take-over leaves b1 placed once and the run stopped.
    f.beende(true);
    EXPECT_EQ(f.b1.anzahlPlatzierungen(), 1);
    EXPECT_EQ(f.plan.daten.autoLaeuft, 0);
    // The view's text must begin with this report prefix.
    EXPECT_EQ(f.ansicht.text().rfind("extreme Kursverteilungen!  Wert: ", 0), 0u) << f.ansicht.text();
}

TEST(Automatik, VollerSpeicherSenktDieKollisionsgrenze) {
    TestPlan plan;
    TestAnsicht ansicht;
    plan.global.ansicht = &ansicht;
    plan.global.auswahlModus = 1;
    CPLN_O_Fach& fachX = plan.aufbau.fach("X");
    CPLN_O_Kurs& x = plan.aufbau.kurs("x", fachX, "G");
    std::vector<CPLN_O_Schiene*> schienen;
    std::vector<CPLN_O_Kurs*> belegt;
    // 99 rails where x collides with nobody, then one where it collides for one student.
    for (int i = 0; i < 100; ++i) {
        CPLN_O_Schiene& schiene = plan.aufbau.schiene("R" + std::to_string(i), 3);
        CPLN_O_Fach& fach = plan.aufbau.fach("F" + std::to_string(i));
        CPLN_O_Kurs& kurs = plan.aufbau.kurs("c" + std::to_string(i), fach, "G");
        plan.aufbau.platziere(kurs, {&schiene});
        schiene.markiert = 1;
        schienen.push_back(&schiene);
        belegt.push_back(&kurs);
    }
    for (int i = 0; i < 3; ++i) {
        CPLN_O_Kollegiat& k = plan.aufbau.kollegiat("S", std::to_string(i));
        plan.aufbau.belegung(k, fachX, "S", &x);
        // Only S0 takes both x and c99, so x collides once in R99 and nowhere else.
        if (i == 0) {
            plan.aufbau.belegung(k, *belegt.back()->fach[0], "C", belegt.back());
        }
    }
    plan.aufbau.fertig();
    x.setzeMarkiert(true);
    plan.daten.optionen.keineKollisionen = 0;
    // Start with limit 2; afterwards 100 evaluations but only 99 proposals, all collision-free,
    // and the limit has dropped to 0, so the R99 placement with 1 collision is not kept.
    plan.daten.optionen.kollisionsGrenze = 2;

    CPLN_Automatik& automatik = plan.daten.automatik();
    ASSERT_TRUE(automatik.starte());
    ASSERT_TRUE(warteAufSuchende(plan.daten));
    EXPECT_EQ(automatik.bewertungen(), 100);
    EXPECT_EQ(plan.daten.vorschlaege().anzahl(), 99);
    EXPECT_EQ(plan.daten.vorschlaege().schlechtesterPrimaer(), 0);
    EXPECT_EQ(plan.daten.optionen.kollisionsGrenze, 0);
    // No fixture here, so the run is ended and awaited directly.
    automatik.beende(false);
    automatik.warteAufEnde();
}

}  // namespace
