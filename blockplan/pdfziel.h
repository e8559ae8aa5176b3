#pragma once

#include <QString>
#include <functional>
#include <string>

#include "fenster/druckausgabe.h"

// Writes a PDF file as every save writes its file: `schreibe` paints into a temporary file
// beside the target, which takes the target's place only when pages were written. A failed or
// empty print leaves an existing target as it was and no temporary file behind. Problems with
// the target itself (a folder, a missing folder) end the command as for a save.
druckausgabe::Ergebnis schreibePdfErsetzend(const std::string& zielUtf8, bool ueberschreiben,
                                            const std::function<druckausgabe::Ergebnis(const QString&)>& schreibe);
