#pragma once

#include <QFont>

struct CFormatDaten;

// The board's geometry record: the screen's full-screen client size, the board font and the
// size of one character of it. Panes, cells and the windows opened from the board each keep a
// copy.
struct CViewDimension {
    int breite = 0;         // the screen's available width in pixels
    int hoehe = 0;          // its height
    int zeichenBreite = 0;  // width of "MMMMMMMMMM" in the font, divided by 10
    int zeichenHoehe = 0;   // height of one line of the font
    QFont schrift;

    // The record of the primary screen for the font.
    static CViewDimension fuerSchrift(const QFont& schrift);
    // The board font of the display settings ("FontName", "FontPKT" in tenths of a point).
    static QFont brettSchrift(const CFormatDaten& format);
};
