/*
 * Helpers for making a rename into a folder durable: the folder a file lies in, and an fsync of
 * that folder outside Windows.
 */
#include "ordnersicherung.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace blockdb {

std::filesystem::path ordnerVon(const std::filesystem::path& datei) {
    const std::filesystem::path ordner = datei.parent_path();
    return ordner.empty() ? std::filesystem::path(".") : ordner;
}

void sichereOrdner([[maybe_unused]] const std::filesystem::path& ordner) {
#ifndef _WIN32
    // Windows writes folder entries through with the rename itself.
    const int datei = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped silently, and the result of fsync is ignored.
    if (datei >= 0) {
        ::fsync(datei);
        ::close(datei);
    }
#endif
}

}  // namespace blockdb
