/*
 * Keeps proposals ranked in fixed slots. The key arrays are indexed by slot, while m_rang lists
 * the slots in rank order, best first, so an entry's keys never move when its rank changes.
 * einfuegen either takes the next free rank or replaces a worst entry, then moves the new slot up
 * by insertion. Each public method locks the shared mutex and calls the OhneSperre helpers, which
 * expect the lock to be held. slotBelegt lets a derived store attach data to a slot once it is
 * filled.
 */
#include "assoziativlong.h"

CAssoziativLong::CAssoziativLong(std::mutex& rangSperre) : m_rangSperre(rangSperre) {
    CAssoziativLong::zuruecksetzen();
}

void CAssoziativLong::zuruecksetzen() {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    m_anzahl = 0;
    m_angezeigt = -1;
    // At the start rank i holds slot i. Empty keys are kMaxWert, so they count as worst.
    for (int i = 0; i < kSlots; ++i) {
        m_rang[i] = i;
        m_primaer[i] = kMaxWert;
        m_sekundaer[i] = kMaxWert;
    }
}

int CAssoziativLong::einfuegen(int sekundaer) { return einfuegen(0, sekundaer); }

bool CAssoziativLong::istBesser(int slot, int primaer, int sekundaer) const {
    return m_primaer[slot] < primaer || (m_primaer[slot] == primaer && m_sekundaer[slot] < sekundaer);
}

bool CAssoziativLong::istSchlechter(int slot, int primaer, int sekundaer) const {
    return m_primaer[slot] > primaer || (m_primaer[slot] == primaer && m_sekundaer[slot] > sekundaer);
}

int CAssoziativLong::einfuegen(int primaer, int sekundaer) {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    int letzter = 0;
    if (m_anzahl < kMaxEintraege) {
        ++m_anzahl;
        letzter = m_anzahl - 1;
    } else {
        letzter = m_anzahl - 1;
        int kandidatRang = letzter;
        if (m_rang[kandidatRang] == m_angezeigt) {
            kandidatRang = letzter - 1;
        }
        // Only a candidate with strictly better keys refuses the entry. Example: candidate (3, 50)
        // with new (3, 60) returns -1, while new (3, 50) replaces it.
        if (istBesser(m_rang[kandidatRang], primaer, sekundaer)) {
            return -1;
        }
        if (kandidatRang != letzter) {
            // The chosen slot moves to the last rank so the insertion below starts there. The
            // shown slot moves up one rank.
            std::swap(m_rang[letzter], m_rang[kandidatRang]);
        }
    }
    const int slot = m_rang[letzter];
    m_primaer[slot] = primaer;
    m_sekundaer[slot] = sekundaer;
    int rang = letzter;
    // Entries strictly worse than the new keys move down one rank, and equal keys stop the loop,
    // so an older equal entry keeps the better rank. Example: ranks (0,5), (1,2), (2,0) with (1,1)
    // inserted end with (1,1) at rank 1.
    while (rang > 0 && istSchlechter(m_rang[rang - 1], primaer, sekundaer)) {
        m_rang[rang] = m_rang[rang - 1];
        --rang;
    }
    m_rang[rang] = slot;
    // The hook runs under the lock after the slot has its keys and its rank.
    slotBelegt(slot);
    return slot;
}

int CAssoziativLong::anzahl() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return m_anzahl;
}

int CAssoziativLong::letzterRang() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return m_anzahl - 1;
}

bool CAssoziativLong::voll() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return m_anzahl >= kMaxEintraege;
}

int CAssoziativLong::angezeigterSlot() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return m_angezeigt;
}

// The caller holds the lock. A rank outside 0 to m_anzahl - 1 gives -1.
int CAssoziativLong::slotAnRangOhneSperre(int rang) const {
    if (rang < 0 || rang > m_anzahl - 1) {
        return -1;
    }
    return m_rang[rang];
}

int CAssoziativLong::slotAnRang(int rang) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return slotAnRangOhneSperre(rang);
}

int CAssoziativLong::waehleRang(int rang) {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    // An invalid rank makes the shown slot -1. No rank holds -1, so no entry is then protected
    // from replacement.
    m_angezeigt = slotAnRangOhneSperre(rang);
    return m_angezeigt;
}

int CAssoziativLong::primaerAnRang(int rang) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    const int slot = slotAnRangOhneSperre(rang);
    return slot < 0 ? -1 : m_primaer[slot];
}

int CAssoziativLong::sekundaerAnRang(int rang) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    const int slot = slotAnRangOhneSperre(rang);
    return slot < 0 ? -1 : m_sekundaer[slot];
}

// Linear search over the filled ranks. A slot that no rank holds gives -1.
int CAssoziativLong::rangVonSlotOhneSperre(int slot) const {
    for (int rang = 0; rang < m_anzahl; ++rang) {
        if (m_rang[rang] == slot) {
            return rang;
        }
    }
    return -1;
}

int CAssoziativLong::primaerVonSlot(int slot) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    // The slot is checked against the ranks before its key is read, so an empty or out-of-range
    // slot gives -1.
    return rangVonSlotOhneSperre(slot) < 0 ? -1 : m_primaer[slot];
}

int CAssoziativLong::sekundaerVonSlot(int slot) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return rangVonSlotOhneSperre(slot) < 0 ? -1 : m_sekundaer[slot];
}

int CAssoziativLong::rangVonSlot(int slot) const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return rangVonSlotOhneSperre(slot);
}

int CAssoziativLong::schlechtesterPrimaer() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    // With no entries the worst key is kMaxWert, the same value as an empty slot.
    return m_anzahl == 0 ? kMaxWert : m_primaer[m_rang[m_anzahl - 1]];
}

int CAssoziativLong::schlechtesterSekundaer() const {
    std::lock_guard<std::mutex> sperre(m_rangSperre);
    return m_anzahl == 0 ? kMaxWert : m_sekundaer[m_rang[m_anzahl - 1]];
}
