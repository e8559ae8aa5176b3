/*
 * Sorts a path into missing, not a regular file, unopenable, SQLite, old Access or foreign, using
 * the file system's status and then up to 32 leading bytes.
 */
#include "dateiart.h"

#include <array>
#include <fstream>
#include <string_view>

namespace blockdb {

DateiArt erkenneDateiArt(const std::filesystem::path& pfad) {
    std::error_code fehler;
    // Because the error code is passed, a failed status query throws no exception; it yields a
    // status that counts as missing.
    const auto status = std::filesystem::status(pfad, fehler);
    if (!std::filesystem::exists(status)) {
        return DateiArt::Fehlt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return DateiArt::Fremd;
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return DateiArt::Unlesbar;
    }
    std::array<char, 32> kopf{};
    datei.read(kopf.data(), kopf.size());
    // gcount keeps short files correct: a 10-byte file matches neither mark and is Fremd.
    const std::string_view gelesen(kopf.data(), static_cast<std::size_t>(datei.gcount()));

    // The explicit length makes the closing NUL byte part of the compared mark.
    constexpr std::string_view kSqlite("SQLite format 3\0", 16);
    if (gelesen.starts_with(kSqlite)) {
        return DateiArt::SQLite;
    }
    const std::string_view kennung =
        gelesen.size() >= 19 ? gelesen.substr(4, 15) : std::string_view{};
    if (kennung == "Standard Jet DB" || kennung == "Standard ACE DB") {
        return DateiArt::Access;
    }
    return DateiArt::Fremd;
}

}  // namespace blockdb
