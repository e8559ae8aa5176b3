#include "schienenspalten.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_schiene.h"

std::vector<CPLN_O_Schiene*> schienenDerSpalten(CPLN_Daten& daten, int ersteSchiene, int spalten) {
    const CPLN_Daten::Anzeige& anzeige = daten.anzeige;
    std::vector<CPLN_O_Schiene*> fixierte;
    std::vector<CPLN_O_Schiene*> rollende;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (!schiene->sichtbar(anzeige.k12Zeigen, anzeige.k13Zeigen)) {
            continue;
        }
        (anzeige.fixeSchienenAngeheftet && schiene->fix != 0 ? fixierte : rollende).push_back(schiene);
    }
    std::vector<CPLN_O_Schiene*> spaltenSchienen(static_cast<size_t>(std::max(spalten, 0)), nullptr);
    size_t spalte = 0;
    for (; spalte < fixierte.size() && spalte < spaltenSchienen.size(); ++spalte) {
        spaltenSchienen[spalte] = fixierte[spalte];
    }
    for (size_t index = static_cast<size_t>(std::max(ersteSchiene, 1) - 1);
         spalte < spaltenSchienen.size() && index < rollende.size(); ++spalte, ++index) {
        spaltenSchienen[spalte] = rollende[index];
    }
    return spaltenSchienen;
}
