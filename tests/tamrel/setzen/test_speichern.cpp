/*
 * Checks how the board writes its rails back. schliesse() asks where to save and returns an Ende,
 * while schreibeCkkurs() writes without asking. SetUp moves m1 onto GK3 and d1 off GK1 and keeps
 * the ckkurs rows as vorher, which the board's edits have not yet touched. Tests script the save
 * answer and any file names in TestSetzenDialoge, then compare the ckkurs and block rows, the
 * index definition, and a save into another file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "grundschule.h"

using namespace setzentest;
using Strings = std::vector<std::string>;
using Antwort = CSetzenDialoge::Antwort;
using Ende = CSetzenKurse::Ende;

namespace {

// Expected ckkurs row for a course on block blId; for example, ckkurs(3, "M1") gives "CK_BL_ID=" +
// rechtsbuendig(3) + "|CK_KS_ID=M1|CK_VFP_ID=3|CK_FIX=0|".
std::string ckkurs(long long blId, const std::string& kurs) {
    return "CK_BL_ID=" + rechtsbuendig(blId) + "|CK_KS_ID=" + kurs + "|CK_VFP_ID=" + std::to_string(blId) +
           "|CK_FIX=0|";
}

class Speichern : public ::testing::Test {
protected:
    void SetUp() override {
        baueGrundschule(schule);
        ASSERT_TRUE(brett.lade());
        // m1 into GK3; d1 back out of GK1.
        brett.waehleKurse(zeilenVon(brett, {"m1"}));
        brett.schieneAuffuellen(TabellenAuswahl::zelle(1, 2));
        brett.ausSchieneNehmen(TabellenAuswahl::zelle(1, 0));
        vorher = schule.inhalt("ckkurs");
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
    CSetzenKurse brett{schule.zustand, dialoge};
    Strings vorher;
};

TEST_F(Speichern, JaSchreibtCkkurs) {
    dialoge.speichern.push_back(Antwort::Ja);
    EXPECT_EQ(brett.schliesse(), Ende::Gespeichert);
    EXPECT_EQ(dialoge.fragen.back(), "Block- und Kursbildung|Abspeichern Schienendaten in der Datei: " +
                                         schule.zustand.datenPfad() +
                                         "?\nDrücken Sie Nein für eine andere Datei, sonst Abbrechen!");
    // Only placed courses get rows, d2 on block 2 and m1 on block 3, because d1 has left its rail.
    EXPECT_EQ(schule.inhalt("ckkurs"), (Strings{ckkurs(2, "D2"), ckkurs(3, "M1")}));
    const blockdb::TabellenDef definition = [&] {
        blockdb::Datenbank datenbank;
        datenbank.oeffne(schule.datei().pfad(), false, true);
        return datenbank.tabellenDef("ckkurs");
    }();
    // The rewritten table keeps its second index, CK_BL_KS_I.
    ASSERT_EQ(definition.indexe.size(), 2u);
    EXPECT_EQ(definition.indexe[1].name, "CK_BL_KS_I");
}

TEST_F(Speichern, AbbrechenLaesstCkkursUnberuehrt) {
    dialoge.speichern.push_back(Antwort::Abbrechen);
    const Strings belegungen = schule.belegungen();
    EXPECT_EQ(brett.schliesse(), Ende::Verworfen);
    EXPECT_EQ(schule.inhalt("ckkurs"), vorher);
    // Cancel leaves both the placements and the students' courses as they were.
    EXPECT_EQ(schule.belegungen(), belegungen);
}

TEST_F(Speichern, NeinSpeichertInEineAndereDatei) {
    const std::string alt = schule.zustand.datenPfad();
    const std::string neu = schule.datei().imOrdner("NEU.MDB");
    dialoge.speichern.push_back(Antwort::Nein);
    // The file prompt is answered three times: the current file is refused as the same name,
    // "KEINORDNER" as an invalid path, and only the third name is used.
    dialoge.dateien = {alt, "KEINORDNER", neu};
    EXPECT_EQ(brett.schliesse(), Ende::Gespeichert);
    EXPECT_EQ(dialoge.meldungen, (Strings{"Info|Kurs- und Blockbildung|gleicher Dateiname!",
                                          "Info|Kurs- und Blockbildung|ungültiger Datenpfadname!"}));
    EXPECT_EQ(schule.zustand.datenPfad(), neu);
    // LiesTclassk on the start folder now returns the new path as well.
    EXPECT_EQ(LiesTclassk(schule.zustand.startOrdner), neu);
    // The old file keeps its rows, and the new one receives the two placements.
    EXPECT_EQ(schule.inhalt("ckkurs"), vorher);
    blockdb::Datenbank datenbank;
    datenbank.oeffne(neu, false, true);
    blockdb::Datensatzgruppe saetze(datenbank);
    saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "ckkurs");
    EXPECT_EQ(saetze.anzahl(), 2);
}

TEST_F(Speichern, NeinOhneDateiSpeichertNichts) {
    dialoge.speichern.push_back(Antwort::Nein);
    const std::string alt = schule.zustand.datenPfad();
    // No file name is scripted, so nothing is saved and the path stays the same.
    EXPECT_EQ(brett.schliesse(), Ende::Verworfen);
    EXPECT_EQ(schule.zustand.datenPfad(), alt);
    EXPECT_EQ(schule.inhalt("ckkurs"), vorher);
}

TEST_F(Speichern, SchieneOhneBlockOhneBezug) {
    // After GK2's block is renamed, the rail finds no block by its name, and d2 is written with
    // empty block fields.
    schule.aendere("block", "BL_BEZ = ?", {std::string("GK2")}, "BL_BEZ", std::string("NEU"));
    EXPECT_TRUE(brett.schreibeCkkurs());
    EXPECT_EQ(schule.inhalt("ckkurs"), (Strings{"CK_BL_ID=|CK_KS_ID=D2|CK_VFP_ID=|CK_FIX=0|", ckkurs(3, "M1")}));
}

// Two rails that name no block any more both hold d2: the second row breaks the unique index
// of ckkurs half-way through the save. The file keeps every placement it had.
TEST_F(Speichern, FehlschlagLaesstCkkursWieEsWar) {
    brett.waehleKurse({});
    // D1 is pushed onto two rails directly through tabelle(), and their blocks move to another
    // school year, so both rows would carry an empty block id.
    brett.tabelle().schiene(1).inhalt.kurse.push_back({"D1", "d1", "000024"});
    brett.tabelle().schiene(2).inhalt.kurse.push_back({"D1", "d1", "000024"});
    schule.aendere("block", "BL_BEZ = ? OR BL_BEZ = ?", {std::string("GK2"), std::string("GK3")}, "BL_SCHJ",
                   std::string("000023"));
    const Strings bloecke = schule.inhalt("block");
    dialoge.speichern.push_back(Antwort::Ja);
    // The save fails as a whole: the ckkurs and block rows are unchanged, and a single message
    // names the index.
    EXPECT_EQ(brett.schliesse(), Ende::Fehlgeschlagen);
    EXPECT_EQ(schule.inhalt("ckkurs"), vorher);
    EXPECT_EQ(schule.inhalt("block"), bloecke);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].rfind("Fehler|Kurs- und Blockbildung|Die Schienendaten wurden nicht gespeichert; die "
                                         "Datei " + schule.zustand.datenPfad() + " bleibt, wie sie war.\n",
                                         0),
              0u)
        << dialoge.meldungen[0];
    EXPECT_NE(dialoge.meldungen[0].find("CK_BL_KS_I"), std::string::npos);
    // The board is still there; the next save works once the rails are right.
    brett.tabelle().schiene(2).inhalt.kurse.pop_back();
    EXPECT_TRUE(brett.schreibeCkkurs());
}

// The hours travel with a rail's contents; saving gives the blocks the hours the board shows.
TEST_F(Speichern, VerschobeneStundenKommenInDieBloecke) {
    ASSERT_TRUE(brett.ausschneiden(TabellenAuswahl::zelle(1, 2)));  // GK3: m1, 3 hours
    // Cutting GK3 and pasting it at GK4 shifts GK4 left: GK3 gets 2 hours, GK4 gets 3 with m1, and
    // LEER keeps 0.
    brett.einfuegen(TabellenAuswahl::zelle(1, 3));                  // GK4 had 2 hours
    ASSERT_TRUE(brett.schreibeCkkurs());
    const Strings bloecke = schule.inhalt("block");
    EXPECT_NE(bloecke[2].find("BL_STD=2|"), std::string::npos) << bloecke[2];
    EXPECT_NE(bloecke[3].find("BL_STD=3|"), std::string::npos) << bloecke[3];
    EXPECT_NE(bloecke[4].find("BL_STD=0|"), std::string::npos) << bloecke[4];
    EXPECT_EQ(schule.inhalt("ckkurs"), (Strings{ckkurs(2, "D2"), ckkurs(4, "M1")}));
}

}  // namespace
