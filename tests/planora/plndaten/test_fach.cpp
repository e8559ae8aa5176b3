/*
 * Tests subject rules: course-size targets derived from course and enrolment counts, the limit on
 * LK courses, offer patterns, the match on phase and key, and the teacher display text.
 */
#include <gtest/gtest.h>

#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "support/plan.h"

namespace {

// Number of LK courses, number of LK enrolments counted, and the expected min, max and opt.
struct ZielFall {
    int kurse;
    int belegungen;
    int min, max, opt;
};

class Groessenziele : public ::testing::TestWithParam<ZielFall> {};

TEST_P(Groessenziele, AusKursenUndBelegungen) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("BIO");
    for (int i = 0; i < GetParam().kurse; ++i) {
        plan.aufbau.kurs("b" + std::to_string(i), fach, "L");
    }
    for (int i = 0; i < GetParam().belegungen; ++i) {
        fach.zaehleBelegung(Niveau::LK);
    }
    fach.berechneGroessenZiele();
    EXPECT_EQ(fach.kursAnzahl(Niveau::LK), GetParam().kurse);
    EXPECT_EQ(fach.ziel(Niveau::LK).min, GetParam().min);
    EXPECT_EQ(fach.ziel(Niveau::LK).max, GetParam().max);
    EXPECT_EQ(fach.ziel(Niveau::LK).opt, GetParam().opt);
}

// In these cases opt is enrolments divided by courses, rounded down (40/3 gives 13, 3/2 gives 1),
// and 0 when there are no courses. With a single course all three values equal the enrolments.
// Otherwise min is opt minus 2, not below 0, and max is opt plus 2.
INSTANTIATE_TEST_SUITE_P(Faelle, Groessenziele,
                         ::testing::Values(ZielFall{1, 17, 17, 17, 17}, ZielFall{3, 40, 11, 15, 13},
                                           ZielFall{2, 3, 0, 3, 1}, ZielFall{0, 5, 0, 2, 0}));

TEST(Fach, ElfterLkKursWirdAbgewiesen) {
    TestPlan plan;
    CPLN_O_Fach& fach = plan.aufbau.fach("E");
    // Ten LK courses fill the subject; an eleventh is refused, and so is a course whose art is
    // "X".
    for (int i = 0; i < 10; ++i) {
        plan.aufbau.kurs("e" + std::to_string(i), fach, "L");
    }
    CPLN_O_Kurs elfter;
    elfter.art = "L";
    EXPECT_FALSE(fach.fuegeKursHinzu(&elfter));
    CPLN_O_Kurs ohneArt;
    ohneArt.art = "X";
    EXPECT_FALSE(fach.fuegeKursHinzu(&ohneArt));
    // belegtePlaetze stays at 10 after both refusals, and a level with no courses gives an empty
    // list text.
    EXPECT_EQ(fach.belegtePlaetze(Niveau::LK), 10);
    EXPECT_EQ(fach.kursListenText(Niveau::GK), "");
    EXPECT_EQ(fach.kursListenText(Niveau::LK).substr(0, 15), " - Kurse: e0 e1");
}

struct AngebotFall {
    const char* muster;
    bool kannLk;
    bool jahr1;
    bool jahr2;
};

TEST(Fach, Angebotsmuster) {
    // The first character decides whether the subject can be LK, and the later characters mark the
    // years. A one-character pattern counts as offered in both years.
    for (const AngebotFall& fall : {AngebotFall{"L     A ", true, true, false},
                                    AngebotFall{"G      B", false, false, true},
                                    AngebotFall{"L ABCD  ", true, true, true},
                                    AngebotFall{"G       ", false, false, false},
                                    AngebotFall{"L", true, true, true}}) {
        CPLN_O_Fach fach;
        fach.beleg = fall.muster;
        EXPECT_EQ(fach.kannLkSein(), fall.kannLk) << fall.muster;
        EXPECT_EQ(fach.angebotenInJahrgang('2'), fall.jahr1) << fall.muster;
        EXPECT_EQ(fach.angebotenInJahrgang('3'), fall.jahr2) << fall.muster;
    }
}

TEST(Fach, PhaseUndSchluessel) {
    CPLN_O_Fach fach;
    fach.kursphase = "2024";
    fach.schluessel = "BI";
    // The key is the phase followed by the short key. Trailing spaces are ignored, but an extra
    // letter makes the match fail.
    EXPECT_TRUE(fach.passtPhaseUndSchluessel("2024BI"));
    EXPECT_TRUE(fach.passtPhaseUndSchluessel("2024BI  "));
    EXPECT_FALSE(fach.passtPhaseUndSchluessel("2023BI"));
    EXPECT_FALSE(fach.passtPhaseUndSchluessel("2024BIO"));
}

TEST(Lehrer, AnzeigeText) {
    CPLN_O_Lehrer lehrer;
    lehrer.kuerzel = " KOE";
    // Without a name, the trimmed short sign is shown. Once a name is set it takes precedence, and
    // anzeigeText trims the stored name itself. With neither, the text is " --- ".
    EXPECT_EQ(lehrer.anzeigeText(), "KOE");
    lehrer.name = "  Köhler";
    EXPECT_EQ(lehrer.anzeigeText(), "Köhler");
    EXPECT_EQ(lehrer.name, "Köhler");
    CPLN_O_Lehrer leer;
    EXPECT_EQ(leer.anzeigeText(), " --- ");
}

}  // namespace
