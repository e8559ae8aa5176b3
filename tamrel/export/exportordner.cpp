#include "tamrel/export/exportordner.h"

#include <cctype>

#include "tamrel/glkub.h"

namespace {

constexpr std::string_view kContainer = "MR.DBC";

bool istTrenner(char zeichen) { return zeichen == '\\' || zeichen == '/'; }

// Characters go through unsigned char before toupper, so bytes from 0x80 on are valid arguments.
bool gleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> ExportOrdner(std::string_view verwaltungsPfad) {
    const std::string pfad = pfadInGross(ohneLeerzeichen(verwaltungsPfad));
    // For example, "C:\DATEN\MR.DBC" has 15 characters; index 15 - 7 = 8 is "\", so the result is
    // "C:\DATEN\". "XMR.DBC" and "MR.DBC" alone fail because no separator comes before the name.
    const std::size_t laenge = kContainer.size() + 1;
    if (pfad.size() < laenge || !istTrenner(pfad[pfad.size() - laenge]) ||
        !gleichOhneGross(std::string_view(pfad).substr(pfad.size() - kContainer.size()), kContainer)) {
        return std::nullopt;
    }
    // Only the six characters of the name are cut, so the folder keeps its trailing separator.
    return pfad.substr(0, pfad.size() - kContainer.size());
}

std::string OrdnerMitTrenner(std::string_view ordner) {
    std::string ergebnis(ordner);
    // The separator added depends on the platform, while an existing "\" or "/" is kept.
    if (!ergebnis.empty() && !istTrenner(ergebnis.back())) {
#ifdef _WIN32
        ergebnis += '\\';
#else
        ergebnis += '/';
#endif
    }
    return ergebnis;
}
