#pragma once

#include <QRect>

// How the rail pane divides its client area: C columns of at least six character widths that
// share the whole width, a header two lines high, and R rows of at least one line, with a gap
// of one pixel between cells. At most 30 columns and 100 rows get cells.
struct CSchienenRaster {
    static constexpr int kMaxSpalten = 30;
    static constexpr int kMaxZeilen = 100;

    int spalten = 0;
    int zeilen = 0;
    int spaltenBreite = 0;
    int kopfHoehe = 0;
    int zeilenHoehe = 0;

    static CSchienenRaster berechne(int breite, int hoehe, int zeichenBreite, int zeichenHoehe);
    // Columns and rows count from 1.
    QRect kopf(int spalte) const;
    QRect kurs(int spalte, int zeile) const;
    int spaltenLinks(int spalte) const;
};
