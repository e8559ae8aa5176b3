/*
 * Loads Qt's German qtbase translation from Qt's translations folder and installs it on the
 * application.
 */
#include "qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtuebersetzung {

bool ladeDeutsch() {
    // The application instance must already exist; it becomes the translator's parent. A
    // translator that fails to load is deleted at once.
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

}  // namespace qtuebersetzung
