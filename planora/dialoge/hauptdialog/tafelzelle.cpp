/*
 * Tracks whether a cell is active and picks its background from that.
 */
#include "tafelzelle.h"

#include "zellstil.h"

void CTafelZelle::setzeAktiv(bool aktiv) {
    // Only a real change notifies the pane, so repeating the same state asks for no repaint.
    if (m_aktiv != aktiv) {
        m_aktiv = aktiv;
        m_tafel.zellenGeaendert();
    }
}

QColor CTafelZelle::grund(const CZellStil& stil) const {
    if (m_aktiv) {
        return stil.aktiv;
    }
    return m_eintrag.istKopf() ? stil.kopf : stil.normal;
}
