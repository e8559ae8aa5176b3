/*
 * Tests CBlockDaten against a small Block database that legeAn builds afresh for each test, with a
 * school-year row, block rows and optional placement rows. The tests cover listing blocks across
 * school years, creating a block with its sort key and six-character identifier, checking a new
 * name, and writing back only changed fields. They also check that padded imported fields are
 * shown trimmed but kept as stored, that used blocks refuse edits and deletion, and the static
 * helpers for hour characters and name lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/blockdaten/blockdaten.h"

namespace {

using Felder = TestBlockDatei::Felder;

std::string s(const std::string& text) { return text; }
// Strips every blank, so a placement for block "     2" gets the course id "K2".
std::string ohneLeer(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A Block database with the blocks given as (school year, name, sort, identifier) and
// placements naming the given block identifiers.
void legeAn(TestBlockDatei& datei, const std::vector<Felder>& bloecke, const std::vector<std::string>& platziert = {}) {
    // The file has to be created before rows are added, and the school-year row always comes
    // first.
    datei.erzeuge();
    std::vector<std::pair<std::string, Felder>> zeilen = {
        {"schjahr", {{"SJ_SCHJ", s("2024/2025")}, {"SJ_VFP_ID", s("000024")}}}};
    for (const Felder& block : bloecke) {
        zeilen.emplace_back("block", block);
    }
    for (const std::string& blockId : platziert) {
        // An empty block id still yields a placement row, with CK_KS_ID "K".
        zeilen.emplace_back("ckkurs", Felder{{"CK_BL_ID", blockId}, {"CK_KS_ID", s("K" + ohneLeer(blockId))}});
    }
    datei.zeilen(zeilen);
}

Felder block(const char* schuljahr, const char* bez, std::int64_t sortierung, const char* vfpId) {
    return {{"BL_SCHJ", s(schuljahr)}, {"BL_BEZ", s(bez)}, {"BL_SORT", sortierung}, {"BL_VFP_ID", s(vfpId)}};
}

// Identifiers are right-aligned in six characters, and the blocks span two school years, so
// listing and name checks are tested across years.
const std::vector<Felder> kDreiBloecke = {block("000023", "GK1", 1, "     1"), block("000024", "GK1", 1, "     2"),
                                          block("000024", "LK1", 2, "     3")};

TEST(BlockDaten, ListeUeberAlleSchuljahreInTabellenfolge) {
    TestBlockDatei datei;
    legeAn(datei, kDreiBloecke);
    const std::vector<BlockEintrag> liste = CBlockDaten(datei.pfad()).bloecke();
    std::vector<std::string> texte;
    for (const BlockEintrag& eintrag : liste) {
        texte.push_back(eintrag.listenText());
    }
    // The expected text is the name, five blanks and the identifier as stored: "GK1" followed by "
    // 1" gives ten blanks before the 1.
    EXPECT_EQ(texte, (std::vector<std::string>{"GK1          1", "GK1          2", "LK1          3"}));
    EXPECT_EQ(liste[2].blId, 3);
}

struct SortierFall {
    std::string name;
    std::vector<Felder> vorher;
    std::int64_t sortierung;
};

class NeuerBlock : public ::testing::TestWithParam<SortierFall> {};

TEST_P(NeuerBlock, SortierschluesselKennungUndSchuljahr) {
    TestBlockDatei datei;
    legeAn(datei, GetParam().vorher);
    const CBlockDaten daten(datei.pfad());
    const BlockEintrag neu = daten.neu("000024", {"GK9", "Nachmittag", "3"});
    EXPECT_EQ(neu.vfpId.size(), 6U);
    // blId right-aligned in six characters: blId 4 gives five blanks and "4".
    EXPECT_EQ(neu.vfpId, std::string(6 - std::to_string(neu.blId).size(), ' ') + std::to_string(neu.blId));
    const std::vector<std::string> zeilen = datei.inhalt("block");
    ASSERT_EQ(zeilen.size(), GetParam().vorher.size() + 1);
    // A new block is written with BL_FIX=0. Existing rows written back in
    // SchreibtNurWasSichAendert keep BL_FIX empty because those fixture rows never set it.
    EXPECT_EQ(zeilen.back(), "BL_SCHJ=000024|BL_BEZ=GK9|BL_NAME=Nachmittag|BL_SORT=" +
                                 std::to_string(GetParam().sortierung) + "|BL_STD=3|BL_VFP_ID=" + neu.vfpId +
                                 "|BL_FIX=0|");
}

// The key counts from the last block once the table holds two: the second block of an empty
// table gets 1 like the first.
INSTANTIATE_TEST_SUITE_P(Faelle, NeuerBlock,
                         ::testing::Values(SortierFall{"Leere Tabelle", {}, 1},
                                           SortierFall{"Ein Block", {block("000024", "GK1", 7, "     1")}, 1},
                                           SortierFall{"Zwei Bloecke", {block("000024", "GK1", 4, "     1"),
                                                                        block("000023", "GK2", 9, "     2")},
                                                       10}),
                         FallName());

TEST(BlockDaten, NeuerBlockOhneNameUndStundenBleibtLeer) {
    TestBlockDatei datei;
    legeAn(datei, {});
    // The name is trimmed from " GK9 " to "GK9". Empty name and hours are stored as empty fields,
    // and the first block in an empty table gets sort key 1.
    const BlockEintrag neu = CBlockDaten(datei.pfad()).neu("000024", {" GK9 ", "", ""});
    EXPECT_EQ(neu.bez, "GK9");
    EXPECT_EQ(datei.inhalt("block").at(0), "BL_SCHJ=000024|BL_BEZ=GK9|BL_NAME=|BL_SORT=1|BL_STD=|BL_VFP_ID=" +
                                               neu.vfpId + "|BL_FIX=0|");
    const BlockFelder felder = CBlockDaten(datei.pfad()).felder(neu.blId);
    EXPECT_EQ(felder, (BlockFelder{"GK9", "", ""}));
}

TEST(BlockDaten, EinAbgelehnterNeuerBlockHinterlaesstNichts) {
    TestBlockDatei datei;
    legeAn(datei, kDreiBloecke);
    try {
        // Seven characters do not fit BL_BEZ, so the engine throws. The check at the end shows
        // that the table still holds only its three rows.
        CBlockDaten(datei.pfad()).neu("000024", {"ZULANG7", "", ""});
        FAIL() << "Ein Name mit sieben Zeichen passt nicht in BL_BEZ";
    } catch (const blockdb::DbFehler& fehler) {
        EXPECT_EQ(fehler.nummer(), blockdb::kFehlerFeldZuKlein);
        // fehlerText must start with the header text and contain the Number line the test expects.
        EXPECT_EQ(CBlockDaten::fehlerText(fehler).rfind("Folgender Error trat auf:\n\n", 0), 0U);
        EXPECT_NE(CBlockDaten::fehlerText(fehler).find("\nNumber: 3163"), std::string::npos);
    }
    EXPECT_EQ(datei.inhalt("block").size(), 3U);
}

struct PruefFall {
    std::string name;
    std::string bez;
    std::string meldung;
};

class NeuPruefen : public ::testing::TestWithParam<PruefFall> {};

TEST_P(NeuPruefen, Meldung) {
    TestBlockDatei datei;
    legeAn(datei, kDreiBloecke);
    // pruefeNeu returns "" for an acceptable name and the refusal text otherwise.
    EXPECT_EQ(CBlockDaten(datei.pfad()).pruefeNeu({GetParam().bez, "", ""}), GetParam().meldung);
}

// Names are compared over all school years, blank-padded to six characters.
INSTANTIATE_TEST_SUITE_P(Faelle, NeuPruefen,
                         ::testing::Values(PruefFall{"Leer", "", "Datensatz leer!"},
                                           PruefFall{"Nur Leerzeichen", "   ", "Datensatz leer!"},
                                           PruefFall{"Vorhanden", "LK1", "Blockname bereits vorhanden!"},
                                           PruefFall{"Vorhanden mit Leerzeichen", "LK1  ", "Blockname bereits vorhanden!"},
                                           PruefFall{"Gross und klein verschieden", "lk1", ""},
                                           PruefFall{"Neu", "GK2", ""}),
                         FallName());

TEST(BlockDaten, SchreibtNurWasSichAendert) {
    TestBlockDatei datei;
    legeAn(datei, kDreiBloecke);
    const CBlockDaten daten(datei.pfad());
    // Showing a block without name and hours and writing it back keeps the fields empty (Null).
    ASSERT_TRUE(daten.schreibe(2, daten.felder(2)));
    EXPECT_EQ(datei.inhalt("block").at(1), "BL_SCHJ=000024|BL_BEZ=GK1|BL_NAME=|BL_SORT=1|BL_STD=|BL_VFP_ID=     2|BL_FIX=|");
    // The new name "XXX" is ignored, while name and hours are taken over.
    ASSERT_TRUE(daten.schreibe(2, {"XXX", "Vormittag", "4"}));
    // The name (BL_BEZ) of an existing block is not changed here.
    EXPECT_EQ(daten.felder(2), (BlockFelder{"GK1", "Vormittag", "4"}));
    ASSERT_TRUE(daten.schreibe(2, {"GK1", "", ""}));
    EXPECT_EQ(daten.felder(2), (BlockFelder{"GK1", "", ""}));
}

// Imported blocks carry the blanks of the administration's fixed-width fields.
TEST(BlockDaten, AufgefuellteFelderWerdenOhneLeerzeichenGezeigt) {
    TestBlockDatei datei;
    // BL_BEZ is padded to six characters and BL_NAME carries 18 trailing blanks; felder() shows
    // both trimmed.
    Felder aufgefuellt = block("000024", "GK1   ", 1, "     1");
    aufgefuellt.push_back({"BL_NAME", s("Grundkurse 1" + std::string(18, ' '))});
    legeAn(datei, {aufgefuellt});
    const CBlockDaten daten(datei.pfad());
    EXPECT_EQ(daten.felder(1), (BlockFelder{"GK1", "Grundkurse 1", ""}));
    // Writing back the trimmed values leaves the padded bytes in the file, because no field has
    // changed.
    ASSERT_TRUE(daten.schreibe(1, daten.felder(1)));
    EXPECT_EQ(datei.inhalt("block").at(0), "BL_SCHJ=000024|BL_BEZ=GK1   |BL_NAME=Grundkurse 1" + std::string(18, ' ') +
                                               "|BL_SORT=1|BL_STD=|BL_VFP_ID=     1|BL_FIX=|");
    // The list keeps the stored padded name: "GK1   " plus five blanks plus "     1" gives
    // thirteen blanks.
    EXPECT_EQ(daten.bloecke().at(0).listenText(), "GK1             1");
}

TEST(BlockDaten, BenutzterBlockBleibtWieErIst) {
    TestBlockDatei datei;
    // The placement names block 2 with trailing blanks cut off by its writer.
    std::vector<Felder> bloecke = kDreiBloecke;
    bloecke.push_back({{"BL_SCHJ", s("000024")}, {"BL_BEZ", s("OHNE")}});  // no identifier
    // Block 4 has no identifier, and the empty placement id still does not mark it as used.
    legeAn(datei, bloecke, {"     2", ""});
    const CBlockDaten daten(datei.pfad());
    EXPECT_EQ(daten.istBenutzt(1), false);
    EXPECT_EQ(daten.istBenutzt(2), true);
    EXPECT_EQ(daten.istBenutzt(4), false);
    // A used block refuses both writing and deleting, and its fields stay as they were.
    EXPECT_EQ(daten.schreibe(2, {"GK1", "Neu", "2"}), false);
    EXPECT_EQ(daten.loesche(2), false);
    EXPECT_EQ(daten.felder(2), (BlockFelder{"GK1", "", ""}));
    EXPECT_EQ(daten.bloecke().size(), 4U);
    EXPECT_EQ(daten.loesche(3), true);
    EXPECT_EQ(daten.bloecke().size(), 3U);
    // Once block 3 is deleted, reading its fields throws DbFehler.
    EXPECT_THROW(daten.felder(3), blockdb::DbFehler);
}

TEST(BlockDaten, StundenNurNullBisSechs) {
    std::string erlaubt;
    // Scans the printable ASCII range from 32 to 126; only the digits 0 to 6 may appear in the
    // hours field.
    for (int zeichen = 32; zeichen < 127; ++zeichen) {
        if (CBlockDaten::stundenZeichenErlaubt(static_cast<char>(zeichen))) {
            erlaubt += static_cast<char>(zeichen);
        }
    }
    EXPECT_EQ(erlaubt, "0123456");
}

TEST(BlockDaten, NameVorhandenAusserDemEigenen) {
    const std::vector<BlockEintrag> liste = {{1, "GK1", "     1"}, {2, "GK10", "     2"}};
    EXPECT_TRUE(CBlockDaten::nameVorhanden(liste, "GK1"));
    // The third argument skips the block with that blId, so a block's own name does not count
    // against it. "GK" is not found, which shows that names must match exactly and not as a
    // prefix.
    EXPECT_FALSE(CBlockDaten::nameVorhanden(liste, "GK1", 1));
    EXPECT_FALSE(CBlockDaten::nameVorhanden(liste, "GK"));
}

}  // namespace
