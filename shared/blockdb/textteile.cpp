/*
 * Trims blanks from the ends of texts and cuts leading or trailing parts, each returning a new
 * string; an empty or all-blank text trims to an empty string.
 */
#include "textteile.h"

std::string ohneEndLeer(std::string_view text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string() : std::string(text.substr(0, ende + 1));
}

std::string ohneAnfangsLeer(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string() : std::string(text.substr(anfang));
}

std::string ohneLeerzeichen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) {
        return {};
    }
    const auto ende = text.find_last_not_of(' ');
    // anfang found a non-blank character, so find_last_not_of cannot return npos here.
    return std::string(text.substr(anfang, ende - anfang + 1));
}

std::string linkerTeil(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

std::string rechterTeil(std::string_view text, std::size_t n) {
    // Example: rechterTeil("Block", 3) gives "ock"; any n of 5 or more gives the whole text.
    return std::string(text.size() <= n ? text : text.substr(text.size() - n));
}
