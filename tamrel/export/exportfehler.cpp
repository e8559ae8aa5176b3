/*
 * Keeps the file and the cause separately for meldung, while what() carries them joined as "datei:
 * ursache".
 */
#include "tamrel/export/exportfehler.h"

#include <utility>

CExportFehler::CExportFehler(std::string datei, std::string ursache)
    : std::runtime_error(datei + ": " + ursache), m_datei(std::move(datei)), m_ursache(std::move(ursache)) {}

std::string CExportFehler::meldung() const {
    return "Tabelle beleg_lk ist schreibgeschützt!\nExport nicht möglich!\n" + m_datei + ": " + m_ursache;
}
