#pragma once

#include <QString>
#include <string>

#include "fenster/kernpfad.h"

// A folder as the core expects it: ending in a separator, so that a file name can be appended.
std::string kernOrdner(const QString& ordner);
