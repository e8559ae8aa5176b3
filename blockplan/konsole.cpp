#include "konsole.h"

#include <iostream>

#include "blockdb/zeichensatz.h"

namespace konsole {

std::string ausKern(std::string_view cp1252) { return zeichensatz::cp1252NachUtf8(cp1252); }

void zeile(std::string_view utf8) { std::cout << utf8 << '\n'; }

void kernZeile(std::string_view cp1252) { std::cout << ausKern(cp1252) << '\n'; }

void fehler(std::string_view utf8) { std::cerr << "blockplan: " << utf8 << '\n'; }

}  // namespace konsole
