/*
 * Checks, quotes and compares table, field and index names with ASCII-only tests, so bytes above
 * 127 never count as letters and compare unchanged.
 */
#include "bezeichner.h"

#include <algorithm>
#include <cctype>

#include "datenbank.h"

namespace blockdb {

namespace {

bool istBuchstabe(char zeichen) {
    return (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z') ||
           zeichen == '_';
}

bool istZiffer(char zeichen) {
    return zeichen >= '0' && zeichen <= '9';
}

char klein(char zeichen) {
    return zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
}

}  // namespace

bool istBezeichner(std::string_view name) {
    // Example: "_a1" passes, while "1a", "" and a 65-character name fail.
    if (name.empty() || name.size() > 64 || !istBuchstabe(name.front())) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char zeichen) { return istBuchstabe(zeichen) || istZiffer(zeichen); });
}

std::string sqlName(std::string_view name) {
    if (!istBezeichner(name)) {
        throw DbFehler(kFehlerUngueltigerName,
                       "'" + std::string(name) + "' ist kein gültiger Name.");
    }
    // A checked name holds no double quote, so wrapping it needs no escaping.
    return "\"" + std::string(name) + "\"";
}

bool gleicherName(std::string_view a, std::string_view b) {
    // Length first, then each byte folded: "Feld" matches "FELD", but "Ä" and "ä" stay different.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return klein(x) == klein(y); });
}

std::string kleinName(std::string_view name) {
    std::string ergebnis(name);
    // Only A to Z change; the result serves as the key of the definition cache in datenbank.cpp.
    std::transform(ergebnis.begin(), ergebnis.end(), ergebnis.begin(), klein);
    return ergebnis;
}

}  // namespace blockdb
