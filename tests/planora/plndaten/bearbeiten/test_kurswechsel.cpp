/*
 * Tests CKurswechsel, which lists a student's parallel courses and switches an enrolment into one
 * of them, and CKollegiatSchienen, which lists rails and describes the student's courses in each.
 * The switch may move the student's other enrolments to other courses to avoid a clash. When no
 * such move works, it leaves everything unchanged.
 */
#include <gtest/gtest.h>

#include "kleineschule.h"
#include "plndaten/bearbeiten/kollegiatschienen.h"
#include "plndaten/bearbeiten/kurswechsel.h"

namespace {

// Encodes each parallel course as its name plus "*" for the current course, "+" for a possible
// switch and "-" for an impossible one.
std::vector<std::string> zellen(CPLN_Daten& daten, CPLN_O_Belegung& belegung) {
    std::vector<std::string> liste;
    for (const auto& parallel : CKurswechsel(daten).parallelkurse(belegung)) {
        liste.push_back(parallel.kurs->bez + (parallel.besucht ? "*" : parallel.moeglich ? "+" : "-"));
    }
    return liste;
}

TEST(Parallelkurse, MoeglichNachTauschModus) {
    KleineSchule schule;
    // All: biology may move from G3 to G1 when English leaves G1, so e3 is possible; e2 is not
    // (physics' only course is in G2).
    EXPECT_EQ(zellen(schule.plan.daten, schule.leaE), (std::vector<std::string>{"e1*", "e2-", "e3+"}));
    // With swapping only within the same subject, biology may not leave G3, so e3 also becomes
    // impossible.
    schule.plan.daten.setzeTauschModus(kTauschNurImFach);
    EXPECT_EQ(zellen(schule.plan.daten, schule.leaE), (std::vector<std::string>{"e1*", "e2-", "e3-"}));
    EXPECT_EQ(zellen(schule.plan.daten, schule.leaM), (std::vector<std::string>{"M1*"}));
    // The check changes nothing.
    EXPECT_EQ(schule.leaE.aktuellerKurs(), &schule.e1);
    EXPECT_EQ(schule.leaB.aktuellerKurs(), &schule.b1);
    EXPECT_FALSE(schule.leaE.istFixiert());
}

TEST(Parallelkurse, NichtZaehlendeBelegungHatKeineAlternativen) {
    KleineSchule schule;
    // A kind-B enrolment, which counts only in K13, has no alternatives: every parallel course is
    // marked "-", including e1.
    CPLN_O_Belegung& nurK13 = schule.plan.aufbau.belegung(schule.max, schule.englisch, "B");
    EXPECT_EQ(zellen(schule.plan.daten, nurK13), (std::vector<std::string>{"e1-", "e2-", "e3-"}));
}

TEST(Kurswechsel, AktuellerKursFixiertNur) {
    KleineSchule schule;
    // Choosing the current course changes no seat and only fixes the enrolment.
    EXPECT_TRUE(CKurswechsel(schule.plan.daten).wechsle(schule.leaE, &schule.e1));
    EXPECT_TRUE(schule.leaE.istFixiert());
    EXPECT_EQ(schule.leaE.aktuellerKurs(), &schule.e1);
}

TEST(Kurswechsel, KollisionWirdDurchUmverteilenDesKollegiatenGeloest) {
    KleineSchule schule;
    // e3 sits in G3 with b1, so biology is moved to b2 to make room. The switched enrolment is
    // fixed afterwards.
    ASSERT_TRUE(CKurswechsel(schule.plan.daten).wechsle(schule.leaE, &schule.e3));
    EXPECT_EQ(schule.leaE.aktuellerKurs(), &schule.e3);
    EXPECT_TRUE(schule.leaE.istFixiert());
    EXPECT_EQ(schule.leaB.aktuellerKurs(), &schule.b2);  // biology moved out of G3
    EXPECT_FALSE(schule.lea.hatKollision());
    EXPECT_EQ(schule.e1.zaehleTeilnehmer(), 0);
    EXPECT_EQ(schule.e3.zaehleTeilnehmer(), 1);
}

TEST(Kurswechsel, UnmoeglicherWechselLaesstAllesWieEsWar) {
    KleineSchule schule;
    // e2 would need physics to leave G2, where its only course sits, so the call fails and not
    // even the fix mark changes.
    EXPECT_FALSE(CKurswechsel(schule.plan.daten).wechsle(schule.leaE, &schule.e2));
    EXPECT_EQ(schule.leaE.aktuellerKurs(), &schule.e1);
    EXPECT_EQ(schule.leaB.aktuellerKurs(), &schule.b1);
    EXPECT_EQ(schule.leaE.fix, "N");
}

TEST(KollegiatSchienen, StreifenZeigtKurseDesKollegiaten) {
    KleineSchule schule;
    CPLN_O_Schiene& leer = schule.plan.aufbau.schiene("G5", 3);
    CPLN_O_Schiene& k13 = schule.plan.aufbau.schiene("X13", 3);
    CPLN_O_Kurs& m13 = schule.plan.aufbau.kurs("3m1", schule.mathe13, "G");
    schule.plan.aufbau.platziere(m13, {&k13});
    // true lists the K12 rails in order plus the empty G5, and false lists the empty rail plus
    // X13. An empty rail therefore appears in both lists.
    EXPECT_EQ(CKollegiatSchienen::schienen(schule.plan.daten, true),
              (std::vector<CPLN_O_Schiene*>{&schule.l1, &schule.g1, &schule.g2, &schule.g3, &schule.g4, &leer}));
    EXPECT_EQ(CKollegiatSchienen::schienen(schule.plan.daten, false), (std::vector<CPLN_O_Schiene*>{&leer, &k13}));
    // A rail without any of the student's courses reads "---". Two of the student's courses in the
    // same rail are joined with '#', as after moving biology into b2 beside e1.
    EXPECT_EQ(CKollegiatSchienen::text(schule.lea, &schule.g1), "e1");
    EXPECT_EQ(CKollegiatSchienen::text(schule.lea, &leer), "---");
    schule.leaB.setzeAktuellenKurs(&schule.b2);
    EXPECT_EQ(CKollegiatSchienen::text(schule.lea, &schule.g1), "e1#b2");
}

}  // namespace
