#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempOrdner {
public:
    TempOrdner() {
        std::random_device zufall;
        const auto basis = std::filesystem::temp_directory_path();
        do {
            m_pfad = basis / ("inidatei_test_" + std::to_string(zufall()));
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
    std::optional<std::string> lies(const std::string& name) const {
        return liesDatei(m_pfad / name);
    }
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

// Sets (or with none, removes) an environment variable for one scope.
class UmgebungsVariable {
public:
    UmgebungsVariable(const char* name, const std::optional<std::string>& wert) : m_name(name) {
        if (const char* alt = std::getenv(name)) {
            m_alt = alt;
        }
        setze(wert);
    }
    UmgebungsVariable(const UmgebungsVariable&) = delete;
    UmgebungsVariable& operator=(const UmgebungsVariable&) = delete;
    ~UmgebungsVariable() { setze(m_alt); }

private:
    void setze(const std::optional<std::string>& wert) {
        if (wert) {
            ::setenv(m_name.c_str(), wert->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    std::string m_name;
    std::optional<std::string> m_alt;
};
