/*
 * Maps pixels to cells of the rail table, using the column widths, the header height, the row
 * height and the row count. Points are given in view coordinates, and the scroll offsets dx and dy
 * are added back in. Row 0 is the fixed header, which does not move vertically.
 */
#include "gittergeometrie.h"

#include <algorithm>
#include <numeric>

int CGitterGeometrie::gesamtBreite() const {
    return std::accumulate(m_breiten.begin(), m_breiten.end(), 0);
}

int CGitterGeometrie::links(int spalte) const {
    // spalte must lie between 0 and spalten(). With widths 50, 30 and 40, links(2) is 80.
    return std::accumulate(m_breiten.begin(), m_breiten.begin() + spalte, 0);
}

std::optional<GitterZelle> CGitterGeometrie::zelleBei(int x, int y, int dx, int dy) const {
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    int zeile = 0;
    // A point inside the header is always row 0, whatever dy is. With a header of 20, rows of 10,
    // y = 35 and dy = 0, the row is 1 + 15/10 = 2.
    if (y >= m_kopfHoehe) {
        zeile = 1 + (y - m_kopfHoehe + dy) / m_zeilenHoehe;
        if (zeile >= m_zeilen) {
            return std::nullopt;
        }
    }
    // Starting at -dx shifts every column edge left by the horizontal scroll. With widths 50 and
    // 30, dx = 20 and x = 40, the edges are 30 and then 60, so the point is in column 1.
    int rand = -dx;
    for (int spalte = 0; spalte < spalten(); ++spalte) {
        rand += breite(spalte);
        if (x < rand) {
            return GitterZelle{zeile, spalte};
        }
    }
    return std::nullopt;
}

int CGitterGeometrie::naechsteSpalte(int x, int dx) const {
    if (spalten() == 0) {
        return -1;
    }
    int rand = -dx;
    for (int spalte = 0; spalte < spalten(); ++spalte) {
        rand += breite(spalte);
        if (x < rand) {
            return spalte;
        }
    }
    // A point right of the last column snaps to the last column.
    return spalten() - 1;
}

int CGitterGeometrie::naechsteZeile(int y, int dy) const {
    if (y < m_kopfHoehe) {
        return 0;
    }
    // Clamps the row to the range 1 to m_zeilen-1, and never below 1 even when only the header row
    // exists. A point in the header region gives row 0.
    return std::clamp(1 + (y - m_kopfHoehe + dy) / m_zeilenHoehe, 1, std::max(m_zeilen - 1, 1));
}
