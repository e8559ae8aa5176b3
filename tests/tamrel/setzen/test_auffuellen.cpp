/*
 * Tests filling a rail of the setting board with a course. A course is chosen from the not-placed
 * list, and schieneAuffuellen puts it into the selected rail, moving students who already sit in
 * that rail to a parallel course. Each test checks rails, the not-placed list, stored enrolments
 * and logged dialogs; rejected fills must change neither enrolments nor rails. The Ausgleich cases
 * build a one-rail school to trace how course sizes are evened out after a student moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grundschule.h"
#include "support/fallname.h"

using namespace setzentest;
using Strings = std::vector<std::string>;

namespace {

// Title expected at the start of every logged message.
const std::string kTitel = "Kurs- und Blockbildung";

class Auffuellen : public ::testing::Test {
protected:
    // Builds the shared school with optional extra rows before fertig(), then loads the board; a
    // failed load ends this helper only.
    void lade(const std::function<void(SetzenSchule&)>& zusatz = [](SetzenSchule&) {}) {
        baueGrundschule(schule, zusatz);
        ASSERT_TRUE(brett.lade());
    }
    void fuelle(const std::string& kurs, const TabellenAuswahl& auswahl) {
        // Selects the named course by its row in the not-placed list; the fill then takes the
        // course from this selection.
        brett.waehleKurse(zeilenVon(brett, {kurs}));
        brett.schieneAuffuellen(auswahl);
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
    // Declared after schule and dialoge, so both exist when the board is built from them.
    CSetzenKurse brett{schule.zustand, dialoge};
};

TEST_F(Auffuellen, LeereSchiene) {
    // GK3 is empty, so nobody collides: all three m1 students (S1, S2, S5) count, no enrolment
    // changes and the selection is cleared.
    lade();
    const Strings vorher = schule.belegungen();
    fuelle("m1", TabellenAuswahl::zelle(1, 2));
    EXPECT_EQ(schienen(brett)[2], "GK3 3 3: m1");
    EXPECT_EQ(nichtVerteilt(brett), (Strings{"m2:3", "e1:3", "e2:3", "b1:3", "x1:3", "m3:3"}));
    EXPECT_EQ(brett.schueler().size(), 0u);
    EXPECT_EQ(brett.ersterGewaehlterKurs(), -1);
    EXPECT_EQ(schule.belegungen(), vorher);
    EXPECT_EQ(dialoge.meldungen, Strings{});
}

// S1 sits in GK1 with d1: S1 goes to m2, which still needs 3 hours. m1 then has 2 students and
// m2 3: the average 2.5 asks for nothing.
TEST_F(Auffuellen, SchuelerWeichtAufParallelkursAus) {
    lade();
    fuelle("m1", TabellenAuswahl::zelle(1, 0));
    // GK1 counts d1's S1 and S3, plus S2 and S5 left in m1.
    EXPECT_EQ(schienen(brett)[0], "GK1 3 4: d1 m1");
    EXPECT_EQ(schule.belegungen()[0], "S1:M2:");
    EXPECT_EQ(schule.belegungen()[4], "S2:M1:");
    EXPECT_EQ(dialoge.meldungen, Strings{});
    EXPECT_EQ(dialoge.fragen, Strings{});
}

// Two rails selected: the first is filled, the courses of both are the neighbours.
TEST_F(Auffuellen, ZweiSchienenFuelltDieErste) {
    lade();
    // S1 collides with d1 in GK1 and S2 with d2 in GK2, so both move to m2. That leaves m1 with S5
    // alone and m2 with four, reported as Anzahl 1, Soll 2.
    fuelle("m1", TabellenAuswahl::spalten(0, 1, 2));
    EXPECT_EQ(schienen(brett)[0], "GK1 3 3: d1 m1");
    EXPECT_EQ(schienen(brett)[1], "GK2 3 2: d2");
    EXPECT_EQ(schule.belegungen()[0], "S1:M2:");
    EXPECT_EQ(schule.belegungen()[4], "S2:M2:");
    EXPECT_EQ(dialoge.meldungen,
              Strings{"Info|" + kTitel + "|Auf diese Schiene passen zu wenig Kollegiaten des Kurses!\nAnzahl: 1\n"
                                          "Soll    : 2"});
}

TEST_F(Auffuellen, RestStundenUndKleinereSchiene) {
    lade();
    // m1 has 3 hours but GK4 only 2: it goes in with all 3 students and 1 hour stays unplaced.
    // Filling the 3-hour GK3 with that 1-hour rest is refused, and GK3 stays empty.
    fuelle("m1", TabellenAuswahl::zelle(1, 3));
    EXPECT_EQ(schienen(brett)[3], "GK4 2 3: m1");
    EXPECT_EQ(nichtVerteilt(brett)[0], "m1:1");
    fuelle("m1", TabellenAuswahl::zelle(1, 2));
    EXPECT_EQ(schienen(brett)[2], "GK3 3 0:");
    EXPECT_EQ(dialoge.meldungen, Strings{"Fehler|" + kTitel + "|Stundenzahl des Kurses kleiner Stundenzahl der Schiene!"});
}

struct AblehnungsFall {
    std::string name;
    std::string kurs;
    TabellenAuswahl auswahl;
    std::string meldung;
};

// gtest shows only the case name for a parameter.
void PrintTo(const AblehnungsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class AuffuellenAbgelehnt : public Auffuellen, public ::testing::WithParamInterface<AblehnungsFall> {};

TEST_P(AuffuellenAbgelehnt, AendertNichts) {
    lade([](SetzenSchule& zusatz) {
        // Z6 has 6 hours and sits in GK3 (block 3), so z6 is still listed as not placed, as
        // Kurs_schon_in_der_Schiene needs.
        zusatz.kurs({"Z6", "z6", "FX", "", "K", "6"});
        zusatz.belegt("S3", "Z6");
        zusatz.platz(3, "Z6");
    });
    const Strings vorherBelegungen = schule.belegungen();
    const Strings vorherSchienen = schienen(brett);
    fuelle(GetParam().kurs, GetParam().auswahl);
    EXPECT_EQ(dialoge.meldungen, Strings{"Fehler|" + kTitel + "|" + GetParam().meldung});
    EXPECT_EQ(schule.belegungen(), vorherBelegungen);
    EXPECT_EQ(schienen(brett), vorherSchienen);
}

// zelle(1, 4) is LEER with 0 hours, and spalten(3, 4, 2) spans GK4 and LEER. x1 has no students,
// and b1 into GK1 collides with S1's d1 and has no parallel course.
INSTANTIATE_TEST_SUITE_P(
    Setzen, AuffuellenAbgelehnt,
    ::testing::Values(
        AblehnungsFall{"Schiene_ohne_Stunden", "m1", TabellenAuswahl::zelle(1, 4), "Stundenzahl der Schiene gleich 0 !"},
        AblehnungsFall{"eine_der_Schienen_ohne_Stunden", "m1", TabellenAuswahl::spalten(3, 4, 2),
                       "Stundenzahl der Schiene gleich 0 !"},
        AblehnungsFall{"leerer_Kurs", "x1", TabellenAuswahl::zelle(1, 2), "Kurs: x1 ist leer!"},
        AblehnungsFall{"ohne_Parallelkurs", "b1", TabellenAuswahl::zelle(1, 0),
                       "Kollisionen!\nNicht alle Kollegiaten des Kurses b1 passen auf die Schiene!\n"
                       "Zum Ausgleich ist kein Parallelkurs bei nichtverteilte Kurse vorhanden!\n"
                       "Verwenden Sie Kollisionen beseitigen!"},
        AblehnungsFall{"Kurs_schon_in_der_Schiene", "z6", TabellenAuswahl::zelle(1, 2),
                       "Der Kurs z6 steht bereits in der Schiene GK3!"}),
    FallName());

// Evening out after a student moved: course x of `andereX` students plus C0, who sits with z
// in rail R1 and moves to the parallel y of `inY` students.
struct AusgleichsFall {
    std::string name;
    int andereX;
    int inY;
    // Answer queued for the balancing question.
    bool ja;
    Strings meldungen;
    Strings fragen;
    int nachY;  // students moved from x to y after C0
};

void PrintTo(const AusgleichsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Ausgleich : public ::testing::TestWithParam<AusgleichsFall> {};

TEST_P(Ausgleich, GleichtMitParallelkursAus) {
    const AusgleichsFall& fall = GetParam();
    SetzenSchule schule;
    schule.fach("FA", "3");
    schule.fach("FZ", "3");
    schule.gk("X", "x", "FA");
    schule.gk("Y", "y", "FA");
    schule.gk("Z", "z", "FZ");
    schule.block(1, "R1", 3);
    schule.platz(1, "Z");
    schule.schueler("C0", "Null");
    schule.belegt("C0", "X");
    schule.belegt("C0", "Z");
    // x holds C0 plus andereX students; y holds inY.
    for (int i = 0; i < fall.andereX; ++i) {
        schule.schueler("X" + std::to_string(i), "Ix");
        schule.belegt("X" + std::to_string(i), "X");
    }
    for (int i = 0; i < fall.inY; ++i) {
        schule.schueler("Y" + std::to_string(i), "Ypsilon");
        schule.belegt("Y" + std::to_string(i), "Y");
    }
    schule.fertig();

    TestSetzenDialoge dialoge;
    // Only one answer is queued; any further yes/no question gets the default true.
    dialoge.jaNein.push_back(fall.ja);
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    brett.waehleKurse(zeilenVon(brett, {"x"}));
    // C0 collides with z in R1 and moves to y; then the sizes of x and y are compared.
    brett.schieneAuffuellen(TabellenAuswahl::zelle(1, 0));

    EXPECT_EQ(dialoge.meldungen, fall.meldungen);
    EXPECT_EQ(dialoge.fragen, fall.fragen);
    int inY = 0;
    for (const std::string& zeile : schule.belegungen()) {
        inY += zeile.ends_with(":Y:") ? 1 : 0;
    }
    // C0, plus the students y had, plus those moved to even out.
    EXPECT_EQ(inY, fall.inY + 1 + fall.nachY);
    // The rail counts z (C0) and the students left in x.
    EXPECT_EQ(schienen(brett)[0], "R1 3 " + std::to_string(1 + fall.andereX - fall.nachY) + ": z x");
}

// t serves as both the average and the target in the expected question.
std::string mehrFrage(int anzahl, int soll) {
    const std::string t = std::to_string(soll);
    return "Kurs- und Blockbildung|Auf diese Schiene passen mehr Kollegiaten des Kurses!\nAnzahl: " +
           std::to_string(anzahl) + "\nDurchschnittliche Kursstärke    : " + t + "\nSoll auf " + t +
           " ausgelichen werden?|Ja";
}

// After C0 moves: im_Mittel has x 2 and y 3, so no dialog. zu_wenig has x 1 and y 4, giving the
// Info with Soll 2. mehr_ganz has x 5 and y 1; answering yes moves 2, giving 3 and 3, and no moves
// none. The halb cases start at 5/2 and 6/1, each asking with 3 and moving 2.
INSTANTIATE_TEST_SUITE_P(
    Setzen, Ausgleich,
    ::testing::Values(
        AusgleichsFall{"im_Mittel", 2, 2, true, {}, {}, 0},
        AusgleichsFall{"zu_wenig", 1, 3, true,
                       {"Info|Kurs- und Blockbildung|Auf diese Schiene passen zu wenig Kollegiaten des Kurses!\n"
                        "Anzahl: 1\nSoll    : 2"},
                       {}, 0},
        AusgleichsFall{"mehr_ganz", 5, 0, true, {}, {mehrFrage(5, 3)}, 2},
        AusgleichsFall{"mehr_ohne_Ausgleich", 5, 0, false, {}, {mehrFrage(5, 3)}, 0},
        AusgleichsFall{"mehr_halb_auf_gerade_aufwaerts", 5, 1, true, {}, {mehrFrage(5, 3)}, 2},
        AusgleichsFall{"mehr_halb_auf_gerade_abwaerts", 6, 0, true, {}, {mehrFrage(6, 3)}, 2}),
    FallName());

}  // namespace
