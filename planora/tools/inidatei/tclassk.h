#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The data path file TCLASSK: one line, the full path of the Block database saved last. The
// planning program writes it after every save; the preparation program reads it at start.
// It lives in the planning program's folder; where that folder is not writable, in the user's
// configuration folder (see ordner()).
//
// The path is stored so that it reads back as the same file: as the system's own bytes where
// paths are UTF-8 (every system but Windows), on Windows in Windows-1252 when it has a form
// there (see zeichensatz::pfadAlsDateiText). The functions taking texts take Windows-1252 like
// every text of the core; those taking std::filesystem::path keep every character.
namespace tclassk {

// The folder to use for a program folder: the program folder itself when a file can be
// created in it, else benutzerOrdner(), which is made when missing (or the program folder
// when no user folder is known). An empty program folder means the current folder.
std::string ordner(const std::string& programmOrdner);
std::filesystem::path ordnerFuer(const std::filesystem::path& programmOrdner);
// "blockplanung" in the user's configuration folder: %APPDATA% on Windows, elsewhere
// $XDG_CONFIG_HOME (when absolute) or ~/.config. Empty when none of them is known.
std::string benutzerOrdner();
std::filesystem::path benutzerOrdnerPfad();
bool ordnerBeschreibbar(const std::string& ordner);
bool ordnerBeschreibbar(const std::filesystem::path& ordner);

// Deletes the old file (a failure does not matter) and creates it anew with exactly the path,
// without a line end. Answers whether the file was written; only then does the caller add
// meldung(pfad) to the message list.
bool schreiben(const std::string& ordner, const std::string& datenPfad);
bool schreibePfad(const std::filesystem::path& ordner, const std::filesystem::path& datenPfad);
// "Datenpfad für Block: " followed by the path.
std::string meldung(const std::string& datenPfad);
// The first line without its line end; none when the file cannot be opened.
std::optional<std::string> lesen(const std::string& ordner);
std::optional<std::filesystem::path> lesePfad(const std::filesystem::path& ordner);

}  // namespace tclassk
