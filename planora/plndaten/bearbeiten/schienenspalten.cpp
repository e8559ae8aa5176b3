/*
 * Maps the columns of the rail pane to rails. Only rails shown under the display's year-group
 * switches take part. When pinning is on, rails with a nonzero fix mark stand in front and the
 * other rails scroll behind them.
 */
#include "schienenspalten.h"

#include <algorithm>

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_schiene.h"

namespace {

bool gezeigt(CPLN_Daten& daten, CPLN_O_Schiene& schiene) {
    return schiene.sichtbar(daten.anzeige.k12Zeigen, daten.anzeige.k13Zeigen);
}

}  // namespace

std::vector<CPLN_O_Schiene*> CSchienenSpalten::schienen(CPLN_Daten& daten, int ersteSchiene, int spalten,
                                                         bool angeheftet) {
    std::vector<CPLN_O_Schiene*> fixierte;
    std::vector<CPLN_O_Schiene*> rollende;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (gezeigt(daten, *schiene)) {
            (angeheftet && schiene->fix != 0 ? fixierte : rollende).push_back(schiene);
        }
    }
    // One entry per column, all null at first, so columns past the last rail stay null.
    std::vector<CPLN_O_Schiene*> spaltenSchienen(static_cast<size_t>(std::max(spalten, 0)), nullptr);
    size_t spalte = 0;
    // With more fixed rails than columns, the fixed rails alone fill every column.
    for (; spalte < fixierte.size() && spalte < spaltenSchienen.size(); ++spalte) {
        spaltenSchienen[spalte] = fixierte[spalte];
    }
    // ersteSchiene counts from 1, and values below 1 act as 1. Example: 2 fixed, 5 scrolling
    // rails, ersteSchiene 3, spalten 4 gives fixed 1, fixed 2, scrolling 3, scrolling 4.
    for (size_t index = static_cast<size_t>(std::max(ersteSchiene, 1) - 1);
         spalte < spaltenSchienen.size() && index < rollende.size(); ++spalte, ++index) {
        spaltenSchienen[spalte] = rollende[index];
    }
    return spaltenSchienen;
}

// Pinning does not matter here; fixed and scrolling shown rails are all counted.
int CSchienenSpalten::anzahlGezeigt(CPLN_Daten& daten) {
    int anzahl = 0;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        anzahl += gezeigt(daten, *schiene) ? 1 : 0;
    }
    return anzahl;
}
