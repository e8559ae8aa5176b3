#include "schienenspalten.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_schiene.h"

namespace {

bool gezeigt(CPLN_Daten& daten, CPLN_O_Schiene& schiene) {
    return schiene.sichtbar(daten.anzeige.k12Zeigen, daten.anzeige.k13Zeigen);
}

// The n-th (from 1) shown rail; with `filtern` only the rails whose fixed flag is `fix` count.
CPLN_O_Schiene* nteSchiene(CPLN_Daten& daten, int n, bool filtern, bool fix) {
    if (n < 1) {
        return nullptr;
    }
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (!gezeigt(daten, *schiene) || (filtern && (schiene->fix != 0) != fix)) {
            continue;
        }
        if (--n == 0) {
            return schiene;
        }
    }
    return nullptr;
}

}  // namespace

CPLN_O_Schiene* CSchienenSpalten::schiene(CPLN_Daten& daten, int ersteSchiene, int spalte, bool angeheftet) {
    if (!angeheftet) {
        return nteSchiene(daten, ersteSchiene + spalte - 1, false, false);
    }
    int fixe = 0;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        fixe += gezeigt(daten, *schiene) && schiene->fix != 0 ? 1 : 0;
    }
    if (spalte <= fixe) {
        return nteSchiene(daten, spalte, true, true);
    }
    return nteSchiene(daten, ersteSchiene + spalte - fixe - 1, true, false);
}

int CSchienenSpalten::anzahlGezeigt(CPLN_Daten& daten) {
    int anzahl = 0;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        anzahl += gezeigt(daten, *schiene) ? 1 : 0;
    }
    return anzahl;
}
