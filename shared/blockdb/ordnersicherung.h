#pragma once

#include <filesystem>

namespace blockdb {

// The folder a file lies in ("." for a bare name).
std::filesystem::path ordnerVon(const std::filesystem::path& datei);

// Flushes a folder's entries to the disk, so that a file renamed into it is still there after
// a power cut. Where the system cannot do that for folders, nothing happens.
void sichereOrdner(const std::filesystem::path& ordner);

}  // namespace blockdb
