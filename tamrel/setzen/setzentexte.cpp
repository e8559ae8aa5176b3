/*
 * Builds the fixed-width texts of the setting board by joining trimmed, padded or right-aligned
 * columns in a fixed order. AbkNV is the shortening step the name columns rely on, so every column
 * after a name starts at the same place.
 */
#include "tamrel/setzen/setzentexte.h"

#include "tamrel/glkub.h"
#include "tools/utility.h"

std::string AbkNV(std::string_view text, std::size_t breite) {
    std::string getrimmt = ohneLeerzeichen(text);
    if (getrimmt.size() > breite) {
        // A text that is too long keeps breite - 1 characters and gains a dot, so the result is
        // exactly breite wide: "Mustermann" at width 9 becomes "Musterma.".
        getrimmt.resize(breite > 0 ? breite - 1 : 0);
        getrimmt += '.';
        return getrimmt;
    }
    return aufBreite(getrimmt, breite);
}

std::string schuelerName(std::string_view famName, std::string_view rufName) {
    return ohneLeerzeichen(famName) + " " + ohneLeerzeichen(rufName);
}

std::string schienenKopf(std::string_view blBez, int stunden, int schueler, long long blId) {
    return aufBreite(blBez, 6) + std::to_string(stunden) + "  " + nullGefuellt(schueler, 3) + "   " +
           rechtsbuendig(blId);
}

std::string kursZeile(std::string_view ksBez, int stunden, std::string_view ksSchj, std::string_view ksId) {
    return aufBreite(ksBez, 5) + " " + std::to_string(stunden) + " " + std::string(ksSchj) + " " + std::string(ksId);
}

std::string schuelerEintrag(std::string_view name, std::string_view parllKl, std::string_view kursBez,
                            long long bgId, char platz, std::string_view koId) {
    // The name is cut to 11 through AbkNV, so a long name cannot shift the class, course and id
    // columns.
    return AbkNV(name, 11) + aufBreite(ohneLeerzeichen(parllKl), 2) + aufBreite(kursBez, 5) + " " +
           rechtsbuendig(bgId) + platz + " " + std::string(koId);
}

std::string kollisionsEintrag(std::string_view name, const std::vector<std::string>& kursBez,
                              const std::vector<long long>& bgIds, std::string_view koId) {
    std::string eintrag = AbkNV(name, 9) + " ";
    for (const std::string& bez : kursBez) {
        eintrag += aufBreite(bez, 5);
    }
    for (const long long id : bgIds) {
        eintrag += rechtsbuendig(id);
    }
    return eintrag + std::string(koId);
}
