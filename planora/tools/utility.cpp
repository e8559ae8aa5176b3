/*
 * Free helpers for course kinds, number formatting and parsing, and byte-wise text work, plus one
 * process-wide remembered position kept in a function-local static.
 */
#include "utility.h"

#include <algorithm>
#include <climits>
#include <fstream>

bool istLkArt(std::string_view art) { return art == "L" || art == "M"; }

bool istGkArt(std::string_view art) { return art == "G"; }

Niveau niveauVonKursArt(std::string_view art) { return istLkArt(art) ? Niveau::LK : Niveau::GK; }

Niveau niveauVonBelegungsArt(std::string_view art) {
    return art == "L" ? Niveau::LK : Niveau::GK;
}

int lkStundenFach(std::string_view fachKurzname) {
    return ohneLeerzeichen(fachKurzname) == "MU" ? 4 : 5;
}

std::string zahlText(long long zahl) { return std::to_string(zahl); }

std::string nullGefuellt(long long zahl, int breite) {
    breite = std::clamp(breite, 0, 34);
    // The 34 leading zeros guarantee a string long enough for any width: 7 with width 3 gives
    // "007", and a negative number gives only zeros.
    std::string text = std::string(34, '0') + std::to_string(zahl < 0 ? 0 : zahl);
    return text.substr(text.size() - static_cast<size_t>(breite));
}

int fuehrendeZahl(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    long long wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at INT_MAX + 1 keeps the product in range and lets "-2147483648" reach INT_MIN.
        // Longer digit runs clamp to INT_MAX or INT_MIN, and "  -12abc" gives -12.
        wert = std::min<long long>(wert * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    wert = negativ ? -wert : wert;
    return static_cast<int>(std::clamp<long long>(wert, INT_MIN, INT_MAX));
}

std::string inGrossbuchstaben(std::string_view text) {
    std::string ergebnis(text);
    for (char& zeichen : ergebnis) {
        const auto byte = static_cast<unsigned char>(zeichen);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            // Outside ASCII, bytes 0xE0 to 0xFE other than 0xF7 move down by 0x20, the same shift
            // as a to z.
            zeichen = static_cast<char>(byte - 0x20);
        }
    }
    return ergebnis;
}

int vergleicheBytes(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) {
            // Bytes above 0x7F sort after every ASCII character, and a prefix sorts before the
            // longer text.
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool dateiExistiert(const std::string& pfad) {
    std::ifstream datei(pfad);
    // True only when the file opens for reading, so an existing file that cannot be read also
    // counts as missing.
    return datei.good();
}

namespace {
GemerktePosition& positionsSpeicher() {
    static GemerktePosition position;
    return position;
}
}  // namespace

GemerktePosition gemerktePosition() { return positionsSpeicher(); }

void merkePosition(GemerktePosition position) { positionsSpeicher() = position; }
