/*
 * Hands the data's current setting for pinning fixed rails on to the column lookup of the planning
 * data.
 */
#include "schienenspalten.h"

#include "plndaten/bearbeiten/schienenspalten.h"
#include "plndaten/pln_daten.h"

std::vector<CPLN_O_Schiene*> schienenDerSpalten(CPLN_Daten& daten, int ersteSchiene, int spalten) {
    return CSchienenSpalten::schienen(daten, ersteSchiene, spalten, daten.anzeige.fixeSchienenAngeheftet);
}
