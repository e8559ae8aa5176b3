/*
 * Chooses the year group the student selection opens on and lists that group's students from the
 * planning data.
 */
#include "kollegiatenliste.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kollegiat.h"

char CKollegiatenListe::anfangsJahrgang(const CPLN_Daten& daten) {
    if (daten.anzeige.k12Zeigen && daten.anzeige.k12Da) {
        return '2';
    }
    return daten.anzeige.k13Zeigen && daten.anzeige.k13Da ? '3' : '2';
}

std::vector<CPLN_O_Kollegiat*> CKollegiatenListe::desJahrgangs(CPLN_Daten& daten, char jahrgang) {
    std::vector<CPLN_O_Kollegiat*> liste;
    for (CPLN_O_Kollegiat* kollegiat : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // '2' selects K12 students; any other code selects the others.
        if (kollegiat->k12 == (jahrgang == '2')) {
            liste.push_back(kollegiat);
        }
    }
    return liste;
}
