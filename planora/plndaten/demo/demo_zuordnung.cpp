/*
 * Searches depth-first for one course per enrolment with pairwise disjoint rail sets. Suche sorts
 * its own copy of the options, and finde() takes the enrolments in the sorted order, carrying the
 * rails already used as a bit mask that starts empty.
 */
#include "demo_zuordnung.h"

#include <algorithm>
#include <numeric>

namespace {

class Suche {
public:
    Suche(const std::vector<std::vector<DemoKursOption>>& optionen, int maxSchritte)
        : m_optionen(optionen),
          m_reihenfolge(optionen.size()),
          m_wahl(optionen.size(), -1),
          m_rest(maxSchritte) {
        std::iota(m_reihenfolge.begin(), m_reihenfolge.end(), size_t{0});
        // stable_sort keeps enrolments with equal option counts in their given order, so equal
        // input gives the same search.
        std::stable_sort(m_reihenfolge.begin(), m_reihenfolge.end(), [&](size_t a, size_t b) {
            return optionen[a].size() < optionen[b].size();
        });
        for (std::vector<DemoKursOption>& liste : m_optionen) {
            std::sort(liste.begin(), liste.end(),
                      [](const DemoKursOption& a, const DemoKursOption& b) {
                          return a.teilnehmer != b.teilnehmer ? a.teilnehmer < b.teilnehmer
                                                              : a.kurs < b.kurs;
                      });
        }
    }

    bool finde(size_t stufe, std::uint32_t belegt) {
        if (stufe == m_reihenfolge.size()) {
            return true;
        }
        const size_t posten = m_reihenfolge[stufe];
        for (const DemoKursOption& option : m_optionen[posten]) {
            if ((option.schienen & belegt) != 0) {
                continue;
            }
            // Every option tried costs a step, including ones later undone; once the budget is
            // gone, each open level answers false as well.
            if (--m_rest < 0) {
                return false;
            }
            // m_wahl is indexed by the original position, so the answer keeps the caller's order;
            // a failed branch is overwritten by the next option.
            m_wahl[posten] = option.kurs;
            if (finde(stufe + 1, belegt | option.schienen)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<int>& wahl() const { return m_wahl; }

private:
    std::vector<std::vector<DemoKursOption>> m_optionen;
    std::vector<size_t> m_reihenfolge;
    std::vector<int> m_wahl;
    int m_rest;
};

}  // namespace

std::optional<std::vector<int>> sucheKollisionsfreieKurse(
    const std::vector<std::vector<DemoKursOption>>& optionen, int maxSchritte) {
    Suche suche(optionen, maxSchritte);
    if (!suche.finde(0, 0)) {
        return std::nullopt;
    }
    return suche.wahl();
}
