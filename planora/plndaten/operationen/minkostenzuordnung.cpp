#include "minkostenzuordnung.h"

#include <algorithm>

void CMinKostenZuordnung::neu(int zeilen, int spalten) {
    m_zeilen = zeilen;
    m_spalten = spalten;
    m_kosten.assign(static_cast<size_t>(zeilen * spalten), kVerboten);
    m_mitStart = false;
}

void CMinKostenZuordnung::setzeStart(const std::vector<int>& spalteVon, const std::vector<long long>& spaltenPotentiale) {
    m_mitStart = true;
    m_startSpalte = spalteVon;
    m_startPotentiale = spaltenPotentiale;
}

bool CMinKostenZuordnung::bereiteStartVor() {
    // Index 0 of rows and columns is the virtual start of each augmenting path; rows and
    // columns count from 1 here. Potentials must stay feasible (no negative reduced cost),
    // with pairs of the matching tight and negative column potentials only on matched
    // columns: a start pair that is not tight is dropped and its column's potential raised to
    // zero, which may loosen others, until nothing changes.
    const int n = m_zeilen;
    const int m = m_spalten;
    std::vector<int>& start = m_startSpalte;
    start.resize(static_cast<size_t>(n), -1);
    m_zeileVon.assign(static_cast<size_t>(m) + 1, 0);
    for (int i = 0; i < n; ++i) {
        int& j = start[static_cast<size_t>(i)];
        if (j < 0 || j >= m || m_zeileVon[static_cast<size_t>(j) + 1] != 0 || kosten(i, j) >= kVerboten) {
            j = -1;
        } else {
            m_zeileVon[static_cast<size_t>(j) + 1] = i + 1;
        }
    }
    for (int j = 1; j <= m; ++j) {
        const long long v = static_cast<size_t>(j - 1) < m_startPotentiale.size() ? m_startPotentiale[static_cast<size_t>(j - 1)] : 0;
        m_v[static_cast<size_t>(j)] = m_zeileVon[static_cast<size_t>(j)] != 0 ? std::min<long long>(v, 0) : 0;
    }
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (int i = 0; i < n; ++i) {
            long long minimum = kVerboten;
            for (int j = 0; j < m; ++j) {
                if (kosten(i, j) < kVerboten) {
                    minimum = std::min(minimum, kosten(i, j) - m_v[static_cast<size_t>(j) + 1]);
                }
            }
            if (minimum >= kVerboten) {
                return false;
            }
            m_u[static_cast<size_t>(i) + 1] = minimum;
            int& j = start[static_cast<size_t>(i)];
            if (j >= 0 && kosten(i, j) - minimum - m_v[static_cast<size_t>(j) + 1] != 0) {
                m_zeileVon[static_cast<size_t>(j) + 1] = 0;
                geaendert = geaendert || m_v[static_cast<size_t>(j) + 1] != 0;
                m_v[static_cast<size_t>(j) + 1] = 0;
                j = -1;
            }
        }
    }
    return true;
}

void CMinKostenZuordnung::ergaenzeZeile(int i) {
    // One shortest augmenting path from row i (1-based) in reduced costs.
    const int m = m_spalten;
    auto k = [&](int zeile, int spalte) { return m_kosten[static_cast<size_t>((zeile - 1) * m + spalte - 1)]; };
    m_zeileVon[0] = i;
    int spalte0 = 0;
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
            m_zeileVon[0] = -1;  // no column left within reach of the rows so far
            return;
        }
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
    do {
        const int spalte1 = m_weg[static_cast<size_t>(spalte0)];
        m_zeileVon[static_cast<size_t>(spalte0)] = m_zeileVon[static_cast<size_t>(spalte1)];
        spalte0 = spalte1;
    } while (spalte0 != 0);
}

long long CMinKostenZuordnung::loese() {
    const int n = m_zeilen;
    const int m = m_spalten;
    m_spalteVon.assign(static_cast<size_t>(n), -1);
    if (n == 0) {
        return 0;
    }
    if (n > m) {
        return kVerboten;
    }
    m_u.assign(static_cast<size_t>(n) + 1, 0);
    m_v.assign(static_cast<size_t>(m) + 1, 0);
    m_weg.assign(static_cast<size_t>(m) + 1, 0);
    if (m_mitStart) {
        if (!bereiteStartVor()) {
            return kVerboten;
        }
    } else {
        m_zeileVon.assign(static_cast<size_t>(m) + 1, 0);
        m_startSpalte.assign(static_cast<size_t>(n), -1);
    }
    for (int i = 1; i <= n; ++i) {
        if (m_startSpalte[static_cast<size_t>(i) - 1] >= 0) {
            continue;
        }
        ergaenzeZeile(i);
        if (m_zeileVon[0] < 0) {
            return kVerboten;
        }
    }
    long long summe = 0;
    for (int j = 1; j <= m; ++j) {
        const int zeile = m_zeileVon[static_cast<size_t>(j)];
        if (zeile != 0) {
            m_spalteVon[static_cast<size_t>(zeile) - 1] = j - 1;
            summe += m_kosten[static_cast<size_t>((zeile - 1) * m + j - 1)];
        }
    }
    return summe;
}
