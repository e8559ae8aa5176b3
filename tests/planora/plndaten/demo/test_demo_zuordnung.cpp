/*
 * Tests sucheKollisionsfreieKurse, which picks one course for each enrolment from its options so
 * that no two chosen courses share a rail bit, within a step limit. Each option holds a course
 * number, a rail mask and a third value; in the cases, the option with the smaller third value is
 * tried first, and a tie goes to the lower number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "plndaten/demo/demo_zuordnung.h"
#include "support/fallname.h"

namespace {

// One bit per rail. A course in several rails ORs their bits, and a mask of 0 means a course in no
// rail, which never collides.
constexpr std::uint32_t S0 = 1u << 0;
constexpr std::uint32_t S1 = 1u << 1;
constexpr std::uint32_t S2 = 1u << 2;

// erwartet is the chosen course per enrolment in the given order, or nullopt when no choice works.
// Example {1, 4, 6}: the first enrolment takes 1 in rail 0, the second falls back to 4 in rail 2,
// and the third takes 6 in rail 1.
struct ZuordnungsFall {
    const char* name;
    std::vector<std::vector<DemoKursOption>> optionen;
    // Step limit; with 3 steps the backtracking case gives up and returns nullopt.
    int maxSchritte;
    std::optional<std::vector<int>> erwartet;
};

void PrintTo(const ZuordnungsFall& fall, std::ostream* aus) {
    *aus << fall.name;
}

class DemoZuordnung : public ::testing::TestWithParam<ZuordnungsFall> {};

TEST_P(DemoZuordnung, FindetKollisionsfreieKurse) {
    const ZuordnungsFall& fall = GetParam();
    // The optionals are compared as a whole, so nullopt and an empty vector differ: no enrolments
    // gives an empty vector, not nullopt.
    EXPECT_EQ(sucheKollisionsfreieKurse(fall.optionen, fall.maxSchritte), fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DemoZuordnung,
    ::testing::Values(
        // The first choice for B blocks both courses of C: the search goes back to B.
        ZuordnungsFall{
            "zurueck_zum_Parallelkurs",
            {{{1, S0, 0}, {2, S1, 9}}, {{3, S1, 0}, {4, S2, 9}}, {{5, S0, 0}, {6, S1, 9}}},
            20000,
            std::vector<int>{1, 4, 6}},
        ZuordnungsFall{
            "kleinerer_Kurs_zuerst", {{{1, S0, 20}, {2, S1, 12}}}, 20000, std::vector<int>{2}},
        ZuordnungsFall{"gleich_gross_niedrigere_Nummer",
                       {{{7, S1, 5}, {3, S0, 5}}},
                       20000,
                       std::vector<int>{3}},
        // An enrolment with a single course is served first, whatever the order given.
        ZuordnungsFall{"einziger_Kurs_zuerst",
                       {{{1, S0, 0}, {2, S1, 4}}, {{3, S0, 9}}},
                       20000,
                       std::vector<int>{2, 3}},
        ZuordnungsFall{"Kurs_in_zwei_Schienen",
                       {{{1, S0 | S1, 0}}, {{2, S1, 0}, {3, S2, 5}}},
                       20000,
                       std::vector<int>{1, 3}},
        ZuordnungsFall{"unplatzierte_Kurse_kollidieren_nie",
                       {{{1, 0, 0}}, {{2, 0, 0}}, {{3, S0, 0}}},
                       20000,
                       std::vector<int>{1, 2, 3}},
        ZuordnungsFall{"keine_Belegung", {}, 20000, std::vector<int>{}},
        ZuordnungsFall{
            "gleiche_Schiene_unvermeidbar", {{{1, S0, 0}}, {{2, S0, 0}}}, 20000, std::nullopt},
        ZuordnungsFall{"Belegung_ohne_Kurs", {{{1, S0, 0}}, {}}, 20000, std::nullopt},
        ZuordnungsFall{
            "Schrittgrenze_erreicht",
            {{{1, S0, 0}, {2, S1, 9}}, {{3, S1, 0}, {4, S2, 9}}, {{5, S0, 0}, {6, S1, 9}}},
            3,
            std::nullopt}),
    FallName());

}  // namespace
