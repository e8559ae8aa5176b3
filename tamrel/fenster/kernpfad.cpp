#include "kernpfad.h"

#include <QDir>

std::string kernOrdner(const QString& ordner) {
    QString text = QDir::toNativeSeparators(ordner);
    if (!text.endsWith(QDir::separator())) {
        text += QDir::separator();
    }
    return inKernPfad(text);
}
