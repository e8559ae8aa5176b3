#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "minkostenzuordnung.h"

// One student's choice of parallel courses, solved exactly in polynomial time: the answer
// the depth-first search of the reference form would give, without its enumeration.
//
// The problem in the student's own terms: rows are the enrolments that choose a course, in
// the order of the search; each row lists its candidate courses in the order they are tried,
// with their rails (bits of the student's own numbering, at most 64) and the amount by which
// the course-size value grows when the student joins the course. Kept courses (fixed or frozen
// enrolments) take their rails between the rows. A choice is collision-free when all chosen
// and kept rails are distinct. Its value is min(basis + sum of the rows' amounts, cap): the
// amounts add up exactly because a course with rails can serve only one row, and a course
// without rails serves at most one row (the caller checks that).
//
// What the reference keeps:
// - the collision-free choice with the smallest value, and among equal ones the last in its
//   order of trials, i.e. the largest in the lexicographic order of the candidate indices;
// - without any collision-free choice, per row the candidate of the last trial that reached
//   it, set in the order of those trials.
//
// How it is found here: with single-rail courses only, a choice is an assignment of rows to
// distinct rails (or to a row's own "no rail" column), and the smallest sum is a min-cost
// assignment. The last of the equally good choices is built row by row: each row takes its
// last candidate that still admits a completion of that smallest sum. A candidate off the
// tight pairs of the optimal potentials never does; the best solution so far is reused as long
// as it fits. Courses with several rails are branched on (take one of them, or none) before
// the assignment. Without any choice, the trials' state is rebuilt with the same walk over
// feasibility alone, once per row, for the rows and kept rails before it.
class CExakteWahl {
public:
    enum class Ergebnis {
        Gewaehlt,     // wahl() holds the choice
        KeineWahl,    // no collision-free choice; letzteProben() holds the trials' state
        ZuVerzweigt,  // too many courses with several rails to branch on: search in full
    };

    void leere();
    // A choosing row; its candidates follow.
    void neueZeile();
    void kandidat(std::uint64_t schienen, long long zuwachs, bool selbstKollision);
    // A kept course after the rows added so far.
    void fest(std::uint64_t schienen, bool selbstKollision);

    Ergebnis loese(long long basis, long long deckel);
    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // The chosen candidate of a row, counted within the row.
    int wahl(int zeile) const { return m_wahl[static_cast<size_t>(zeile)] - anfang(zeile); }
    // After KeineWahl: (row, candidate within the row) in the order the trials set them last;
    // rows the search never reached are missing.
    const std::vector<std::pair<int, int>>& letzteProben() const { return m_proben; }

private:
    struct Kandidat {
        std::uint64_t schienen = 0;
        long long zuwachs = 0;
        bool selbstKollision = false;
        bool mehrfach = false;  // two or more rails
    };
    struct Zeile {
        int anfang = 0;
        int ende = 0;
    };
    struct Fest {
        std::uint64_t schienen = 0;
        bool selbstKollision = false;
        int vorZeile = 0;  // rows before it
    };
    static constexpr long long kKeine = CMinKostenZuordnung::kVerboten;

    int anfang(int zeile) const { return m_zeilen[static_cast<size_t>(zeile)].anfang; }
    bool passt(int kandidat, std::uint64_t belegt) const;
    long long kosten(int kandidat, bool ohneKosten) const;
    bool festPasst(int bisZeile, std::uint64_t& belegt) const;
    bool versucheSchnell(std::uint64_t belegt, long long basis, long long deckel, bool& ohneKosten);
    // The smallest sum of all rows; with costs, the potentials are kept for eng().
    long long ordneZuOderVerzweige(std::uint64_t fest, bool ohneKosten);

    // The smallest sum for rows [ab, bis) on free rails (kKeine: none); their choice goes into
    // `loesung` (candidate numbers, indexed by row).
    long long loeseRest(int ab, int bis, std::uint64_t belegt, bool ohneKosten, std::vector<int>& loesung);
    void verzweige(size_t stelle, int ab, int bis, std::uint64_t belegt, bool ohneKosten, long long bisher,
                   std::vector<int>& loesung, long long& bestes);
    long long ordneZu(int ab, int bis, std::uint64_t belegt, bool ohneKosten, std::vector<int>& loesung,
                      bool potentialeMerken);
    // Rows [0, bis) in turn take their last candidate that admits a completion of value `ziel`;
    // `loesung` holds one such completion on entry.
    void waehleLetzte(int bis, std::uint64_t basis, bool ohneKosten, long long ziel, std::vector<int>& loesung);
    bool eng(int zeile, int kandidat) const;
    void sammleLetzteProben();

    std::vector<Kandidat> m_kandidaten;
    std::vector<Zeile> m_zeilen;
    std::vector<Fest> m_fest;
    std::vector<int> m_wahl;
    std::vector<std::pair<int, int>> m_proben;
    bool m_zuVerzweigt = false;

    // Scratch of the branching and the assignment.
    std::vector<int> m_festgelegt;           // per row: -1 free, else the candidate taken
    std::vector<int> m_mehrfachZeilen;       // rows with a course of several rails in play
    std::vector<int> m_zwischen;             // a solution under construction
    std::vector<int> m_versuch;              // a completion tried by the walk
    std::vector<long long> m_restMinimum;    // per row: sum of the cheapest amounts from it on
    std::array<int, 64> m_spalteDerSchiene{};  // per rail bit, -1 when not a column
    std::vector<int> m_problemZeilen;        // rows of the assignment in hand
    std::vector<int> m_ohneSchieneSpalte;    // per row of it: its "no rail" column, -1 none
    std::vector<int> m_kandidatAnSpalte;     // per row and column: the candidate behind the cost
    CMinKostenZuordnung m_zuordnung;
    // Potentials of the first assignment without branching, for the tight-pair test.
    bool m_potentialeGueltig = false;
    bool m_potentialeMerken = false;
    std::vector<long long> m_potentialZeile;
    std::array<long long, 64> m_potentialSchiene{};  // per rail bit
    std::vector<long long> m_potentialOhneSchiene;  // per row: its "no rail" column
};
