/*
 * Tests the course object: its art letter, its weekly hours, its sort text and the plan's sorted
 * course list, size targets, placements in rails, size limits and subject sharing. Most tests
 * build a TestPlan, create subjects, courses and rails through plan.aufbau, and read the results
 * back from the course or from the collections in plan.daten.
 */
#include <gtest/gtest.h>

#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_schienenbelegung.h"
#include "support/plan.h"

namespace {

TEST(Kurs, ArtAusGespeichertemBuchstaben) {
    CPLN_O_Kurs kurs;
    // A stored "K" becomes art "G" and "L" stays "L"; an empty letter and an unknown one such as
    // "M" both fall back to "L".
    for (auto [buchstabe, art] : {std::pair{"K", "G"}, {"L", "L"}, {"", "L"}, {"M", "L"}}) {
        kurs.setzeArtAusGespeichert(buchstabe);
        EXPECT_EQ(kurs.art, art) << buchstabe;
    }
}

struct StundenFall {
    const char* fach;
    const char* art;
    const char* stundenText;
    int erwartet;
};

TEST(Kurs, Stunden) {
    // With an empty hour text the hours come from subject and art: MU LK gives 4, D LK gives 5 and
    // D GK gives 3. An explicit "3" wins over the default, and "2x" still yields 2, so only its
    // leading digits are read.
    for (const StundenFall& fall : {StundenFall{"MU", "L", "", 4}, StundenFall{"D", "L", "", 5},
                                    StundenFall{"D", "G", "", 3}, StundenFall{"MU", "L", "3", 3},
                                    StundenFall{"D", "G", "2x", 2}}) {
        TestPlan plan;
        CPLN_O_Kurs& kurs = plan.aufbau.kurs("k", plan.aufbau.fach(fall.fach), fall.art, fall.stundenText);
        EXPECT_EQ(kurs.stunden(), fall.erwartet) << fall.fach << fall.art << fall.stundenText;
    }
    // A course with no subject gets 0 hours, and berechneStunden also writes "0" back into its
    // hour text.
    CPLN_O_Kurs ohneFach;
    ohneFach.berechneStunden();
    EXPECT_EQ(ohneFach.stunden(), 0);
    EXPECT_EQ(ohneFach.stdText, "0");
}

TEST(Kurs, SortTextOrdnetK12VorK13UndMehrStundenZuerst) {
    TestPlan plan;
    // The grade-13 course with 4 hours is set up against the grade-12 course with 6 hours.
    CPLN_O_Kurs& k13 = plan.aufbau.kurs("ph1", plan.aufbau.fach("PH", 13), "G", "4");
    CPLN_O_Kurs& k12 = plan.aufbau.kurs("ch1", plan.aufbau.fach("CH", 12), "G", "6");
    plan.daten.baueSortierteKurse();
    // The sort text is a two-digit prefix followed by the course name. The grade-12 course's "2"
    // sorts before the grade-13 course's "3", and in these two cases more hours give a smaller
    // second digit.
    EXPECT_EQ(k13.sortText, "35ph1");
    EXPECT_EQ(k12.sortText, "23ch1");
    EXPECT_EQ(plan.daten.sortiertErster(), &k12);
    EXPECT_EQ(plan.daten.sortiertNaechster(), &k13);
    // Once the last course has been returned, the walk yields nullptr.
    EXPECT_EQ(plan.daten.sortiertNaechster(), nullptr);
}

// The sorted course list is the order of the list's sorted walk, equal sort texts included.
TEST(Kurs, SortierteKurseWieDerSortierteLauf) {
    TestPlan plan;
    CPLN_O_Fach& d = plan.aufbau.fach("D");
    CPLN_O_Fach& m = plan.aufbau.fach("M", 13);
    // The duplicate names "d3" and "m1" give equal sort texts, and "Ä1" adds a non-ASCII name,
    // which makes seven courses in all.
    for (const char* name : {"d3", "m1", "d1", "d3", "Ä1", "m1", "d2"}) {
        plan.aufbau.kurs(name, name[0] == 'm' ? m : d, "G");
    }
    plan.daten.baueSortierteKurse();
    std::vector<const CPLN_O_Kurs*> lauf;
    // This walks the raw course list in sorted order with index 0, turning each entry into its
    // course with satzAls, so the two orders can be compared directly.
    for (CPLN_Zeiger* k = plan.daten.kurse().sortiertErster(0); k != nullptr; k = plan.daten.kurse().sortiertNaechster(0)) {
        lauf.push_back(k->satzAls<CPLN_O_Kurs>());
    }
    std::vector<const CPLN_O_Kurs*> liste;
    for (const CPLN_O_Kurs* k = plan.daten.sortiertErster(); k != nullptr; k = plan.daten.sortiertNaechster()) {
        liste.push_back(k);
    }
    EXPECT_EQ(liste, lauf);
    EXPECT_EQ(liste.size(), 7u);
}

TEST(Kurs, StandardGrenzenEinzigerGkKursWirdFixiert) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("SP");
    CPLN_O_Kurs& kurs = plan.aufbau.kurs("sp1", fach, "G");
    // SP is given 14 GK enrolments and has only one GK course, so that course is fixed with min,
    // max and opt all at 14.
    for (int i = 0; i < 14; ++i) {
        fach.zaehleBelegung(Niveau::GK);
    }
    plan.daten.berechneGroessenZiele();
    EXPECT_TRUE(kurs.istFixiert());
    EXPECT_EQ(kurs.min, 14);
    EXPECT_EQ(kurs.max, 14);
    EXPECT_EQ(kurs.opt, 14);

    // A second GK course whose max is set beforehand keeps that max, while its min stays 0 and it
    // is not fixed.
    CPLN_O_Kurs& gesetzt = plan.aufbau.kurs("sp2", fach, "G");
    gesetzt.max = 20;
    plan.daten.berechneGroessenZiele();
    EXPECT_EQ(gesetzt.max, 20);
    EXPECT_EQ(gesetzt.min, 0);
    EXPECT_FALSE(gesetzt.istFixiert());
}

// Members are initialised in declaration order, so plan must come before kurs, which is built
// through plan.aufbau. The nine rails each have 1 hour.
class Platzierungen : public ::testing::Test {
protected:
    TestPlan plan;
    CPLN_O_Kurs& kurs = plan.aufbau.kurs("m1", plan.aufbau.fach("M"), "L");
    std::vector<CPLN_O_Schiene*> schienen;
    void SetUp() override {
        for (int i = 1; i <= 9; ++i) {
            schienen.push_back(&plan.aufbau.schiene("S" + std::to_string(i), 1));
        }
    }
};

TEST_F(Platzierungen, EntfernenTauschtLetztenPlatzNachVorn) {
    // Placements 0, 1 and 2 go to rails S1, S2 and S3.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(plan.daten.platziereKurs(kurs, *schienen[i]), nullptr);
    }
    // Removing slot 0 moves the last placement (S3) into slot 0 and clears slot 2, so the order of
    // the remaining placements is not kept.
    CPLN_O_KursInSchiene* kis = kurs.entfernePlatzierung(schienen[0]);
    ASSERT_NE(kis, nullptr);
    EXPECT_EQ(kis->schiene, schienen[0]);
    EXPECT_EQ(kurs.platzierungsSchiene(0), schienen[2]);
    EXPECT_EQ(kurs.platzierungsSchiene(1), schienen[1]);
    EXPECT_EQ(kurs.platzierungsSchiene(2), nullptr);
    EXPECT_TRUE(schienen[0]->istLeer());
    // The placement is already gone, so removing it a second time returns nullptr.
    EXPECT_EQ(kurs.entfernePlatzierung(schienen[0]), nullptr);
    // entfernePlatzierung only unlinks the record. It stays in kursInSchienen until
    // loescheKursInSchiene, which brings the count from 3 down to 2.
    plan.daten.loescheKursInSchiene(kis);
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 2);
}

TEST_F(Platzierungen, NeuntePlatzierungUndDoppeltePlatzierungWerdenIgnoriert) {
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(plan.daten.platziereKurs(kurs, *schienen[i]), nullptr);
    }
    // A course holds at most 8 placements. A ninth placement and a repeat placement on an occupied
    // rail both return nullptr and change nothing.
    EXPECT_EQ(plan.daten.platziereKurs(kurs, *schienen[8]), nullptr);
    EXPECT_EQ(plan.daten.platziereKurs(kurs, *schienen[0]), nullptr);
    EXPECT_EQ(kurs.anzahlPlatzierungen(), 8);
    EXPECT_TRUE(schienen[8]->istLeer());
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 8);
    // An M LK course has 5 hours and here holds 8 placements, so restStunden goes negative at 5 −
    // 8 = −3.
    EXPECT_EQ(kurs.restStunden(), 5 - 8);
}

TEST_F(Platzierungen, SchienenMitProbeUndGeraeumterSchiene) {
    plan.daten.platziereKurs(kurs, *schienen[0]);
    plan.daten.platziereKurs(kurs, *schienen[1]);
    // The course is placed on {S1, S2}. schienen() drops the cleared rail S1 and appends the probe
    // rail S3, which gives {S2, S3}.
    kurs.probeSchiene = schienen[2];
    kurs.geraeumteSchiene = schienen[0];
    CPLN_SchienenBelegung menge;
    kurs.schienen(menge);
    ASSERT_EQ(menge.anzahl(), 2);
    EXPECT_EQ(menge.schiene(0), schienen[1]);
    EXPECT_EQ(menge.schiene(1), schienen[2]);
}

TEST(Kurs, ErlaubteGroesseUndGrenzen) {
    CPLN_O_Kurs kurs;
    // The limits used are opt 15, max 18 and min 10.
    kurs.opt = 15;
    kurs.max = 18;
    kurs.min = 10;
    struct Fall {
        int teilnehmer;
        bool erlaubt;
        bool inGrenzen;
    };
    // With argument 2, 21 participants are still allowed but 22 are not. 18 equals max and is
    // within the limits, while 21 is above max and 9 is below min, so both fall outside the limits
    // even where the size is allowed.
    for (const Fall& fall : {Fall{21, true, false}, Fall{22, false, false}, Fall{18, true, true},
                             Fall{9, true, false}}) {
        // The participant count can only move one step at a time, so it is walked up or down to
        // the case's value.
        while (kurs.teilnehmer() < fall.teilnehmer) {
            kurs.teilnehmerHinzu();
        }
        while (kurs.teilnehmer() > fall.teilnehmer) {
            kurs.teilnehmerWeg();
        }
        EXPECT_EQ(kurs.innerhalbErlaubterGroesse(2), fall.erlaubt) << fall.teilnehmer;
        EXPECT_EQ(kurs.innerhalbGrenzen(), fall.inGrenzen) << fall.teilnehmer;
    }
    // Once fixed, the course counts as allowed even at 9 participants and with argument 1.
    kurs.setzeFixiert(true);
    EXPECT_TRUE(kurs.innerhalbErlaubterGroesse(1));
}

TEST(Kurs, TeiltFachUndJahrgang) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("E");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", fach, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", fach, "G");
    CPLN_O_Kurs& m1 = plan.aufbau.kurs("m1", plan.aufbau.fach("M"), "G");
    EXPECT_TRUE(e1.teiltFachMit(e2));
    EXPECT_FALSE(e1.teiltFachMit(m1));
    // A subject made without a grade is treated as grade 12 here.
    EXPECT_TRUE(e1.istK12Kurs());
    EXPECT_FALSE(e1.istK13Kurs());
    EXPECT_EQ(e1.fachText(0), "E");
    // Slot 0 gives the subject code, and a slot that is not set gives the placeholder " --- ".
    EXPECT_EQ(e1.fachText(2), " --- ");
}

}  // namespace
