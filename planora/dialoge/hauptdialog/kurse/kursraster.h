#pragma once

#include <QRect>

// How the course pane divides its client area: the header (two lines and two pixels high) and
// R rows of at least one line and two pixels, one pixel apart, all seven character widths
// and two pixels wide. At most 100 rows get cells.
struct CKursRaster {
    static constexpr int kMaxZeilen = 100;

    int zeilen = 0;
    int zeilenBreite = 0;
    int kopfHoehe = 0;
    int zeilenHoehe = 0;

    static CKursRaster berechne(int hoehe, int zeichenBreite, int zeichenHoehe);
    QRect kopf() const;
    // Rows count from 1.
    QRect kurs(int zeile) const;
};
