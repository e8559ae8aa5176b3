#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it. Its name
// is plain ASCII, so a Windows-1252 path into it is the same as the file system's.
class TempOrdner {
public:
    TempOrdner() {
        std::random_device zufall;
        const auto basis = std::filesystem::temp_directory_path();
        do {
            m_pfad = basis / ("blockplan_test_" + std::to_string(zufall()));
        } while (!std::filesystem::create_directory(m_pfad));
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    ~TempOrdner() {
        std::error_code fehler;
        std::filesystem::remove_all(m_pfad, fehler);
    }

    const std::filesystem::path& pfad() const { return m_pfad; }
    std::string datei(const std::string& name) const { return (m_pfad / name).string(); }

    // Writes the bytes exactly as given.
    void schreibe(const std::string& name, const std::string& inhalt) const {
        std::ofstream aus(m_pfad / name, std::ios::binary | std::ios::trunc);
        aus << inhalt;
    }
    // The file's bytes; none when it does not exist.
    std::optional<std::string> lies(const std::string& name) const { return liesDatei(m_pfad / name); }
    static std::optional<std::string> liesDatei(const std::filesystem::path& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        if (!ein.is_open()) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_pfad;
};
