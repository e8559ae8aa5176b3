/*
 * Builds a comparison key for Windows-1252 names by lowercasing A to Z and replacing the listed
 * special and accented letters with base letters. Every other byte stays as it is. NamenVorher
 * orders names by these keys and breaks ties with the raw text.
 */
#include "tamrel/druck/namensfolge.h"

#include <tuple>

namespace {

// The base letters of the Windows-1252 letters from 0xC0 on (upper and lower case alike).
const char* basis(unsigned char zeichen) {
    static const char* const ab0xC0[32] = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    };
    // Folding the lower half onto the upper half lets one 32-entry table serve both cases; 0xF7
    // folds to 0xD7 as well.
    if (zeichen >= 0xE0) {
        zeichen = static_cast<unsigned char>(zeichen - 0x20);
    }
    if (zeichen == 0xD7) {
        return nullptr;  // the multiplication sign is no letter
    }
    return ab0xC0[zeichen - 0xC0];
}

}  // namespace

// Callers must pass Windows-1252 bytes; UTF-8 input would be mapped byte by byte.
std::string NamensSchluessel(std::string_view cp1252) {
    std::string schluessel;
    schluessel.reserve(cp1252.size());
    for (const char roh : cp1252) {
        const auto zeichen = static_cast<unsigned char>(roh);
        if (zeichen >= 'A' && zeichen <= 'Z') {
            schluessel += static_cast<char>(zeichen - 'A' + 'a');
        } else if (zeichen == 0x8A || zeichen == 0x9A) {
            schluessel += 's';  // Š š
        } else if (zeichen == 0x8E || zeichen == 0x9E) {
            schluessel += 'z';  // Ž ž
        } else if (zeichen == 0x8C || zeichen == 0x9C) {
            schluessel += "oe";  // Œ œ
        } else if (zeichen == 0xFF) {
            schluessel += 'y';  // ÿ
        } else if (zeichen >= 0xC0 && basis(zeichen) != nullptr) {
            schluessel += basis(zeichen);
        } else {
            schluessel += roh;
        }
    }
    return schluessel;
}

bool NamenVorher(std::string_view famA, std::string_view rufA, std::string_view famB, std::string_view rufB) {
    // Names whose keys are equal are ordered by their bytes, so the order is strict and fixed, and
    // only byte-equal names compare equal.
    return std::forward_as_tuple(NamensSchluessel(famA), NamensSchluessel(rufA), famA, rufA) <
           std::forward_as_tuple(NamensSchluessel(famB), NamensSchluessel(rufB), famB, rufB);
}
