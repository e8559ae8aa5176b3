#include "druckmetrik.h"

#include <algorithm>

#include "druckmaler.h"

namespace {

// Pixels of `millimeter` at `dpi`, as the integer arithmetic of the layout has it.
int pixel(int dpi, int millimeter) { return static_cast<int>(dpi * millimeter / 25.4); }

}  // namespace

CDruckMetrik CDruckMetrik::miss(CDruckMaler& maler, std::string_view schrift, int zehntelPunkt) {
    maler.setzeSchrift(schrift, zehntelPunkt);
    const CDruckGeraet geraet = maler.geraet();
    CDruckMetrik metrik;
    // A font so small that "M" measures nothing still has to give a grid.
    metrik.zeichenBreite = std::max(1, maler.textBreite("MMMMMMMMMM") / 10);
    metrik.zeichenHoehe = std::max(1, maler.textHoehe());
    metrik.zeilenHoehe = metrik.zeichenHoehe + 1;

    metrik.links = std::max(0, pixel(geraet.dpiX, 10) - geraet.versatzLinks);
    metrik.oben = std::max(0, pixel(geraet.dpiY, 10) - geraet.versatzOben);
    metrik.breite = std::max(0, std::min(geraet.papierBreite - pixel(geraet.dpiX, 20),
                                         geraet.druckbarBreite - metrik.links));
    metrik.hoehe = std::max(0, std::min(geraet.papierHoehe - pixel(geraet.dpiY, 20),
                                        geraet.druckbarHoehe - metrik.oben));
    metrik.zeichenJeZeile = metrik.breite / metrik.zeichenBreite;
    metrik.zeilenJeSeite = metrik.hoehe / metrik.zeilenHoehe;
    return metrik;
}
