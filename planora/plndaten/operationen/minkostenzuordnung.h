#pragma once

#include <climits>
#include <cstddef>
#include <vector>

// The assignment problem: each of n rows gets a column of its own (n <= m columns), at the
// smallest sum of costs. Hungarian method with potentials and shortest augmenting paths,
// O(n^2 m), exact in integers.
//
// After a solution the potentials prove it optimal: reduced costs c(i, j) - u(i) - v(j) are
// never negative, zero on the chosen pairs, and v(j) < 0 only for chosen columns. So every
// other assignment with the same sum uses only pairs of reduced cost zero ("tight") and also
// covers every column with v(j) < 0.
//
// The object keeps its buffers between problems: reuse one for many small problems.
class CMinKostenZuordnung {
public:
    // A pair that may not be chosen.
    static constexpr long long kVerboten = LLONG_MAX / 4;

    // A new problem with every pair forbidden.
    void neu(int zeilen, int spalten);
    void setzeKosten(int zeile, int spalte, long long kosten) {
        m_kosten[static_cast<size_t>(zeile * m_spalten + spalte)] = kosten;
    }
    long long kosten(int zeile, int spalte) const { return m_kosten[static_cast<size_t>(zeile * m_spalten + spalte)]; }
    // The smallest sum, kVerboten when the rows cannot all get a column.
    long long loese();
    int spalteVon(int zeile) const { return m_spalteVon[static_cast<size_t>(zeile)]; }
    // Potentials of the last solution (see above).
    long long potentialZeile(int zeile) const { return m_u[static_cast<size_t>(zeile) + 1]; }
    long long potentialSpalte(int spalte) const { return m_v[static_cast<size_t>(spalte) + 1]; }

private:
    int m_zeilen = 0;
    int m_spalten = 0;
    std::vector<long long> m_kosten;
    std::vector<long long> m_u;
    std::vector<long long> m_v;
    std::vector<long long> m_minimum;
    std::vector<int> m_zeileVon;  // per column (1-based), 0 for free
    std::vector<int> m_weg;
    std::vector<char> m_besucht;
    std::vector<int> m_spalteVon;
};
