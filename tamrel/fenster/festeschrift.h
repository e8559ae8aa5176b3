#pragma once

#include <QFont>

// The board's lists and the rail table show fixed-width columns: "Courier New" (Liberation
// Mono where it is missing, with the same metrics).
inline QFont festeSchrift(int punkte = 10) {
    QFont schrift(QStringLiteral("Courier New"), punkte);
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    return schrift;
}
