/*
 * Checks that blockdb::schreibeDbf refuses bad field definitions and bad values with a specific
 * error number and leaves no file behind. Each case puts its field after a fixed ID column. The
 * first row gives that field the integer 0, and the second row gives it the case value. Cases
 * about the definition itself pass an empty Wert{}.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "shared/blockdb/testordner.h"
#include "support/fallname.h"

using blockdb::DbfFeld;
using blockdb::Wert;

namespace {

// What the writer refuses; it then writes nothing at all.
struct Verweigert {
    std::string name;
    DbfFeld feld;
    Wert wert;
    int nummer;
};

class DbfSchreiben : public Testordner, public ::testing::WithParamInterface<Verweigert> {};

TEST_P(DbfSchreiben, VerweigertUndSchreibtNichts) {
    const Verweigert& fall = GetParam();
    const auto [nummer, text] = fehlerVon([&] {
        // The case value sits in the second row, after a good first row, so the missing file shows
        // that a late failure still leaves nothing on disk.
        blockdb::schreibeDbf(pfad("t.dbf"), {{"ID", 'C', 2, 0}, fall.feld},
                             {{std::string("a"), std::int64_t{0}}, {std::string("b"), fall.wert}});
    });
    EXPECT_EQ(nummer, fall.nummer) << text;
    EXPECT_FALSE(std::filesystem::exists(pfad("t.dbf")));
}

// Worked limits: "KS_ZU_LANGER" has 12 characters. In N(3,2) the point and two decimals take all 3
// places. "Mathe" is 5 characters for a C(3) field. 1000 needs 4 digits for N(3). 1 << 31 =
// 2147483648 is one above the largest signed 32-bit value.
INSTANTIATE_TEST_SUITE_P(
    DbfSchreiben, DbfSchreiben,
    ::testing::Values(
        Verweigert{
            "Name zu lang", {"KS_ZU_LANGER", 'C', 2, 0}, Wert{}, blockdb::kFehlerUngueltigerName},
        Verweigert{"Name mit Blank", {"KS ID", 'C', 2, 0}, Wert{}, blockdb::kFehlerUngueltigerName},
        Verweigert{"Memo", {"KS_MEMO", 'M', 10, 0}, Wert{}, blockdb::kFehlerNichtUnterstuetzt},
        Verweigert{
            "Text ohne Laenge", {"KS_BEZ", 'C', 0, 0}, Wert{}, blockdb::kFehlerNichtUnterstuetzt},
        Verweigert{"Ganzzahl mit Laenge 2",
                   {"KS_NR", 'I', 2, 0},
                   Wert{},
                   blockdb::kFehlerNichtUnterstuetzt},
        Verweigert{"Dezimalen ohne Platz",
                   {"KS_STD", 'N', 3, 2},
                   Wert{},
                   blockdb::kFehlerNichtUnterstuetzt},
        Verweigert{"Text zu lang",
                   {"KS_BEZ", 'C', 3, 0},
                   std::string("Mathe"),
                   blockdb::kFehlerFeldZuKlein},
        Verweigert{
            "Zahl zu lang", {"KS_STD", 'N', 3, 0}, std::int64_t{1000}, blockdb::kFehlerFeldZuKlein},
        Verweigert{"Zahl aus Buchstaben",
                   {"KS_STD", 'N', 3, 0},
                   std::string("drei"),
                   blockdb::kFehlerUngueltigerWert},
        Verweigert{"Ganzzahl ueber 32 Bit",
                   {"KS_NR", 'I', 4, 0},
                   std::int64_t{1} << 31,
                   blockdb::kFehlerUngueltigerWert},
        Verweigert{"Datum mit Strichen",
                   {"KS_DAT", 'D', 8, 0},
                   std::string("2024-1-1"),
                   blockdb::kFehlerUngueltigerWert},
        Verweigert{"Logisch unbekannt",
                   {"KS_FIX", 'L', 1, 0},
                   std::string("X"),
                   blockdb::kFehlerUngueltigerWert}),
    FallName());

class DbfSchreiberDatei : public Testordner {};

TEST_F(DbfSchreiberDatei, ZeileMitFalscherWertanzahl) {
    EXPECT_EQ(fehlerVon([&] {
                  // One field but two values in the row gives the general error, and again no file
                  // is created.
                  blockdb::schreibeDbf(pfad("t.dbf"), {{"A", 'C', 1, 0}},
                                       {{std::string("a"), std::string("b")}});
              }).first,
              blockdb::kFehlerAllgemein);
    EXPECT_FALSE(std::filesystem::exists(pfad("t.dbf")));
}

}  // namespace
