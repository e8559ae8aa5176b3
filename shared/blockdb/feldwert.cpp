/*
 * Converts and checks field values. ganzeZahl reads a whole text as a number. alsFeldTyp moves a
 * value between number and text to suit a field type, and zumSpeichern adds the size and range
 * checks before storing. alsText and alsZahl give loose views of any value, and gleich compares
 * two values for the search "=".
 */
#include "feldwert.h"

#include <charconv>
#include <limits>
#include <string>

#include "bezeichner.h"

namespace blockdb {

namespace {

// Inclusive limits of a number field.
struct Bereich {
    std::int64_t von;
    std::int64_t bis;
};

// Integer is 16-bit signed and Byte unsigned 8-bit; every other type gets the 32-bit signed range,
// though zumSpeichern never asks for Text.
Bereich bereich(FeldTyp typ) {
    switch (typ) {
        case FeldTyp::Integer:
            return {-32768, 32767};
        case FeldTyp::Byte:
            return {0, 255};
        default:
            return {std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max()};
    }
}

// Strips only spaces and tabs; a text of blanks alone gives an empty view.
std::string_view ohneRandLeer(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    const auto ende = text.find_last_not_of(" \t");
    return text.substr(anfang, ende - anfang + 1);
}

}  // namespace

// A value that is neither a number nor a text, such as null, gives an empty string.
std::string alsText(const Wert& wert) {
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        return std::to_string(*zahl);
    }
    if (const auto* text = std::get_if<std::string>(&wert)) {
        return *text;
    }
    return {};
}

std::int64_t alsZahl(const Wert& wert) {
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        return *zahl;
    }
    const auto* text = std::get_if<std::string>(&wert);
    if (text == nullptr) {
        return 0;
    }
    // The leading number as the C runtime reads it: blanks, a sign, digits; capped at the ends
    // of the range.
    std::size_t i = text->find_first_not_of(" \t");
    // Only blanks before the sign are skipped: " -12abc" gives -12, while "abc" or "- 5" gives 0.
    if (i == std::string::npos) {
        return 0;
    }
    const bool negativ = (*text)[i] == '-';
    if ((*text)[i] == '-' || (*text)[i] == '+') {
        ++i;
    }
    std::int64_t ergebnis = 0;
    constexpr std::int64_t kGrenze = std::numeric_limits<std::int64_t>::max() / 10;
    for (; i < text->size() && (*text)[i] >= '0' && (*text)[i] <= '9'; ++i) {
        // The check runs before each further digit: once the value is past max/10, one more digit
        // would leave the range, so the end of the range is returned.
        if (ergebnis > kGrenze) {
            return negativ ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
        }
        ergebnis = ergebnis * 10 + ((*text)[i] - '0');
    }
    return negativ ? -ergebnis : ergebnis;
}

std::optional<std::int64_t> ganzeZahl(std::string_view text) {
    text = ohneRandLeer(text);
    // from_chars accepts a '-' but not a '+', so a leading plus is dropped first: " +42 " gives
    // 42.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // The number must fill the whole text. "4 2" stops at the blank and gives none, as does an
    // empty text or one too large for 64 bits.
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return zahl;
}

Wert alsFeldTyp(const Wert& wert, FeldTyp typ) {
    if (typ == FeldTyp::Text) {
        // A Text field turns a number into its decimal text and leaves text and null as they are.
        return std::holds_alternative<std::int64_t>(wert) ? Wert(alsText(wert)) : wert;
    }
    if (const auto* text = std::get_if<std::string>(&wert)) {
        if (const auto zahl = ganzeZahl(*text)) {
            return *zahl;
        }
    }
    // A text that is no whole number stays text in a number field, and zumSpeichern then rejects
    // it.
    return wert;
}

Wert zumSpeichern(const Wert& wert, const FeldDef& feld) {
    const Wert gewandelt = alsFeldTyp(wert, feld.typ);
    // Null is stored as it is, with no size or range check.
    if (std::holds_alternative<std::monostate>(gewandelt)) {
        return gewandelt;
    }
    if (feld.typ == FeldTyp::Text) {
        const auto& text = std::get<std::string>(gewandelt);
        // One byte is one character in Windows-1252.
        if (feld.groesse > 0 && text.size() > static_cast<std::size_t>(feld.groesse)) {
            throw DbFehler(kFehlerFeldZuKlein, "Der Wert in Feld " + feld.name +
                                                   " ist zu lang (höchstens " +
                                                   std::to_string(feld.groesse) + " Zeichen).");
        }
        return gewandelt;
    }
    const auto* zahl = std::get_if<std::int64_t>(&gewandelt);
    if (zahl == nullptr) {
        throw DbFehler(kFehlerUngueltigerWert, "Der Wert '" + alsText(gewandelt) + "' in Feld " +
                                                   feld.name + " ist keine ganze Zahl.");
    }
    const Bereich grenzen = bereich(feld.typ);
    // A Byte field refuses 300 because it lies above 255; "  42 " passes as 42.
    if (*zahl < grenzen.von || *zahl > grenzen.bis) {
        throw DbFehler(kFehlerUngueltigerWert, "Der Wert " + std::to_string(*zahl) + " in Feld " +
                                                   feld.name + " liegt außerhalb von " +
                                                   std::to_string(grenzen.von) + " bis " +
                                                   std::to_string(grenzen.bis) + ".");
    }
    return gewandelt;
}

bool gleich(const Wert& a, const Wert& b) {
    // A null on either side is never equal, not even to another null.
    if (std::holds_alternative<std::monostate>(a) || std::holds_alternative<std::monostate>(b)) {
        return false;
    }
    if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b)) {
        return a == b;
    }
    // Mixed values and texts compare as text through gleicherName, so 5 equals "5".
    return gleicherName(alsText(a), alsText(b));
}

}  // namespace blockdb
