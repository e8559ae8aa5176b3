/*
 * Finds the path of the running executable. It prefers what the operating system reports and falls
 * back to argv0, which is resolved either against the current folder or through the PATH search.
 */
#include "programmdatei.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char kPfadTrenner = ';';
#else
constexpr char kPfadTrenner = ':';
#endif

fs::path ausSystem() {
#ifdef _WIN32
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // GetModuleFileNameW returns the buffer size when the name was cut, so a length below the
        // size means the whole name fit; otherwise the buffer doubles and the call repeats.
        const DWORD laenge = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0) {
            return {};
        }
        if (laenge < name.size()) {
            name.resize(laenge);
            return fs::path(name);
        }
        name.resize(name.size() * 2);
    }
#elif defined(__linux__)
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::path() : programm;
#else
    return {};
#endif
}

// The first file of that name in a PATH folder, as the shell finds a program called by name.
fs::path imSuchpfad(const fs::path& name) {
    const char* suchpfad = std::getenv("PATH");
    if (suchpfad == nullptr) {
        return {};
    }
    std::string_view rest(suchpfad);
    while (!rest.empty()) {
        const auto ende = rest.find(kPfadTrenner);
        const std::string_view ordner = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        // An empty PATH entry, as between two adjacent separators, stands for the current folder.
        const fs::path kandidat = fs::path(ordner.empty() ? "." : std::string(ordner)) / name;
        std::error_code fehler;
        if (fs::is_regular_file(kandidat, fehler)) {
            return fs::absolute(kandidat, fehler);
        }
    }
    return {};
}

}  // namespace

fs::path laufendesProgramm(const char* argv0) {
    if (fs::path programm = ausSystem(); !programm.empty()) {
        return programm;
    }
    if (argv0 == nullptr || *argv0 == '\0') {
        return {};
    }
    const fs::path aufgerufen(argv0);
    std::error_code fehler;
    // A name with a folder part, such as ./bin/tool, is made absolute against the current folder;
    // a bare name goes to the PATH search.
    if (aufgerufen.has_parent_path()) {
        return fs::weakly_canonical(fs::absolute(aufgerufen, fehler), fehler);
    }
    return imSuchpfad(aufgerufen);
}
