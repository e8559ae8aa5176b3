#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers of the container adapter. Texts are Windows-1252 bytes.
namespace blockdb::dbftext {

inline char klein(char zeichen) {
    const auto byte = static_cast<unsigned char>(zeichen);
    // ASCII and the Latin-1 capitals of Windows-1252 (without the multiplication sign).
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    return zeichen;
}

inline char gross(char zeichen) {
    return zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
}

inline std::string kleinGeschrieben(std::string_view text) {
    std::string ergebnis(text);
    for (char& zeichen : ergebnis) {
        zeichen = klein(zeichen);
    }
    return ergebnis;
}

// Equal after folding every character with `falte`.
template <char (*falte)(char)>
bool gleichGefaltet(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return falte(x) == falte(y); });
}

// Names of files and fields: ASCII and Latin-1 letters without case.
inline bool gleichOhneGross(std::string_view a, std::string_view b) { return gleichGefaltet<klein>(a, b); }

// Values compare as the Block database's text fields do (SQLite's NOCASE): ASCII letters
// without case, every other byte as it is.
inline bool gleichOhneAsciiGross(std::string_view a, std::string_view b) { return gleichGefaltet<gross>(a, b); }

inline std::string_view ohneEndLeer(std::string_view text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string_view() : text.substr(0, ende + 1);
}

inline std::string_view ohneRandLeer(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string_view() : ohneEndLeer(text.substr(anfang));
}

// An optional sign and decimal digits, nothing else; none when the number leaves 64 bits.
inline std::optional<std::int64_t> ganzeZahl(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const bool negativ = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    std::uint64_t betrag = 0;
    for (char zeichen : text) {
        if (zeichen < '0' || zeichen > '9') {
            return std::nullopt;
        }
        betrag = betrag * 10 + static_cast<std::uint64_t>(zeichen - '0');
    }
    constexpr std::uint64_t kGrenze = 9223372036854775807ULL;
    if (betrag > kGrenze + (negativ ? 1 : 0)) {
        return std::nullopt;
    }
    return negativ ? static_cast<std::int64_t>(0 - betrag) : static_cast<std::int64_t>(betrag);
}

// The file name of a path without folder and extension ("/a/KURS.DBF" gives "KURS").
inline std::string_view dateiStamm(std::string_view pfad) {
    const auto trenner = pfad.find_last_of("/\\");
    if (trenner != std::string_view::npos) {
        pfad.remove_prefix(trenner + 1);
    }
    const auto punkt = pfad.rfind('.');
    return punkt == std::string_view::npos || punkt == 0 ? pfad : pfad.substr(0, punkt);
}

}  // namespace blockdb::dbftext
