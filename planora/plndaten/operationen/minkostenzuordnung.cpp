/*
 * Solves the assignment problem with the Hungarian method. Each row is added in turn by a
 * shortest-path search over reduced costs, starting from a virtual column 0. Potentials shift by
 * the smallest slack at each step, and the path found is flipped back along m_weg. neu() resets
 * the cost grid to forbidden pairs. loese() then fills the matching and the potentials that the
 * header's accessors read.
 */
#include "minkostenzuordnung.h"

#include <algorithm>

void CMinKostenZuordnung::neu(int zeilen, int spalten) {
    m_zeilen = zeilen;
    m_spalten = spalten;
    m_kosten.assign(static_cast<size_t>(zeilen * spalten), kVerboten);
}

long long CMinKostenZuordnung::loese() {
    const int n = m_zeilen;
    const int m = m_spalten;
    m_spalteVon.assign(static_cast<size_t>(n), -1);
    if (n == 0) {
        return 0;
    }
    // More rows than columns can never all get a column of their own.
    if (n > m) {
        return kVerboten;
    }
    // Index 0 of rows and columns is the virtual start of each augmenting path.
    m_u.assign(static_cast<size_t>(n) + 1, 0);
    m_v.assign(static_cast<size_t>(m) + 1, 0);
    m_zeileVon.assign(static_cast<size_t>(m) + 1, 0);
    m_weg.assign(static_cast<size_t>(m) + 1, 0);
    // Takes 1-based row and column indices and maps them onto the 0-based cost grid.
    auto k = [&](int zeile, int spalte) { return m_kosten[static_cast<size_t>((zeile - 1) * m + spalte - 1)]; };
    for (int i = 1; i <= n; ++i) {
        m_zeileVon[0] = i;
        int spalte0 = 0;
        // The smallest reduced cost that reaches each column from the rows visited so far. It is
        // reset for every new row.
        m_minimum.assign(static_cast<size_t>(m) + 1, kVerboten);
        m_besucht.assign(static_cast<size_t>(m) + 1, 0);
        do {
            m_besucht[static_cast<size_t>(spalte0)] = 1;
            const int zeile0 = m_zeileVon[static_cast<size_t>(spalte0)];
            long long delta = kVerboten;
            int spalte1 = -1;
            const long long u0 = m_u[static_cast<size_t>(zeile0)];
            for (int j = 1; j <= m; ++j) {
                if (m_besucht[static_cast<size_t>(j)] != 0) {
                    continue;
                }
                const long long c = k(zeile0, j);
                // Forbidden pairs never enter m_minimum, so a column reachable only through them
                // stays at kVerboten and is never picked.
                if (c < kVerboten) {
                    const long long reduziert = c - u0 - m_v[static_cast<size_t>(j)];
                    if (reduziert < m_minimum[static_cast<size_t>(j)]) {
                        m_minimum[static_cast<size_t>(j)] = reduziert;
                        m_weg[static_cast<size_t>(j)] = spalte0;
                    }
                }
                if (m_minimum[static_cast<size_t>(j)] < delta) {
                    delta = m_minimum[static_cast<size_t>(j)];
                    spalte1 = j;
                }
            }
            if (spalte1 < 0) {
                return kVerboten;  // no column left within reach of the rows so far
            }
            // Visited rows rise and their columns fall by delta, so tree pairs stay tight.
            // Unvisited columns lose delta of slack, which brings spalte1 to zero.
            for (int j = 0; j <= m; ++j) {
                if (m_besucht[static_cast<size_t>(j)] != 0) {
                    m_u[static_cast<size_t>(m_zeileVon[static_cast<size_t>(j)])] += delta;
                    m_v[static_cast<size_t>(j)] -= delta;
                } else if (m_minimum[static_cast<size_t>(j)] < kVerboten) {
                    m_minimum[static_cast<size_t>(j)] -= delta;
                }
            }
            spalte0 = spalte1;
        } while (m_zeileVon[static_cast<size_t>(spalte0)] != 0);
        // Walks m_weg back to column 0. For example, with m_weg[5]=3 and m_weg[3]=0, column 5
        // takes the row of column 3, then column 3 takes row i.
        do {
            const int spalte1 = m_weg[static_cast<size_t>(spalte0)];
            m_zeileVon[static_cast<size_t>(spalte0)] = m_zeileVon[static_cast<size_t>(spalte1)];
            spalte0 = spalte1;
        } while (spalte0 != 0);
    }
    long long summe = 0;
    for (int j = 1; j <= m; ++j) {
        const int zeile = m_zeileVon[static_cast<size_t>(j)];
        if (zeile != 0) {
            m_spalteVon[static_cast<size_t>(zeile) - 1] = j - 1;
            summe += k(zeile, j);
        }
    }
    return summe;
}
