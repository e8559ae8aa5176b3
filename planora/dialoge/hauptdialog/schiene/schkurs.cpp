/*
 * Keeps and paints one course cell of a rail column. zeige and zeigeFixierung store under the
 * pane's lock and then ask for a repaint, so the planning core may call them from any thread.
 * zeichne paints the fixed box in the first character width and the name after it.
 */
#include "schkurs.h"

#include <QPainter>

#include "fenster/qttext.h"
#include "hauptdialog/zellmaler.h"
#include "hauptdialog/zellstil.h"

namespace {

QRect fixierFeld(int cw, int ch) { return zellmaler::feld(1, 1, cw, ch + 1); }
QRect nameFeld(int cw, int ch) { return zellmaler::feld(cw + 1, 1, cw + 5 * cw, ch + 1); }

}  // namespace

CSchKurs::CSchKurs(CZellTafel& tafel, int spalte, int zeile)
    : CTafelZelle(tafel, CFAktiv{CFAktiv::kSchienen, spalte, zeile}) {}

void CSchKurs::zeige(char fixierung, std::string_view kursName) {
    const QString name = qttext::ausKern(kursName);
    const QChar fix = QChar::fromLatin1(fixierung);
    aendere([&] {
        m_name = name;
        m_fixierung = fix;
    });
}

void CSchKurs::zeigeLeer() { zeige('-', "-----"); }

// Changes only the box and leaves the shown name as it is.
void CSchKurs::zeigeFixierung(QChar fixierung) {
    aendere([&] { m_fixierung = fixierung; });
}

void CSchKurs::zeichne(QPainter& maler, const CZellStil& stil) const {
    const int cw = stil.zeichenBreite;
    const int ch = stil.zeichenHoehe;
    const QColor farbe = grund(stil);
    maler.save();
    maler.translate(rechteck().topLeft());
    maler.setClipRect(QRect(QPoint(0, 0), rechteck().size()));
    maler.fillRect(QRect(QPoint(0, 0), rechteck().size()), farbe);
    zellmaler::vertieft(maler, fixierFeld(cw, ch), farbe, QString(m_fixierung));
    // The name field is built for six character widths and then widened by whatever the column has
    // beyond that. A 49-pixel column with 8-pixel characters adds 49 - 48 = 1 pixel.
    zellmaler::flach(maler, nameFeld(cw, ch).adjusted(0, 0, rechteck().width() - 6 * cw, 0), farbe, m_name);
    maler.restore();
}

// Only the fixed box counts as its own part; the name counts as Rest.
ZellTeil CSchKurs::teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe) {
    return fixierFeld(zeichenBreite, zeichenHoehe).contains(lokal) ? ZellTeil::Fixierung : ZellTeil::Rest;
}

QString CSchKurs::name() const { return lies([this] { return m_name; }); }
QChar CSchKurs::fixierung() const { return lies([this] { return m_fixierung; }); }
