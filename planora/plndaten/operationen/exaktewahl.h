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
// How it is found here. With single-rail courses only, a choice is an assignment of rows to
// distinct rails (or to a row's own "no rail" column), and the smallest sum is a min-cost
// assignment. Its potentials tell every other choice of that sum: it uses only tight pairs
// (reduced cost zero) and covers every column of negative potential. So the last of them is
// built row by row, each row taking its last tight candidate for which the rows after it can
// still be matched that way (an alternating path, no new assignment). Courses with several
// rails are branched on first (a row takes one of them, or none); the answer is the last of
// the branches' answers with the smallest sum. Without any choice, the trials' state is rebuilt
// per row from the last collision-free choice of the rows up to it: mostly the one before it
// with the row's last fitting candidate added, else the same walk on feasibility alone.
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

    // A guess at the answer before loese(): per row its candidate (within the row, -1 none)
    // and column potentials of an earlier answer, per rail bit and per row for its "no rail"
    // column. The assignment starts from them: only rows whose pairs are no longer tight are
    // matched anew. Any numbers are safe; good ones save the work.
    void vermute(const std::vector<int>& wahl, const std::array<long long, 64>& schienen,
                 const std::vector<long long>& ohneSchiene);

    Ergebnis loese(long long basis, long long deckel);
    // After Gewaehlt: whether potentials proving the choice are known, and they (for vermute()).
    bool potentialeBekannt() const { return m_potentialeBekannt; }
    long long potentialSchiene(int bit) const { return m_potentialSchiene[static_cast<size_t>(bit)]; }
    long long potentialOhneSchiene(int zeile) const { return m_potentialOhneSchiene[static_cast<size_t>(zeile)]; }
    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // After Gewaehlt: whether the value stood at the cap, where every choice ties.
    bool amDeckel() const { return m_amDeckel; }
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
    int ende(int zeile) const { return m_zeilen[static_cast<size_t>(zeile)].ende; }
    bool passt(int kandidat, std::uint64_t belegt) const;
    long long kosten(int kandidat, bool ohneKosten) const;
    bool festPasst(int bisZeile, std::uint64_t& belegt) const;
    bool versucheSchnell(std::uint64_t belegt, long long basis, long long deckel, bool& ohneKosten);
    void starteBeiVermutung(int spalten);
    void merkePotentiale();

    // The branches of rows [0, bis) on rails free of `basis`, each with its smallest sum;
    // answers the smallest of all (kKeine: no collision-free choice).
    long long bewerteZweige(int bis, std::uint64_t basis, bool ohneKosten);
    void sammleZweige(size_t stelle, int bis, std::uint64_t belegt, bool ohneKosten, long long bisher);
    // The last choice of rows [0, bis) among the branches with sum `ziel`.
    void waehleLetzte(int bis, std::uint64_t basis, bool ohneKosten, long long ziel, std::vector<int>& wahl);
    std::uint64_t setzeZweig(size_t zweig, std::uint64_t basis);
    // The assignment of the rows [0, bis) the branch leaves free; keeps the columns, the
    // potentials and the matching for the walk.
    long long ordneZu(int bis, std::uint64_t belegt, bool ohneKosten);
    // The last choice within the branch just assigned (see above).
    void gehe(int bis, std::vector<int>& wahl);
    bool eng(int zeile, int kandidat) const;
    int spalte(int problemZeile, int kandidat) const;
    // Moves row p of the assignment to column `spalte` and mends the rest along alternating
    // paths of tight pairs; false (nothing changed) when the rows after it then cannot all
    // be matched with every column of negative potential covered.
    bool nimmSpalte(int p, int spalte);
    bool findeSpalte(int p);
    bool deckeAb(int spalte);
    void sammleLetzteProben();
    // The row's last candidate that fits beside the rails taken, -1 none.
    int letzterPassender(int zeile, std::uint64_t belegt) const;

    std::vector<Kandidat> m_kandidaten;
    std::vector<Zeile> m_zeilen;
    std::vector<Fest> m_fest;
    std::vector<int> m_wahl;
    std::vector<std::pair<int, int>> m_proben;
    bool m_zuVerzweigt = false;
    bool m_amDeckel = false;

    // The branches: rows with a course of several rails in play, and per branch the candidate
    // each of them takes (-1: none of those) with the branch's smallest sum.
    std::vector<int> m_mehrfachZeilen;
    std::vector<int> m_zweigWahl;
    std::vector<long long> m_zweigSumme;
    std::vector<int> m_festgelegt;  // per row: -1 free, else the candidate the branch gives it
    bool m_zuordnungVomZweig0 = false;  // the assignment in hand is that of branch 0

    // The assignment in hand: its rows, columns, tight pairs and matching.
    CMinKostenZuordnung m_zuordnung;
    std::array<int, 64> m_spalteDerSchiene{};  // per rail bit, -1 when not a column
    std::vector<int> m_problemZeile;            // per row: its row in the assignment, -1 none
    std::vector<int> m_ohneSchieneSpalte;       // per row of it: its "no rail" column, -1 none
    std::vector<int> m_zeileDesProblems;        // per row of it: the row
    std::vector<char> m_mussBedeckt;            // per column: negative potential
    std::vector<int> m_spalteVon;               // the matching, per row of it
    std::vector<int> m_zeileAn;                 // and per column (-1 free)
    std::vector<char> m_gesperrt;               // per row of it: decided by the walk
    std::vector<char> m_besucht;                // per column, while a path is sought
    std::vector<char> m_besuchtZeile;           // per row of it, likewise
    std::uint64_t m_belegtZweig = 0;            // the rails taken outside the assignment in hand
    bool m_ohneKostenZweig = false;
    std::vector<int> m_sicherungSpalteVon;
    std::vector<int> m_sicherungZeileAn;
    std::vector<int> m_kandidatenVektor;        // a branch's answer while they are compared

    // The guess and the potentials that came with it; after a solution, its own.
    std::vector<int> m_vermutung;
    bool m_mitVermutung = false;
    std::vector<int> m_startSpalte;
    std::vector<long long> m_startPotentiale;
    bool m_potentialeBekannt = false;
    std::array<long long, 64> m_potentialSchiene{};
    std::vector<long long> m_potentialOhneSchiene;
};
