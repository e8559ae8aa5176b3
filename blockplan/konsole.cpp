/*
 * Console output helpers: core texts in Windows-1252 are converted to UTF-8 before printing, while
 * the program's own texts go out unchanged, and errors go to standard error behind "blockplan: ".
 */
#include "konsole.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <iostream>

#include "blockdb/zeichensatz.h"

namespace konsole {

std::string ausKern(std::string_view cp1252) { return zeichensatz::cp1252NachUtf8(cp1252); }

std::string pfad(const std::filesystem::path& datei) {
    const std::u8string text = datei.u8string();
    return std::string(text.begin(), text.end());
}

std::string ersetzt(std::string text, std::string_view von, std::string_view nach) {
    if (von.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so a replacement that contains `von` is not
    // replaced again: ersetzt("aa", "a", "ba") gives "baba".
    for (auto stelle = text.find(von); stelle != std::string::npos; stelle = text.find(von, stelle + nach.size())) {
        text.replace(stelle, von.size(), nach);
    }
    return text;
}

std::string mitPfad(std::string_view cp1252, const std::filesystem::path& datei) {
    return ersetzt(ausKern(cp1252), ausKern(zeichensatz::ausDateiPfad(datei)), pfad(datei));
}

void zeile(std::string_view utf8) { std::cout << utf8 << '\n'; }

void kernZeile(std::string_view cp1252) { std::cout << ausKern(cp1252) << '\n'; }

void fehler(std::string_view utf8) { std::cerr << "blockplan: " << utf8 << '\n'; }

bool fortschrittZeigen() {
#ifdef _WIN32
    return ::_isatty(::_fileno(stderr)) != 0;
#else
    return ::isatty(::fileno(stderr)) != 0;
#endif
}

}  // namespace konsole
