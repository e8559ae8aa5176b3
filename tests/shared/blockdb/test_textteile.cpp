/*
 * Checks the text helpers: only the space character counts as margin when trimming the end, the
 * start or both, so tabs stay, and text that is empty or all spaces becomes empty. linkerTeil and
 * rechterTeil take at most n characters from the left or right, the whole text when it is shorter,
 * and nothing for n = 0.
 */
#include <gtest/gtest.h>

#include "blockdb/textteile.h"

namespace {

TEST(Textteile, NurLeerzeichenZaehlenAlsRand) {
    struct Fall {
        const char* text;
        const char* ohneEnde;
        const char* ohneAnfang;
        const char* ohneBeide;
    };
    for (const Fall& fall : {Fall{"  ab c  ", "  ab c", "ab c  ", "ab c"}, Fall{"   ", "", "", ""},
                             Fall{"", "", "", ""}, Fall{"\tx ", "\tx", "\tx ", "\tx"}}) {
        EXPECT_EQ(ohneEndLeer(fall.text), fall.ohneEnde) << '"' << fall.text << '"';
        EXPECT_EQ(ohneAnfangsLeer(fall.text), fall.ohneAnfang) << '"' << fall.text << '"';
        EXPECT_EQ(ohneLeerzeichen(fall.text), fall.ohneBeide) << '"' << fall.text << '"';
    }
}

TEST(Textteile, LinkerUndRechterTeil) {
    EXPECT_EQ(linkerTeil("2024/2025", 4), "2024");
    EXPECT_EQ(rechterTeil("2024/2025     000024", 6), "000024");
    EXPECT_EQ(linkerTeil("ab", 5), "ab");
    EXPECT_EQ(rechterTeil("ab", 5), "ab");
    EXPECT_EQ(linkerTeil("ab", 0), "");
    EXPECT_EQ(rechterTeil("ab", 0), "");
}

}  // namespace
