/*
 * Adds one line list to each slot of the ranked store. Whenever the base store fills a slot,
 * slotBelegt gives it a new list, so the lines of a replaced entry are dropped. zeileHinzu appends
 * text lines to a slot's list.
 */
#include "assoziativlongtext.h"

#include "plndaten/pln_o_text.h"

CAssoziativLongText::CAssoziativLongText(std::mutex& rangSperre) : CAssoziativLong(rangSperre) {}

void CAssoziativLongText::zuruecksetzen() {
    CAssoziativLong::zuruecksetzen();
    for (auto& liste : m_zeilen) {
        liste.reset();
    }
}

void CAssoziativLongText::slotBelegt(int slot) {
    m_zeilen[slot] = std::make_unique<CPLN_Zeiger>();
    m_zeilen[slot]->macheKopf(true);
}

CPLN_Zeiger* CAssoziativLongText::zeilenVonSlot(int slot) const {
    // A slot outside 0 to kSlots - 1 gives null, and so does the -1 that slotAnRang returns for an
    // empty rank.
    return slot < 0 || slot >= kSlots ? nullptr : m_zeilen[slot].get();
}

CPLN_Zeiger* CAssoziativLongText::zeilenVonRang(int rang) const {
    return zeilenVonSlot(slotAnRang(rang));
}

void CAssoziativLongText::zeileHinzu(int slot, const std::string& text) {
    CPLN_Zeiger* liste = zeilenVonSlot(slot);
    if (liste != nullptr) {
        liste->anhaengen(new CPLN_O_Text(text));
    }
}
