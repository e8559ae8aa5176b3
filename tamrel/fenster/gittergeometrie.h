#pragma once

#include <optional>
#include <vector>

// Where the cells of the rail table lie: column widths, the fixed header row and the course
// rows below it, in pixels. The header stays at the top while the rows scroll.
struct GitterZelle {
    int zeile = 0;  // 0 is the header row
    int spalte = 0;
    bool operator==(const GitterZelle&) const = default;
};

class CGitterGeometrie {
public:
    CGitterGeometrie() = default;
    CGitterGeometrie(std::vector<int> spaltenBreiten, int kopfHoehe, int zeilenHoehe, int zeilen)
        : m_breiten(std::move(spaltenBreiten)), m_kopfHoehe(kopfHoehe), m_zeilenHoehe(zeilenHoehe), m_zeilen(zeilen) {}

    int spalten() const { return static_cast<int>(m_breiten.size()); }
    int zeilen() const { return m_zeilen; }
    int kopfHoehe() const { return m_kopfHoehe; }
    int zeilenHoehe() const { return m_zeilenHoehe; }
    int breite(int spalte) const { return m_breiten.at(static_cast<std::size_t>(spalte)); }
    int gesamtBreite() const;
    // Height of the course rows (without the header).
    int zeilenGesamtHoehe() const { return (m_zeilen - 1) * m_zeilenHoehe; }
    int links(int spalte) const;  // left edge of a column, unscrolled

    // The cell at a point of the view, with the view scrolled by (dx, dy); nothing outside the
    // columns or below the last row.
    std::optional<GitterZelle> zelleBei(int x, int y, int dx, int dy) const;
    // A point inside the column as close as possible (for a drag that leaves the view).
    int naechsteSpalte(int x, int dx) const;
    int naechsteZeile(int y, int dy) const;

private:
    std::vector<int> m_breiten;
    int m_kopfHoehe = 0;
    int m_zeilenHoehe = 1;
    int m_zeilen = 1;
};
