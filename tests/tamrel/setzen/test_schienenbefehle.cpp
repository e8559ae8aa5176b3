/*
 * Checks the commands that change rails on the loaded school of baueGrundschule: taking courses
 * out, changing a rail's hours, cutting and pasting a rail's contents, deleting an empty course
 * and moving students to a parallel course. Commands receive their target as a TabellenAuswahl,
 * and every question is answered from lists prepared in TestSetzenDialoge before the call. Results
 * are read as schienen(brett) strings "name hours count: courses", as the undistributed list, and
 * as rows of the file through schule.inhalt and schule.belegungen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "grundschule.h"
#include "support/fallname.h"

using namespace setzentest;
using Strings = std::vector<std::string>;

namespace {

const std::string kTitel = "Kurs- und Blockbildung";

class Schienenbefehle : public ::testing::Test {
protected:
    void SetUp() override {
        // After loading, the rails read GK1 3 2: d1, GK2 3 2: d2, GK3 3 0:, GK4 2 0: and LEER 0
        // 0:.
        baueGrundschule(schule);
        ASSERT_TRUE(brett.lade());
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
    CSetzenKurse brett{schule.zustand, dialoge};
};

TEST_F(Schienenbefehle, HerausnehmenGibtStundenZurueck) {
    // GK1's students are shown first to prove that taking the course out also empties that list.
    brett.zeigeSchuelerImBlock(TabellenAuswahl::zelle(1, 0));
    brett.ausSchieneNehmen(TabellenAuswahl::zelle(1, 0));
    EXPECT_EQ(schienen(brett)[0], "GK1 3 0:");
    // d1 comes back with all 3 hours, sorted in after m2.
    EXPECT_EQ(nichtVerteilt(brett), (Strings{"m1:3", "m2:3", "d1:3", "e1:3", "e2:3", "b1:3", "x1:3", "m3:3"}));
    EXPECT_EQ(brett.schuelerImBlock(), Strings{});
    // The header row counts as the first row: a click on the header takes the whole rail.
    brett.ausSchieneNehmen(TabellenAuswahl::spalten(1, 1, brett.tabelle().zeilen()));
    EXPECT_EQ(schienen(brett)[1], "GK2 3 0:");
    // Both courses are out, yet the table still has two rows.
    EXPECT_EQ(brett.tabelle().zeilen(), 2);
}

TEST_F(Schienenbefehle, HerausnehmenEinesTeilsGesetztenKurses) {
    brett.waehleKurse(zeilenVon(brett, {"m1"}));
    // GK4 in column 3 has 2 hours, so 3 - 2 = 1 hour of m1 stays open.
    brett.schieneAuffuellen(TabellenAuswahl::zelle(1, 3));
    ASSERT_EQ(nichtVerteilt(brett)[0], "m1:1");
    brett.ausSchieneNehmen(TabellenAuswahl::zelle(1, 3));
    // Taking it out restores all 3 hours and keeps m1 as a single entry, so the list still has
    // seven.
    EXPECT_EQ(nichtVerteilt(brett)[0], "m1:3");
    EXPECT_EQ(nichtVerteilt(brett).size(), 7u);
}

TEST_F(Schienenbefehle, HerausnehmenOhneAuswahlTutNichts) {
    // A default TabellenAuswahl selects nothing.
    TabellenAuswahl nichts;
    brett.ausSchieneNehmen(nichts);
    brett.ausSchieneNehmen(TabellenAuswahl::zelle(1, 2));  // an empty cell
    EXPECT_EQ(schienen(brett)[0], "GK1 3 2: d1");
    EXPECT_EQ(nichtVerteilt(brett).size(), 7u);
}

struct StundenEingabe {
    std::string name;
    // nullopt answers the prompt with a cancel.
    std::optional<std::string> eingabe;
    int stunden;  // of GK3 afterwards, on the board and in the file
};

void PrintTo(const StundenEingabe& fall, std::ostream* aus) {
    *aus << fall.name;
}

class StundeAendern : public Schienenbefehle, public ::testing::WithParamInterface<StundenEingabe> {};

TEST_P(StundeAendern, NimmtEinsBisSechs) {
    dialoge.eingaben.push_back(GetParam().eingabe);
    brett.stundeAendern(TabellenAuswahl::zelle(1, 2));
    // The prompt offers the current 3 hours as its default.
    EXPECT_EQ(dialoge.fragen, Strings{kTitel + "|Stundenzahl der Schiene:|3"});
    EXPECT_EQ(brett.tabelle().schiene(2).inhalt.stunden, GetParam().stunden);
    EXPECT_EQ(schule.inhalt("block")[2].find("BL_STD=" + std::to_string(GetParam().stunden) + "|") !=
                  std::string::npos,
              true)
        << schule.inhalt("block")[2];
}

// Only whole numbers from 1 to 6 are accepted, and spaces around them are allowed (" 4 " gives 4).
// 0, 7, "4a", an empty text, -2 and a cancel all keep the 3 hours, both on the board and in the
// block row.
INSTANTIATE_TEST_SUITE_P(Setzen, StundeAendern,
                         ::testing::Values(StundenEingabe{"eins", "1", 1}, StundenEingabe{"vier", " 4 ", 4},
                                           StundenEingabe{"sechs", "6", 6}, StundenEingabe{"null", "0", 3},
                                           StundenEingabe{"sieben", "7", 3}, StundenEingabe{"keine_Zahl", "4a", 3},
                                           StundenEingabe{"leer", "", 3}, StundenEingabe{"abgebrochen", std::nullopt, 3},
                                           StundenEingabe{"negativ", "-2", 3}),
                         FallName());

TEST_F(Schienenbefehle, StundeAendernNurOhneKurse) {
    // GK1 holds d1, so the command stops with an error before asking anything.
    brett.stundeAendern(TabellenAuswahl::zelle(1, 0));
    EXPECT_EQ(dialoge.meldungen, Strings{"Fehler|" + kTitel + "|Schiene enthält bereits Kurse!\nÄnderungen nicht möglich!"});
    EXPECT_EQ(dialoge.fragen, Strings{});
}

struct VerschiebeFall {
    std::string name;
    int ausgeschnitten;
    int ziel;
    Strings schienen;
};

void PrintTo(const VerschiebeFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class Verschieben : public Schienenbefehle, public ::testing::WithParamInterface<VerschiebeFall> {};

// Hours, counts and courses move; block names stay in their columns.
TEST_P(Verschieben, AusschneidenUndEinfuegen) {
    ASSERT_TRUE(brett.ausschneiden(TabellenAuswahl::zelle(1, GetParam().ausgeschnitten)));
    EXPECT_TRUE(brett.tabelle().kannEinfuegen());
    // Characters 6 to 11 of the header, the hours and the count, read zero once the rail is cut.
    EXPECT_EQ(brett.tabelle().kopfText(GetParam().ausgeschnitten).substr(6, 6), "0  000");
    brett.einfuegen(TabellenAuswahl::zelle(1, GetParam().ziel));
    EXPECT_EQ(schienen(brett), GetParam().schienen);
    EXPECT_FALSE(brett.tabelle().kannEinfuegen());
}

// Pasting moves the cut contents to the target and shifts the rails in between by one. Cutting GK4
// (2 hours) into GK1 pushes GK1 and GK2 right, so GK4 ends with GK3's 3 hours and nothing in it.
// Cutting GK1 into GK4 pulls GK2 to GK4 one place left. LEER never moves, and pasting onto the cut
// rail restores it.
INSTANTIATE_TEST_SUITE_P(
    Setzen, Verschieben,
    ::testing::Values(
        VerschiebeFall{"zurueck", 1, 1, {"GK1 3 2: d1", "GK2 3 2: d2", "GK3 3 0:", "GK4 2 0:", "LEER 0 0:"}},
        VerschiebeFall{"nach_links", 1, 0, {"GK1 3 2: d2", "GK2 3 2: d1", "GK3 3 0:", "GK4 2 0:", "LEER 0 0:"}},
        VerschiebeFall{"weit_nach_links", 3, 0, {"GK1 2 0:", "GK2 3 2: d1", "GK3 3 2: d2", "GK4 3 0:", "LEER 0 0:"}},
        VerschiebeFall{"nach_rechts", 0, 3, {"GK1 3 2: d2", "GK2 3 0:", "GK3 2 0:", "GK4 3 2: d1", "LEER 0 0:"}}),
    FallName());

TEST_F(Schienenbefehle, AusschneidenNurEinerSchiene) {
    // This column selection is refused with a warning and false.
    EXPECT_FALSE(brett.ausschneiden(TabellenAuswahl::spalten(0, 1, 2)));
    EXPECT_EQ(dialoge.meldungen, Strings{"Warnung|" + kTitel +
                                         "|Keine Spalte in der Tabelle 'auf Schiene verteilte Kurse' ausgewählt!"});
    ASSERT_TRUE(brett.ausschneiden(TabellenAuswahl::zelle(1, 0)));
    // A second cut would lose the first one's courses.
    EXPECT_FALSE(brett.ausschneiden(TabellenAuswahl::zelle(1, 1)));
    EXPECT_EQ(schienen(brett)[1], "GK2 3 2: d2");
}

TEST_F(Schienenbefehle, LeerenKursLoeschen) {
    brett.waehleKurse(zeilenVon(brett, {"x1"}));
    // The first delete is answered No, the second Yes.
    dialoge.jaNein = {false, true};
    brett.leerenKursLoeschen();
    EXPECT_EQ(nichtVerteilt(brett).size(), 7u);
    brett.leerenKursLoeschen();
    // Both prompts default to No.
    EXPECT_EQ(dialoge.fragen, Strings(2, kTitel + "|Wollen Sie den Kurs x1 wirklich löschen?|Nein"));
    EXPECT_EQ(nichtVerteilt(brett), (Strings{"m1:3", "m2:3", "e1:3", "e2:3", "b1:3", "m3:3"}));
    for (const std::string& zeile : schule.inhalt("kurs")) {
        EXPECT_EQ(zeile.find("KS_VFP_ID=X1|"), std::string::npos);
    }
    // x1 is gone from every row of the course file, which drops from 9 rows to 8.
    EXPECT_EQ(schule.inhalt("kurs").size(), 8u);
}

TEST_F(Schienenbefehle, KursMitSchuelernWirdNichtGeloescht) {
    brett.waehleKurse(zeilenVon(brett, {"m1"}));
    // m1 has students, so the delete is refused and the course file keeps 9 rows.
    brett.leerenKursLoeschen();
    EXPECT_EQ(dialoge.meldungen, Strings{"Fehler|" + kTitel + "|Kurs nicht leer!"});
    EXPECT_EQ(schule.inhalt("kurs").size(), 9u);
}

class KursZuweisen : public Schienenbefehle {
protected:
    // Sets every entry of the student list by index: on if its "koId:kursBez" is named, off
    // otherwise, so no earlier selection remains.
    void waehleSchueler(const Strings& eintraege) {
        for (std::size_t i = 0; i < brett.schueler().size(); ++i) {
            const SchuelerEintrag& eintrag = brett.schueler()[i];
            const bool an =
                std::find(eintraege.begin(), eintraege.end(), eintrag.koId + ":" + eintrag.kursBez) != eintraege.end();
            brett.setzeSchuelerAuswahl(static_cast<int>(i), an);
        }
    }
};

TEST_F(KursZuweisen, SchuelerInDenParallelkurs) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1"}));
    waehleSchueler({"S2:m1", "S1:e1"});
    // Each scripted id answers one course prompt, in the order of the chosen courses; a prompt
    // shows the course name, its id and the candidates as "name id".
    dialoge.parallelkurse = {"M2", "E2"};
    brett.kursZuweisen();
    EXPECT_EQ(dialoge.fragen, (Strings{"Kursauswahl|m1|M1|m2 M2", "Kursauswahl|e1|E1|e2 E2"}));
    // The belegungen() rows now name the parallel courses M2 and E2.
    EXPECT_EQ(schule.belegungen()[4], "S2:M2:");
    EXPECT_EQ(schule.belegungen()[2], "S1:E2:");
    // The lists are filled again: S2 left m1, S1 left e1, so only S5 collides.
    ASSERT_EQ(brett.kollisionen().size(), 1u);
    EXPECT_EQ(brett.kollisionen()[0].koId, "S5");
}

TEST_F(KursZuweisen, AbbruchHaeltAn) {
    brett.waehleKurse(zeilenVon(brett, {"m1", "e1"}));
    waehleSchueler({"S2:m1", "S1:e1"});
    const Strings vorher = schule.belegungen();
    // No parallel course is scripted, so the first prompt ends as a cancel: no second prompt
    // follows and the file does not change.
    brett.kursZuweisen();
    EXPECT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(schule.belegungen(), vorher);
}

TEST_F(KursZuweisen, OhneSchuelerOderParallelkurs) {
    brett.waehleKurse(zeilenVon(brett, {"b1"}));
    waehleSchueler({});
    // With no student selected, a warning comes first. Then S4 alone is selected, but b1 has no
    // parallel among the undistributed courses, so no prompt is asked.
    brett.kursZuweisen();
    waehleSchueler({"S4:b1"});
    brett.kursZuweisen();
    EXPECT_EQ(dialoge.meldungen,
              (Strings{"Warnung|Kurs- und Blockbilduung|Kein Kollegiat in der Liste Schüler ausgewählt!",
                       "Info|" + kTitel + "|Für den Kurs b1 gibt es keinen Parallelkurs unter den nicht verteilten Kursen!"}));
    EXPECT_EQ(dialoge.fragen, Strings{});
}

}  // namespace
