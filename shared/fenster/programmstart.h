#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Planora and Tamrel start each other. Both executables live in one folder; the other program
// is found there. A test installs a starter to see what would be started.
namespace programmstart {

// The path of the executable `name` in the running program's folder (".exe" on Windows).
QString nebenan(const QString& name);

using Starter = std::function<bool(const QString& programm, const QStringList& argumente)>;

// Starts the program without waiting for it; answers whether it started.
bool starte(const QString& programm, const QStringList& argumente);

Starter setzeStarter(Starter starter);

}  // namespace programmstart
