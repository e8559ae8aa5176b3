#pragma once

#include <string>

class CTamrelDialoge;

// Writes the export files into one folder. A file is first written under a temporary name
// beside it ("MERAT.KO.tmp") and replaces the old file only when it is complete, so that a
// failed export never leaves a half-written file under the name the administration program
// reads. A file error goes through DateiFehlerMeldung (retry, or give up); giving up throws
// CExportFehler with the file and the system's text.
class CMeratSchreiber {
public:
    // `ordner` ends in a separator (or is empty for the current folder); Windows-1252.
    CMeratSchreiber(std::string ordner, CTamrelDialoge& dialoge);

    // An existing file without any write permission counts as write-protected and is not
    // replaced, as the administration program's users expect of a read-only file.
    void schreibe(const std::string& name, const std::string& inhalt);

    std::string pfad(const std::string& name) const { return m_ordner + name; }

private:
    std::string m_ordner;
    CTamrelDialoge& m_dialoge;
};
