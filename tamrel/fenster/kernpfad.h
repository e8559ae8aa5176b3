#pragma once

#include <QString>
#include <string>

// The core keeps paths as Windows-1252 texts; the windows hold them as QString. The file
// system path in between is never a text of the plan, so no character is lost on the way.
QString ausKernPfad(const std::string& pfad);
std::string inKernPfad(const QString& pfad);

// A folder as the core expects it: ending in a separator, so that a file name can be appended.
std::string kernOrdner(const QString& ordner);
