#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;
struct CZellStil;

// The two kinds of field a cell is made of: a flat coloured field with text, and a sunken box
// (fixed mark, selection). Rectangles are given as the cells' layout names them: left, top,
// right and bottom pixel, relative to the cell.
namespace zellmaler {

QRect feld(int links, int oben, int rechts, int unten);
// Texts stand on one line, centred in height; left-aligned or centred. The painter's font is
// the style's.
void flach(QPainter& maler, const CZellStil& stil, const QRect& feld, const QColor& grund, const QString& text,
           bool zentriert = false);
void vertieft(QPainter& maler, const CZellStil& stil, const QRect& feld, const QColor& grund, const QString& text);

}  // namespace zellmaler
