/*
 * Copies the message texts into a fresh list behind a heading and a rule of 39 dashes; clearing
 * empties the planning data's own list.
 */
#include "fehlerliste.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_text.h"

std::vector<std::string> CFehlerListe::zeilen(CPLN_Daten& daten) {
    std::vector<std::string> ergebnis{"Fehleranzeige", std::string(39, '-')};
    for (const CPLN_O_Text* meldung : daten.meldungen().saetze<CPLN_O_Text>()) {
        ergebnis.push_back(meldung->text());
    }
    return ergebnis;
}

void CFehlerListe::loeschen(CPLN_Daten& daten) {
    daten.leereMeldungen();
}
