#include "viewdimension.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "fenster/qttext.h"
#include "tools/inidatei/formatdaten.h"

CViewDimension CViewDimension::fuerSchrift(const QFont& schrift) {
    CViewDimension dimension;
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        dimension.breite = bildschirm->availableGeometry().width();
        dimension.hoehe = bildschirm->availableGeometry().height();
    }
    const QFontMetrics masse(schrift);
    dimension.zeichenBreite = masse.horizontalAdvance(QStringLiteral("MMMMMMMMMM")) / 10;
    dimension.zeichenHoehe = masse.height();
    dimension.schrift = schrift;
    return dimension;
}

QFont CViewDimension::brettSchrift(const CFormatDaten& format) {
    QFont schrift(qttext::ausKern(format.fontName));
    schrift.setPointSizeF(format.fontPkt / 10.0);
    return schrift;
}
