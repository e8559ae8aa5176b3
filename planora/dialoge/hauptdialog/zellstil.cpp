#include "zellstil.h"

#include "tools/color/farbe.h"
#include "tools/inidatei/formatdaten.h"

void CZellStil::setzeFarben(const CFormatDaten& format) {
    aktiv = farbe::ausWert(format.fkAktiv);
    normal = farbe::ausWert(format.fkNormal);
    kopf = farbe::ausWert(format.fkKopf);
}

void CZellStil::setzeSchrift(const QFont& neu, int breite, int hoehe) {
    schrift = neu;
    zeichenBreite = breite;
    zeichenHoehe = hoehe;
    breiten = std::make_shared<CTextBreiten>(neu);
}
