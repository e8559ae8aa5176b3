#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "ersatzdatei.h"

namespace blockdb {

// Several files that replace their targets together: all of them or none, so that a reader
// that takes the files as one set never finds new ones beside old ones. Each file is written
// to its own temporary file first (ErsatzDatei); uebernehmen() keeps the old targets (as hard
// links, or copies where the file system has none), replaces the targets one after the other
// and, when one step fails, puts the old files back. Failures throw DateiFehler for the file
// concerned; the temporary files are removed in every case.
class ErsatzSatz {
public:
    ErsatzSatz() = default;
    ErsatzSatz(const ErsatzSatz&) = delete;
    ErsatzSatz& operator=(const ErsatzSatz&) = delete;

    // A new member of the set with its content; the target is checked at once
    // (ErsatzDatei::zielFuer). A member that could not be written does not join the set.
    void neu(const std::filesystem::path& ziel, std::string_view inhalt);
    void uebernehmen();

private:
    std::vector<std::unique_ptr<ErsatzDatei>> m_dateien;
};

}  // namespace blockdb
