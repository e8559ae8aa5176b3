/*
 * Creates a new, uniquely named folder under the system temporary directory, and deletes it with
 * everything inside when the object is destroyed. Windows tries random suffixes; other systems let
 * mkdtemp choose the name. The constructor throws filesystem_error when no folder can be made.
 */
#include "tamrel/import/privaterordner.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <stdlib.h>
#endif

#include "blockdb/zeichensatz.h"

namespace fs = std::filesystem;

CPrivaterOrdner::CPrivaterOrdner(const std::string& vorsilbe) {
    const fs::path basis = fs::temp_directory_path();
#ifdef _WIN32
    // create_directory fails on an existing name, so a folder it makes is our own.
    std::random_device zufall;
    // After 100 names that all already exist, the constructor gives up and throws with
    // file_exists.
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path kandidat = basis / (vorsilbe + "-" + std::to_string(zufall()));
        if (fs::create_directory(kandidat)) {
            m_pfad = kandidat;
            return;
        }
    }
    throw fs::filesystem_error("Kein temporärer Ordner", basis, std::make_error_code(std::errc::file_exists));
#else
    const std::string muster = (basis / (vorsilbe + "-XXXXXX")).string();
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    // mkdtemp replaces the six X characters in the buffer itself, so name must be a writable,
    // null-terminated copy of the pattern.
    if (::mkdtemp(name.data()) == nullptr) {
        throw fs::filesystem_error("mkdtemp", basis, std::error_code(errno, std::generic_category()));
    }
    m_pfad = fs::path(name.data());
#endif
}

CPrivaterOrdner::~CPrivaterOrdner() {
    std::error_code fehler;
    fs::remove_all(m_pfad, fehler);  // errors are ignored, as when the folder was fixed
}

std::string CPrivaterOrdner::ordner() const {
    // Appending an empty element adds a trailing separator, so callers can append a file name
    // directly, as in tempOrdner + datei.
    return zeichensatz::ausDateiPfad(m_pfad / "");
}
