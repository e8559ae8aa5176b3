/*
 * Implements the core's drawing interface on a QPrinter. Geometry comes from the printer in device
 * pixels, and text is measured with the current font at the printer's resolution. Drawing goes to
 * the painter when one is given; with a null painter the measuring calls still work, and text and
 * lines are skipped.
 */
#include "qtdruckmaler.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "fenster/qttext.h"

CQtDruckMaler::CQtDruckMaler(QPrinter& drucker, QPainter* maler) : m_drucker(drucker), m_maler(maler) {}

CDruckGeraet CQtDruckMaler::geraet() const {
    const QRect papier = m_drucker.paperRect(QPrinter::DevicePixel).toRect();
    const QRect druckbar = m_drucker.pageRect(QPrinter::DevicePixel).toRect();
    CDruckGeraet geraet;
    geraet.dpiX = m_drucker.logicalDpiX();
    geraet.dpiY = m_drucker.logicalDpiY();
    geraet.druckbarBreite = druckbar.width();
    geraet.druckbarHoehe = druckbar.height();
    geraet.papierBreite = papier.width();
    geraet.papierHoehe = papier.height();
    // Margins are the printable rectangle's offset from the paper's corner, e.g. paper at 0 and
    // printable area at 118 give 118 device pixels.
    geraet.versatzLinks = druckbar.left() - papier.left();
    geraet.versatzOben = druckbar.top() - papier.top();
    return geraet;
}

void CQtDruckMaler::setzeSchrift(std::string_view name, int zehntelPunkt) {
    m_schrift = QFont(qttext::ausKern(name));
    // Sizes arrive in tenths of a point and are clamped to at least 1, so 120 gives 12 pt, and 0
    // or a negative size gives 0.1 pt.
    m_schrift.setPointSizeF(std::max(1, zehntelPunkt) / 10.0);
    if (m_maler != nullptr) {
        m_maler->setFont(m_schrift);
    }
}

int CQtDruckMaler::textBreite(std::string_view text) const {
    // The metrics are taken against the printer device, so widths come in its pixels, the unit of
    // the layout coordinates.
    return QFontMetrics(m_schrift, &m_drucker).horizontalAdvance(qttext::ausKern(text));
}

int CQtDruckMaler::textHoehe() const { return QFontMetrics(m_schrift, &m_drucker).height(); }

void CQtDruckMaler::text(const CDruckZelle& zelle, std::string_view text, DruckAusrichtung ausrichtung) {
    if (m_maler == nullptr) {
        return;
    }
    const int waagrecht = ausrichtung == DruckAusrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
    // Without Qt::TextDontClip the text stays inside its cell.
    m_maler->drawText(QRect(zelle.x, zelle.y, zelle.breite, zelle.hoehe), waagrecht | Qt::AlignTop | Qt::TextSingleLine,
                      qttext::ausKern(text));
}

void CQtDruckMaler::gepunktet(int x1, int x2, int y) {
    if (m_maler == nullptr) {
        return;
    }
    // One pixel of a screen (0.2 mm): a single dot of a 1200 dpi printer would vanish on paper.
    const int breite = std::max(1, static_cast<int>(std::lround(m_drucker.logicalDpiY() * 0.2 / 25.4)));
    QPen stift(Qt::black, breite, Qt::DotLine);
    stift.setCapStyle(Qt::FlatCap);
    // save and restore keep the dotted pen from carrying over to later text.
    m_maler->save();
    m_maler->setPen(stift);
    m_maler->drawLine(x1, y, x2, y);
    m_maler->restore();
}

void CQtDruckMaler::neueSeite() { m_drucker.newPage(); }
