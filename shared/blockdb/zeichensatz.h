#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Windows-1252 is the code page of every text in the planning data. These two functions are
// the only place where texts cross into UTF-8 (SQLite, console, Qt go through UTF-8).
namespace zeichensatz {

std::string cp1252NachUtf8(std::string_view cp1252);
// Characters without a Windows-1252 form become "?"; malformed UTF-8 bytes are read as
// Windows-1252 bytes, so that a file in the old code page survives the conversion.
std::string utf8NachCp1252(std::string_view utf8);
// The same for names from outside: a character without a Windows-1252 form becomes the nearest
// Windows-1252 letters ("Yıldırım Şükrü" -> "Yildirim Sükrü", "Łukasz" -> "Lukasz"), "?" only
// where there are none (most non-Latin scripts). `umgeschrieben` says whether any character
// needed it.
std::string utf8NachCp1252Umschrift(std::string_view utf8, bool& umgeschrieben);

// Paths are texts like any other in the core (Windows-1252); the file system gets them here.
std::filesystem::path dateiPfad(std::string_view cp1252);
std::string ausDateiPfad(const std::filesystem::path& pfad);

}  // namespace zeichensatz
