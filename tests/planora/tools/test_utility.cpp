/*
 * Tests small helpers: zero padding, reading a leading number, course kinds with their LK hours,
 * and byte-wise upper case and comparison.
 */
#include <gtest/gtest.h>

#include "tools/utility.h"

namespace {

TEST(Utility, NullGefuellt) {
    struct Fall {
        long long zahl;
        int breite;
        const char* erwartet;
    };
    // When the number is wider than the field its last digits are kept, so 12345 at width 3 gives
    // "345", and width 0 gives "".
    for (const Fall& fall : {Fall{7, 3, "007"}, Fall{12345, 3, "345"}, Fall{1000, 6, "001000"},
                             Fall{0, 1, "0"}, Fall{5, 0, ""}}) {
        EXPECT_EQ(nullGefuellt(fall.zahl, fall.breite), fall.erwartet) << fall.zahl << "/" << fall.breite;
    }
}

TEST(Utility, FuehrendeZahl) {
    EXPECT_EQ(fuehrendeZahl("12abc"), 12);
    EXPECT_EQ(fuehrendeZahl(" 4"), 4);
    // Leading spaces are skipped and a sign is read; without leading digits the result is 0.
    EXPECT_EQ(fuehrendeZahl("x4"), 0);
    EXPECT_EQ(fuehrendeZahl(""), 0);
    EXPECT_EQ(fuehrendeZahl("-3"), -3);
}

TEST(Utility, KursartenUndLkStunden) {
    EXPECT_TRUE(istLkArt("L"));
    EXPECT_TRUE(istLkArt("M"));
    EXPECT_FALSE(istLkArt("G"));
    EXPECT_TRUE(istGkArt("G"));
    EXPECT_FALSE(istGkArt("L"));
    EXPECT_EQ(lkStundenFach(" MU "), 4);
    EXPECT_EQ(lkStundenFach("M"), 5);
    EXPECT_EQ(niveauVonBelegungsArt("L"), Niveau::LK);
    EXPECT_EQ(niveauVonBelegungsArt("S"), Niveau::GK);
}

TEST(Utility, GrossbuchstabenUndBytevergleich) {
    EXPECT_EQ(inGrossbuchstaben("mr.dbc"), "MR.DBC");
    // Upper case also maps the umlaut bytes of Windows-1252.
    EXPECT_EQ(inGrossbuchstaben("\xe4\xf6\xfc"), "\xc4\xd6\xdc");
    // Bytes compare as unsigned, so 0xD6 sorts after "z".
    EXPECT_LT(vergleicheBytes("z", "\xd6"), 0);
    EXPECT_EQ(vergleicheBytes("ab", "ab"), 0);
    EXPECT_LT(vergleicheBytes("a", "ab"), 0);
}

}  // namespace
