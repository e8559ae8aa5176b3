#pragma once

#include <filesystem>
#include <string>

#include "blockdb/ersatzsatz.h"

class CTamrelDialoge;

// Writes the export files into one folder as one set: each file goes to a temporary file
// beside its target first, and only uebernehmen() puts them in place, all together (see
// blockdb::ErsatzSatz). The administration program reads the four files as one export, so a
// failure anywhere (a write-protected file, the database, the disk) leaves all old files as
// they were and no temporary file behind. A file error goes through DateiFehlerMeldung (retry,
// or give up); giving up throws CExportFehler with the file and the cause.
class CMeratSchreiber {
public:
    // `ordner` ends in a separator (or is empty for the current folder); Windows-1252.
    CMeratSchreiber(const std::string& ordner, CTamrelDialoge& dialoge);
    CMeratSchreiber(std::filesystem::path ordner, CTamrelDialoge& dialoge);

    // Writes one file of the set into its temporary file. An existing file without any write
    // permission counts as write-protected and is not replaced, as the administration
    // program's users expect of a read-only file.
    void schreibe(const std::string& name, const std::string& inhalt);
    // Replaces the targets by the files written.
    void uebernehmen();

    // The target's path as text (Windows-1252), as messages name it.
    std::string pfad(const std::string& name) const;

private:
    std::filesystem::path m_ordner;
    CTamrelDialoge& m_dialoge;
    blockdb::ErsatzSatz m_satz;
};
