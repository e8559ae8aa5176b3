/*
 * Keeps the list of picture groups and writes single pictures. Each BildEintrag adds its group
 * during static initialization, and main reads the list through bildGruppen(), calling each
 * function with one BildKontext.
 */
#include "bildregister.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <vector>

namespace {

// A function-local static exists by the time the first BildEintrag in any other file pushes into
// it, whatever order the files are initialized in.
std::vector<BildGruppe>& gruppen() {
    static std::vector<BildGruppe> liste;
    return liste;
}

}  // namespace

BildEintrag::BildEintrag(const char* gruppe, BildFunktion funktion) {
    gruppen().push_back({QString::fromUtf8(gruppe), std::move(funktion)});
}

const std::vector<BildGruppe>& bildGruppen() { return gruppen(); }

bool BildKontext::speichere(QWidget& fenster, const QString& name) const {
    if (!fenster.isVisible()) {
        fenster.show();
    }
    // Two rounds: the first lays out and resizes, the second paints what the layout decided.
    for (int runde = 0; runde < 2; ++runde) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }
    const QString datei = ausgabe.filePath(name + QStringLiteral(".png"));
    const bool ok = fenster.grab().toImage().save(datei);
    if (ok) {
        merke();
    }
    return ok;
}

QString BildKontext::kopie(const QString& datei, const QString& name) const {
    const QString ziel = arbeit.filePath(name);
    // QFile::copy does not overwrite an existing file, so the old copy is removed first; a failed
    // copy answers an empty string.
    QFile::remove(ziel);
    return QFile::copy(datei, ziel) ? ziel : QString();
}
