#pragma once

#include <filesystem>

namespace blockdb {

enum class DateiArt {
    Fehlt,
    Unlesbar,
    SQLite,
    Access,  // "Standard Jet DB" or "Standard ACE DB" at bytes 4 to 18
    Fremd,
};

// What a file is, judged from its first bytes.
DateiArt erkenneDateiArt(const std::filesystem::path& pfad);

}  // namespace blockdb
