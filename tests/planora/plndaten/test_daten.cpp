/*
 * Tests the plan data's lookups, name checks, counts, command states and lifetime. The Suche
 * fixture gives each object an id in SetUp, and the tests check which lookups trim spaces and
 * which log a message on a miss. A parameterised suite sets phase, background state, selection
 * mode and proposals, then queries befehlsZustand by number. Other tests cover the global access
 * object's create-and-destroy cycle, leeren and the swap-mode setter.
 */
#include <gtest/gtest.h>

#include "support/fallname.h"

#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"

namespace {

// The member initialisers run before SetUp, so SetUp can assign ids to objects that already exist.
// anderer is a course held only in andereKurse.
class Suche : public ::testing::Test {
protected:
    void SetUp() override {
        kurs.kursId = "4001";
        anderer->kursId = "4999";
        anderer->bez = "alt1";
        plan.daten.andereKurse().anhaengen(anderer);
        kollegiat.koId = "1001";
        schiene.blId = "5001";
        lehrer.lehrerId = "6001";
    }
    TestPlan plan;
    CPLN_O_Kurs& kurs = plan.aufbau.kurs("e1", plan.aufbau.fach("E"), "G");
    CPLN_O_Kurs* anderer = new CPLN_O_Kurs();
    CPLN_O_Kollegiat& kollegiat = plan.aufbau.kollegiat("Ost", "Ida");
    CPLN_O_Schiene& schiene = plan.aufbau.schiene("S1", 3);
    CPLN_O_Lehrer& lehrer = plan.aufbau.lehrer("OST", "Ost");
};

TEST_F(Suche, NachIdMitMeldungen) {
    // Course and rail ids match even with trailing spaces, and anderer is found through
    // andereKurse.
    EXPECT_EQ(plan.daten.kursVonId("4001  "), &kurs);
    EXPECT_EQ(plan.daten.kursVonId("4999"), anderer);
    EXPECT_EQ(plan.daten.schieneVonId("5001 "), &schiene);
    EXPECT_EQ(plan.daten.lehrerVonId("6001"), &lehrer);
    EXPECT_EQ(plan.daten.kollegiatVonId("1001"), &kollegiat);
    EXPECT_TRUE(plan.meldungen().empty());

    // Empty texts find nothing and say nothing.
    EXPECT_EQ(plan.daten.kursVonId(""), nullptr);
    EXPECT_EQ(plan.daten.kollegiatVonId(""), nullptr);
    EXPECT_TRUE(plan.meldungen().empty());

    // Each failed lookup adds one message naming the id. fachVonId adds none, so four messages are
    // expected.
    EXPECT_EQ(plan.daten.kursVonId("4002"), nullptr);
    EXPECT_EQ(plan.daten.schieneVonId("9"), nullptr);
    EXPECT_EQ(plan.daten.lehrerVonId("8"), nullptr);
    EXPECT_EQ(plan.daten.kollegiatVonId("1001 "), nullptr);  // compared as stored
    // Unlike kollegiatVonId, kollegiatExistiert finds the id despite the trailing space.
    EXPECT_TRUE(plan.daten.kollegiatExistiert("1001 "));
    EXPECT_EQ(plan.daten.fachVonId("nix"), nullptr);
    EXPECT_EQ(plan.meldungen(),
              (std::vector<std::string>{"Kein KursID gefunden: 4002", "Kein SchienenID gefunden: 9",
                                        "Kein LehrerID gefunden: 8", "Kein KollegiatenID gefunden: 1001 "}));
}

TEST_F(Suche, NamenFrei) {
    // Course names are trimmed on both sides before they are compared.
    EXPECT_FALSE(plan.daten.kursNameFrei(" e1 "));
    EXPECT_FALSE(plan.daten.kursNameFrei("e1"));
    kurs.bez = "abcdef";
    EXPECT_FALSE(plan.daten.kursNameFrei("abcdefgh"));  // cut to six characters
    EXPECT_TRUE(plan.daten.kursNameFrei("alt1"));       // other years do not count
    // Rail short names are compared exactly, so a trailing space makes the name unknown.
    EXPECT_TRUE(plan.daten.schienenKurzNameExistiert("S1"));
    EXPECT_FALSE(plan.daten.schienenKurzNameExistiert("S1 "));
    // Student names are trimmed too. The same name counts as taken when the flag is true and as
    // free when it is false.
    EXPECT_FALSE(plan.daten.kollegiatNameFrei(" Ost", "Ida ", true));
    EXPECT_TRUE(plan.daten.kollegiatNameFrei("Ost", "Ida", false));
}

TEST(PlanDaten, AnzahlenJeJahrgang) {
    TestPlan plan;
    plan.aufbau.kollegiat("A", "a", 12);
    plan.aufbau.kollegiat("B", "b", 13);
    plan.aufbau.kollegiat("C", "c", 13);
    // The last builder argument sets the year, and kJahrgangAlle counts students of both years.
    EXPECT_EQ(plan.daten.anzahlKollegiaten(kJahrgang12), 1);
    EXPECT_EQ(plan.daten.anzahlKollegiaten(kJahrgang13), 2);
    EXPECT_EQ(plan.daten.anzahlKollegiaten(kJahrgangAlle), 3);
    EXPECT_EQ(plan.daten.kursphase12(), "2024");
    EXPECT_EQ(plan.daten.kursphase13(), "2023");
}

// One command-state case: autoPhase, background state, selection mode, the collision count of each
// proposal, the index on display (-1 for none) and pairs of state number and expected answer.
struct ZustandFall {
    const char* name;
    int phase;
    int hintergrund;
    int auswahl;
    std::vector<int> kollisionenJeVorschlag;
    int angezeigt;
    std::vector<std::pair<int, bool>> erwartet;  // state number, answer
};

class Befehlszustaende : public ::testing::TestWithParam<ZustandFall> {};

TEST_P(Befehlszustaende, Antworten) {
    TestPlan plan;
    const ZustandFall& fall = GetParam();
    plan.daten.autoPhase = fall.phase;
    plan.daten.hintergrund = fall.hintergrund;
    plan.global.auswahlModus = fall.auswahl;
    for (int kollisionen : fall.kollisionenJeVorschlag) {
        // Each proposal is inserted with its collision count and a fixed second value of 100.
        plan.daten.vorschlaege().einfuegen(kollisionen, 100);
    }
    plan.daten.vorschlagAngezeigt = fall.angezeigt;
    // waehleRang is called only when an index is set and proposals exist; cases with an empty list
    // skip it.
    if (fall.angezeigt >= 0 && !fall.kollisionenJeVorschlag.empty()) {
        plan.daten.vorschlaege().waehleRang(fall.angezeigt);  // the proposal on display
    }
    for (auto [nummer, antwort] : fall.erwartet) {
        EXPECT_EQ(plan.daten.befehlsZustand(nummer), antwort) << fall.name << " state " << nummer;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Befehlszustaende,
    ::testing::Values(
        ZustandFall{"ruhe", kLeerlauf, kLeerlauf, 0, {}, -1,
                    {{1, true}, {20, true}, {21, true}, {22, false}, {23, false}, {24, false}, {25, false}, {29, true}}},
        ZustandFall{"auswahl", kLeerlauf, kLeerlauf, 1, {}, -1, {{24, true}}},
        ZustandFall{"hintergrund", kLeerlauf, kBeschaeftigt, 1, {}, -1, {{21, false}, {22, true}, {24, false}}},
        ZustandFall{"bester mit kollision", kSucht, kLeerlauf, 1, {1}, 0,
                    {{21, false}, {23, false}, {25, true}, {26, false}, {27, false}, {28, true}}},
        ZustandFall{"ohne kollision", kFertig, kLeerlauf, 1, {0, 0, 2}, 1,
                    {{23, true}, {26, true}, {27, true}}},
        ZustandFall{"letzter", kFertig, kLeerlauf, 1, {0, 0, 2}, 2, {{23, false}, {27, false}}}),
    FallName());

// planungsdaten(1) creates the object on its first call and returns the same object after that.
// Deleting it with no run active returns at once and sets stopp to 1.
TEST(PlanDaten, ZerstoerenOhneLaufKehrtSofortZurueckUndSetztStopp) {
    CGlobal global;
    CPLN_Daten* daten = global.planungsdaten(1);
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(global.planungsdaten(1), daten);
    delete daten;
    EXPECT_EQ(global.stopp, 1);
    // The access was released by the destructor; the next access makes a fresh object.
    CPLN_Daten* neu = global.planungsdaten(1);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(global.planungsdaten(0), nullptr);
    delete neu;
}

TEST(PlanDaten, LeerenLoeschtAllesUndTauschModusNurGueltig) {
    TestPlan plan;
    CPLN_O_Schiene& s = plan.aufbau.schiene("S1", 3);
    plan.aufbau.platziere(plan.aufbau.kurs("e1", plan.aufbau.fach("E"), "G"), {&s});
    plan.aufbau.kollegiat("A", "a");
    plan.daten.meldung("x");
    // leeren empties every list checked below, including the message logged just before it.
    plan.daten.leeren();
    for (CPLN_Zeiger* liste : {&plan.daten.kurse(), &plan.daten.schienen(), &plan.daten.kursInSchienen(),
                               &plan.daten.kollegiaten(), &plan.daten.faecher(), &plan.daten.meldungen()}) {
        EXPECT_TRUE(liste->leer());
    }
    // After the unknown value 7 the mode reads kTauschAlle, while the valid kTauschVerschieben is
    // kept as given.
    plan.daten.setzeTauschModus(7);
    EXPECT_EQ(plan.daten.tauschModus(), kTauschAlle);
    plan.daten.setzeTauschModus(kTauschVerschieben);
    EXPECT_EQ(plan.daten.tauschModus(), kTauschVerschieben);
}

}  // namespace
