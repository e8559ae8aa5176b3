/*
 * A cohort whose course phase equals the school year's start year gets the first-year slot, one
 * year earlier the second, others none.
 */
#include "tamrel/belegung/jahresplatz.h"

#include "tamrel/glkub.h"
#include "tools/utility.h"

const Jahresplatz* JahresplatzVon(const std::string& kursphase, const std::string& schuljahrText) {
    const int startJahr = fuehrendeZahl(linkerTeil(schuljahrText, 4));
    const int phase = fuehrendeZahl(kursphase);
    if (phase == startJahr) {
        return &kErstesJahr;
    }
    return phase == startJahr - 1 ? &kZweitesJahr : nullptr;
}
