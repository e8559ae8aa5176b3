/*
 * Divides the rail pane's client area into header and course cells and gives each cell's
 * rectangle. berechne fixes the sizes once; the other methods only place cells from them.
 */
#include "schienenraster.h"

#include <algorithm>

CSchienenRaster CSchienenRaster::berechne(int breite, int hoehe, int zeichenBreite, int zeichenHoehe) {
    CSchienenRaster raster;
    const int zellBreite = 6 * zeichenBreite;
    raster.kopfHoehe = 2 * zeichenHoehe;
    raster.zeilenHoehe = zeichenHoehe;
    // Each column needs six characters plus a one-pixel gap, then columns share the whole width.
    // Width 500 with 8-pixel characters gives 500/49 = 10 columns of 500/10 - 1 = 49 pixels. With
    // no column, the width falls back to six characters.
    raster.spalten = std::clamp(breite / (zellBreite + 1), 0, kMaxSpalten);
    raster.spaltenBreite = raster.spalten > 0 ? breite / raster.spalten - 1 : zellBreite;
    // The same for rows below the header. Height 300 with 16-pixel characters gives a 32-pixel
    // header and 268/17 = 15 rows of 268/15 - 1 = 16 pixels.
    raster.zeilen = std::clamp((hoehe - raster.kopfHoehe) / (zeichenHoehe + 1), 0, kMaxZeilen);
    if (raster.zeilen > 0) {
        raster.zeilenHoehe = (hoehe - raster.kopfHoehe) / raster.zeilen - 1;
    }
    return raster;
}

int CSchienenRaster::spaltenLinks(int spalte) const { return (spalte - 1) * (spaltenBreite + 1); }

QRect CSchienenRaster::kopf(int spalte) const { return QRect(spaltenLinks(spalte), 0, spaltenBreite, kopfHoehe); }

QRect CSchienenRaster::kurs(int spalte, int zeile) const {
    return QRect(spaltenLinks(spalte), kopfHoehe + 1 + (zeile - 1) * (zeilenHoehe + 1), spaltenBreite, zeilenHoehe);
}
