/*
 * Static helpers for the student window's rail strip: schienen picks the rails for a year, text
 * builds one rail's label for a student, and zeige writes those labels into the rails that have
 * windows.
 */
#include "kollegiatschienen.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_schiene.h"

std::vector<CPLN_O_Schiene*> CKollegiatSchienen::schienen(CPLN_Daten& daten, bool k12) {
    std::vector<CPLN_O_Schiene*> liste;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (schiene->sichtbar(k12, !k12)) {
            liste.push_back(schiene);
        }
    }
    return liste;
}

std::string CKollegiatSchienen::text(const CPLN_O_Kollegiat& kollegiat, const CPLN_O_Schiene* schiene) {
    const std::string kurse = kollegiat.kurseInSchiene(schiene);
    // kurseInSchiene gives " - " for a rail without the student's courses, and that is shown as
    // "---".
    return kurse == " - " ? std::string("---") : kurse;
}

void CKollegiatSchienen::zeige(CPLN_Daten& daten, const CPLN_O_Kollegiat& kollegiat) {
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        // Rails without a window are skipped.
        if (schiene->fenster() != nullptr) {
            schiene->fensterText(text(kollegiat, schiene));
        }
    }
}
