/*
 * Finds executables beside the running one and starts programs detached. If a starter function is
 * installed, it receives each call instead and its answer is returned.
 */
#include "programmstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <utility>

namespace programmstart {

namespace {

// Function-local static, so it exists on first use; it stays empty until setzeStarter installs
// one.
Starter& eingesetzt() {
    static Starter starter;
    return starter;
}

}  // namespace

QString nebenan(const QString& name) {
#ifdef _WIN32
    const QString datei = name + QStringLiteral(".exe");
#else
    const QString datei = name;
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(datei);
}

bool starte(const QString& programm, const QStringList& argumente) {
    if (eingesetzt()) {
        return eingesetzt()(programm, argumente);
    }
    return QProcess::startDetached(programm, argumente);
}

// Returns the previous starter so the caller can put it back. An empty one restores
// QProcess::startDetached.
Starter setzeStarter(Starter starter) {
    return std::exchange(eingesetzt(), std::move(starter));
}

}  // namespace programmstart
