/*
 * Converts paths between the core's std::string form and QString, through zeichensatz and qttext,
 * in both directions. kernOrdner turns separators into the native form and adds a trailing one.
 * For example, on Windows "C:/Daten" becomes "C:\Daten\".
 */
#include "kernpfad.h"

#include <QDir>

#include "blockdb/zeichensatz.h"
#include "fenster/qttext.h"

QString ausKernPfad(const std::string& pfad) { return qttext::ausPfad(zeichensatz::dateiPfad(pfad)); }

std::string inKernPfad(const QString& pfad) { return zeichensatz::ausDateiPfad(qttext::inPfad(pfad)); }

std::string kernOrdner(const QString& ordner) {
    QString text = QDir::toNativeSeparators(ordner);
    if (!text.endsWith(QDir::separator())) {
        text += QDir::separator();
    }
    return inKernPfad(text);
}
