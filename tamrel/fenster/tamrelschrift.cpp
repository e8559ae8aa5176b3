/*
 * Builds the fixed-pitch font at a given point size, falling back to the system's fixed font when
 * the named face resolves to a proportional one.
 */
#include "tamrelschrift.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont festbreitenSchrift(int punkte) {
    QFont schrift(QStringLiteral("Courier New"), punkte);
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    if (!QFontInfo(schrift).fixedPitch()) {
        schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        schrift.setPointSize(punkte);
    }
    return schrift;
}
