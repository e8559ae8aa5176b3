/*
 * Holds and draws the course pane's header. zeige stores the count through aendere and anzahl
 * reads it through lies, so writers on any thread and the painter see whole values. zeichne paints
 * the title, an empty box and the count inside the cell's rectangle.
 */
#include "kursekopf.h"

#include <QPainter>

#include "hauptdialog/zellmaler.h"
#include "hauptdialog/zellstil.h"

// The entry has kind kKeine and row 0; CFKurse checks row 0 when deciding whether a row cell must
// be switched off.
CKurseKopf::CKurseKopf(CZellTafel& tafel) : CTafelZelle(tafel, CFAktiv{CFAktiv::kKeine, 1, 0}) {}

void CKurseKopf::zeige(int anzahl) {
    aendere([&] { m_anzahl = anzahl; });
}

void CKurseKopf::zeichne(QPainter& maler, const CZellStil& stil) const {
    const int cw = stil.zeichenBreite;
    const int ch = stil.zeichenHoehe;
    const QColor farbe = grund(stil);
    maler.save();
    maler.translate(rechteck().topLeft());
    maler.setClipRect(QRect(QPoint(0, 0), rechteck().size()));
    maler.fillRect(QRect(QPoint(0, 0), rechteck().size()), farbe);
    // The boxes are placed in character units: the title over five widths, an empty box after it,
    // and the count across the second line.
    zellmaler::flach(maler, zellmaler::feld(1, 1, 5 * cw, ch + 1), farbe, QStringLiteral("Kurse"));
    zellmaler::flach(maler, zellmaler::feld(5 * cw + 1, 1, 5 * cw + cw, ch + 1), farbe, QString());
    zellmaler::flach(maler, zellmaler::feld(1, ch + 1, 5 * cw + cw, ch + ch + 1), farbe, QString::number(m_anzahl));
    maler.restore();
}

int CKurseKopf::anzahl() const { return lies([this] { return m_anzahl; }); }
