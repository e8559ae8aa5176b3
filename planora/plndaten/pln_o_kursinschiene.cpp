/*
 * Turns a placement's links into view texts: the course name for column 0, the rail and course
 * identifiers, and the fixed mark and name shown in its cell.
 */
#include "pln_o_kursinschiene.h"

#include "oberflaeche.h"
#include "pln_o_kurs.h"
#include "pln_o_schiene.h"

std::string CPLN_O_KursInSchiene::spaltenText(int spalte) const {
    if (spalte == 0 && kurs != nullptr) {
        return kurs->bez;
    }
    return {};
}

std::string CPLN_O_KursInSchiene::schienenIdText() const {
    return schiene == nullptr ? std::string() : schiene->blId;
}

std::string CPLN_O_KursInSchiene::kursIdText() const {
    return kurs == nullptr ? std::string() : kurs->kursId;
}

void CPLN_O_KursInSchiene::aktualisiereZelle() {
    if (zelle != nullptr && kurs != nullptr) {
        zelle->zeige(kurs->istFixiert() ? 'F' : '-', kurs->bez);
    }
}
