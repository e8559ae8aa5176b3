#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

// Windows whose layout is given as pixel rectangles (left, top, right, bottom; right and
// bottom exclusive) place their children with these.
inline QRect rechteck(int links, int oben, int rechts, int unten) {
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

template <class Feld>
Feld* legeAuf(Feld* feld, QWidget* eltern, int links, int oben, int rechts, int unten) {
    feld->setParent(eltern);
    feld->setGeometry(rechteck(links, oben, rechts, unten));
    return feld;
}

inline QLabel* beschriftung(QWidget* eltern, const QString& text, int links, int oben, int rechts, int unten) {
    return legeAuf(new QLabel(text), eltern, links, oben, rechts, unten);
}
