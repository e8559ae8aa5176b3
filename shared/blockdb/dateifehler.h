#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace blockdb {

// A file that could not be written, replaced or opened for what it was meant to be. `pfad`
// names the file as the user gave it; `grund` says what went wrong, in German and without the
// path (Windows-1252), so that each program puts in the path in its own form: the console as
// the system's bytes, a window as text.
class DateiFehler : public std::runtime_error {
public:
    enum class Art {
        ZielUngeeignet,  // a folder, a device, a pipe, or a path whose folder is missing
        ZielVorhanden,   // the file exists and was not to be replaced
        System,          // the file system refused (disk full, no permission, I/O error)
    };

    // `ursache`: the system's error behind it, for callers that react to its number.
    DateiFehler(Art art, std::filesystem::path pfad, std::string grund, std::error_code ursache = {});

    Art art() const { return m_art; }
    const std::filesystem::path& pfad() const { return m_pfad; }
    const std::string& grund() const { return m_grund; }
    std::error_code ursache() const { return m_ursache; }
    // The path as Windows-1252 text, ": ", the reason.
    std::string beschreibung() const { return what(); }

private:
    Art m_art;
    std::filesystem::path m_pfad;
    std::string m_grund;
    std::error_code m_ursache;
};

}  // namespace blockdb
