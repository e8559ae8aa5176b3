#include "tamrel/export/meratschreiber.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "blockdb/zeichensatz.h"
#include "tamrel/export/exportfehler.h"
#include "tamrel/glkub.h"

namespace fs = std::filesystem;

namespace {

// The runtime error number of DateiFehlerMeldung for a system error; 0 when it has none.
int laufzeitFehler(int systemFehler) {
    switch (systemFehler) {
        case ENOENT:
        case ENOTDIR:
            return 76;  // path not found
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return 75;  // path/file access error
        case EROFS:
            return 70;  // write-protected
        case ENAMETOOLONG:
        case EINVAL:
            return 52;  // bad file name
        default:
            return 0;
    }
}

std::string systemText(int systemFehler) {
    if (systemFehler == 0) {
        return "unbekannter Fehler";
    }
    return zeichensatz::utf8NachCp1252(std::generic_category().message(systemFehler));
}

bool schreibgeschuetzt(const fs::path& datei) {
    std::error_code fehler;
    const fs::file_status status = fs::status(datei, fehler);
    if (fehler || !fs::is_regular_file(status)) {
        return false;
    }
    constexpr fs::perms kSchreiben = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & kSchreiben) == fs::perms::none;
}

// Removes the temporary file when writing did not finish.
class Aufraeumen {
public:
    explicit Aufraeumen(fs::path datei) : m_datei(std::move(datei)) {}
    ~Aufraeumen() {
        if (!m_fertig) {
            std::error_code fehler;
            fs::remove(m_datei, fehler);
        }
    }
    Aufraeumen(const Aufraeumen&) = delete;
    Aufraeumen& operator=(const Aufraeumen&) = delete;
    void fertig() { m_fertig = true; }

private:
    fs::path m_datei;
    bool m_fertig = false;
};

}  // namespace

CMeratSchreiber::CMeratSchreiber(std::string ordner, CTamrelDialoge& dialoge)
    : m_ordner(std::move(ordner)), m_dialoge(dialoge) {}

void CMeratSchreiber::schreibe(const std::string& name, const std::string& inhalt) {
    const std::string ziel = pfad(name);
    const fs::path zielPfad = zeichensatz::dateiPfad(ziel);
    const fs::path neuPfad = zeichensatz::dateiPfad(ziel + ".tmp");

    std::ofstream aus;
    for (;;) {
        errno = 0;
        int systemFehler = EACCES;
        if (!schreibgeschuetzt(zielPfad)) {
            aus.open(neuPfad, std::ios::binary | std::ios::trunc);
            if (aus.is_open()) {
                break;
            }
            systemFehler = errno;
        }
        const int nummer = laufzeitFehler(systemFehler);
        if (nummer == 0 || DateiFehlerMeldung(m_dialoge, nummer, ziel) != 0) {
            throw CExportFehler(ziel, systemText(systemFehler));
        }
    }
    Aufraeumen aufraeumen(neuPfad);
    errno = 0;
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    aus.close();
    if (!aus) {
        throw CExportFehler(ziel, systemText(errno != 0 ? errno : EIO));
    }
    std::error_code fehler;
    fs::rename(neuPfad, zielPfad, fehler);
    if (fehler) {
        throw CExportFehler(ziel, zeichensatz::utf8NachCp1252(fehler.message()));
    }
    aufraeumen.fertig();
}
