/*
 * Tests CKursFelder, the field values of a course edit form. CKursFelder::ausKurs fills the fields
 * from a course, the test edits them, and schreibeInKurs writes them back to the course and its
 * subject. Each test then checks the course members, the subjects' course slots and whether the
 * sorted lists are marked out of date. The cases cover normalising the limits, mapping kind
 * letters to list entries, trimming the name, moving a course to another subject and filtering the
 * subject lists.
 */
#include <gtest/gtest.h>

#include "kleineschule.h"
#include "plndaten/bearbeiten/kursfelder.h"
#include "plndaten/pln_o_lehrer.h"
#include "support/fallname.h"

namespace {

// The min, opt and max texts are given as typed in the form, and the three ints are the values the
// course should hold after writing.
struct GrenzenFall {
    const char* name;
    const char* min;
    const char* opt;
    const char* max;
    int erwartetMin, erwartetOpt, erwartetMax;
};

class KursGrenzen : public ::testing::TestWithParam<GrenzenFall> {};

TEST_P(KursGrenzen, OptimumGiltMinimumHoechstensMaximumMindestens) {
    KleineSchule schule;
    CKursFelder felder = CKursFelder::ausKurs(schule.plan.daten, schule.e1);
    felder.minText = GetParam().min;
    felder.optText = GetParam().opt;
    felder.maxText = GetParam().max;
    // The true argument makes the write include the name, which the call with false in the test
    // further down leaves alone.
    felder.schreibeInKurs(schule.plan.daten, schule.e1, true);
    EXPECT_EQ(schule.e1.min, GetParam().erwartetMin);
    EXPECT_EQ(schule.e1.opt, GetParam().erwartetOpt);
    EXPECT_EQ(schule.e1.max, GetParam().erwartetMax);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, KursGrenzen,
                         ::testing::Values(GrenzenFall{"geordnet", "8", "12", "14", 8, 12, 14},
                                           GrenzenFall{"verkehrt", "20", "15", "10", 15, 15, 15},
                                           GrenzenFall{"keine Zahl ist null", "x", "", "3", 0, 0, 3},
                                           GrenzenFall{"ueber 16 Bit", "1", "99999", "5", 1, 32767, 32767}),
                         FallName());

TEST(KursGrenzen, TeilnehmerfensterNormiertVorhandeneGrenzen) {
    KleineSchule schule;
    schule.e1.min = 12;
    schule.e1.opt = 10;
    schule.e1.max = 8;
    // setzeGrenzen applies the same rule to existing values: with opt 10, min 12 is lowered to 10
    // and max 8 raised to 10.
    schule.e1.setzeGrenzen(schule.e1.min, schule.e1.opt, schule.e1.max);
    EXPECT_EQ(schule.e1.min, 10);
    EXPECT_EQ(schule.e1.max, 10);
}

struct ArtFall {
    const char* art;
    int eintrag;
};

class KursArtEintrag : public ::testing::TestWithParam<ArtFall> {};

TEST_P(KursArtEintrag, BuchstabeUndEintragEntsprechenSich) {
    KleineSchule schule;
    schule.e1.art = GetParam().art;
    EXPECT_EQ(CKursFelder::ausKurs(schule.plan.daten, schule.e1).artEintrag, GetParam().eintrag);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, KursArtEintrag,
                         ::testing::Values(ArtFall{"L", 1}, ArtFall{"G", 2}, ArtFall{"M", 3}, ArtFall{"H", 4},
                                           ArtFall{"K", 0}, ArtFall{"", 0}));

TEST(KursFelder, UebernehmenSchreibtJedesFeld) {
    KleineSchule schule;
    CPLN_O_Lehrer& lehrer = schule.plan.aufbau.lehrer("MÜL", "Stefan Müller");
    CKursFelder felder = CKursFelder::ausKurs(schule.plan.daten, schule.e1);
    EXPECT_EQ(felder.schuljahr, "2024/2025");
    EXPECT_EQ(felder.jahrgang, CKursFelder::K11);
    EXPECT_EQ(felder.stunden, 3);
    // Entry 4 is written back as kind H.
    felder.artEintrag = 4;
    felder.name = "  e1neu99 ";
    felder.fix = true;
    felder.jahrgang = CKursFelder::Beide;
    felder.stunden = 2;
    felder.lehrer = &lehrer;
    felder.schreibeInKurs(schule.plan.daten, schule.e1, true);
    EXPECT_EQ(schule.e1.art, "H");
    // Choosing both years (Beide) is stored as jgst "50". Writing also marks the sorted lists as
    // no longer valid, so they have to be rebuilt.
    EXPECT_EQ(schule.e1.bez, "e1neu9");  // trimmed and cut to six characters
    EXPECT_TRUE(schule.e1.istFixiert());
    EXPECT_EQ(schule.e1.jgst, "50");
    EXPECT_EQ(schule.e1.stunden(), 2);
    EXPECT_EQ(schule.e1.lehrerId, lehrer.lehrerId);
    EXPECT_FALSE(schule.plan.daten.sortiertGueltig);
}

TEST(KursFelder, LeererArtEintragUndFehlendeStundenLassenKursUnveraendert) {
    KleineSchule schule;
    // Seven hours lie beyond the form's list, so ausKurs reports -1. Writing -1 back, like kind
    // entry 0, leaves the course's own value untouched.
    schule.e1.stdText = "7";
    schule.e1.berechneStunden();
    CKursFelder felder = CKursFelder::ausKurs(schule.plan.daten, schule.e1);
    EXPECT_EQ(felder.stunden, -1);  // the list ends at 6
    felder.artEintrag = 0;
    felder.name = "anders";
    felder.schreibeInKurs(schule.plan.daten, schule.e1, false);
    EXPECT_EQ(schule.e1.art, "G");
    EXPECT_EQ(schule.e1.stunden(), 7);
    EXPECT_EQ(schule.e1.bez, "e1");  // the course list never writes the name
}

TEST(KursFelder, NeuesFachNimmtDenKursInSeineKursplaetze) {
    KleineSchule schule;
    CKursFelder felder = CKursFelder::ausKurs(schule.plan.daten, schule.e3);
    // Moving e3 from English to biology frees its English slot, leaving two filled English GK
    // slots with e2 in slot 1. e3 takes biology's next free GK slot, index 2, and fachId[0]
    // follows the new subject.
    felder.faecher[0] = &schule.biologie;
    felder.schreibeInKurs(schule.plan.daten, schule.e3, true);
    EXPECT_EQ(schule.englisch.belegtePlaetze(Niveau::GK), 2);
    EXPECT_EQ(schule.englisch.kurs(Niveau::GK, 1), &schule.e2);  // the slots stay filled from the front
    EXPECT_EQ(schule.biologie.kurs(Niveau::GK, 2), &schule.e3);
    EXPECT_EQ(schule.e3.fachId[0], schule.biologie.fachId);

    // Making e3 an advanced course moves it out of biology's GK slots into LK slot 0.
    felder.artEintrag = 1;  // now an advanced course of biology
    felder.schreibeInKurs(schule.plan.daten, schule.e3, true);
    EXPECT_EQ(schule.biologie.belegtePlaetze(Niveau::GK), 2);
    EXPECT_EQ(schule.biologie.kurs(Niveau::LK, 0), &schule.e3);
}

TEST(KursFelder, FachlistenNachJahrgangUndNamensform) {
    KleineSchule schule;
    // The LK list uses bezLk, so biology appears as "Bio" there. A blank bezGk removes biology
    // from the GK lists. Physics' beleg pattern takes it out of both years, except for ph1, whose
    // own subject stays listed.
    schule.biologie.bezLk = "Bio";
    schule.biologie.bezGk = "   ";  // no GK name: left out of the GK lists
    schule.physik.beleg = "L       ";  // offered in neither year
    auto namen = [&](const CPLN_O_Kurs& kurs, bool zweitesJahr) {
        std::vector<std::string> liste;
        for (const auto& eintrag : CKursFelder::fachListe(schule.plan.daten, kurs, zweitesJahr)) {
            liste.push_back(eintrag.name);
        }
        return liste;
    };
    EXPECT_EQ(namen(schule.mLk, false), (std::vector<std::string>{"M", "E", "Bio", "KU"}));
    EXPECT_EQ(namen(schule.e1, false), (std::vector<std::string>{"M", "E", "KU"}));
    EXPECT_EQ(namen(schule.ph1, false), (std::vector<std::string>{"M", "E", "PH", "KU"}));  // its own stays
    EXPECT_EQ(namen(schule.e1, true), (std::vector<std::string>{"M"}));
}

}  // namespace
