/*
 * Checks which rows of a course table and of a student table KursFilter and KohortenFilter let
 * through for an ImportAuswahl. Each case builds a small table, runs zeilenWo with the filter and
 * compares the resulting rows, or their KS_ID values, with an expected list. The comparison is of
 * whole vectors, so a case fails on wrong order as well as on wrong content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "support/fallname.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/importfilter.h"

using blockdb::DbfFeld;
using blockdb::DbfTabelle;
using blockdb::Wert;

namespace {

// Every combination of school year (this "000024", last "000023", older "000022"), year group
// and course kind, plus a blank school year. A course's id tells its values: "24-11K".
DbfTabelle alleKurse() {
    std::vector<std::vector<Wert>> zeilen;
    // The nesting fixes the row order: school year outermost, then year group, then kind. So row 0
    // is "24-11K", row 1 is "24-11L" and row 23 is "22-13L".
    for (const std::string schuljahr : {"24", "23", "22"}) {
        for (const std::string stufe : {"11", "12", "50", "13"}) {
            for (const std::string art : {"K", "L"}) {
                // For "24", "11" and "K" this adds KS_ID "24-11K", KS_SCHJ "000024", KS_JGST "11"
                // and KS_LKGK "K".
                zeilen.push_back({schuljahr + "-" + stufe + art, "0000" + schuljahr, stufe, art});
            }
        }
    }
    // This row has the year group and kind of the first-year matches, so only its blank school
    // year can keep it out.
    zeilen.push_back({std::string("leer"), std::string("      "), std::string("11"), std::string("K")});
    // The course kind compares without case, as the engine compared it.
    zeilen.push_back({std::string("24-11k"), std::string("000024"), std::string("11"), std::string("k")});
    return DbfTabelle("kurs",
                      {{"KS_ID", 'C', 6, 0}, {"KS_SCHJ", 'C', 6, 0}, {"KS_JGST", 'C', 2, 0}, {"KS_LKGK", 'C', 1, 0}},
                      zeilen);
}

// One case: the cohorts and previous-year id put into the selection, and the KS_ID values
// expected, in table order.
struct FilterFall {
    std::string name;
    std::vector<std::string> kohorten;
    std::string vorjahrId;
    std::vector<std::string> kurse;
};

class KursFilterFaelle : public ::testing::TestWithParam<FilterFall> {};

TEST_P(KursFilterFaelle, NimmtDieKurseDerAuswahl) {
    const FilterFall& fall = GetParam();
    ImportAuswahl auswahl;
    // The current school year is the same in every case; only the cohorts and vorjahrId vary.
    auswahl.schuljahrText = "2024/2025";
    auswahl.schuljahrId = "000024";
    auswahl.vorjahrId = fall.vorjahrId;
    auswahl.kohorten = fall.kohorten;
    const DbfTabelle kurse = alleKurse();
    std::vector<std::string> genommen;
    // zeilenWo yields row indices; each is mapped back to its KS_ID so the expectations read as
    // course ids.
    for (const int zeile : kurse.zeilenWo(KursFilter(auswahl))) {
        genommen.push_back(blockdb::alsText(kurse.wert(zeile, "KS_ID")));
    }
    EXPECT_EQ(genommen, fall.kurse);
}

// Read together: one cohort takes kind K only, in either letter case, while both cohorts take K
// and L. Cohort 2023 finds groups 11 and 50 under vorjahrId and 12 and 50 under the current year.
// With an empty vorjahrId, neither the blank row nor any "23" row passes.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KursFilterFaelle,
    ::testing::Values(
        FilterFall{"Ein Jahrgang im ersten Jahr", {"2024"}, "000023", {"24-11K", "24-50K", "24-11k"}},
        FilterFall{"Ein Jahrgang im zweiten Jahr", {"2023"}, "000023", {"24-12K", "24-50K", "23-11K", "23-50K"}},
        FilterFall{"Beide Jahrgaenge",
                   {"2024", "2023"},
                   "000023",
                   {"24-11K", "24-11L", "24-12K", "24-12L", "24-50K", "24-50L", "24-13K", "24-13L", "23-11K", "23-11L",
                    "23-12K", "23-12L", "23-50K", "23-50L", "23-13K", "23-13L", "24-11k"}},
        // Without a school year before, a blank KS_SCHJ must not pass for it.
        FilterFall{"Beide ohne Vorjahr",
                   {"2024", "2023"},
                   "",
                   {"24-11K", "24-11L", "24-12K", "24-12L", "24-50K", "24-50L", "24-13K", "24-13L", "24-11k"}},
        FilterFall{"Zweites Jahr ohne Vorjahr", {"2023"}, "", {"24-12K", "24-50K"}}),
    FallName());

// Rows a and d share cohort 2024 and c (2022) is never chosen, so every matching row must come
// back, in table order.
TEST(KohortenFilter, EinerOderBeide) {
    const DbfTabelle kolleg("kolleg", {{"KO_ID", 'C', 6, 0}, {"KO_KURSPH", 'C', 4, 0}},
                            {{std::string("a"), std::string("2024")},
                             {std::string("b"), std::string("2023")},
                             {std::string("c"), std::string("2022")},
                             {std::string("d"), std::string("2024")}});
    ImportAuswahl auswahl;
    auswahl.kohorten = {"2023"};
    EXPECT_EQ(kolleg.zeilenWo(KohortenFilter("KO_KURSPH", auswahl)), (std::vector<int>{1}));
    auswahl.kohorten = {"2024", "2023"};
    EXPECT_EQ(kolleg.zeilenWo(KohortenFilter("KO_KURSPH", auswahl)), (std::vector<int>{0, 1, 3}));
}

}  // namespace
