#pragma once

#include <QGuiApplication>
#include <QScreen>

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/hauptdialog/viewdimension.h"
#include "fenster/qttext.h"
#include "tools/inidatei/formatdaten.h"

// The geometry record a board would hand its windows: the board font of the display settings
// and the screen's size (for windows opened without the main window around them).
inline CViewDimension brettDimension() {
    const CFormatDaten& format = tafelFormat();
    CViewDimension dimension;
    dimension.schrift = QFont(qttext::ausKern(format.fontName));
    dimension.schrift.setPointSizeF(format.fontPkt / 10.0);
    dimension.vermesseSchrift();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        dimension.breite = bildschirm->availableGeometry().width();
        dimension.hoehe = bildschirm->availableGeometry().height();
    }
    return dimension;
}
