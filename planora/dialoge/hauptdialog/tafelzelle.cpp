#include "tafelzelle.h"

#include <QPainter>

#include "zellstil.h"

void CTafelZelle::setzeAktiv(bool aktiv) {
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

void CTafelZelle::zeichne(QPainter& maler, const CZellStil& stil) const {
    const QColor farbe = grund(stil);
    maler.translate(m_rechteck.topLeft());
    maler.fillRect(QRect(QPoint(0, 0), m_rechteck.size()), farbe);
    zeichneFelder(maler, stil, farbe);
    maler.translate(-m_rechteck.topLeft());
}
