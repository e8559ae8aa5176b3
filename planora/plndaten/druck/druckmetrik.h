#pragma once

#include <string_view>

class CDruckMaler;

// The page metrics of a printout in one font, in device pixels: margins of 10 mm from the paper
// edge, the width and height inside them, and the character grid of the font.
struct CDruckMetrik {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    int zeichenBreite = 0;  // cw: the width of "M"
    int zeichenHoehe = 0;   // ch
    int zeilenHoehe = 0;    // lh = ch + 1
    int zeichenJeZeile = 0;
    int zeilenJeSeite = 0;

    // Sets the font on the painter and measures the page and the font.
    static CDruckMetrik miss(CDruckMaler& maler, std::string_view schrift, int zehntelPunkt);
};
