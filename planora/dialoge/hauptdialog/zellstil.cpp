/*
 * Copies the three cell colours from the display settings into the style.
 */
#include "zellstil.h"

#include "tools/color/farbe.h"
#include "tools/inidatei/formatdaten.h"

void CZellStil::setzeFarben(const CFormatDaten& format) {
    aktiv = farbe::ausWert(format.fkAktiv);
    normal = farbe::ausWert(format.fkNormal);
    kopf = farbe::ausWert(format.fkKopf);
}
