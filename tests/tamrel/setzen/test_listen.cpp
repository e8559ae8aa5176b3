/*
 * Checks the lists that a loaded board derives from the school of baueGrundschule. These are the
 * sorted undistributed courses, the students and collisions of chosen courses, how those are
 * marked, a colliding student's other courses, the students in a rail cell or column, and the
 * AbkNV shortening. The fixture loads once per test in SetUp. Each test then calls waehleKurse or
 * another command and reads the lists back as plain strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grundschule.h"
#include "support/fallname.h"
#include "tamrel/setzen/setzentexte.h"

using namespace setzentest;
using Strings = std::vector<std::string>;

namespace {

class SetzenListen : public ::testing::Test {
protected:
    void SetUp() override {
        baueGrundschule(schule);
        ASSERT_TRUE(brett.lade());
    }

    Strings schuelerTexte() const {
        Strings texte;
        for (const SchuelerEintrag& eintrag : brett.schueler()) {
            texte.push_back(eintrag.text);
        }
        return texte;
    }
    // Lists the selected entries as "koId:kursBez", in list order.
    Strings ausgewaehlt() const {
        Strings ids;
        for (const SchuelerEintrag& eintrag : brett.schueler()) {
            if (eintrag.ausgewaehlt) {
                ids.push_back(eintrag.koId + ":" + eintrag.kursBez);
            }
        }
        return ids;
    }
    Strings kollisionsTexte() const {
        Strings texte;
        for (const KollisionsEintrag& kollision : brett.kollisionen()) {
            texte.push_back(kollision.text);
        }
        return texte;
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
    // brett is initialised from schule.zustand and dialoge, so both are declared first; SetUp
    // fills the school before lade() runs.
    CSetzenKurse brett{schule.zustand, dialoge};
};

TEST_F(SetzenListen, NichtVerteilteKurseNachSortierung) {
    // d1 and d2 sit on rails and are not listed, and the order is the board's own sort, not
    // alphabetical.
    EXPECT_EQ(nichtVerteilt(brett), (Strings{"m1:3", "m2:3", "e1:3", "e2:3", "b1:3", "x1:3", "m3:3"}));
    EXPECT_EQ(brett.nichtVerteilte()[0].text(), "m1    3 000024 M1");
}

TEST_F(SetzenListen, SchuelerDerGewaehltenKurseMitKollisionen) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1"}));
    // m1's students come first, then e1's; the collision list has one row per student found in
    // both courses.
    EXPECT_EQ(schuelerTexte(), (Strings{"Albrecht L.a m1         12 S1", "Berger Lui.a m1         52 S2",
                                        "Engel Mia  a m1        152 S5", "Albrecht L.a e1         32 S1",
                                        "Berger Lui.a e1         72 S2", "Engel Mia  a e1        162 S5"}));
    EXPECT_EQ(kollisionsTexte(), (Strings{"Albrecht. m1   e1        1     3S1", "Berger L. m1   e1        5     7S2",
                                          "Engel Mia m1   e1       15    16S5"}));
    // All six entries belong to colliding students and are selected.
    EXPECT_EQ(ausgewaehlt().size(), 6u);
}

TEST_F(SetzenListen, SchuelerDesZweitenJahrsMitZiffer3) {
    brett.waehleKurse(zeilenVon(brett, {"m3"}));
    EXPECT_EQ(schuelerTexte(), Strings{"Fuchs Jan  a m3        183 S6"});
    EXPECT_EQ(brett.schueler()[0].platz, 1);
}

TEST_F(SetzenListen, OhneGewaehltenKursBleibtAlles) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1"}));
    // An empty choice leaves the previous student and collision lists in place.
    brett.waehleKurse({});
    EXPECT_EQ(schuelerTexte().size(), 6u);
    EXPECT_EQ(kollisionsTexte().size(), 3u);
}

struct MarkierungsFall {
    std::string name;
    CSetzenKurse::Markierung markierung;
    Strings ausgewaehlt;
};

void PrintTo(const MarkierungsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class SetzenMarkierung : public SetzenListen, public ::testing::WithParamInterface<MarkierungsFall> {};

// m1, e1 and b1 chosen: S1 and S5 collide in all three, S2 in two, S4 takes only b1.
TEST_P(SetzenMarkierung, MarkiertKollidierendeSchueler) {
    brett.setzeMarkierung(GetParam().markierung);
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1", "b1"}));
    EXPECT_EQ(kollisionsTexte(),
              (Strings{"Albrecht. m1   e1   b1        1     3     4S1", "Berger L. m1   e1        5     7S2",
                       "Engel Mia m1   e1   b1       15    16    17S5"}));
    EXPECT_EQ(ausgewaehlt(), GetParam().ausgewaehlt);
}

INSTANTIATE_TEST_SUITE_P(
    Setzen, SetzenMarkierung,
    ::testing::Values(MarkierungsFall{"alle",
                                      CSetzenKurse::Markierung::Alle,
                                      {"S1:m1", "S2:m1", "S5:m1", "S1:e1", "S2:e1", "S5:e1", "S1:b1", "S5:b1"}},
                      MarkierungsFall{"einem_Fach", CSetzenKurse::Markierung::EinemFach, {"S2:m1", "S2:e1"}}),
    FallName());

TEST_F(SetzenListen, WechselDerMarkierungMarkiertNeu) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1", "b1"}));
    brett.setzeMarkierung(CSetzenKurse::Markierung::EinemFach);
    EXPECT_EQ(ausgewaehlt(), (Strings{"S2:m1", "S2:e1"}));
    // invertieren flips every entry, so S4:b1, which no marking chose, is now selected.
    brett.invertieren();
    EXPECT_EQ(ausgewaehlt(), (Strings{"S1:m1", "S5:m1", "S1:e1", "S5:e1", "S1:b1", "S4:b1", "S5:b1"}));
}

TEST_F(SetzenListen, BelegungDesKollidierendenSchuelers) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1"}));
    brett.waehleKollision(0);
    // The collider's full set of courses, including d1, which was not chosen.
    EXPECT_EQ(brett.belegungDesKollidierenden(), "m1 d1 e1 b1");
    const KollegiatenKurse kurse = brett.kollegiatenKurse("S1");
    // idText pads each id to six characters and namenText each name to five; platz is 0 for S1 and
    // 1 for S6.
    EXPECT_EQ(kurse.idText(), "M1    D1    E1    B1    ");
    EXPECT_EQ(kurse.platz, 0);
    EXPECT_EQ(brett.kollegiatenKurse("S6").namenText(), "m3   ");
    EXPECT_EQ(brett.kollegiatenKurse("S6").platz, 1);
}

TEST_F(SetzenListen, SchuelerMitKursen) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "b1"}));
    brett.schuelerMitKursen();
    // One listen entry of the form "title|text". Each student's name is cut to 11 characters,
    // followed by only the chosen courses m1 and b1, each padded to five, with CRLF after every
    // line.
    EXPECT_EQ(dialoge.listen, Strings{"Belegungen|Albrecht L.m1   b1   \r\nBerger Lui.m1   \r\n"
                                      "Engel Mia  m1   b1   \r\nDietz Ole  b1   \r\n"});
}

TEST_F(SetzenListen, SchuelerImKursOderBlock) {
    brett.zeigeSchuelerImBlock(TabellenAuswahl::zelle(1, 0));
    EXPECT_EQ(brett.schuelerImBlock(), (Strings{"Albrecht L. d1   ", "Cramer Tim  d1   "}));
    // The whole rail, as a click on its header selects it.
    brett.zeigeSchuelerImBlock(TabellenAuswahl::spalten(1, 1, brett.tabelle().zeilen()));
    EXPECT_EQ(brett.schuelerImBlock(), (Strings{"Berger Lui. d2   ", "Dietz Ole   d2   "}));
    // An empty cell gives an empty list.
    brett.zeigeSchuelerImBlock(TabellenAuswahl::zelle(1, 2));
    EXPECT_EQ(brett.schuelerImBlock(), Strings{});
}

TEST(SetzenTexte, AbkNV) {
    struct Fall {
        std::string text;
        std::size_t breite;
        std::string erwartet;
    };
    for (const Fall& fall : {Fall{"Albrecht Lara", 11, "Albrecht L."}, Fall{"  Kurz  ", 6, "Kurz  "},
                             Fall{"Genau elf !", 11, "Genau elf !"}, Fall{"Zwölf Zeiche", 11, "Zwölf Zeic."},
                             Fall{"", 3, "   "}}) {
        // Worked values: 13 characters into a width of 11 keep 10 and end in a dot, leading spaces
        // go before padding or cutting, exactly 11 stay as they are, and an empty text becomes
        // three spaces.
        EXPECT_EQ(AbkNV(fall.text, fall.breite), fall.erwartet) << fall.text;
    }
}

}  // namespace
