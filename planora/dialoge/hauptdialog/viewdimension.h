#pragma once

#include <QFont>

// The geometry record of the board, its panes and cells: one copy per owner. Sizes in pixels;
// the character size is that of the board font.
struct CViewDimension {
    int breite = 0;
    int hoehe = 0;
    int zeichenProZeile = 0;  // cells: how many character cells wide
    int zeilen = 0;           // cells: how many text lines high
    int zeichenBreite = 0;    // average width of one character of the board font
    int zeichenHoehe = 0;     // height of one line of the board font
    QFont schrift;

    // The character size of `schrift`: the width of ten capital M divided by ten, and the
    // height of that text.
    void vermesseSchrift();
};
