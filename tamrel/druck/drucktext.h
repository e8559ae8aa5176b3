#pragma once

#include <string>
#include <vector>

// One printed line of the preparation program's lists, in a fixed-pitch font.
struct CDruckZeile {
    std::string text;  // Windows-1252
    bool fett = false;
    bool unterstrichen = false;
    // Stays on one sheet with the line after it (the lines of a band of rails), where they fit.
    bool mitNaechster = false;
};

// A print job of plain text lines. The list begins each of its pages itself; a page longer than
// the sheet goes on on the next sheet.
struct CDruckText {
    int punkte = 12;
    bool querformat = false;
    std::vector<std::vector<CDruckZeile>> seiten;

    // The lines of each sheet with `zeilenJeBlatt` lines on a sheet.
    std::vector<std::vector<const CDruckZeile*>> blaetter(int zeilenJeBlatt) const;
};
