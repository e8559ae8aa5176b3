#include <gtest/gtest.h>

#include "plndaten/operationen/verschieben.h"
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

// Anna takes the LK m1 (rail S1) and English e1 (S2); a parallel English course e2 sits in S3.
// Biology b1 (unplaced) is to go into S2, where Anna would collide unless she changes to e2.
struct Verschiebung {
    TestPlan plan;
    TestAnsicht ansicht;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 5);
    CPLN_O_Schiene& s2 = plan.aufbau.schiene("S2", 3);
    CPLN_O_Schiene& s3 = plan.aufbau.schiene("S3", 3);
    CPLN_O_Fach& mathe = plan.aufbau.fach("M");
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Fach& bio = plan.aufbau.fach("BIO");
    CPLN_O_Kurs& m1 = plan.aufbau.kurs("m1", mathe, "L");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", englisch, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", englisch, "G");
    CPLN_O_Kurs& b1 = plan.aufbau.kurs("b1", bio, "G");
    CPLN_O_Kollegiat& anna = plan.aufbau.kollegiat("Müller", "Anna");
    CPLN_O_Belegung& annaE = plan.aufbau.belegung(anna, englisch, "S", &e1);

    Verschiebung() {
        plan.global.ansicht = &ansicht;
        plan.daten.wartezeitLangePhaseMs = 0;
        plan.aufbau.platziere(m1, {&s1});
        plan.aufbau.platziere(e1, {&s2});
        plan.aufbau.platziere(e2, {&s3});
        plan.aufbau.belegung(anna, mathe, "L", &m1);
        plan.aufbau.belegung(anna, bio, "C", &b1);
        plan.aufbau.fertig();
    }
    bool setze(CPLN_O_Schiene* von = nullptr) { return CPLN_Verschieben(plan.daten).platziere(b1, s2, von); }
};

struct ModusFall {
    const char* name;
    int modus;
    bool angenommen;
    const char* annasEnglisch;
};

class Tauschmodus : public ::testing::TestWithParam<ModusFall> {};

TEST_P(Tauschmodus, PlatzierungMitTauschen) {
    Verschiebung f;
    f.plan.daten.setzeTauschModus(GetParam().modus);
    EXPECT_EQ(f.setze(), GetParam().angenommen);
    EXPECT_EQ(f.b1.platziertIn(&f.s2), GetParam().angenommen);
    EXPECT_EQ(f.annaE.aktuellerKurs()->bez, GetParam().annasEnglisch);
    EXPECT_EQ(f.b1.probeSchiene, nullptr);
    EXPECT_EQ(f.plan.daten.hintergrund, kLeerlauf);
    if (!GetParam().angenommen) {
        EXPECT_EQ(f.ansicht.text(), "Kollisionen!\nMüller Anna\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tauschmodus,
    ::testing::Values(ModusFall{"verschieben", kTauschVerschieben, false, "e1"},
                      // Only the subject of the placed course may swap: English stays frozen.
                      ModusFall{"nur_im_fach", kTauschNurImFach, false, "e1"},
                      ModusFall{"alle", kTauschAlle, true, "e2"}),
    FallName());

TEST(Verschieben, OhneKollisionsanzeigeNurDieUeberschrift) {
    Verschiebung f;
    f.plan.daten.setzeTauschModus(kTauschVerschieben);
    f.plan.daten.anzeige.kollisionenZeigen = false;
    EXPECT_FALSE(f.setze());
    EXPECT_EQ(f.ansicht.text(), "Kollisionen!\n");
}

TEST(Verschieben, AbbruchInDerLangenPhaseLehntAbUndStelltWiederHer) {
    Verschiebung f;
    f.ansicht.abbrechenBeiLangerPhase = true;
    // Anna is already on e2, so the first phase passes and the long phase begins.
    f.annaE.setzeAktuellenKurs(&f.e2);
    EXPECT_FALSE(f.setze());
    EXPECT_FALSE(f.b1.platziertIn(&f.s2));
    EXPECT_EQ(f.annaE.aktuellerKurs(), &f.e2);
}

TEST(Verschieben, UmzugAusEinerAnderenSchiene) {
    Verschiebung f;
    f.plan.aufbau.platziere(f.b1, {&f.s3});  // b1 in S3 next to e2: Anna on e1 has no collision
    f.plan.daten.setzeTauschModus(kTauschAlle);
    EXPECT_TRUE(CPLN_Verschieben(f.plan.daten).platziere(f.b1, f.s1, &f.s3) == false);  // S1 holds Anna's LK
    EXPECT_TRUE(f.b1.platziertIn(&f.s3));
    EXPECT_TRUE(f.setze(&f.s3));
    EXPECT_TRUE(f.b1.platziertIn(&f.s2));
    EXPECT_FALSE(f.b1.platziertIn(&f.s3));
    EXPECT_EQ(f.annaE.aktuellerKurs(), &f.e2);
    EXPECT_EQ(f.plan.daten.kursInSchienen().anzahl(), 4);
}

// A cancel that reaches a student in the middle of the first phase names no one: an
// interrupted search answers -1 in both engines when it has found no complete choice yet, and
// a cancelled check reports no collisions. Anna's search is long on purpose (ten subjects of
// six parallel courses, and an enrolment without a subject, which both engines search in
// full) and fails only at its last step (two fixed courses in one rail).
class AbbruchInDerErstenPhase : public ::testing::TestWithParam<Maschine> {};

TEST_P(AbbruchInDerErstenPhase, NenntNiemanden) {
    TestPlan plan;
    TestAnsicht ansicht;
    ansicht.abbrechenNach = std::chrono::milliseconds(50);
    plan.global.ansicht = &ansicht;
    plan.daten.maschine = GetParam();
    CPLN_O_Schiene& ziel = plan.aufbau.schiene("S0", 3);
    CPLN_O_Fach& bio = plan.aufbau.fach("BIO");
    CPLN_O_Kurs& b1 = plan.aufbau.kurs("b1", bio, "G");
    CPLN_O_Kollegiat& anna = plan.aufbau.kollegiat("Müller", "Anna");
    plan.aufbau.belegung(anna, bio, "X").fach = nullptr;
    plan.aufbau.belegung(anna, bio, "C", &b1);
    for (int f = 0; f < 10; ++f) {
        CPLN_O_Fach& fach = plan.aufbau.fach("F" + std::to_string(f));
        CPLN_O_Schiene& schiene = plan.aufbau.schiene("S" + std::to_string(f + 1), 3);
        for (int k = 0; k < 6; ++k) {
            CPLN_O_Kurs& kurs = plan.aufbau.kurs("f" + std::to_string(f) + "_" + std::to_string(k), fach, "G");
            if (k == 0) {
                plan.aufbau.platziere(kurs, {&schiene});
                plan.aufbau.belegung(anna, fach, "X", &kurs);
            }
        }
    }
    CPLN_O_Schiene& gemeinsam = plan.aufbau.schiene("SZ", 3);
    std::vector<CPLN_O_Kurs*> feste;
    for (const char* name : {"X1", "X2"}) {
        CPLN_O_Fach& fach = plan.aufbau.fach(name);
        CPLN_O_Kurs& kurs = plan.aufbau.kurs(name, fach, "G");
        kurs.setzeFixiert(true);
        plan.aufbau.belegung(anna, fach, "X", &kurs);
        feste.push_back(&kurs);
    }
    plan.aufbau.fertig();
    // After reading, which would have taken one of them out of the rail again.
    for (CPLN_O_Kurs* kurs : feste) {
        plan.daten.platziereKurs(*kurs, gemeinsam);
    }
    ansicht.meldungsBereich().leeren();

    EXPECT_FALSE(CPLN_Verschieben(plan.daten).platziere(b1, ziel, nullptr));
    EXPECT_EQ(ansicht.text(), "");
    EXPECT_FALSE(b1.platziertIn(&ziel));
    EXPECT_EQ(plan.daten.hintergrund, kLeerlauf);
}

INSTANTIATE_TEST_SUITE_P(Maschinen, AbbruchInDerErstenPhase, ::testing::Values(Maschine::Referenz, Maschine::Schnell),
                         maschinenName);

TEST(Verschieben, AlleSchienenAufloesen) {
    Verschiebung f;
    f.m1.setzeFixiert(true);
    CPLN_Verschieben(f.plan.daten).loeseAlleSchienen();
    EXPECT_EQ(f.plan.daten.kursInSchienen().anzahl(), 0);
    EXPECT_EQ(f.m1.anzahlPlatzierungen(), 0);
    EXPECT_GT(f.ansicht.schienenAktualisiert, 0);
}

}  // namespace
