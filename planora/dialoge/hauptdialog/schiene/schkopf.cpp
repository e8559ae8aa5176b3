/*
 * Keeps and paints the header cell of a rail column. zeige may run on any thread: it converts the
 * texts first and then stores all five values in one step under the pane's lock. The getters read
 * under the same lock, so a reader sees the values either wholly before or wholly after a change.
 * zeichne paints in cell-relative coordinates: the name and hours on the first line, then the
 * student count, the selection box and the fixed box on the second.
 */
#include "schkopf.h"

#include <QPainter>

#include "fenster/qttext.h"
#include "hauptdialog/zellmaler.h"
#include "hauptdialog/zellstil.h"

namespace {

// The fields of the header, relative to the cell (cw, ch: the character size).
QRect nameFeld(int cw, int ch) { return QRect(1, 1, 5 * cw, ch + 1); }
QRect stundenFeld(int cw, int ch) { return QRect(5 * cw + 1, 1, cw, ch + 1); }
QRect teilnehmerFeld(int cw, int ch) { return QRect(1, ch + 1, 4 * cw, ch + 1); }
// On the second line the student count takes four character widths. The selection box starts after
// four widths and the fixed box after five, within the six-character minimum column.
QRect auswahlFeld(int cw, int ch) { return zellmaler::feld(4 * cw + 1, ch + 1, 4 * cw + cw, ch + ch + 1); }
QRect fixierFeld(int cw, int ch) { return zellmaler::feld(5 * cw + 1, ch + 1, 5 * cw + cw, ch + ch + 1); }

}  // namespace

CSchKopf::CSchKopf(CZellTafel& tafel, int spalte) : CTafelZelle(tafel, CFAktiv{CFAktiv::kSchienen, spalte, 0}) {}

void CSchKopf::zeige(std::string_view kurzName, int teilnehmer, std::string_view stunden, char fixierung,
                     bool markiert) {
    // Converting before taking the lock keeps the locked part down to plain assignments.
    const QString name = qttext::ausKern(kurzName);
    const QString std = qttext::ausKern(stunden);
    const QChar fix = QChar::fromLatin1(fixierung);
    aendere([&] {
        m_name = name;
        m_stunden = std;
        m_teilnehmer = teilnehmer;
        m_fixierung = fix;
        m_markiert = markiert;
    });
}

void CSchKopf::zeigeNeu() { zeige("Neu", 0, "-", ' ', false); }

void CSchKopf::zeichne(QPainter& maler, const CZellStil& stil) const {
    const int cw = stil.zeichenBreite;
    const int ch = stil.zeichenHoehe;
    const QColor farbe = grund(stil);
    // save, translate and clip make every field relative to the cell and keep text out of
    // neighbouring cells. restore undoes all three before the next cell is painted.
    maler.save();
    maler.translate(rechteck().topLeft());
    maler.setClipRect(QRect(QPoint(0, 0), rechteck().size()));
    maler.fillRect(QRect(QPoint(0, 0), rechteck().size()), farbe);
    zellmaler::flach(maler, nameFeld(cw, ch), farbe, m_name);
    zellmaler::flach(maler, stundenFeld(cw, ch), farbe, m_stunden, Qt::AlignCenter);
    zellmaler::flach(maler, teilnehmerFeld(cw, ch), farbe, QString::number(m_teilnehmer));
    zellmaler::vertieft(maler, auswahlFeld(cw, ch), m_markiert ? stil.markiert : farbe, QString());
    zellmaler::vertieft(maler, fixierFeld(cw, ch), farbe, QString(m_fixierung));
    maler.restore();
}

// Static, so hit testing needs no lock. The fixed box is tested first. Everything else in the
// header, the name and count included, is Rest.
ZellTeil CSchKopf::teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe) {
    if (fixierFeld(zeichenBreite, zeichenHoehe).contains(lokal)) {
        return ZellTeil::Fixierung;
    }
    if (auswahlFeld(zeichenBreite, zeichenHoehe).contains(lokal)) {
        return ZellTeil::Auswahl;
    }
    return ZellTeil::Rest;
}

// Each getter locks on its own, so two calls in a row may see values from different zeige calls.
QString CSchKopf::name() const { return lies([this] { return m_name; }); }
QString CSchKopf::stunden() const { return lies([this] { return m_stunden; }); }
int CSchKopf::teilnehmer() const { return lies([this] { return m_teilnehmer; }); }
QChar CSchKopf::fixierung() const { return lies([this] { return m_fixierung; }); }
bool CSchKopf::markiert() const { return lies([this] { return m_markiert; }); }
