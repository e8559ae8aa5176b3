/*
 * Holds and draws one row of the course pane. zeige, zeigeLeer and zeigeFixierung change the row's
 * texts through aendere, and the getters read them through lies, so rows may be written from
 * worker threads while the main thread paints. The four boxes are computed from the character size
 * each time, and teilBei uses the same boxes for hit-testing.
 */
#include "kursekurs.h"

#include <QPainter>

#include "fenster/qttext.h"
#include "hauptdialog/zellmaler.h"
#include "hauptdialog/zellstil.h"

namespace {

// a is 4.5 and b 1.7 character widths, each cut to whole pixels.
int breiteA(int cw) { return cw * 45 / 10; }
int breiteB(int cw) { return cw * 17 / 10; }

// For a 10-pixel character the boxes span these x bounds: fixed 1–10, name 11–55, selection 56–62
// and hours 63–72. The last bound, 72, is the row width 7 · 10 + 2.
QRect fixierFeld(int cw, int ch) { return zellmaler::feld(1, 1, cw, ch + 1); }
QRect nameFeld(int cw, int ch) { return zellmaler::feld(cw + 1, 1, cw + breiteA(cw), ch + 1); }
QRect auswahlFeld(int cw, int ch) {
    return zellmaler::feld(cw + breiteA(cw) + 1, 1, breiteA(cw) + cw + cw * 7 / 10, ch + 1);
}
QRect stundenFeld(int cw, int ch) {
    return zellmaler::feld(breiteB(cw) + breiteA(cw) + 1, 1, breiteA(cw) + breiteB(cw) + cw, ch + 1);
}

}  // namespace

CKurseKurs::CKurseKurs(CZellTafel& tafel, int zeile) : CTafelZelle(tafel, CFAktiv{CFAktiv::kKurse, 1, zeile}) {}

// The name is converted before aendere, so the change itself is only assignments and all four
// fields change together for the painter.
void CKurseKurs::zeige(char fixierung, int restStunden, std::string_view name, bool markiert) {
    const QString text = qttext::ausKern(name);
    const QChar fix = QChar::fromLatin1(fixierung);
    aendere([&] {
        m_name = text;
        m_fixierung = fix;
        m_restStunden = QString::number(restStunden);
        m_markiert = markiert;
    });
}

void CKurseKurs::zeigeLeer() {
    aendere([&] {
        m_name = QStringLiteral("-----");
        m_fixierung = u'-';
        m_restStunden = QStringLiteral("-");
        m_markiert = false;
    });
}

void CKurseKurs::zeigeFixierung(QChar fixierung) {
    aendere([&] { m_fixierung = fixierung; });
}

void CKurseKurs::zeichne(QPainter& maler, const CZellStil& stil) const {
    const int cw = stil.zeichenBreite;
    const int ch = stil.zeichenHoehe;
    const QColor farbe = grund(stil);
    maler.save();
    maler.translate(rechteck().topLeft());
    maler.setClipRect(QRect(QPoint(0, 0), rechteck().size()));
    maler.fillRect(QRect(QPoint(0, 0), rechteck().size()), farbe);
    zellmaler::vertieft(maler, fixierFeld(cw, ch), farbe, QString(m_fixierung));
    zellmaler::flach(maler, nameFeld(cw, ch), farbe, m_name);
    // While the course is marked, the selection box is filled with the style's marking colour.
    zellmaler::vertieft(maler, auswahlFeld(cw, ch), m_markiert ? stil.markiert : farbe, QString());
    zellmaler::vertieft(maler, stundenFeld(cw, ch), farbe, m_restStunden);
    maler.restore();
}

// teilBei is static, so a press can be hit-tested with the current style alone. A point in the
// name or hours box gives Rest.
ZellTeil CKurseKurs::teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe) {
    if (fixierFeld(zeichenBreite, zeichenHoehe).contains(lokal)) {
        return ZellTeil::Fixierung;
    }
    if (auswahlFeld(zeichenBreite, zeichenHoehe).contains(lokal)) {
        return ZellTeil::Auswahl;
    }
    return ZellTeil::Rest;
}

// Each getter copies its field under the same protection aendere writes with.
QString CKurseKurs::name() const { return lies([this] { return m_name; }); }
QChar CKurseKurs::fixierung() const { return lies([this] { return m_fixierung; }); }
QString CKurseKurs::restStunden() const { return lies([this] { return m_restStunden; }); }
bool CKurseKurs::markiert() const { return lies([this] { return m_markiert; }); }
