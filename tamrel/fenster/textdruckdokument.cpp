/*
 * Lays a CDruckText out on a printer for druckausgabe. richteEin sets the orientation. beginne
 * measures the font on the printer, breaks long lines, places the margins and splits the lines
 * into sheets. maleSeite draws one sheet by number, and beende drops the layout. maleSeite draws
 * only between a beginne and a beende, since it needs the painter and sheets that beginne stores.
 */
#include "textdruckdokument.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "fenster/qttext.h"
#include "tamrelschrift.h"

namespace {

// Millimetres to device pixels at the given resolution, rounded down: 10 mm at 600 dpi gives 236.
int millimeter(int dpi, double mm) { return static_cast<int>(dpi * mm / 25.4); }

// The text with every line longer than `zeichen` characters broken into lines of that length,
// so that nothing is cut off at the paper's edge (the lists are made to fit; free texts are not).
CDruckText umbrochen(const CDruckText& text, int zeichen) {
    CDruckText ergebnis = text;
    const size_t laenge = static_cast<size_t>(std::max(1, zeichen));
    for (std::vector<CDruckZeile>& seite : ergebnis.seiten) {
        std::vector<CDruckZeile> zeilen;
        for (const CDruckZeile& zeile : seite) {
            // The test anfang == 0 keeps an empty line as one empty part. A 25-character line at
            // 10 characters becomes parts at 0, 10 and 20; the first two are marked mitNaechster,
            // and the last keeps the line's own flag.
            for (size_t anfang = 0; anfang == 0 || anfang < zeile.text.size(); anfang += laenge) {
                CDruckZeile teil = zeile;
                teil.text = zeile.text.substr(anfang, laenge);
                teil.mitNaechster = zeile.mitNaechster || anfang + laenge < zeile.text.size();
                zeilen.push_back(std::move(teil));
            }
        }
        seite = std::move(zeilen);
    }
    return ergebnis;
}

}  // namespace

CTextDruckDokument::CTextDruckDokument(CDruckText text)
    : m_text(std::move(text)), m_schrift(festbreitenSchrift(m_text.punkte)) {}

QFont CTextDruckDokument::schriftFuer(const CDruckZeile& zeile) const {
    QFont art = m_schrift;
    art.setBold(zeile.fett);
    art.setUnderline(zeile.unterstrichen);
    return art;
}

void CTextDruckDokument::richteEin(QPrinter& drucker) {
    drucker.setPageOrientation(m_text.querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int CTextDruckDokument::beginne(QPrinter& drucker, QPainter* maler) {
    m_maler = maler;
    const QRect papier = drucker.paperRect(QPrinter::DevicePixel).toRect();
    const QRect druckbar = drucker.pageRect(QPrinter::DevicePixel).toRect();
    const int dpiX = drucker.logicalDpiX();
    const int dpiY = drucker.logicalDpiY();
    const QFontMetrics masse(m_schrift, &drucker);
    m_zeilenHoehe = std::max(1, masse.lineSpacing());
    m_oberlaenge = masse.ascent();

    // Characters per line are the printable width over the width of "M"; in a fixed-pitch font
    // every character has that width.
    const CDruckText text = umbrochen(m_text, druckbar.width() / std::max(1, masse.horizontalAdvance(QLatin1Char('M'))));
    int breiteste = 0;
    for (const auto& seite : text.seiten) {
        for (const CDruckZeile& zeile : seite) {
            // Each line is measured in its own bold or underlined font, as it will be drawn.
            breiteste = std::max(breiteste, QFontMetrics(schriftFuer(zeile), &drucker).horizontalAdvance(qttext::ausKern(zeile.text)));
        }
    }
    const int rand = millimeter(dpiX, 10);
    // A list that fits between two 10 mm margins starts 10 mm from the paper's left edge; a wider
    // one is centred, never left of the paper. At 300 dpi the margin is 118 px; a 5000 px line on
    // 4960 px paper gives max(0, -20) = 0.
    const int linksAufPapier = rand + breiteste <= papier.width() - rand ? rand : std::max(0, (papier.width() - breiteste) / 2);
    // Painter coordinates start at the printable area, so the unprintable strip is subtracted; a
    // strip wider than the wanted margin leaves 0.
    m_links = std::max(0, linksAufPapier - (druckbar.left() - papier.left()));
    const int obenAufPapier = millimeter(dpiY, 10);
    m_oben = std::max(0, obenAufPapier - (druckbar.top() - papier.top()));
    // The bottom is the higher of 10 mm above the paper's edge and the printable area's end; the
    // lines per sheet count from the lower of the two tops.
    const int unten = std::min(papier.height() - millimeter(dpiY, 10), druckbar.bottom() - papier.top());
    const int zeilen = (unten - std::max(obenAufPapier, druckbar.top() - papier.top())) / m_zeilenHoehe;
    m_umbrochen = text;
    // m_blaetter points into m_umbrochen, so m_umbrochen must stay unchanged while the sheets are
    // used; beende clears both.
    m_blaetter = m_umbrochen.blaetter(zeilen);
    return static_cast<int>(m_blaetter.size());
}

void CTextDruckDokument::maleSeite(int seite) {
    if (m_maler == nullptr || seite < 1 || seite > static_cast<int>(m_blaetter.size())) {
        return;
    }
    // y is a baseline: the top margin plus the font's ascent.
    int y = m_oben + m_oberlaenge;
    m_maler->setPen(Qt::black);
    for (const CDruckZeile* zeile : m_blaetter[static_cast<size_t>(seite - 1)]) {
        m_maler->setFont(schriftFuer(*zeile));
        m_maler->drawText(QPoint(m_links, y), qttext::ausKern(zeile->text));
        y += m_zeilenHoehe;
    }
}

void CTextDruckDokument::beende() {
    m_maler = nullptr;
    m_blaetter.clear();
    m_umbrochen = {};
}
