/*
 * A left press lights the rails of the button's course and any release darkens them; the base
 * class still handles both events, so the click goes through as usual.
 */
#include "dialoge/kollkurse/kursknopf.h"

#include <QMouseEvent>

#include "plndaten/pln_o_kurs.h"

CKursKnopf::CKursKnopf(QWidget* eltern) : QCheckBox(QStringLiteral("-"), eltern) {}

void CKursKnopf::leuchte(bool an) {
    // Without a course nothing lights, and an unchanged state is skipped, so a release after a
    // right press changes nothing.
    if (m_kurs != nullptr && m_leuchtet != an) {
        m_leuchtet = an;
        m_kurs->faerbeSchienenFenster(an);
    }
}

void CKursKnopf::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        leuchte(true);
    }
    QCheckBox::mousePressEvent(ereignis);
}

void CKursKnopf::mouseReleaseEvent(QMouseEvent* ereignis) {
    leuchte(false);
    QCheckBox::mouseReleaseEvent(ereignis);
}
