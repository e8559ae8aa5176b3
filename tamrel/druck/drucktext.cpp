#include "tamrel/druck/drucktext.h"

#include <algorithm>

namespace {

// Lines from `anfang` that must stay together: the line and every line bound to the next.
int laufLaenge(const std::vector<CDruckZeile>& zeilen, size_t anfang) {
    size_t ende = anfang;
    while (ende + 1 < zeilen.size() && zeilen[ende].mitNaechster) {
        ++ende;
    }
    return static_cast<int>(ende - anfang + 1);
}

}  // namespace

std::vector<std::vector<const CDruckZeile*>> CDruckText::blaetter(int zeilenJeBlatt) const {
    zeilenJeBlatt = std::max(1, zeilenJeBlatt);
    std::vector<std::vector<const CDruckZeile*>> ergebnis;
    for (const std::vector<CDruckZeile>& seite : seiten) {
        ergebnis.emplace_back();
        for (size_t i = 0; i < seite.size();) {
            const int lauf = laufLaenge(seite, i);
            const int frei = zeilenJeBlatt - static_cast<int>(ergebnis.back().size());
            // A group that does not fit the rest of the sheet but fits a whole one starts one.
            if (lauf > frei && lauf <= zeilenJeBlatt && !ergebnis.back().empty()) {
                ergebnis.emplace_back();
            }
            for (int n = 0; n < lauf; ++n, ++i) {
                if (static_cast<int>(ergebnis.back().size()) == zeilenJeBlatt) {
                    ergebnis.emplace_back();
                }
                ergebnis.back().push_back(&seite[i]);
            }
        }
    }
    return ergebnis;
}
