/*
 * Tests CDemoZufall. A fixed seed must give a fixed sequence, and zwischen must stay inside its
 * closed range and reach both ends. gewichtet must pick indices in proportion to their positive
 * weights, and return -1 when no weight is positive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "plndaten/demo/demo_zufall.h"
#include "support/fallname.h"

namespace {

// SplitMix64's published reference sequence: the numbers must not depend on the platform.
TEST(DemoZufall, FolgtDerReferenzfolge) {
    // The expected values are exact, so any change to the generator's arithmetic or its seeding
    // fails here.
    CDemoZufall zufall(1234567);
    const std::vector<std::uint64_t> erwartet = {6457827717110365317ULL, 3203168211198807973ULL,
                                                 9817491932198370423ULL, 4593380528125082431ULL,
                                                 16408922859458223821ULL};
    for (std::uint64_t wert : erwartet) {
        EXPECT_EQ(zufall.naechste(), wert);
    }
}

struct BereichFall {
    const char* name;
    int von;
    int bis;
};

void PrintTo(const BereichFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class DemoZufallBereich : public ::testing::TestWithParam<BereichFall> {};

TEST_P(DemoZufallBereich, BleibtImBereichUndTrifftBeideEnden) {
    const BereichFall& fall = GetParam();
    CDemoZufall zufall(42);
    bool untenGetroffen = false;
    bool obenGetroffen = false;
    // With a fixed seed the 2000 draws are the same on every run; even the widest range, 300
    // values, must show both ends among them.
    for (int i = 0; i < 2000; ++i) {
        const int wert = zufall.zwischen(fall.von, fall.bis);
        ASSERT_GE(wert, fall.von);
        ASSERT_LE(wert, fall.bis);
        untenGetroffen |= wert == fall.von;
        obenGetroffen |= wert == fall.bis;
    }
    EXPECT_TRUE(untenGetroffen);
    EXPECT_TRUE(obenGetroffen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DemoZufallBereich,
                         ::testing::Values(BereichFall{"ein_Wert", 5, 5},
                                           BereichFall{"Wuerfel", 1, 6},
                                           BereichFall{"negativ", -3, 2},
                                           BereichFall{"gross", 0, 299}),
                         FallName());

TEST(DemoZufall, GewichtetNieEinNullgewicht) {
    CDemoZufall zufall(7);
    // Zero and negative weights must never be chosen; only index 1, with weight 3, and index 3,
    // with weight 1, may come out.
    const std::vector<int> gewichte = {0, 3, -2, 1, 0};
    std::vector<int> treffer(gewichte.size(), 0);
    for (int i = 0; i < 4000; ++i) {
        const int index = zufall.gewichtet(gewichte);
        ASSERT_GE(index, 0);
        ++treffer[static_cast<size_t>(index)];
    }
    EXPECT_EQ(treffer[0] + treffer[2] + treffer[4], 0);
    // Weight 3 against weight 1: about three quarters.
    EXPECT_NEAR(treffer[1] / 4000.0, 0.75, 0.04);
    // When no weight is positive, or the list is empty, the result is -1.
    EXPECT_EQ(zufall.gewichtet({0, -1}), -1);
    EXPECT_EQ(zufall.gewichtet({}), -1);
}

}  // namespace
