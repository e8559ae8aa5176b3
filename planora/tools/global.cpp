/*
 * Hands out the planning data, creating it on the first access that keeps it and deleting it
 * together with the CGlobal. Also keeps the skip-restart flag, which can only go from 0 to 1.
 */
#include "global.h"

#include <atomic>

#include "plndaten/pln_daten.h"

CGlobal::~CGlobal() { delete m_daten; }

CPLN_Daten* CGlobal::planungsdaten(int behalten) {
    if (behalten == 0) {
        // Forgetting never creates: a fresh object would only be lost.
        m_daten = nullptr;
        return nullptr;
    }
    if (m_daten == nullptr) {
        m_daten = new CPLN_Daten(*this);
    }
    return m_daten;
}

void CGlobal::vergiss(const CPLN_Daten* daten) {
    if (m_daten == daten) {
        m_daten = nullptr;
    }
}

int neustartUnterdrueckt(int setzen) {
    static std::atomic<int> flagge{0};
    if (setzen != 0) {
        flagge = 1;
    }
    return flagge;
}
