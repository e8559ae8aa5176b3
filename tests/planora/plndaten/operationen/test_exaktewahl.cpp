/*
 * Checks CExakteWahl against Tiefensuche, a plain depth-first search, on 20000 random problems and
 * on one full-rail case. A Problem holds rows of candidates (rail bitmask, increase,
 * self-collision flag), kept courses placed before a row index, a basis and a cap. The test feeds
 * each problem to CExakteWahl in search order: leere, then fest and neueZeile with its kandidat
 * calls row by row, then loese(basis, deckel). Where a complete choice exists it compares the
 * chosen index per row with bester(); where none exists it compares the last trials with
 * letzteProben().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "plndaten/operationen/exaktewahl.h"

// The exact per-student search against the depth-first search it replaces, written out here
// as plainly as the reference form walks it, on many small random problems: courses with no,
// one or several rails, courses that collide with themselves, kept courses between the rows,
// ties, and values at the cap.
namespace {

// schienen is a bitmask of the rails the candidate occupies; zuwachs is added to the value; selbst
// makes the candidate unusable in every branch.
struct Kandidat {
    std::uint64_t schienen;
    long long zuwachs;
    bool selbst;
};
struct Fest {
    std::uint64_t schienen;
    bool selbst;
    // The index of the row this kept course comes before; zeilen.size() places it after the last
    // row.
    int vorZeile;
};
struct Problem {
    std::vector<std::vector<Kandidat>> zeilen;
    std::vector<Fest> fest;
    long long basis = 0;
    // wert() caps the summed value here, so ties at the cap are possible.
    long long deckel = LLONG_MAX;
};

// The reference's walk: the last complete choice with the smallest value wins; without one,
// each row keeps the candidate of its last trial.
class Tiefensuche {
public:
    // -1 in m_aktuell and m_bester means no candidate yet; 0 in m_gesetztUm means the row was
    // never tried.
    explicit Tiefensuche(const Problem& problem) : m_p(problem), m_aktuell(problem.zeilen.size(), -1),
                                                    m_bester(problem.zeilen.size(), -1),
                                                    m_gesetztUm(problem.zeilen.size(), 0) {
        // Entries in the search's order: kept courses before the row they precede.
        for (size_t zeile = 0; zeile <= problem.zeilen.size(); ++zeile) {
            for (size_t f = 0; f < problem.fest.size(); ++f) {
                if (problem.fest[f].vorZeile == static_cast<int>(zeile)) {
                    // Kept courses are stored as -1-f so that entries of 0 and above stay row
                    // indices, e.g. f = 2 gives -3.
                    m_folge.push_back(-1 - static_cast<int>(f));
                }
            }
            if (zeile < problem.zeilen.size()) {
                m_folge.push_back(static_cast<int>(zeile));
            }
        }
    }
    long long suche() { return suche(0, 0); }
    const std::vector<int>& bester() const { return m_bester; }
    // Lists (row, last tried candidate) for every row tried at least once, ordered by the tick of
    // its last trial. Rows tried at ticks 1 and 2, then the first again at tick 3, come out as the
    // second row, then the first.
    std::vector<std::pair<int, int>> letzteProben() const {
        std::vector<int> zeilen;
        for (size_t zeile = 0; zeile < m_aktuell.size(); ++zeile) {
            if (m_gesetztUm[zeile] > 0) {
                zeilen.push_back(static_cast<int>(zeile));
            }
        }
        std::sort(zeilen.begin(), zeilen.end(), [&](int a, int b) {
            return m_gesetztUm[static_cast<size_t>(a)] < m_gesetztUm[static_cast<size_t>(b)];
        });
        std::vector<std::pair<int, int>> proben;
        for (int zeile : zeilen) {
            proben.emplace_back(zeile, m_aktuell[static_cast<size_t>(zeile)]);
        }
        return proben;
    }

private:
    // Reached only after every row in m_folge has set m_aktuell, so no index is still -1 here.
    long long wert() const {
        long long summe = m_p.basis;
        for (size_t zeile = 0; zeile < m_aktuell.size(); ++zeile) {
            summe += m_p.zeilen[zeile][static_cast<size_t>(m_aktuell[zeile])].zuwachs;
        }
        return std::min(summe, m_p.deckel);
    }
    // Returns the smallest value reachable from this entry, or -1 if no collision-free completion
    // exists. This relies on values never being negative.
    long long suche(size_t stelle, std::uint64_t belegt) {
        if (stelle == m_folge.size()) {
            return wert();
        }
        const int eintrag = m_folge[stelle];
        if (eintrag < 0) {
            const Fest& fest = m_p.fest[static_cast<size_t>(-1 - eintrag)];
            // A kept course that collides with itself or with a rail already taken fails the whole
            // branch.
            if (fest.selbst || (fest.schienen & belegt) != 0) {
                return -1;
            }
            return suche(stelle + 1, belegt | fest.schienen);
        }
        const auto zeile = static_cast<size_t>(eintrag);
        bool gefunden = false;
        long long bestes = LLONG_MAX;
        for (size_t k = 0; k < m_p.zeilen[zeile].size(); ++k) {
            const Kandidat& kandidat = m_p.zeilen[zeile][k];
            if (kandidat.selbst || (kandidat.schienen & belegt) != 0) {
                continue;
            }
            m_aktuell[zeile] = static_cast<int>(k);
            // Each trial gets a fresh tick so that letzteProben can order rows by their most
            // recent trial.
            m_gesetztUm[zeile] = ++m_uhr;
            const long long v = suche(stelle + 1, belegt | kandidat.schienen);
            if (v >= 0) {
                gefunden = true;
                bestes = std::min(bestes, v);
                // m_studentWert is shared by the whole search and <= lets a later equal value
                // replace an earlier one, so each row keeps its candidate from the last complete
                // choice found at the smallest value.
                if (v <= m_studentWert) {
                    m_studentWert = v;
                    m_bester[zeile] = static_cast<int>(k);
                }
            }
        }
        return gefunden ? bestes : -1;
    }

    const Problem& m_p;
    std::vector<int> m_folge;
    std::vector<int> m_aktuell;
    std::vector<int> m_bester;
    std::vector<long long> m_gesetztUm;
    long long m_uhr = 0;
    long long m_studentWert = LLONG_MAX;
};

// 2 to 8 rails, 0 to 7 rows and 1 to 5 candidates per row.
Problem zufallsProblem(std::mt19937& zufall) {
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    Problem problem;
    const int schienen = zahl(2, 8);
    const int zeilen = zahl(0, 7);
    int mehrfach = 0;
    auto schienenMaske = [&](bool darfMehrfach) {
        // A zero art, one time in ten, gives a course with no rail. Art 1 may add a second bit, at
        // most three times per problem, and that bit may equal the first.
        const int art = zahl(0, 9);
        if (art == 0) {
            return std::uint64_t{0};
        }
        std::uint64_t maske = std::uint64_t{1} << zahl(0, schienen - 1);
        if (darfMehrfach && art == 1 && mehrfach < 3) {
            ++mehrfach;
            maske |= std::uint64_t{1} << zahl(0, schienen - 1);
        }
        return maske;
    };
    // Runs one step past the last row so that a kept course can also follow every row.
    for (int zeile = 0; zeile <= zeilen; ++zeile) {
        if (zahl(0, 4) == 0) {
            problem.fest.push_back({schienenMaske(true), zahl(0, 30) == 0, zeile});
        }
        if (zeile == zeilen) {
            break;
        }
        std::vector<Kandidat> kandidaten;
        const int anzahl = zahl(1, 5);
        for (int k = 0; k < anzahl; ++k) {
            // Few distinct amounts, so that ties are common.
            kandidaten.push_back({schienenMaske(true), static_cast<long long>(zahl(-2, 4)), zahl(0, 25) == 0});
        }
        problem.zeilen.push_back(kandidaten);
    }
    // A course-size value is never negative: the basis covers the largest drop of the rows.
    problem.basis = 2 * zeilen + zahl(0, 12);
    // One time in four the cap lies near the basis (basis 10 gives a cap of 7 to 16, never below
    // 0), so many sums hit it; otherwise LLONG_MAX / 8 stays far above any sum.
    problem.deckel = zahl(0, 3) == 0 ? std::max(0, static_cast<int>(problem.basis) + zahl(-3, 6)) : LLONG_MAX / 8;
    return problem;
}

TEST(ExakteWahl, GleichDerTiefensucheAufZufallsproblemen) {
    // A fixed seed makes every run draw the same problems.
    std::mt19937 zufall(20260613);
    CExakteWahl wahl;
    int mitWahl = 0;
    int ohneWahl = 0;
    for (int fall = 0; fall < 20000; ++fall) {
        const Problem problem = zufallsProblem(zufall);
        wahl.leere();
        size_t fest = 0;
        for (size_t zeile = 0; zeile <= problem.zeilen.size(); ++zeile) {
            // fest is in nondecreasing vorZeile order by construction, so one cursor walks it
            // alongside the rows.
            for (; fest < problem.fest.size() && problem.fest[fest].vorZeile == static_cast<int>(zeile); ++fest) {
                wahl.fest(problem.fest[fest].schienen, problem.fest[fest].selbst);
            }
            if (zeile == problem.zeilen.size()) {
                break;
            }
            wahl.neueZeile();
            for (const Kandidat& kandidat : problem.zeilen[zeile]) {
                wahl.kandidat(kandidat.schienen, kandidat.zuwachs, kandidat.selbst);
            }
        }
        Tiefensuche suche(problem);
        const long long erwartet = suche.suche();
        const CExakteWahl::Ergebnis ergebnis = wahl.loese(problem.basis, problem.deckel);
        // Lists the problem for the failure trace: "!" marks a self-colliding entry and "/"
        // precedes the increase.
        std::string beschreibung = "Fall " + std::to_string(fall) + " basis " + std::to_string(problem.basis) +
                                   " deckel " + std::to_string(problem.deckel) + "\n";
        for (const Fest& f : problem.fest) {
            beschreibung += " fest vor " + std::to_string(f.vorZeile) + ": " + std::to_string(f.schienen) +
                            (f.selbst ? "!" : "") + "\n";
        }
        for (const auto& zeile : problem.zeilen) {
            beschreibung += " zeile:";
            for (const Kandidat& k : zeile) {
                beschreibung += " " + std::to_string(k.schienen) + (k.selbst ? "!" : "") + "/" + std::to_string(k.zuwachs);
            }
            beschreibung += "\n";
        }
        SCOPED_TRACE(beschreibung);
        // A negative result means no complete choice exists, so both searches must report the same
        // last trials.
        if (erwartet < 0) {
            ++ohneWahl;
            ASSERT_EQ(ergebnis, CExakteWahl::Ergebnis::KeineWahl);
            EXPECT_EQ(wahl.letzteProben(), suche.letzteProben());
        } else {
            ++mitWahl;
            ASSERT_EQ(ergebnis, CExakteWahl::Ergebnis::Gewaehlt);
            std::vector<int> gewaehlt;
            for (int zeile = 0; zeile < wahl.zeilen(); ++zeile) {
                gewaehlt.push_back(wahl.wahl(zeile));
            }
            EXPECT_EQ(gewaehlt, suche.bester());
        }
    }
    // Both outcomes are well represented.
    EXPECT_GT(mitWahl, 5000);
    EXPECT_GT(ohneWahl, 2000);
}

// A bounded depth-first search visits a large part of the perfect matchings when every rail
// must be filled; the assignment does not: twelve rows of eight candidates on twelve rails.
TEST(ExakteWahl, VolleSchienenOhneAufzaehlung) {
    CExakteWahl wahl;
    for (int zeile = 0; zeile < 12; ++zeile) {
        wahl.neueZeile();
        for (int k = 0; k < 8; ++k) {
            // Since 5 and 12 are coprime, the eight candidates of a row lie on eight distinct
            // rails; row 0 gets 0, 5, 10, 3, 8, 1, 6, 11.
            const int schiene = (zeile + k * 5) % 12;
            // Increases lie between 0 and 4, so many assignments tie.
            wahl.kandidat(std::uint64_t{1} << schiene, (zeile * 7 + k * 3) % 5, false);
        }
    }
    ASSERT_EQ(wahl.loese(100, LLONG_MAX / 8), CExakteWahl::Ergebnis::Gewaehlt);
    std::uint64_t belegt = 0;
    for (int zeile = 0; zeile < 12; ++zeile) {
        // Recomputes each row's rail from its chosen index; no two rows may share one.
        const std::uint64_t schiene = std::uint64_t{1} << ((zeile + wahl.wahl(zeile) * 5) % 12);
        EXPECT_EQ(belegt & schiene, 0u);
        belegt |= schiene;
    }
}

}  // namespace
