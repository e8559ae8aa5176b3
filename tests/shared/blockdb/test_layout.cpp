#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "support/fallname.h"
#include "testordner.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;

namespace {

// Runs raw SQL and renders each result row as its columns joined by single spaces, with NULL
// columns as empty text, so whole rows compare as strings; a failed prepare is reported with the
// SQL attached.
std::vector<std::string> zeilenVon(Datenbank& datenbank, const std::string& sql) {
    std::vector<std::string> zeilen;
    sqlite3_stmt* anweisung = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(datenbank.handle(), sql.c_str(), -1, &anweisung, nullptr),
              SQLITE_OK)
        << sql;
    // Stepping stops at anything other than SQLITE_ROW, so the end of the results and an error
    // both end the loop.
    while (sqlite3_step(anweisung) == SQLITE_ROW) {
        std::string zeile;
        for (int i = 0; i < sqlite3_column_count(anweisung); ++i) {
            const auto* text = sqlite3_column_text(anweisung, i);
            zeile += (i > 0 ? " " : "") +
                     std::string(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        zeilen.push_back(zeile);
    }
    sqlite3_finalize(anweisung);
    return zeilen;
}

// Short form used in the expected lists: an auto-increment Long prints as Long+, and a Text field
// of size 6 prints as Text(6).
std::string typText(const blockdb::FeldDef& feld) {
    switch (feld.typ) {
        case blockdb::FeldTyp::Long:
            return feld.autoWert ? "Long+" : "Long";
        case blockdb::FeldTyp::Integer:
            return "Integer";
        case blockdb::FeldTyp::Byte:
            return "Byte";
        case blockdb::FeldTyp::Text:
            return "Text(" + std::to_string(feld.groesse) + ")";
    }
    // Reached only for a type value outside the four listed cases.
    return "?";
}

class Layout : public Testordner {
protected:
    // Each test starts from a freshly created file in its own folder, already opened before the
    // test body runs.
    void SetUp() override {
        blockdb::erzeugeBlockDatenbank(pfad());
        m_datenbank.oeffne(pfad(), false, false);
    }
    Datenbank m_datenbank;
};

TEST_F(Layout, NeunTabellenInDerReihenfolgeDerErzeugung) {
    // Rowids in sqlite_schema follow creation order, and names beginning with sqlite are SQLite's
    // own tables, which are left out.
    EXPECT_EQ(zeilenVon(m_datenbank,
                        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                        "'sqlite%' ORDER BY rowid"),
              (std::vector<std::string>{"belegung", "block", "ckkurs", "fachang", "kolleg", "kurs",
                                        "schjahr", "schule", "lehrer"}));
    EXPECT_EQ(sqlText(m_datenbank, "PRAGMA application_id"),
              std::to_string(blockdb::kAnwendungsKennung));
    EXPECT_EQ(sqlText(m_datenbank, "PRAGMA user_version"), std::to_string(blockdb::kLayoutVersion));
}

TEST_F(Layout, FelderMitTypUndGroesseWieGespeichert) {
    // "Long+" is the auto-increment Long.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"belegung",
         "BG_ID Long+, BG_KO_ID Text(6), BG_KS_ID_12 Text(6), BG_KS_ID_13 Text(6), BG_FA_ID "
         "Text(6), "
         "BG_ART Text(1), BG_VFP_ID Text(6), BG_FIX Text(1)"},
        {"block",
         "BL_ID Long+, BL_SCHJ Text(6), BL_BEZ Text(6), BL_NAME Text(30), BL_SORT Integer, BL_STD "
         "Byte, "
         "BL_VFP_ID Text(6), BL_FIX Text(1)"},
        {"ckkurs",
         "CK_ID Long+, CK_BL_ID Text(6), CK_KS_ID Text(6), CK_VFP_ID Text(6), CK_FIX Text(1)"},
        {"fachang",
         "FA_ID Long+, FA_KURSPH Text(4), FA_PSCHL Text(4), FA_BEZ Text(3), FA_BELEG Text(8), "
         "FA_STDGK Text(1), "
         "FA_GLEICH Text(4), FA_VFP_ID Text(6), FA_BEZLK Text(3), FA_BEZGK Text(3), FA_MERK1 "
         "Text(1)"},
        {"kolleg",
         "KO_ID Long+, KO_KURSPH Text(4), KO_FAMNAME Text(30), KO_RUFNAME Text(20), KO_PARLLKL "
         "Text(2), "
         "KO_VFP_ID Text(6)"},
        {"kurs",
         "KS_ID Long+, KS_SCHJ Text(6), KS_BEZ Text(6), KS_SORT Integer, KS_LE_ID Text(6), "
         "KS_FA_ID1 Text(6), "
         "KS_FA_ID2 Text(6), KS_FA_ID3 Text(6), KS_FA_ID4 Text(6), KS_JGST Text(2), KS_LKGK "
         "Text(1), KS_STD Text(2), "
         "KS_STDVL Text(2), KS_VFP_ID Text(6), KS_MIN Integer, KS_MAX Integer, KS_OPT Integer"},
        {"schjahr",
         "SJ_ID Long+, SJ_SCHJ Text(9), SJ_AA_12 Text(1), SJ_AA_13 Text(1), SJ_VFP_ID Text(6)"},
        {"schule",
         "SH_ID Long+, SH_NUMMER Text(4), SH_AMTLBEZ1 Text(80), SH_AMTLBEZ2 Text(80), SH_KURZBEZ "
         "Text(30)"},
        {"lehrer", "LE_ID Long+, LE_KUERZ Text(4), LE_BEZ Text(30), LE_VFP_ID Text(6)"},
    };
    // Each table is checked twice against the same expected text: once from the definition read
    // from the open file, and once from the built-in layout.
    for (const auto& [tabelle, felder] : erwartet) {
        std::string gelesen;
        for (const blockdb::FeldDef& feld : m_datenbank.tabellenDef(tabelle).felder) {
            gelesen += (gelesen.empty() ? "" : ", ") + feld.name + " " + typText(feld);
        }
        EXPECT_EQ(gelesen, felder) << tabelle;
        // The definition the programs build from is the one in the file.
        std::string ausLayout;
        for (const blockdb::FeldDef& feld : blockdb::tabelle(tabelle).felder) {
            ausLayout += (ausLayout.empty() ? "" : ", ") + feld.name + " " + typText(feld);
        }
        EXPECT_EQ(ausLayout, felder) << tabelle;
    }
}

TEST_F(Layout, IndexeMitArtUndFeldern) {
    // table, index, kind, fields
    const std::vector<std::string> erwartet = {
        "belegung BG_ID_I primary BG_ID",
        "belegung BG_ART_VFP_I unique BG_ART,BG_VFP_ID",
        "block BL_ID_I primary BL_ID",
        "block BL_SCHJ_BEZ_I unique BL_SCHJ,BL_BEZ",
        "block BL_VFP_ID_I unique BL_VFP_ID",
        "ckkurs CK_ID_I primary CK_ID",
        "ckkurs CK_BL_KS_I unique CK_BL_ID,CK_KS_ID",
        "fachang FA_ID_I primary FA_ID",
        "fachang FA_PSCHL_I plain FA_PSCHL",
        "fachang FA_VFP_ID_I unique FA_VFP_ID",
        "kolleg KO_ID_I primary KO_ID",
        "kolleg KO_KLANAM_I plain KO_PARLLKL,KO_FAMNAME,KO_RUFNAME",
        "kolleg KO_NAME_I plain KO_FAMNAME,KO_RUFNAME",
        "kolleg KO_VFP_ID_I unique KO_VFP_ID",
        "kurs KS_ID_I primary KS_ID",
        "kurs KS_VFP_I unique KS_VFP_ID",
        "schjahr SJ_ID_I primary SJ_ID",
        "lehrer LE_ID_I primary LE_ID",
        "lehrer LE_KUERZ_I unique LE_KUERZ",
        "lehrer LE_VFP_ID_I unique LE_VFP_ID",
    };
    // Read from SQLite itself: named indexes, their uniqueness, their fields, and whether their
    // fields are the table's primary key.
    const std::vector<std::string> gelesen =
        zeilenVon(m_datenbank,
                  "SELECT s.tbl_name, s.name, "
                  "  CASE WHEN l.\"unique\" = 0 THEN 'plain' "
                  "       WHEN (SELECT group_concat(name) FROM (SELECT name FROM "
                  "pragma_table_info(s.tbl_name) WHERE pk > 0 "
                  "             ORDER BY pk)) = (SELECT group_concat(name) FROM (SELECT name FROM "
                  "pragma_index_info(s.name) "
                  "             ORDER BY seqno)) THEN 'primary' ELSE 'unique' END, "
                  "  (SELECT group_concat(name) FROM (SELECT name FROM pragma_index_info(s.name) "
                  "ORDER BY seqno)) "
                  "FROM sqlite_schema s JOIN pragma_index_list(s.tbl_name) l ON l.name = s.name "
                  "WHERE s.type = 'index' AND s.sql IS NOT NULL ORDER BY s.rowid");
    // In the query, an index that is not unique is plain. A unique index whose fields, in index
    // order, equal the table's primary key columns, in key order, is primary. Any other unique
    // index is unique. Indexes with NULL sql, which SQLite creates automatically, are excluded.
    EXPECT_EQ(gelesen, erwartet);

    std::vector<std::string> ausDefinition;
    // Takes the tables in the built-in layout's order but each table's indexes from the file, so
    // the engine must read back the same kinds and field orders.
    for (const blockdb::TabellenDef& tabelle : blockdb::blockLayout()) {
        for (const blockdb::IndexDef& index : m_datenbank.tabellenDef(tabelle.name).indexe) {
            std::string felder;
            for (const std::string& feld : index.felder) {
                felder += (felder.empty() ? "" : ",") + feld;
            }
            // primaer is tested before eindeutig, so it takes precedence when both are set.
            ausDefinition.push_back(tabelle.name + " " + index.name + " " +
                                    (index.primaer     ? "primary"
                                     : index.eindeutig ? "unique"
                                                       : "plain") +
                                    " " + felder);
        }
    }
    EXPECT_EQ(ausDefinition, erwartet);
}

TEST_F(Layout, GroessenUndBereicheHaeltAuchDieDateiSelbst) {
    // Also writes that pass by the engine's record sets are refused by the file.
    for (const char* sql :
         {"INSERT INTO kurs (KS_BEZ) VALUES ('ABCDEFG')",
          "INSERT INTO kurs (KS_SORT) VALUES (32768)", "INSERT INTO block (BL_STD) VALUES (256)",
          "INSERT INTO block (BL_STD) VALUES (-1)", "INSERT INTO block (BL_SORT) VALUES ('x')"}) {
        // Each statement breaks one rule: seven characters for Text(6), 32768 for an Integer, 256
        // and -1 for a Byte, and text for an Integer. The file's own CHECK constraints refuse all
        // five without the engine's record sets.
        EXPECT_EQ(sqlite3_exec(m_datenbank.handle(), sql, nullptr, nullptr, nullptr),
                  SQLITE_CONSTRAINT_CHECK)
            << sql;
    }
    // Six characters fit Text(6), and -32768 is accepted where 32768 was refused above.
    EXPECT_EQ(sqlite3_exec(m_datenbank.handle(),
                           "INSERT INTO kurs (KS_BEZ, KS_SORT) VALUES ('ABCDEF', -32768)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
}

TEST_F(Layout, ErzeugenVerweigertEineVorhandeneDatei) {
    // The database is closed first so the file's bytes can be read; a second create must fail with
    // kFehlerDateiExistiert and leave those bytes unchanged.
    m_datenbank.schliesse();
    const std::string vorher = dateiInhalt(pfad());
    const auto [nummer, text] = fehlerVon([&] { blockdb::erzeugeBlockDatenbank(pfad()); });
    EXPECT_EQ(nummer, blockdb::kFehlerDateiExistiert);
    EXPECT_EQ(dateiInhalt(pfad()), vorher);
}

TEST(LayoutTabelle, NachNamenOhneGrossKlein) {
    // Lookup ignores case and gives back the stored lower-case name; kurs has 17 fields, the same
    // as its list in FelderMitTypUndGroesseWieGespeichert.
    EXPECT_EQ(blockdb::tabelle("Block").name, "block");
    EXPECT_EQ(blockdb::tabelle("KURS").felder.size(), 17u);
    // An unknown table name throws an engine error, whose number and text fehlerVon returns as a
    // pair.
    EXPECT_EQ(
        fehlerVon([] { blockdb::tabelle("xyz"); }),
        std::make_pair(blockdb::kFehlerTabelleFehlt, std::string("Tabelle 'xyz' nicht gefunden.")));
}

// Unique indexes: the second row is refused exactly where the layout makes two rows collide.
struct IndexFall {
    const char* name;
    const char* tabelle;
    // Values of the row inserted first, which must succeed; its first field is also the column
    // counted afterwards.
    Testordner::Felder erste;
    Testordner::Felder zweite;
    const char* verletzterIndex;  // nullptr: both rows are stored
    const char* doppelt = "";     // the repeated value as the message names it
};

// Parameterised fixture in which each IndexFall gets its own folder and freshly created database.
class EindeutigeIndexe : public Testordner, public ::testing::WithParamInterface<IndexFall> {};

TEST_P(EindeutigeIndexe, ZweiteZeile) {
    const IndexFall& fall = GetParam();
    blockdb::erzeugeBlockDatenbank(pfad());
    Datenbank datenbank;
    datenbank.oeffne(pfad(), false, false);
    // The first insert runs outside fehlerVon, so an error there escapes and fails the test
    // instead of being compared.
    zeile(datenbank, fall.tabelle, fall.erste);
    // fehlerVon gives 0 with the text kein Fehler when the second insert succeeds.
    const auto [nummer, text] = fehlerVon([&] { zeile(datenbank, fall.tabelle, fall.zweite); });
    if (fall.verletzterIndex == nullptr) {
        EXPECT_EQ(nummer, 0) << text;
        // The number of values in the first row's first field shows whether one row or both were
        // stored.
        EXPECT_EQ(spalte(datenbank, fall.tabelle, fall.erste.front().first).size(), 2u);
    } else {
        EXPECT_EQ(nummer, blockdb::kFehlerDoppelterSchluessel);
        // For the case-only Lehrer case this reads: Doppelter Wert im eindeutigen Index LE_KUERZ_I
        // der Tabelle lehrer: LE_KUERZ = "AB". The value quoted is the second row's.
        EXPECT_EQ(text, std::string("Doppelter Wert im eindeutigen Index ") + fall.verletzterIndex +
                            " der Tabelle " + fall.tabelle + ": " + fall.doppelt + ".");
        // A refused row is not stored, so only the first row remains.
        EXPECT_EQ(spalte(datenbank, fall.tabelle, fall.erste.front().first).size(), 1u);
    }
}

// Each collision is paired with a near miss: the same id with a different kind, the same block
// name in another school year, and a course in two blocks. Blank short signs collide, but two
// NULLs do not, since a unique index counts NULLs as distinct. The plain indexes on FA_PSCHL and
// the kolleg names allow repeats.
INSTANTIATE_TEST_SUITE_P(
    Layout, EindeutigeIndexe,
    ::testing::Values(IndexFall{"Belegung gleiche Kennung andere Art",
                                "belegung",
                                {{"BG_ART", "L"}, {"BG_VFP_ID", "  2001"}},
                                {{"BG_ART", "S"}, {"BG_VFP_ID", "  2001"}},
                                nullptr},
                      IndexFall{"Belegung gleiche Kennung gleiche Art",
                                "belegung",
                                {{"BG_ART", "L"}, {"BG_VFP_ID", "  2001"}},
                                {{"BG_ART", "L"}, {"BG_VFP_ID", "  2001"}},
                                "BG_ART_VFP_I",
                                "BG_ART = \"L\", BG_VFP_ID = \"  2001\""},
                      IndexFall{"Schiene gleicher Name anderes Schuljahr",
                                "block",
                                {{"BL_SCHJ", "000041"}, {"BL_BEZ", "A"}},
                                {{"BL_SCHJ", "000042"}, {"BL_BEZ", "A"}, {"BL_VFP_ID", "x"}},
                                nullptr},
                      IndexFall{"Schiene gleicher Name im Schuljahr",
                                "block",
                                {{"BL_SCHJ", "000042"}, {"BL_BEZ", "A"}},
                                {{"BL_SCHJ", "000042"}, {"BL_BEZ", "A"}, {"BL_VFP_ID", "x"}},
                                "BL_SCHJ_BEZ_I",
                                "BL_SCHJ = \"000042\", BL_BEZ = \"A\""},
                      IndexFall{"Schiene gleiche Kennung",
                                "block",
                                {{"BL_BEZ", "A"}, {"BL_VFP_ID", "005000"}},
                                {{"BL_BEZ", "B"}, {"BL_VFP_ID", "005000"}},
                                "BL_VFP_ID_I",
                                "BL_VFP_ID = \"005000\""},
                      IndexFall{"Lehrer beide ohne Kuerzel",
                                "lehrer",
                                {{"LE_KUERZ", " "}, {"LE_VFP_ID", "006000"}},
                                {{"LE_KUERZ", " "}, {"LE_VFP_ID", "006001"}},
                                "LE_KUERZ_I",
                                "LE_KUERZ = \" \""},
                      // Short signs compare without regard to case, as the engine the
                      // files come from compared them ("general" sort order).
                      IndexFall{"Lehrer Kuerzel nur in Gross und Klein verschieden",
                                "lehrer",
                                {{"LE_KUERZ", "Ab"}},
                                {{"LE_KUERZ", "AB"}},
                                "LE_KUERZ_I",
                                "LE_KUERZ = \"AB\""},
                      // NOCASE folds ASCII letters only: umlauts keep their case.
                      IndexFall{"Lehrer Kuerzel mit Umlaut in Gross und Klein",
                                "lehrer",
                                {{"LE_KUERZ", "Mä"}},
                                {{"LE_KUERZ", "MÄ"}},
                                nullptr},
                      IndexFall{"Lehrer beide ohne Kuerzel als Null",
                                "lehrer",
                                {{"LE_KUERZ", blockdb::Wert()}, {"LE_VFP_ID", "006000"}},
                                {{"LE_KUERZ", blockdb::Wert()}, {"LE_VFP_ID", "006001"}},
                                nullptr},
                      IndexFall{"Kurs zweimal in einer Schiene",
                                "ckkurs",
                                {{"CK_BL_ID", "005000"}, {"CK_KS_ID", "004000"}},
                                {{"CK_BL_ID", "005000"}, {"CK_KS_ID", "004000"}},
                                "CK_BL_KS_I",
                                "CK_BL_ID = \"005000\", CK_KS_ID = \"004000\""},
                      IndexFall{"Kurs in zwei Schienen",
                                "ckkurs",
                                {{"CK_BL_ID", "005000"}, {"CK_KS_ID", "004000"}},
                                {{"CK_BL_ID", "005001"}, {"CK_KS_ID", "004000"}},
                                nullptr},
                      IndexFall{"Kurs gleiche Kennung",
                                "kurs",
                                {{"KS_VFP_ID", "004000"}},
                                {{"KS_VFP_ID", "004000"}},
                                "KS_VFP_I",
                                "KS_VFP_ID = \"004000\""},
                      IndexFall{"Fach gleicher Schluessel ist erlaubt",
                                "fachang",
                                {{"FA_PSCHL", "D"}, {"FA_VFP_ID", "003000"}},
                                {{"FA_PSCHL", "D"}, {"FA_VFP_ID", "003001"}},
                                nullptr},
                      IndexFall{"Kollegiat gleicher Name ist erlaubt",
                                "kolleg",
                                {{"KO_FAMNAME", "Maier"}, {"KO_VFP_ID", "001000"}},
                                {{"KO_FAMNAME", "Maier"}, {"KO_VFP_ID", "001001"}},
                                nullptr},
                      IndexFall{"Kollegiat gleiche Kennung",
                                "kolleg",
                                {{"KO_FAMNAME", "Maier"}, {"KO_VFP_ID", "001000"}},
                                {{"KO_FAMNAME", "Huber"}, {"KO_VFP_ID", "001000"}},
                                "KO_VFP_ID_I",
                                "KO_VFP_ID = \"001000\""}),
    FallName());

}  // namespace
