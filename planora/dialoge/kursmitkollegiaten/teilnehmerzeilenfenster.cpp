/*
 * Displays one participant row: three colour statics and one tab-column static. All four are
 * transparent to the mouse, so the row widget receives double clicks and context menus itself and
 * re-emits them with its enrolment. zeige replaces the enrolment and all texts in one step. The
 * participants window calls it on every refill, with null for rows below the list.
 */
#include "teilnehmerzeilenfenster.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/gemeinsam/rechteck.h"
#include "dialoge/kursmitkollegiaten/tabstatic.h"
#include "fenster/qttext.h"
#include "tools/color/farbe.h"
#include "tools/color/farbstatic.h"
#include "tools/inidatei/formatdaten.h"

CTeilnehmerZeilenFenster::CTeilnehmerZeilenFenster(const CViewDimension& dimension, QWidget* eltern)
    : QWidget(eltern), m_dimension(dimension) {
    // All four fields share the board's normal colour from the board format.
    const QColor normal = farbe::ausWert(tafelFormat().fkNormal);
    m_klasse = new CFarbStatic(this);
    m_fix = new CFarbStatic(this);
    m_name = new CFarbStatic(this);
    m_spalten = new CTabStatic(kSpaltenBreite, dimension.zeichenBreite, this);
    for (CFarbStatic* feld : {m_klasse, m_fix, m_name}) {
        feld->setFont(dimension.schrift);
        feld->setzeHintergrund(normal);
        feld->setIndent(0);
        // Clicks belong to the row (double click, context menu).
        feld->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_spalten->setFont(dimension.schrift);
    m_spalten->setzeHintergrund(normal);
    m_spalten->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A new row starts with no enrolment and empty texts, so it ignores clicks until it is filled.
    zeige(nullptr, CTeilnehmerZeile::leer());
}

void CTeilnehmerZeilenFenster::zeige(CPLN_O_Belegung* belegung, const CTeilnehmerZeile& texte) {
    m_belegung = belegung;
    m_klasse->setText(qttext::ausKern(texte.klasse));
    m_fix->setText(qttext::ausKern(texte.fix));
    m_name->setText(qttext::ausKern(texte.name));
    m_spalten->setzeText(qttext::ausKern(texte.spalten));
}

QString CTeilnehmerZeilenFenster::nameText() const { return m_name->text(); }

QString CTeilnehmerZeilenFenster::fixText() const { return m_fix->text(); }

QString CTeilnehmerZeilenFenster::spaltenText() const { return m_spalten->text(); }

void CTeilnehmerZeilenFenster::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const int cw = m_dimension.zeichenBreite;
    const int unten = m_dimension.zeichenHoehe + 1;
    // The class and the fixed marker take one character each and the name twelve. The columns run
    // from 14 characters to the right edge.
    m_klasse->setGeometry(rechteck(1, 1, cw, unten));
    m_fix->setGeometry(rechteck(cw + 1, 1, 2 * cw, unten));
    m_name->setGeometry(rechteck(2 * cw + 1, 1, 14 * cw, unten));
    m_spalten->setGeometry(rechteck(14 * cw + 1, 1, width() - 1, unten));
}

void CTeilnehmerZeilenFenster::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // The double click is emitted even when the enrolment has no student. zeigeKollegiat checks
    // for that.
    if (ereignis->button() == Qt::LeftButton && m_belegung != nullptr) {
        emit doppelGeklickt(m_belegung);
    }
}

void CTeilnehmerZeilenFenster::contextMenuEvent(QContextMenuEvent* ereignis) {
    // A menu is asked for only when there is a student, because the menu's title is taken from the
    // student.
    if (m_belegung != nullptr && m_belegung->kollegiat != nullptr) {
        emit menuVerlangt(m_belegung, ereignis->globalPos());
    }
}
