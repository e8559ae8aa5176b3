#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Parts of texts as both programs cut them: blanks at the ends, the first or last characters.
// Texts are Windows-1252 bytes, so one byte is one character. Only the blank counts as blank
// here (tabs and other characters stay), as the fixed-width fields of the data files pad with
// blanks.

std::string ohneEndLeer(std::string_view text);      // trailing blanks removed
std::string ohneAnfangsLeer(std::string_view text);  // leading blanks removed
std::string ohneLeerzeichen(std::string_view text);  // blanks removed on both sides

// The first or the last n characters (the whole text when it is shorter).
std::string linkerTeil(std::string_view text, std::size_t n);
std::string rechterTeil(std::string_view text, std::size_t n);
