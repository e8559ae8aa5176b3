#pragma once

#include <cstdio>
#include <filesystem>

namespace blockdb {

// std::fopen for a file-system path: every character of the path reaches the system (on
// Windows through the wide-character call). `modus` as for fopen, also "x" for exclusive.
std::FILE* oeffneStrom(const std::filesystem::path& datei, const char* modus);

}  // namespace blockdb
