#include "zellmaler.h"

#include <QPainter>
#include <algorithm>

#include "zellstil.h"

namespace zellmaler {

namespace {

// Draws the text on its baseline, without the layout engine a text in a rectangle would use:
// a refresh draws a thousand of them.
void schreibe(QPainter& maler, const CZellStil& stil, const QRect& innen, const QString& text, bool zentriert) {
    const QFontMetrics& masse = stil.breiten->masse();
    const int breite = stil.breiten->breite(text);
    const double grundlinie = innen.top() + (innen.height() - masse.height()) / 2.0 + masse.ascent();
    if (breite <= innen.width() || innen.width() <= 0) {
        const double links = zentriert ? innen.left() + (innen.width() - breite) / 2.0 : innen.left();
        maler.drawText(QPointF(links, grundlinie), text);
        return;
    }
    // A name of wide letters ("SWEGK1") is drawn narrower rather than cut: every character
    // of a course name counts.
    const double faktor = std::max(0.7, static_cast<double>(innen.width()) / breite);
    maler.save();
    maler.setClipRect(innen, Qt::IntersectClip);
    maler.translate(innen.left(), grundlinie);
    maler.scale(faktor, 1.0);
    maler.drawText(QPointF(0, 0), text);
    maler.restore();
}

}  // namespace

QRect feld(int links, int oben, int rechts, int unten) { return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)); }

void flach(QPainter& maler, const CZellStil& stil, const QRect& feld, const QColor& grund, const QString& text,
           bool zentriert) {
    maler.fillRect(feld, grund);
    if (!text.isEmpty()) {
        schreibe(maler, stil, feld.adjusted(1, 0, 0, 0), text, zentriert);
    }
}

void vertieft(QPainter& maler, const CZellStil& stil, const QRect& feld, const QColor& grund, const QString& text) {
    maler.fillRect(feld, grund);
    const QPen alt = maler.pen();
    maler.setPen(grund.darker(170));
    maler.drawLine(feld.topLeft(), feld.topRight());
    maler.drawLine(feld.topLeft(), feld.bottomLeft());
    maler.setPen(grund.lighter(130) == grund ? QColor(Qt::white) : grund.lighter(130));
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    maler.drawLine(feld.topRight(), feld.bottomRight());
    maler.setPen(alt);
    if (!text.isEmpty()) {
        schreibe(maler, stil, feld, text, true);
    }
}

}  // namespace zellmaler
