#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The two kinds of field a cell is made of: a flat coloured field with text, and a sunken box
// (fixed mark, selection). Rectangles are given as the cells' layout names them: left, top,
// right and bottom pixel, relative to the cell.
namespace zellmaler {

QRect feld(int links, int oben, int rechts, int unten);
void flach(QPainter& maler, const QRect& feld, const QColor& grund, const QString& text,
           Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
void vertieft(QPainter& maler, const QRect& feld, const QColor& grund, const QString& text);

}  // namespace zellmaler
