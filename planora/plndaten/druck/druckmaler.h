#pragma once

#include <string_view>

// The device a page of the core is drawn on, in device pixels.
struct CDruckGeraet {
    int dpiX = 0;
    int dpiY = 0;
    // The printable area; the painter's origin is its top left corner.
    int druckbarBreite = 0;
    int druckbarHoehe = 0;
    // The physical page and where the printable area begins on it.
    int papierBreite = 0;
    int papierHoehe = 0;
    int versatzLinks = 0;
    int versatzOben = 0;
};

// A cell of one text line, in device pixels from the printable area's origin.
struct CDruckZelle {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

enum class DruckAusrichtung { Links, Rechts };

// What a page layout of the core needs of a printer. The windows paint on a real printer or
// PDF file; tests record the calls. Texts are Windows-1252 like every text of the core.
class CDruckMaler {
public:
    virtual ~CDruckMaler() = default;

    virtual CDruckGeraet geraet() const = 0;
    // Chooses a point font for this device (size in tenths of a point). A face the system
    // lacks is replaced by the nearest one it has.
    virtual void setzeSchrift(std::string_view name, int zehntelPunkt) = 0;
    // Width of the text and height of a line in the current font.
    virtual int textBreite(std::string_view text) const = 0;
    virtual int textHoehe() const = 0;

    // One line of text in the cell, without prefix processing, cut off at the cell's edges.
    virtual void text(const CDruckZelle& zelle, std::string_view text, DruckAusrichtung ausrichtung) = 0;
    // A dotted horizontal line from x1 to x2 at height y (thin, black).
    virtual void gepunktet(int x1, int x2, int y) = 0;
    // Ends the current page; what follows goes on the next.
    virtual void neueSeite() = 0;
};
