/*
 * Derives the start year from the first four characters of the school-year text.
 */
#include "tamrel/import/importauswahl.h"

#include "tamrel/glkub.h"
#include "tools/utility.h"

int ImportAuswahl::startJahr() const {
    return fuehrendeZahl(linkerTeil(schuljahrText, 4));
}
