#pragma once

#include <string>
#include <string_view>

// Console output of the command-line program. Texts of the planning core are Windows-1252
// and pass through `ausKern`; the program's own texts are UTF-8 already.
namespace konsole {

std::string ausKern(std::string_view cp1252);
void zeile(std::string_view utf8);
void kernZeile(std::string_view cp1252);
void fehler(std::string_view utf8);

}  // namespace konsole
