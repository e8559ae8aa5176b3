/*
 * Converts text between Windows-1252 and UTF-8, and between Windows-1252 text and filesystem
 * paths. Decoding maps each byte to one code point and writes it as UTF-8. Encoding reads one
 * UTF-8 sequence at a time: malformed bytes are copied unchanged, and code points without a
 * Windows-1252 form become "?" or, on request, the platform's transliteration. Transliteration
 * uses the Windows API or glibc iconv, depending on the build, and is otherwise "?". Because
 * alsCp1252 inverts codepunkt for every byte, Windows-1252 text converted to UTF-8 and back keeps
 * its bytes.
 */
#include "zeichensatz.h"

#include <array>
#include <cstdint>

#if defined(_WIN32)
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif defined(__GLIBC__)
#include <iconv.h>
#include <locale.h>
#endif

namespace zeichensatz {
namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 where Windows-1252 defines no character
// (those bytes map to the C1 control of the same number).
constexpr std::array<char32_t, 32> kObererBereich = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t codepunkt(unsigned char byte) {
    // Bytes 0x80..0x9F go through the table, and a 0 entry leaves the byte as its own C1 code
    // point; every other byte equals its code point.
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t wert = kObererBereich[byte - 0x80];
        return wert != 0 ? wert : byte;
    }
    return byte;
}

// Encodes by range: 0xE4 is below 0x800, so it becomes 0xC0|(0xE4>>6) = 0xC3, then
// 0x80|(0xE4&0x3F) = 0xA4.
void schreibeUtf8(std::string& ziel, char32_t cp) {
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char alsCp1252(char32_t cp) {
    // ASCII and 0xA0..0xFF pass as the same byte. For any other code point the table is searched,
    // and a C1 code point matches the slot whose entry is 0. Anything else becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (size_t i = 0; i < kObererBereich.size(); ++i) {
        const char32_t wert = kObererBereich[i];
        if (wert == cp || (wert == 0 && cp == 0x80 + i)) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when malformed.
size_t leseUtf8(std::string_view text, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    size_t laenge = 0;
    char32_t minimum = 0;
    // The lead byte fixes the length and supplies its low bits; the minimum for each length
    // rejects overlong forms. For example, C0 80 decodes to 0, which is below 0x80, so it is
    // malformed.
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed, so its bytes are passed on one by
    // one.
    if (i + laenge > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Surrogates and values beyond U+10FFFF are rejected too.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return laenge;
}

#if defined(__GLIBC__)
// iconv transliterates by the locale of the calling thread, and the C locale knows few Latin
// letters: the call runs in a UTF-8 locale when the system has one (made once, kept).
locale_t utf8Ort() {
    // Created once on first use and never freed; if neither locale name exists, locale_t{} is kept
    // and the thread's current locale applies.
    static const locale_t ort = [] {
        const locale_t gross = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        return gross != locale_t{} ? gross : newlocale(LC_CTYPE_MASK, "C.utf8", locale_t{});
    }();
    return ort;
}
#endif

// The nearest Windows-1252 letters of one character given as UTF-8: the system's own
// transliteration (glibc's iconv //TRANSLIT, Windows' best-fit mapping), "?" without one.
std::string umschrift(std::string_view zeichen) {
#if defined(_WIN32)
    // One character of at most four UTF-8 bytes needs at most two UTF-16 units; invalid input
    // makes the first step fail, and either failed step gives "?".
    wchar_t breit[4] = {};
    const int anzahl = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, zeichen.data(),
                                           static_cast<int>(zeichen.size()), breit, 4);
    char schmal[16] = {};
    const int laenge = anzahl > 0 ? WideCharToMultiByte(1252, 0, breit, anzahl, schmal,
                                                        static_cast<int>(sizeof schmal), "?", nullptr)
                                  : 0;
    return laenge > 0 ? std::string(schmal, static_cast<std::size_t>(laenge)) : std::string("?");
#elif defined(__GLIBC__)
    // A converter is opened per character; if the conversion cannot be opened, the result is "?".
    const iconv_t wandler = iconv_open("WINDOWS-1252//TRANSLIT", "UTF-8");
    if (wandler == reinterpret_cast<iconv_t>(-1)) {
        return "?";
    }
    // iconv takes a non-const char**, so the input is copied into a buffer it may advance through.
    std::string ein(zeichen);
    char aus[32];
    char* einZeiger = ein.data();
    std::size_t einRest = ein.size();
    char* ausZeiger = aus;
    std::size_t ausRest = sizeof aus;
    const locale_t utf8 = utf8Ort();
    // uselocale affects only the calling thread and returns the previous locale, which is restored
    // right after the call.
    const locale_t vorher = utf8 != locale_t{} ? uselocale(utf8) : locale_t{};
    const std::size_t ergebnis = iconv(wandler, &einZeiger, &einRest, &ausZeiger, &ausRest);
    if (utf8 != locale_t{}) {
        uselocale(vorher);
    }
    iconv_close(wandler);
    const auto laenge = static_cast<std::size_t>(ausZeiger - aus);
    // A failed call or empty output gives "?".
    return ergebnis == static_cast<std::size_t>(-1) || laenge == 0 ? std::string("?") : std::string(aus, laenge);
#else
    (void)zeichen;
    return "?";
#endif
}

// Malformed bytes pass as Windows-1252 bytes; characters without a Windows-1252 form become
// "?" or, with `umschreiben`, their transliteration.
std::string nachCp1252(std::string_view utf8, bool umschreiben, bool& umgeschrieben) {
    // Reset so the flag reports only this call.
    umgeschrieben = false;
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t laenge = leseUtf8(utf8, i, cp);
        // Copies one byte and resyncs at the next one. A Windows-1252 byte 0xE4 followed by "r"
        // looks like a three-byte lead without continuation, so 0xE4 is kept as it is.
        if (laenge == 0) {
            ergebnis += utf8[i];
            ++i;
            continue;
        }
        const char zeichen = alsCp1252(cp);
        // A literal "?" in the input is kept, not transliterated; substr hands over exactly the
        // bytes of the one character.
        if (umschreiben && zeichen == '?' && cp != U'?') {
            ergebnis += umschrift(utf8.substr(i, laenge));
            umgeschrieben = true;
        } else {
            ergebnis += zeichen;
        }
        i += laenge;
    }
    return ergebnis;
}

}  // namespace

std::string cp1252NachUtf8(std::string_view cp1252) {
    std::string ergebnis;
    ergebnis.reserve(cp1252.size() + cp1252.size() / 8);
    for (char zeichen : cp1252) {
        schreibeUtf8(ergebnis, codepunkt(static_cast<unsigned char>(zeichen)));
    }
    return ergebnis;
}

std::string utf8NachCp1252(std::string_view utf8) {
    bool egal = false;
    return nachCp1252(utf8, false, egal);
}

std::string utf8NachCp1252Umschrift(std::string_view utf8, bool& umgeschrieben) {
    return nachCp1252(utf8, true, umgeschrieben);
}

}  // namespace zeichensatz

namespace zeichensatz {

// Building the path from std::u8string makes it read the bytes as UTF-8 whatever the system's
// narrow encoding is.
std::filesystem::path dateiPfad(std::string_view cp1252) {
    const std::string utf8 = cp1252NachUtf8(cp1252);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ausDateiPfad(const std::filesystem::path& pfad) {
    const std::u8string utf8 = pfad.u8string();
    // Characters of the file name without a Windows-1252 form become "?".
    return utf8NachCp1252(std::string(utf8.begin(), utf8.end()));
}

}  // namespace zeichensatz
