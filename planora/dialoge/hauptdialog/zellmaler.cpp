/*
 * Paints the two field kinds of a cell with a QPainter: flat fills with optional text, and sunken
 * boxes with shaded edges and centred text.
 */
#include "zellmaler.h"

#include <QPainter>

namespace zellmaler {

// Right and bottom are exclusive: feld(0,0,10,5) spans (0,0) to (9,4), which is 10 by 5 pixels.
QRect feld(int links, int oben, int rechts, int unten) { return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)); }

void flach(QPainter& maler, const QRect& feld, const QColor& grund, const QString& text, Qt::Alignment ausrichtung) {
    maler.fillRect(feld, grund);
    if (!text.isEmpty()) {
        maler.drawText(feld.adjusted(1, 0, 0, 0), static_cast<int>(ausrichtung) | Qt::TextSingleLine, text);
    }
}

void vertieft(QPainter& maler, const QRect& feld, const QColor& grund, const QString& text) {
    maler.fillRect(feld, grund);
    const QPen alt = maler.pen();
    maler.setPen(grund.darker(170));
    maler.drawLine(feld.topLeft(), feld.topRight());
    maler.drawLine(feld.topLeft(), feld.bottomLeft());
    // When lighter leaves the colour unchanged, the lower and right edges are drawn in white so
    // they still contrast with the darker top and left edges.
    maler.setPen(grund.lighter(130) == grund ? QColor(Qt::white) : grund.lighter(130));
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    maler.drawLine(feld.topRight(), feld.bottomRight());
    maler.setPen(alt);
    if (!text.isEmpty()) {
        maler.drawText(feld, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

}  // namespace zellmaler
