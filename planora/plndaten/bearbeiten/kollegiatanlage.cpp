/*
 * Creates a student once the names returned by the caller's Frage pass the checks; legeAn repeats
 * the question, and erzeuge builds the record and appends it.
 */
#include "kollegiatanlage.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kollegiat.h"
#include "tools/utility.h"

CPLN_O_Kollegiat* CKollegiatAnlage::legeAn(char jahrgang, const Frage& frage) {
    std::string titel = "Neuer Kollegiat";
    Eingabe eingabe;
    // A failed check only changes the title and asks again with the input kept, so the planner
    // corrects the entry instead of retyping it.
    while (frage(titel, eingabe)) {
        if (ohneLeerzeichen(eingabe.famName).empty()) {
            titel = "Familienname leer!";
        } else if (!m_daten.kollegiatNameFrei(eingabe.famName, eingabe.rufName, jahrgang == '2')) {
            titel = "Kollegiat schon vorhanden!";
        } else {
            return erzeuge(eingabe, jahrgang);
        }
    }
    return nullptr;
}

CPLN_O_Kollegiat* CKollegiatAnlage::erzeuge(const Eingabe& eingabe, char jahrgang) {
    auto* kollegiat = new CPLN_O_Kollegiat();
    kollegiat->k12 = jahrgang == '2';
    // The course phase follows the year group, the same way the name check reads jahrgang == '2'.
    kollegiat->kursphase = kollegiat->k12 ? m_daten.kursphase12() : m_daten.kursphase13();
    kollegiat->famName = eingabe.famName;
    kollegiat->rufName = eingabe.rufName;
    kollegiat->parllKl = eingabe.klasse;
    m_daten.kollegiaten().anhaengen(kollegiat);
    return kollegiat;
}
