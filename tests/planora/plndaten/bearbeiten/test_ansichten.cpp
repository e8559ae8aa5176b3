/*
 * Tests the read-only views that the editing screens build from the plan data: the subjects and
 * courses on offer, the rails shown in a window of columns, and the text row for one student. Each
 * test builds a KleineSchule, changes a few objects through plan.aufbau, then calls a static
 * function of CFachangebot, CSchienenSpalten or CTeilnehmerZeile. It compares the result as an
 * ordered list of names or as a tab-separated string. The rail order used throughout is L1 G1 G2
 * G3 G4, followed by any rails a test adds.
 */
#include <gtest/gtest.h>

#include "kleineschule.h"
#include "plndaten/bearbeiten/fachangebot.h"
#include "plndaten/bearbeiten/schienenspalten.h"
#include "plndaten/bearbeiten/teilnehmerzeile.h"
#include "support/fallname.h"

namespace {

// Turns subject pointers into their bez values in the same order, so a whole ordered list can be
// compared in one EXPECT_EQ.
std::vector<std::string> namen(const std::vector<CPLN_O_Fach*>& faecher) {
    std::vector<std::string> liste;
    for (const CPLN_O_Fach* fach : faecher) {
        liste.push_back(fach->bez);
    }
    return liste;
}

TEST(Fachangebot, FaecherDesJahrgangsUndOhneKurse) {
    KleineSchule schule;
    CPLN_O_Fach& chemie = schule.plan.aufbau.fach("CH");
    CPLN_O_Kurs& ch1 = schule.plan.aufbau.kurs("CH1", chemie, "L");
    CPLN_O_Kollegiat& tom = schule.plan.aufbau.kollegiat("Berg", "Tom");
    schule.plan.aufbau.belegung(tom, chemie, "L", &ch1);
    // The Kunst enrolment of kind X, together with the removal of ku1 below, leaves Kunst with
    // enrolments and no course, so KU must show up under FaecherOhneKurse.
    schule.plan.aufbau.belegung(tom, schule.kunst, "X");
    schule.plan.aufbau.belegung(tom, chemie, "X");  // GK enrolments but no GK course
    schule.kunst.entferneKurs(&schule.ku1);
    // Recounts the enrolments so the queries below see the three new ones.
    schule.plan.daten.zaehleBelegungen();
    // Year '2' lists the fixture subjects with the new CH last, while year '3' lists only M.
    EXPECT_EQ(namen(CFachangebot::faecher(schule.plan.daten, CFachangebot::AlleFaecher, '2')),
              (std::vector<std::string>{"M", "E", "B", "PH", "KU", "CH"}));
    EXPECT_EQ(namen(CFachangebot::faecher(schule.plan.daten, CFachangebot::AlleFaecher, '3')),
              (std::vector<std::string>{"M"}));
    // Chemistry has its LK course but no GK course for its GK enrolment.
    EXPECT_EQ(namen(CFachangebot::faecher(schule.plan.daten, CFachangebot::FaecherOhneKurse, '2')),
              (std::vector<std::string>{"KU", "CH"}));
}

TEST(Fachangebot, KurseNachNamen) {
    KleineSchule schule;
    schule.plan.aufbau.kurs("a9", schule.englisch, "G");
    std::vector<std::string> liste;
    // a9 is created after e1 to e3 but comes first, so the list is sorted by name, not by creation
    // order.
    for (const CPLN_O_Kurs* kurs : CFachangebot::kurse(schule.englisch, Niveau::GK)) {
        liste.push_back(kurs->bez);
    }
    EXPECT_EQ(liste, (std::vector<std::string>{"a9", "e1", "e2", "e3"}));
    // English has no advanced course, so the LK query is empty rather than falling back to GK
    // courses.
    EXPECT_EQ(CFachangebot::kurse(schule.englisch, Niveau::LK).size(), 0U);
}

// erste is the 1-based rail shown in the first column, angeheftet moves fixed rails to the front,
// and k12 switches the K12 rails on or off.
struct SpaltenFall {
    const char* name;
    int erste;
    bool angeheftet;
    bool k12;
    std::vector<const char*> erwartet;  // columns 1 to 4, "" for none
};

class SchienenSpalten : public ::testing::TestWithParam<SpaltenFall> {};

TEST_P(SchienenSpalten, SchieneJeSpalte) {
    KleineSchule schule;
    // Adds a K13 rail holding a K13 course and an empty rail LEER, then fixes G3, so that all
    // three filters have something to act on.
    CPLN_O_Schiene& k13 = schule.plan.aufbau.schiene("X13", 3);
    schule.plan.aufbau.platziere(schule.plan.aufbau.kurs("3m1", schule.mathe13, "G"), {&k13});
    schule.plan.aufbau.schiene("LEER", 3);
    schule.g3.fix = 1;
    schule.plan.daten.anzeige.k12Zeigen = GetParam().k12;
    std::vector<const char*> gezeigt;
    for (const CPLN_O_Schiene* schiene :
         CSchienenSpalten::schienen(schule.plan.daten, GetParam().erste, 4, GetParam().angeheftet)) {
        // Columns past the last rail come back as nullptr and are recorded as "".
        gezeigt.push_back(schiene == nullptr ? "" : schiene->bez.c_str());
    }
    ASSERT_EQ(gezeigt.size(), GetParam().erwartet.size());
    for (size_t i = 0; i < gezeigt.size(); ++i) {
        EXPECT_STREQ(gezeigt[i], GetParam().erwartet[i]) << "Spalte " << i + 1;
    }
}

// Rails in order: L1 G1 G2 G3(fixed) G4 X13(K13) LEER(empty).
INSTANTIATE_TEST_SUITE_P(
    Tabelle, SchienenSpalten,
    ::testing::Values(SpaltenFall{"Anfang", 1, false, true, {"L1", "G1", "G2", "G3"}},
                      SpaltenFall{"gescrollt bis ans Ende", 5, false, true, {"G4", "X13", "LEER", ""}},
                      SpaltenFall{"fixierte angeheftet", 2, true, true, {"G3", "G1", "G2", "G4"}},
                      SpaltenFall{"nur K13", 1, false, false, {"X13", "LEER", "", ""}}),
    FallName());

// In rail mode, starting at 2 with 5 columns covers G1, G2, G3, G4 and one column past the end. "
// - " marks a rail with none of Lea's courses (G4), and " --- " marks the column beyond the last
// rail.
TEST(TeilnehmerZeile, SchienenOderKurseDesKollegiaten) {
    KleineSchule schule;
    const CTeilnehmerZeile schienen = CTeilnehmerZeile::von(schule.plan.daten, schule.leaE, false, 2, 5);
    EXPECT_EQ(schienen.klasse, "a");
    EXPECT_EQ(schienen.fix, "-");
    EXPECT_EQ(schienen.name, "Weber Lea");
    EXPECT_EQ(schienen.spalten, "e1\tph1\tb1\t - \t --- ");
    schule.leaE.setzeFixiert(true);
    const CTeilnehmerZeile kurse = CTeilnehmerZeile::von(schule.plan.daten, schule.leaE, true, 3, 3);
    EXPECT_EQ(kurse.fix, "F");
    EXPECT_EQ(kurse.spalten, "b1\tph1\t - ");
    const CTeilnehmerZeile ohneKlasse = CTeilnehmerZeile::von(schule.plan.daten, schule.maxM, true, 1, 1);
    // A student without a class gets two spaces in the class field instead of an empty string.
    EXPECT_EQ(ohneKlasse.klasse, "  ");
    const CTeilnehmerZeile leer = CTeilnehmerZeile::leer();
    EXPECT_EQ(leer.name + "|" + leer.fix + "|" + leer.klasse + "|" + leer.spalten, "-----|-|-|-------");
}

}  // namespace

namespace {

// The headers use the same column ranges as the rows: from rail 4 they give G3, G4 and the end
// marker, and in course mode they give numbered headers. klasseUndName pads the class to three
// characters, so an empty class gives three spaces.
TEST(TeilnehmerZeile, SpaltenKoepfeWieDieZeilen) {
    KleineSchule schule;
    EXPECT_EQ(CTeilnehmerZeile::spaltenKopf(schule.plan.daten, false, 4, 3), "G3\tG4\t --- ");
    EXPECT_EQ(CTeilnehmerZeile::spaltenKopf(schule.plan.daten, true, 2, 2), "2.\t3.");
    EXPECT_EQ(schule.lea.klasseUndName(), "a  Weber Lea");
    EXPECT_EQ(schule.max.klasseUndName(), "   Huber Max");
}

}  // namespace
