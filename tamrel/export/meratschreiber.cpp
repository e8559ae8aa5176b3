/*
 * Writes the export files of one set into temporary files beside their targets through
 * blockdb::ErsatzSatz, and uebernehmen() moves them all into place. Before each write the target
 * is checked for missing write permission; that case and any DateiFehler become a system error
 * code. laufzeitFehler turns the code into a runtime error number for DateiFehlerMeldung, which
 * either retries or ends the write. A code with no number, or giving up, throws CExportFehler
 * naming the target and the system's cause text.
 */
#include "tamrel/export/meratschreiber.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "blockdb/dateifehler.h"
#include "blockdb/ersatzdatei.h"
#include "blockdb/systemfehler.h"
#include "blockdb/zeichensatz.h"
#include "tamrel/export/exportfehler.h"
#include "tamrel/glkub.h"

namespace fs = std::filesystem;

namespace {

// The runtime error number of DateiFehlerMeldung for a system error; 0 when it has none.
int laufzeitFehler(std::error_code fehler) {
    // default_error_condition maps a platform-specific code to its generic condition where one
    // exists, so the errc cases below match on every system.
    switch (static_cast<std::errc>(fehler.default_error_condition().value())) {
        case std::errc::no_such_file_or_directory:
        case std::errc::not_a_directory:
            return 76;  // path not found
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::is_a_directory:
        case std::errc::text_file_busy:
            return 75;  // path/file access error
        case std::errc::read_only_file_system:
            return 70;  // write-protected
        case std::errc::filename_too_long:
        case std::errc::invalid_argument:
            return 52;  // bad file name
        default:
            return 0;
    }
}

// Only an existing regular file counts; a missing file or a failed status call gives false, so a
// new target can still be created.
bool schreibgeschuetzt(const fs::path& datei) {
    std::error_code fehler;
    const fs::file_status status = fs::status(datei, fehler);
    if (fehler || !fs::is_regular_file(status)) {
        return false;
    }
    constexpr fs::perms kSchreiben = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Example: permissions 0444 masked with 0222 give none, so the file is write-protected; 0644
    // keeps owner_write and is not.
    return (status.permissions() & kSchreiben) == fs::perms::none;
}

fs::path ordnerPfad(const std::string& ordner) {
    // An empty folder gives an empty path, so m_ordner / name is the bare name, relative to the
    // current folder.
    return ordner.empty() ? fs::path() : zeichensatz::dateiPfad(ordner);
}

}  // namespace

CMeratSchreiber::CMeratSchreiber(const std::string& ordner, CTamrelDialoge& dialoge)
    : CMeratSchreiber(ordnerPfad(ordner), dialoge) {}

CMeratSchreiber::CMeratSchreiber(fs::path ordner, CTamrelDialoge& dialoge)
    : m_ordner(std::move(ordner)), m_dialoge(dialoge) {}

std::string CMeratSchreiber::pfad(const std::string& name) const {
    return zeichensatz::ausDateiPfad(m_ordner / name);
}

void CMeratSchreiber::schreibe(const std::string& name, const std::string& inhalt) {
    const fs::path ziel = m_ordner / name;
    // Repeats until the temporary file is written or the user gives up in DateiFehlerMeldung.
    for (;;) {
        // Kept as the cause when the target is write-protected and no write is tried; it maps to
        // 75.
        std::error_code ursache = std::make_error_code(std::errc::permission_denied);
        if (!schreibgeschuetzt(ziel)) {
            try {
                m_satz.neu(ziel, inhalt);
                return;
            } catch (const blockdb::DateiFehler& fehler) {
                // A DateiFehler without a cause becomes io_error, which has no number and so
                // throws at once below.
                ursache = fehler.ursache() ? fehler.ursache() : std::make_error_code(std::errc::io_error);
            }
        }
        const int nummer = laufzeitFehler(ursache);
        // A nonzero answer from DateiFehlerMeldung ends the loop with the exception; 0 loops and
        // tries again.
        if (nummer == 0 || DateiFehlerMeldung(m_dialoge, nummer, pfad(name)) != 0) {
            throw CExportFehler(pfad(name), blockdb::systemFehlerText(ursache));
        }
    }
}

void CMeratSchreiber::uebernehmen() {
    try {
        // No retry dialog here: the error's own path names the file that failed, which may be any
        // file of the set.
        m_satz.uebernehmen();
    } catch (const blockdb::DateiFehler& fehler) {
        const std::string ursache = fehler.ursache() ? blockdb::systemFehlerText(fehler.ursache()) : fehler.grund();
        throw CExportFehler(zeichensatz::ausDateiPfad(fehler.pfad()), ursache);
    }
}
