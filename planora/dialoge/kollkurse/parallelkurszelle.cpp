/*
 * The cell places a CKursKnopf and a name label side by side in character units; zeige fills both
 * and colours the whole cell, and a click on an unticked box is passed on as gewaehlt.
 */
#include "parallelkurszelle.h"

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/kollkurse/kursknopf.h"
#include "fenster/qttext.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/color/farbe.h"
#include "tools/color/farbstatic.h"
#include "tools/inidatei/formatdaten.h"

CParallelKursZelle::CParallelKursZelle(const CViewDimension& dimension, QWidget* eltern) : QWidget(eltern) {
    const int cw = dimension.zeichenBreite;
    const int ch = dimension.zeichenHoehe;
    setAutoFillBackground(true);
    m_knopf = new CKursKnopf(this);
    m_knopf->setGeometry(4, 0, cw + 2, ch + 1);
    m_name = new CFarbStatic(this);
    m_name->setFont(dimension.schrift);
    // The name starts where the box ends (4 + cw + 2) and is five characters wide.
    m_name->setGeometry(cw + 6, 0, 5 * cw + 2, ch + 1);
    connect(m_knopf, &QCheckBox::clicked, this, [this] {
        // The box never toggles itself, so isChecked is still the state zeige set: a click on the
        // course the student attends, or on a cell without a course, emits nothing.
        if (m_kurs != nullptr && !m_knopf->isChecked()) {
            emit gewaehlt(m_kurs);
        }
    });
}

void CParallelKursZelle::zeige(CPLN_O_Kurs* kurs, bool besucht) {
    m_kurs = kurs;
    m_knopf->setzeKurs(kurs);
    m_knopf->setChecked(besucht);
    m_name->setText(kurs == nullptr ? QString() : qttext::ausKern(kurs->bez));
    const CFormatDaten& format = tafelFormat();
    const QColor hintergrund = kurs != nullptr && kurs->istFixiert() ? QColor(255, 0, 0) : farbe::ausWert(format.fkNormal);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, hintergrund);
    setPalette(palette);
    m_name->setzeHintergrund(hintergrund);
}

QString CParallelKursZelle::kursName() const { return m_name->text(); }
