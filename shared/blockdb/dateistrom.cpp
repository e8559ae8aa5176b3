/*
 * On Windows the ASCII mode is widened char by char for _wfopen with the path's wide form;
 * elsewhere fopen gets the native bytes.
 */
#include "dateistrom.h"

#include <string>

namespace blockdb {

std::FILE* oeffneStrom(const std::filesystem::path& datei, const char* modus) {
#ifdef _WIN32
    const std::string schmal(modus);
    const std::wstring breit(schmal.begin(), schmal.end());
    return ::_wfopen(datei.c_str(), breit.c_str());
#else
    return std::fopen(datei.c_str(), modus);
#endif
}

}  // namespace blockdb
