#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grundschule.h"
#include "support/fallname.h"

using namespace setzentest;
using Strings = std::vector<std::string>;

namespace {

// The school of grundschule.h with m2 placed in rail `schieneVonM2`, m1 and a second course
// chosen.
class KollisionenBeseitigen : public ::testing::Test {
protected:
    void lade(long long schieneVonM2, const std::string& zweiterKurs) {
        baueGrundschule(schule, [schieneVonM2](SetzenSchule& zusatz) { zusatz.platz(schieneVonM2, "M2"); });
        ASSERT_TRUE(brett.lade());
        brett.waehleKurse(zeilenVon(brett, {"m1", zweiterKurs}));
    }

    SetzenSchule schule;
    TestSetzenDialoge dialoge;
    CSetzenKurse brett{schule.zustand, dialoge};
};

TEST_F(KollisionenBeseitigen, OhneGewaehlteSchieneAendertNichts) {
    lade(3, "e1");
    const Strings vorher = schule.belegungen();
    brett.kollisionenBeseitigen(TabellenAuswahl{});
    EXPECT_EQ(schule.belegungen(), vorher);
    EXPECT_EQ(brett.kollisionen().size(), 3u);
}

// m2 sits in GK3. S1 and S2 take a place in m2 that S3 and S4 (who take neither e1 nor
// another chosen course) leave for m1; for S5 nobody can swap, and m2 has room.
TEST_F(KollisionenBeseitigen, TauschtMitSchuelernDesParallelkurses) {
    lade(3, "e1");
    brett.kollisionenBeseitigen(TabellenAuswahl::zelle(1, 2));
    const Strings belegungen = schule.belegungen();
    EXPECT_EQ(belegungen[0], "S1:M2:");
    EXPECT_EQ(belegungen[4], "S2:M2:");
    EXPECT_EQ(belegungen[7], "S3:M1:");
    EXPECT_EQ(belegungen[10], "S4:M1:");
    EXPECT_EQ(belegungen[14], "S5:M2:");
    EXPECT_EQ(brett.kollisionen().size(), 0u);
    EXPECT_EQ(schienen(brett)[2], "GK3 3 3: m2");
    EXPECT_EQ(dialoge.sanduhr, 0);
    EXPECT_EQ(dialoge.meldungen, Strings{});
}

// m2 sits in GK1 beside d1, which S1 takes: d1 moves first to its parallel d2 in GK2, where
// S1 has nothing.
TEST_F(KollisionenBeseitigen, MachtDieSchieneFrei) {
    lade(1, "e1");
    brett.kollisionenBeseitigen(TabellenAuswahl::spalten(0, 1, 2));
    const Strings belegungen = schule.belegungen();
    EXPECT_EQ(belegungen[0], "S1:M2:");
    EXPECT_EQ(belegungen[1], "S1:D2:");
    EXPECT_EQ(belegungen[7], "S3:M1:");
    EXPECT_EQ(belegungen[4], "S2:M2:");
    EXPECT_EQ(belegungen[10], "S4:M1:");
    EXPECT_EQ(belegungen[14], "S5:M2:");
    EXPECT_EQ(brett.kollisionen().size(), 0u);
}

// When no rail is free for the student's other course, nothing of the student moves.
TEST_F(KollisionenBeseitigen, OhneFreieSchieneBleibtAlles) {
    lade(1, "b1");
    // Only GK1 selected: d1 of S1 has nowhere to go, and b1 has no parallel, so S1 stays. S5
    // has nothing in GK1 and moves into m2 (S3 swaps into m1).
    brett.kollisionenBeseitigen(TabellenAuswahl::zelle(1, 0));
    const Strings nachher = schule.belegungen();
    EXPECT_EQ(nachher[0], "S1:M1:");
    EXPECT_EQ(nachher[1], "S1:D1:");
    EXPECT_EQ(nachher[14], "S5:M2:");
    ASSERT_EQ(brett.kollisionen().size(), 1u);
    EXPECT_EQ(brett.kollisionen()[0].koId, "S1");
}

struct GrenzFall {
    std::string name;
    std::string art;
    int imParallelkurs;
    bool verschoben;
};

void PrintTo(const GrenzFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class KursGrenze : public ::testing::TestWithParam<GrenzFall> {};

// Without a student to swap, the parallel course takes the student only below its limit.
TEST_P(KursGrenze, ParallelkursNimmtNurUnterDerGrenze) {
    const GrenzFall& fall = GetParam();
    SetzenSchule schule;
    schule.fach("FA", "3");
    schule.fach("FB", "3");
    schule.kurs({"A1", "a1", "FA", "", fall.art, "3"});
    schule.kurs({"A2", "a2", "FA", "", fall.art, "3"});
    schule.gk("B1", "b1", "FB");
    schule.block(1, "R1", 3);
    schule.platz(1, "A2");
    schule.schueler("K", "Kollision");
    schule.belegt("K", "A1");
    schule.belegt("K", "B1");
    // Everybody in a2 also takes b1: nobody can swap into a1.
    for (int i = 0; i < fall.imParallelkurs; ++i) {
        const std::string id = "P" + std::to_string(i);
        schule.schueler(id, "Parallel");
        schule.belegt(id, "A2");
        schule.belegt(id, "B1");
    }
    schule.fertig();
    TestSetzenDialoge dialoge;
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    brett.waehleKurse(zeilenVon(brett, {"a1", "b1"}));
    brett.kollisionenBeseitigen(TabellenAuswahl::zelle(1, 0));
    EXPECT_EQ(schule.belegungen()[0], fall.verschoben ? "K:A2:" : "K:A1:");
}

INSTANTIATE_TEST_SUITE_P(Setzen, KursGrenze,
                         ::testing::Values(GrenzFall{"Grundkurs_29", "K", 29, true},
                                           GrenzFall{"Grundkurs_30", "K", 30, false},
                                           GrenzFall{"Leistungskurs_25", "L", 25, true},
                                           GrenzFall{"Leistungskurs_26", "L", 26, false}),
                         FallName());

}  // namespace
