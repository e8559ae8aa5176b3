#include <gtest/gtest.h>

#include "blockdb/zeichensatz.h"

namespace {

struct Fall {
    const char* cp1252;
    const char* utf8;
};

TEST(Zeichensatz, BeideRichtungen) {
    // UTF-8 written as bytes: this file's literals are compiled into Windows-1252.
    for (const Fall& fall : {Fall{"Straße", "Stra\xc3\x9f" "e"},
                             Fall{"ÄÖÜäöü", "\xc3\x84\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc"},
                             Fall{"\x80 \x84\x93\x94", "\xe2\x82\xac \xe2\x80\x9e\xe2\x80\x9c\xe2\x80\x9d"},
                             Fall{"", ""}, Fall{"plain", "plain"}}) {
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
    EXPECT_EQ(zeichensatz::utf8NachCp1252("\xe6\x97\xa5\xe6\x9c\xac"), "??");  // two CJK characters
    // A lone Windows-1252 byte in UTF-8 input is kept as it is.
    EXPECT_EQ(zeichensatz::utf8NachCp1252("M\xfcller"), "M\xfcller");
    EXPECT_EQ(zeichensatz::utf8NachCp1252("\xc3"), "\xc3");
}

// Names from outside Windows-1252 get the nearest letters it has; a name that fits, or that
// is in Windows-1252 already, stays as it is and is not counted as changed.
TEST(Zeichensatz, UmschriftNachDenNaechstenBuchstaben) {
    struct Umschrift {
        const char* utf8;
        const char* cp1252;
        bool umgeschrieben;
    };
    for (const Umschrift& fall : {
             Umschrift{"Y\xc4\xb1ld\xc4\xb1r\xc4\xb1m \xc5\x9e\xc3\xbckr\xc3\xbc", "Yildirim Sükrü", true},
             Umschrift{"W\xc3\xb3jcik \xc5\x81ukasz", "Wójcik Lukasz", true},
             Umschrift{"Dvo\xc5\x99\xc3\xa1k", "Dvorák", true},
             Umschrift{"Nguy\xe1\xbb\x85n", "Nguyen", true},
             Umschrift{"\xe6\x97\xa5", "?", true},
             Umschrift{"M\xc3\xbc\xc3\x9fig Zo\xc3\xab?", "Müßig Zoë?", false},
             Umschrift{"M\xfcller", "Müller", false},
             Umschrift{"", "", false}}) {
        bool umgeschrieben = !fall.umgeschrieben;
        EXPECT_EQ(zeichensatz::utf8NachCp1252Umschrift(fall.utf8, umgeschrieben), fall.cp1252) << fall.cp1252;
        EXPECT_EQ(umgeschrieben, fall.umgeschrieben) << fall.cp1252;
    }
}

}  // namespace
