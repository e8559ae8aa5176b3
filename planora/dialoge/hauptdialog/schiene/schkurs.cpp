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
    : CKursNameZelle(tafel, CFAktiv{CFAktiv::kSchienen, spalte, zeile}) {}

void CSchKurs::zeige(char fixierung, std::string_view kursName) {
    const QString name = qttext::ausKern(kursName);
    const QChar fix = QChar::fromLatin1(fixierung);
    aendere([&] {
        m_name = name;
        m_fixierung = fix;
    });
}

void CSchKurs::zeigeLeer() { zeige('-', "-----"); }

void CSchKurs::zeichneFelder(QPainter& maler, const CZellStil& stil, const QColor& farbe) const {
    const int cw = stil.zeichenBreite;
    const int ch = stil.zeichenHoehe;
    zellmaler::vertieft(maler, stil, fixierFeld(cw, ch), farbe, QString(m_fixierung));
    zellmaler::flach(maler, stil, nameFeld(cw, ch).adjusted(0, 0, rechteck().width() - 6 * cw, 0), farbe, m_name);
}

ZellTeil CSchKurs::teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe) {
    return fixierFeld(zeichenBreite, zeichenHoehe).contains(lokal) ? ZellTeil::Fixierung : ZellTeil::Rest;
}

