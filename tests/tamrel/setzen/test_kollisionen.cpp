#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "grundschule.h"
#include "support/fallname.h"

using namespace setzentest;
using Strings = std::vector<std::string>;

namespace {

// The school of grundschule.h with m2 placed in one rail, m1 and a second course chosen, and
// the rails selected for "Kollisionen beseitigen".
struct BeseitigungsFall {
    std::string name;
    long long schieneVonM2;
    std::string zweiterKurs;
    TabellenAuswahl auswahl;
    std::map<std::size_t, std::string> geaendert;  // enrolments (from 0) that change
    Strings kollidierenBleiben;
};

void PrintTo(const BeseitigungsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class KollisionenBeseitigen : public ::testing::TestWithParam<BeseitigungsFall> {};

TEST_P(KollisionenBeseitigen, VerlegtSchuelerInParallelkurse) {
    const BeseitigungsFall& fall = GetParam();
    SetzenSchule schule;
    baueGrundschule(schule, [&fall](SetzenSchule& zusatz) { zusatz.platz(fall.schieneVonM2, "M2"); });
    TestSetzenDialoge dialoge;
    CSetzenKurse brett(schule.zustand, dialoge);
    ASSERT_TRUE(brett.lade());
    brett.waehleKurse(zeilenVon(brett, {"m1", fall.zweiterKurs}));
    Strings erwartet = schule.belegungen();
    for (const auto& [zeile, belegung] : fall.geaendert) {
        erwartet.at(zeile) = belegung;
    }

    brett.kollisionenBeseitigen(fall.auswahl);
    EXPECT_EQ(schule.belegungen(), erwartet);
    Strings kollidieren;
    for (const KollisionsEintrag& kollision : brett.kollisionen()) {
        kollidieren.push_back(kollision.koId);
    }
    EXPECT_EQ(kollidieren, fall.kollidierenBleiben);
    // The rails count the students as they are now.
    for (const Schiene& schiene : brett.tabelle().schienen()) {
        int schueler = 0;
        for (const SchienenKurs& kurs : schiene.inhalt.kurse) {
            schueler += brett.datenbank().zaehleKursBelegungen(kurs.id);
        }
        EXPECT_EQ(schiene.inhalt.schueler, schueler) << schiene.name;
    }
    EXPECT_EQ(dialoge.sanduhr, 0);
    EXPECT_EQ(dialoge.meldungen, Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Setzen, KollisionenBeseitigen,
    ::testing::Values(
        BeseitigungsFall{"ohne_gewaehlte_Schiene", 3, "e1", TabellenAuswahl{}, {}, {"S1", "S2", "S5"}},
        // m2 sits in GK3. S1 and S2 take a place in m2 that S3 and S4 (who take neither e1 nor
        // another chosen course) leave for m1; for S5 nobody can swap, and m2 has room.
        BeseitigungsFall{"Tausch_mit_Schuelern_des_Parallelkurses",
                         3,
                         "e1",
                         TabellenAuswahl::zelle(1, 2),
                         {{0, "S1:M2:"}, {4, "S2:M2:"}, {7, "S3:M1:"}, {10, "S4:M1:"}, {14, "S5:M2:"}},
                         {}},
        // m2 sits in GK1 beside d1, which S1 takes: d1 moves first to its parallel d2 in GK2,
        // where S1 has nothing.
        BeseitigungsFall{"macht_die_Schiene_frei",
                         1,
                         "e1",
                         TabellenAuswahl::spalten(0, 1, 2),
                         {{0, "S1:M2:"}, {1, "S1:D2:"}, {4, "S2:M2:"}, {7, "S3:M1:"}, {10, "S4:M1:"}, {14, "S5:M2:"}},
                         {}},
        // Only GK1 selected: d1 of S1 has nowhere to go and b1 has no parallel, so nothing of
        // S1 moves. S5 has nothing in GK1 and moves into m2 (S3 swaps into m1).
        BeseitigungsFall{"ohne_freie_Schiene", 1, "b1", TabellenAuswahl::zelle(1, 0),
                         {{7, "S3:M1:"}, {14, "S5:M2:"}}, {"S1"}}),
    FallName());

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
