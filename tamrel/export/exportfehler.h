#pragma once

#include <stdexcept>
#include <string>

// A failed export. The administration program's users know the two fixed lines of the box;
// the third line names what really went wrong: the file concerned and the system's or the
// database engine's own text. Texts are Windows-1252.
class CExportFehler : public std::runtime_error {
public:
    CExportFehler(std::string datei, std::string ursache);

    const std::string& datei() const { return m_datei; }
    const std::string& ursache() const { return m_ursache; }
    // "Tabelle beleg_lk ist schreibgeschützt!", "Export nicht möglich!" and
    // datei + ": " + ursache, one per line ("\n").
    std::string meldung() const;

private:
    std::string m_datei;
    std::string m_ursache;
};
