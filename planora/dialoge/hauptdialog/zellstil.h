#pragma once

#include <QColor>
#include <QFont>
#include <memory>

#include "textbreiten.h"

struct CFormatDaten;

// How the cells of the board are painted: the board font with its character size and the
// three cell colours of the display settings.
struct CZellStil {
    QFont schrift;
    int zeichenBreite = 8;
    int zeichenHoehe = 16;
    // The widths of the texts in `schrift`; made anew with the font.
    std::shared_ptr<CTextBreiten> breiten;
    QColor aktiv;
    QColor normal;
    QColor kopf;
    QColor gitter{128, 128, 128};
    QColor markiert{255, 0, 0};
    // Course marks show only in selection mode.
    bool auswahlModus = false;

    void setzeFarben(const CFormatDaten& format);
    void setzeSchrift(const QFont& neu, int breite, int hoehe);
};
