#pragma once

#include <filesystem>
#include <string>

// A temporary folder of its own, made by the system under a unique name that nobody else can
// have taken (mkdtemp), and removed with everything in it when the object goes.
class CPrivaterOrdner {
public:
    // Fails with std::filesystem::filesystem_error when no folder can be made.
    explicit CPrivaterOrdner(const std::string& vorsilbe = "tamrel");
    ~CPrivaterOrdner();
    CPrivaterOrdner(const CPrivaterOrdner&) = delete;
    CPrivaterOrdner& operator=(const CPrivaterOrdner&) = delete;

    // The folder as Windows-1252 text, ending in a separator.
    std::string ordner() const;
    const std::filesystem::path& pfad() const { return m_pfad; }

private:
    std::filesystem::path m_pfad;
};
