#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Console output of the command-line program. Texts of the planning core are Windows-1252
// and pass through `ausKern`; the program's own texts are UTF-8 already.
namespace konsole {

std::string ausKern(std::string_view cp1252);
// A path as the user typed it (the system's bytes, UTF-8).
std::string pfad(const std::filesystem::path& datei);
// A core text that names `datei` (as Windows-1252 text, where letters outside that code page
// became "?"), in UTF-8 with the path as the user typed it.
std::string mitPfad(std::string_view cp1252, const std::filesystem::path& datei);
// Every `von` in the text replaced by `nach`.
std::string ersetzt(std::string text, std::string_view von, std::string_view nach);
void zeile(std::string_view utf8);
void kernZeile(std::string_view cp1252);
void fehler(std::string_view utf8);
// Whether the error output is a terminal (progress lines go there only then).
bool fortschrittZeigen();

}  // namespace konsole
