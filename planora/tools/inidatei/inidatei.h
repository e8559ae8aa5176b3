#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "inidaten.h"

// The program's settings file: the settings in memory plus the path they were loaded from.
// Files are INI-style text of Windows-1252 bytes; reading accepts LF and CR LF line ends,
// writing uses CR LF. Neither reading nor writing reports a file that cannot be opened. Paths
// are Windows-1252 texts like every text of the core.
//
// Changes stay in memory. They reach the disk at the end, and only when the entry INIDATEI
// of section "[INIDATEI]" names a file (see beenden()).
class CINIDatei {
public:
    CINIDatei() = default;
    CINIDatei(const CINIDatei&) = delete;
    CINIDatei& operator=(const CINIDatei&) = delete;
    // Runs beenden() unless it already ran.
    ~CINIDatei();

    // Remembers the path and reads the file if it exists; then, when INIDATEI names a file
    // that exists, reads that file into the same store as well.
    void laden(const std::string& pfad);
    // The same for a file-system path (every character the system allows); pfad() is then its
    // Windows-1252 text.
    void ladeDatei(const std::filesystem::path& datei);
    const std::string& pfad() const { return m_pfad; }

    std::string text(std::string_view sektion, std::string_view schluessel,
                     std::string_view standard) const;
    // The value's leading decimal number (0 for text that has none); the default when the
    // value is missing or empty.
    int zahl(std::string_view sektion, std::string_view schluessel, int standard) const;
    void setzeText(std::string_view sektion, std::string_view schluessel, std::string_view wert);
    void setzeZahl(std::string_view sektion, std::string_view schluessel, int wert);

    // Sets the confirmation entry of "[ENDE]" and writes the whole store anew. False when the
    // file could not be written.
    bool schreiben(const std::string& pfad);
    // The file named by INIDATEI, empty when none.
    std::string zielDatei() const;
    // Writes the store to zielDatei() when that is not empty; answers whether it wrote.
    bool beenden();

    CINIDaten& daten() { return m_daten; }
    const CINIDaten& daten() const { return m_daten; }

private:
    // Reads one file into the store (entries are merged by section and key). False when the
    // file cannot be opened.
    bool liesDatei(const std::filesystem::path& datei);

    CINIDaten m_daten;
    std::string m_pfad;
    bool m_beendet = false;
};
