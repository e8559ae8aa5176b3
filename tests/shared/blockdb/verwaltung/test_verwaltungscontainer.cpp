/*
 * Checks VerwaltungsContainer: reading the list of table names from a container file, opening
 * those tables from the container's folder, and the errors for missing or damaged files. A
 * container is itself a DBF-format table, so fixtures use either blockdb::schreibeContainer or
 * arbitrary listings written with schreibeDbf. Names from the listing come back lower-case. When
 * the listing has no usable table rows, the .dbf files of the folder take its place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "shared/blockdb/testordner.h"
#include "support/fallname.h"

using blockdb::DbfFeld;
using blockdb::VerwaltungsContainer;
using blockdb::Wert;
using Namen = std::vector<std::string>;

namespace {

class Container : public Testordner {
protected:
    // A table with one id column and the given ids.
    void tabelle(const std::string& datei, const Namen& ids) {
        std::vector<std::vector<Wert>> zeilen;
        for (const std::string& id : ids) {
            zeilen.push_back({id});
        }
        // The single field is ID C(6), so ids read back padded with blanks to 6 characters.
        blockdb::schreibeDbf(pfad(datei), {{"ID", 'C', 6, 0}}, zeilen);
    }
    // A container written row by row, for listings the container writer does not make.
    void containerZeilen(const std::vector<DbfFeld>& felder,
                         const std::vector<std::vector<Wert>>& zeilen) {
        blockdb::schreibeDbf(pfad("MR.DBC"), felder, zeilen);
    }
};

TEST_F(Container, ListetDieTabellenDesContainers) {
    blockdb::schreibeContainer(pfad("MR.DBC"), {"Kurs", "SCHJAHR", "kolleg"});
    tabelle("kurs.dbf", {"K1"});
    tabelle("notiz.dbf", {});
    const VerwaltungsContainer container(pfad("MR.DBC"));
    // The list follows the container alone: "kolleg" has no file but still appears, and notiz.dbf
    // exists but is not listed. The order is kept and the case is lowered.
    EXPECT_EQ(container.tabellen(), (Namen{"kurs", "schjahr", "kolleg"}));
}

TEST_F(Container, NurZeilenDerArtTable) {
    containerZeilen(
        {{"OBJECTID", 'I', 4, 0}, {"OBJECTTYPE", 'C', 10, 0}, {"OBJECTNAME", 'C', 128, 0}},
        {{std::int64_t{1}, std::string("Database"), std::string("Database")},
         {std::int64_t{2}, std::string(" table"), std::string("  Lehrer ")},
         {std::int64_t{3}, std::string("Field"), std::string("le_id")},
         {std::int64_t{4}, std::string("Index"), std::string("kurs")},
         {std::int64_t{5}, std::string("TABLE"), std::string("lehrer")},
         {std::int64_t{6}, std::string("Table"), std::string("beleg_gk")}});
    const VerwaltungsContainer container(pfad("MR.DBC"));
    // Type and name are trimmed and compared without regard to case, so " table" and "TABLE" both
    // count. Rows 2 and 5 both name lehrer, which appears only once, in its first place.
    EXPECT_EQ(container.tabellen(), (Namen{"lehrer", "beleg_gk"}));
}

// Without a usable listing the container's folder says which tables there are.
struct Ersatz {
    std::string name;
    std::vector<DbfFeld> felder;
    std::vector<std::vector<Wert>> zeilen;
};

class ContainerOhneListe : public Testordner, public ::testing::WithParamInterface<Ersatz> {};

TEST_P(ContainerOhneListe, DbfDateienDesOrdners) {
    blockdb::schreibeDbf(pfad("mr.dbc"), GetParam().felder, GetParam().zeilen);
    for (const char* datei : {"KURS.DBF", "lehrer.dbf", "Block.Dbf", "notiz.txt", "mr.cdx"}) {
        blockdb::schreibeDbf(pfad(datei), {{"ID", 'C', 1, 0}}, {});
    }
    std::filesystem::create_directory(m_ordner.pfad() / "alt.dbf");
    const VerwaltungsContainer container(pfad("mr.dbc"));
    // notiz.txt and mr.cdx hold table data too, but only the .dbf extension counts, in any case.
    // The folder alt.dbf is skipped, and the names come back sorted.
    EXPECT_EQ(container.tabellen(), (Namen{"block", "kurs", "lehrer"}));
}

// Neither listing yields a table name: the first lacks the OBJECTTYPE and OBJECTNAME columns, and
// the second has only a blank name on its Table row.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerOhneListe,
    ::testing::Values(Ersatz{"OhneSpalten", {{"NAME", 'C', 10, 0}}, {{std::string("Table")}}},
                      Ersatz{"OhneTabellenzeilen",
                             {{"OBJECTTYPE", 'C', 10, 0}, {"OBJECTNAME", 'C', 20, 0}},
                             {{std::string("Database"), std::string("Database")},
                              {std::string("Table"), std::string("   ")}}}),
    FallName());

TEST_F(Container, NamenOhneRuecksichtAufGrossUndKlein) {
    blockdb::schreibeContainer(pfad("MR.DBC"), {"kurs", "lehrer"});
    tabelle("KURS.DBF", {"K1", "K2"});
    tabelle("Lehrer.dbf", {"L1"});
    const VerwaltungsContainer container(pfad("mr.dbc"));
    // Opened as mr.dbc, the container reports the spelling it found on disk.
    EXPECT_EQ(container.pfad(), pfad("MR.DBC"));

    const blockdb::DbfTabelle& kurs = container.tabelle("kurs");
    EXPECT_EQ(kurs.name(), "kurs");
    EXPECT_EQ(kurs.zeilen(), 2);
    // A second lookup in a different case returns the same object, so each table is loaded once
    // per container.
    EXPECT_EQ(&container.tabelle("KURS"), &kurs);  // loaded once
    EXPECT_EQ(container.tabelle("LEHRER").wert(0, "id"), Wert(std::string("L1    ")));
}

TEST_F(Container, DieGenaueSchreibweiseGehtVor) {
    blockdb::schreibeContainer(pfad("MR.DBC"), {"kurs"});
    tabelle("KURS.DBF", {"GROSS"});
    tabelle("kurs.dbf", {"klein"});
    // On a file system that ignores case, the second write replaced the first file, so the two
    // spellings cannot be told apart.
    if (!std::filesystem::exists(pfad("KURS.DBF")) || !std::filesystem::exists(pfad("kurs.dbf")) ||
        std::filesystem::equivalent(pfad("KURS.DBF"), pfad("kurs.dbf"))) {
        GTEST_SKIP() << "Dateisystem ohne Unterschied von gross und klein";
    }
    const VerwaltungsContainer container(pfad("MR.DBC"));
    // With both files present the exact spelling wins, giving "klein" padded to 6 characters.
    EXPECT_EQ(container.tabelle("kurs").wert(0, 0), Wert(std::string("klein ")));
}

TEST_F(Container, FehlendeTabelle3078) {
    std::filesystem::create_directory(m_ordner.pfad() / "mr");
    blockdb::schreibeContainer(pfad("mr/MR.DBC"), {"kurs", "geheim"});
    tabelle("geheim.dbf", {"G"});  // beside the container's folder, not in it
    const VerwaltungsContainer container(pfad("mr/MR.DBC"));
    // "kurs" is listed but has no file. "geheim" exists only in the parent folder, and "../geheim"
    // does not reach it. "mr" and the empty name are not listed, and every one of these gives
    // kFehlerTabelleFehlt.
    for (const char* name : {"kurs", "geheim", "../geheim", "mr", ""}) {
        const auto [nummer, text] = fehlerVon([&] { container.tabelle(name); });
        EXPECT_EQ(nummer, blockdb::kFehlerTabelleFehlt) << name << ": " << text;
    }
}

TEST_F(Container, FehlenderOderBeschaedigterContainer) {
    // The constructor fails at once when either the file or its folder is missing.
    EXPECT_EQ(fehlerVon([&] { VerwaltungsContainer container(pfad("MR.DBC")); }).first,
              blockdb::kFehlerDateiNichtGefunden);
    EXPECT_EQ(fehlerVon([&] { VerwaltungsContainer container(pfad("fehlt/MR.DBC")); }).first,
              blockdb::kFehlerDateiNichtGefunden);
    schreibeDatei(pfad("MR.DBC"), "kein Container");
    // An unreadable container still constructs, and the damage shows only when tabellen() reads
    // the listing.
    const VerwaltungsContainer container(pfad("MR.DBC"));
    EXPECT_EQ(fehlerVon([&] { container.tabellen(); }).first, blockdb::kFehlerTabelleBeschaedigt);
}

}  // namespace
