#include <gtest/gtest.h>

#include "blockdb/zeichensatz.h"

namespace {

struct Fall {
    const char* cp1252;
    const char* utf8;
};

TEST(Zeichensatz, BeideRichtungen) {
    for (const Fall& fall : {Fall{"Stra\xdf" "e", "Straße"}, Fall{"\xc4\xd6\xdc\xe4\xf6\xfc", "ÄÖÜäöü"},
                             Fall{"\x80 \x84\x93\x94", "€ „“”"}, Fall{"", ""}, Fall{"plain", "plain"}}) {
        EXPECT_EQ(zeichensatz::cp1252NachUtf8(fall.cp1252), fall.utf8);
        EXPECT_EQ(zeichensatz::utf8NachCp1252(fall.utf8), fall.cp1252);
    }
}

TEST(Zeichensatz, AlleBytesUeberstehenDieRundreise) {
    std::string alle;
    for (int i = 1; i < 256; ++i) {
        alle += static_cast<char>(i);
    }
    EXPECT_EQ(zeichensatz::utf8NachCp1252(zeichensatz::cp1252NachUtf8(alle)), alle);
}

TEST(Zeichensatz, UnbekanntesUndKaputtes) {
    EXPECT_EQ(zeichensatz::utf8NachCp1252("日本"), "??");
    // A lone Windows-1252 byte in UTF-8 input is kept as it is.
    EXPECT_EQ(zeichensatz::utf8NachCp1252("M\xfcller"), "M\xfcller");
    EXPECT_EQ(zeichensatz::utf8NachCp1252("\xc3"), "\xc3");
}

}  // namespace
