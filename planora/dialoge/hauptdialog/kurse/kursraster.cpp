/*
 * Divides the course pane's height into a header and as many rows of minimum height as fit. The
 * height left over is then shared among the rows.
 */
#include "kursraster.h"

#include <algorithm>

CKursRaster CKursRaster::berechne(int hoehe, int zeichenBreite, int zeichenHoehe) {
    CKursRaster raster;
    raster.zeilenBreite = 7 * zeichenBreite + 2;
    raster.kopfHoehe = 2 * zeichenHoehe + 2;
    const int mindestHoehe = zeichenHoehe + 2;
    raster.zeilenHoehe = mindestHoehe;
    // For example, with a height of 334 and a character height of 16, the header is 34 and the
    // minimum row 18. (334 − 34) / 19 gives 15 rows, and each row becomes 300 / 15 − 1 = 19 pixels
    // high. A height below 53 gives 0 rows, and the row height stays at 18.
    raster.zeilen = std::clamp((hoehe - raster.kopfHoehe) / (mindestHoehe + 1), 0, kMaxZeilen);
    if (raster.zeilen > 0) {
        raster.zeilenHoehe = (hoehe - raster.kopfHoehe) / raster.zeilen - 1;
    }
    return raster;
}

QRect CKursRaster::kopf() const { return QRect(0, 0, zeilenBreite, kopfHoehe); }

QRect CKursRaster::kurs(int zeile) const {
    return QRect(0, kopfHoehe + 1 + (zeile - 1) * (zeilenHoehe + 1), zeilenBreite, zeilenHoehe);
}
