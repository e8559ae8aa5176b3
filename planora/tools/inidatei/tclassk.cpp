/*
 * Chooses the folder for the TCLASSK file and writes or reads the single path line in it. The
 * program folder is probed for write access, with a per-user configuration folder as the fallback.
 * The overloads that take texts convert to file-system paths through zeichensatz and back, and an
 * empty folder text stands for the current folder.
 */
#include "tclassk.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "blockdb/dateistrom.h"
#include "blockdb/zeichensatz.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDateiName = "TCLASSK";
constexpr const char* kUnterordner = "blockplanung";

fs::path ordnerPfad(const std::string& ordner) {
    return ordner.empty() ? fs::path(".") : zeichensatz::dateiPfad(ordner);
}

fs::path ordnerOderHier(const fs::path& ordner) { return ordner.empty() ? fs::path(".") : ordner; }

std::string umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::string(wert) : std::string();
}

}  // namespace

namespace tclassk {

fs::path benutzerOrdnerPfad() {
#ifdef _WIN32
    const std::string basis = umgebung("APPDATA");
#else
    std::string basis = umgebung("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored as if it were unset; if HOME is missing too, no folder
    // is known and the result is empty.
    if (basis.empty() || !fs::path(basis).is_absolute()) {
        const std::string heim = umgebung("HOME");
        basis = heim.empty() ? std::string() : (fs::path(heim) / ".config").string();
    }
#endif
    return basis.empty() ? fs::path() : fs::path(basis) / kUnterordner;
}

std::string benutzerOrdner() { return zeichensatz::ausDateiPfad(benutzerOrdnerPfad()); }

bool ordnerBeschreibbar(const fs::path& ordner) {
    std::error_code fehler;
    const fs::path basis = ordnerOderHier(ordner);
    if (!fs::is_directory(basis, fehler)) {
        return false;
    }
    // Only creating a file tells for sure (permissions, ACLs, read-only mounts). The probe is
    // created exclusively so that no existing file is touched.
    for (int versuch = 0; versuch < 20; ++versuch) {
        // The probe names run from TCLASSK.probe0 to TCLASSK.probe19; the mode "wx" fails when the
        // name already exists, so each try takes the next name.
        const fs::path probe = basis / (std::string(kDateiName) + ".probe" + std::to_string(versuch));
        if (std::FILE* datei = blockdb::oeffneStrom(probe, "wx")) {
            std::fclose(datei);
            fs::remove(probe, fehler);
            return true;
        }
        // Any errno other than EEXIST ends the probe at once; after 20 names that are all taken,
        // the folder counts as not writable.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool ordnerBeschreibbar(const std::string& ordner) { return ordnerBeschreibbar(ordnerPfad(ordner)); }

fs::path ordnerFuer(const fs::path& programmOrdner) {
    if (ordnerBeschreibbar(programmOrdner)) {
        return programmOrdner;
    }
    const fs::path benutzer = benutzerOrdnerPfad();
    if (benutzer.empty()) {
        return programmOrdner;
    }
    std::error_code fehler;
    fs::create_directories(benutzer, fehler);  // a failure shows later
    return benutzer;
}

std::string ordner(const std::string& programmOrdner) {
    if (ordnerBeschreibbar(programmOrdner)) {
        return programmOrdner;
    }
    const fs::path gewaehlt = ordnerFuer(ordnerPfad(programmOrdner));
    // Answers the caller's text unchanged when the program folder was chosen, which avoids a round
    // trip through path conversion. Example: an empty text that is not writable, with no user
    // folder known, gets "." from ordnerFuer; that equals ordnerPfad(""), so the answer is the
    // empty text again.
    return gewaehlt == ordnerPfad(programmOrdner) ? programmOrdner : zeichensatz::ausDateiPfad(gewaehlt);
}

bool schreibePfad(const fs::path& ordner, const fs::path& datenPfad) {
    const fs::path datei = ordnerOderHier(ordner) / kDateiName;
    std::error_code fehler;
    // Removing first means a fresh file is created rather than an existing one being overwritten
    // in place.
    fs::remove(datei, fehler);
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus.is_open()) {
        return false;
    }
    const std::string text = zeichensatz::pfadAlsDateiText(datenPfad);
    aus.write(text.data(), static_cast<std::streamsize>(text.size()));
    aus.close();
    return !aus.fail();
}

bool schreiben(const std::string& ordner, const std::string& datenPfad) {
    return schreibePfad(ordnerPfad(ordner), zeichensatz::dateiPfad(datenPfad));
}

std::string meldung(const std::string& datenPfad) {
    return "Datenpfad für Block: " + datenPfad;
}

std::optional<fs::path> lesePfad(const fs::path& ordner) {
    const fs::path datei = ordnerOderHier(ordner) / kDateiName;
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) {
        return std::nullopt;
    }
    std::ifstream ein(datei, std::ios::binary);
    if (!ein.is_open()) {
        return std::nullopt;
    }
    std::string zeile;
    std::getline(ein, zeile);
    // Drops a CR so that a file saved with CR LF line ends reads back as the same path.
    if (!zeile.empty() && zeile.back() == '\r') {
        zeile.pop_back();
    }
    return zeichensatz::pfadAusDateiText(zeile);
}

std::optional<std::string> lesen(const std::string& ordner) {
    const std::optional<fs::path> pfad = lesePfad(ordnerPfad(ordner));
    if (!pfad) {
        return std::nullopt;
    }
    return zeichensatz::ausDateiPfad(*pfad);
}

}  // namespace tclassk
