#pragma once

#include <QColor>
#include <QFont>

struct CFormatDaten;

// How the cells of the board are painted: the board font with its character size and the
// three cell colours of the display settings.
struct CZellStil {
    QFont schrift;
    int zeichenBreite = 8;
    int zeichenHoehe = 16;
    QColor aktiv;
    QColor normal;
    QColor kopf;
    QColor gitter{128, 128, 128};
    QColor markiert{255, 0, 0};

    void setzeFarben(const CFormatDaten& format);
};
