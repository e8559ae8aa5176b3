/*
 * Scores every candidate rail as an integer cost: the rail's current load times kLastGewicht plus,
 * for each group already in it, the expected number of students shared with the course being
 * placed, scaled by kTeiler so that the division stays in whole numbers. Both rail lists are
 * shuffled once per call, so that among equal costs the first rail in the shuffled order wins, and
 * the result depends on the seed.
 */
#include "demo_schienenplan.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "demo_zufall.h"

namespace {

// Divisible by every course count up to 10, so that the shares below stay whole numbers.
constexpr long long kTeiler = 2520;
// Cost of one more course in a rail, small against a single shared student.
constexpr long long kLastGewicht = 40;

}  // namespace

std::vector<std::vector<int>> planeDemoSchienen(const std::vector<DemoKursGruppe>& gruppen,
                                                const std::vector<std::vector<int>>& gemeinsam,
                                                const std::vector<int>& lkSchienen,
                                                const std::vector<int>& gkSchienen,
                                                std::vector<int>& last, CDemoZufall& zufall) {
    std::vector<std::vector<int>> ergebnis(gruppen.size());
    std::vector<size_t> reihenfolge(gruppen.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), size_t{0});
    // Ties in both keys keep the caller's group order, because the sort is stable. Groups with 0
    // courses sort first but place nothing.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](size_t a, size_t b) {
        if (gruppen[a].kurse != gruppen[b].kurse) {
            return gruppen[a].kurse < gruppen[b].kurse;
        }
        return gruppen[a].belegungen > gruppen[b].belegungen;
    });

    // Groups of this cohort already in each rail (a group once per course).
    std::vector<std::vector<size_t>> inSchiene(last.size());
    std::vector<int> lkReihe = lkSchienen;
    std::vector<int> gkReihe = gkSchienen;
    // The search keeps a rail only on a strictly lower cost, so this order decides every tie.
    zufall.mische(lkReihe);
    zufall.mische(gkReihe);

    for (size_t g : reihenfolge) {
        const DemoKursGruppe& gruppe = gruppen[g];
        for (int kurs = 0; kurs < gruppe.kurse; ++kurs) {
            long long besteKosten = LLONG_MAX;
            int besteSchiene = -1;
            for (int schiene : gruppe.lk ? lkReihe : gkReihe) {
                // A rail holding 3 courses costs 3 × 40 = 120, far below one shared student, who
                // costs 2520.
                long long kosten = last[static_cast<size_t>(schiene)] * kLastGewicht;
                for (size_t h : inSchiene[static_cast<size_t>(schiene)]) {
                    if (h == g) {
                        // An earlier parallel course of the same group counts as one course's
                        // share of its students: 60 students in 3 courses add 60 × 2520 / 3 =
                        // 50400.
                        kosten += gruppe.belegungen * kTeiler / gruppe.kurse;
                    } else {
                        // With 12 students who share both groups, and 2 and 3 courses, the rail
                        // costs 12 × 2520 / 6 = 5040 more, two expected students.
                        kosten += gemeinsam[g][h] * kTeiler / (gruppe.kurse * gruppen[h].kurse);
                    }
                }
                if (kosten < besteKosten) {
                    besteKosten = kosten;
                    besteSchiene = schiene;
                }
            }
            // Happens only when the rail list for this kind is empty; the group then gets fewer
            // rails than courses.
            if (besteSchiene < 0) {
                continue;
            }
            ergebnis[g].push_back(besteSchiene);
            inSchiene[static_cast<size_t>(besteSchiene)].push_back(g);
            ++last[static_cast<size_t>(besteSchiene)];
        }
    }
    return ergebnis;
}
