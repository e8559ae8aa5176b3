/*
 * Writes a PDF through a replacement file. The caller's painter writes to a temporary path, the
 * result is checked for completeness, and only then does it take the target's place. File errors
 * from the replacement become command errors.
 */
#include "pdfziel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "befehlsfehler.h"
#include "blockdb/dateifehler.h"
#include "blockdb/ersatzdatei.h"
#include "sitzung.h"

namespace {

// Qt's PDF writer does not report failed writes (a full disk), so the file is checked: a
// complete PDF ends with its end-of-file mark.
bool pdfVollstaendig(const std::filesystem::path& pdf) {
    std::ifstream datei(pdf, std::ios::binary | std::ios::ate);
    // A file that cannot be opened or is empty counts as incomplete. Otherwise up to the last 32
    // bytes are read, so a 10-byte file is read whole from offset 0.
    const std::streamoff groesse = datei ? static_cast<std::streamoff>(datei.tellg()) : 0;
    if (groesse <= 0) {
        return false;
    }
    const std::streamoff ende = std::min<std::streamoff>(groesse, 32);
    std::string schluss(static_cast<size_t>(ende), '\0');
    datei.seekg(groesse - ende);
    datei.read(schluss.data(), ende);
    return datei && schluss.find("%%EOF") != std::string::npos;
}

}  // namespace

druckausgabe::Ergebnis schreibePdfErsetzend(const std::string& zielUtf8, bool ueberschreiben,
                                            const std::function<druckausgabe::Ergebnis(const QString&)>& schreibe) {
    try {
        blockdb::ErsatzDatei ersatz(std::filesystem::u8path(zielUtf8));
        const druckausgabe::Ergebnis ergebnis = schreibe(QString::fromStdU16String(ersatz.pfad().u16string()));
        // Only a finished print that passed the check is taken over; any other result returns
        // without touching the target.
        if (ergebnis == druckausgabe::Ergebnis::Gedruckt) {
            if (!pdfVollstaendig(ersatz.pfad())) {
                throw Systemfehler("Die Datei " + zielUtf8 +
                                   " konnte nicht vollständig geschrieben werden (Datenträger voll?). "
                                   "Die Datei blieb unverändert.");
            }
            ersatz.uebernehmen(ueberschreiben);
        }
        return ergebnis;
    } catch (const blockdb::DateiFehler& fehler) {
        throw alsBefehlsfehler(fehler);
    }
}
