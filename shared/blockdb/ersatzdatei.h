#pragma once

#include <filesystem>
#include <string_view>

namespace blockdb {

class ErsatzSatz;

// A new file that replaces a target in one step, or not at all: the content is written into a
// temporary file of a name of its own beside the target, made durable (file and folder
// flushed to disk) and then renamed over the target. Two writers of one target each have
// their own temporary file, so the target always holds one writer's complete file. The
// temporary file is removed on every way out that does not take it over.
//
// A target that is a symbolic link is written through the link to the file it finally names;
// a target that is no regular file (a folder, a device, a pipe) is refused. A replaced target
// keeps its permissions (and its owner where the system allows it); a new one gets the
// permissions the process gives new files.
//
// Failures throw DateiFehler naming the target as the user gave it, never the temporary file.
class ErsatzDatei {
public:
    // Checks the target (see zielFuer) and creates the empty temporary file.
    explicit ErsatzDatei(const std::filesystem::path& ziel);
    ~ErsatzDatei();
    ErsatzDatei(const ErsatzDatei&) = delete;
    ErsatzDatei& operator=(const ErsatzDatei&) = delete;

    // The file a write to `ziel` reaches: links followed to their end. Throws DateiFehler
    // (ZielUngeeignet) when that is no regular file or its folder does not exist; a missing
    // file is fine.
    static std::filesystem::path zielFuer(const std::filesystem::path& ziel);

    // The temporary file, to be filled by the caller (e.g. through the database engine).
    const std::filesystem::path& pfad() const { return m_neu; }
    // The target as given and as finally reached.
    const std::filesystem::path& ziel() const { return m_angegeben; }
    const std::filesystem::path& endZiel() const { return m_ziel; }

    // Replaces the temporary file's content by these bytes / by a copy of another file.
    void schreibe(std::string_view inhalt);
    void kopiereVon(const std::filesystem::path& quelle);

    // Puts the temporary file in the target's place. With `ersetzen` false an existing
    // target (also one that appeared since the start) stays as it is, and DateiFehler
    // (ZielVorhanden) is thrown.
    void uebernehmen(bool ersetzen = true);
    bool uebernommen() const { return m_uebernommen; }

private:
    friend class ErsatzSatz;
    // Flushes the content to disk and gives it the permissions it will have as the target.
    void bereiteVor();
    [[noreturn]] void systemFehler(int errnoWert) const;

    std::filesystem::path m_angegeben;
    std::filesystem::path m_ziel;
    std::filesystem::path m_neu;
    bool m_uebernommen = false;
};

}  // namespace blockdb
