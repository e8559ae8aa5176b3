/*
 * Builds the import window's lists from the administration container's tables. The school-year
 * entries are SJ_SCHJ, five blanks and SJ_ID, and the cohort and previous-year lookups read the
 * start year back from the first four characters of such an entry. Those lookups therefore rely on
 * SJ_SCHJ beginning with the year.
 */
#include "tamrel/import/verwaltungslisten.h"

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

namespace {

// Passes the first four characters of an entry such as "2024/2025     ..." to fuehrendeZahl, so
// the year is 2024.
int jahrVon(const std::string& eintrag) {
    return fuehrendeZahl(linkerTeil(eintrag, 4));
}

}  // namespace

std::vector<std::string> VerwaltungsSchuljahre(const blockdb::VerwaltungsContainer& container) {
    const blockdb::DbfTabelle& schjahr = container.tabelle("schjahr");
    std::vector<std::string> liste;
    for (int zeile = 0; zeile < schjahr.zeilen(); ++zeile) {
        liste.push_back(blockdb::alsText(schjahr.wert(zeile, "SJ_SCHJ")) + "     " +
                        blockdb::alsText(schjahr.wert(zeile, "SJ_ID")));
    }
    return liste;
}

int SchuljahrVorauswahl(const std::vector<std::string>& schuljahre, int kalenderJahr) {
    const std::string jahr = std::to_string(kalenderJahr);
    for (std::size_t i = 0; i < schuljahre.size(); ++i) {
        // Compares text, not numbers: calendar year 2024 matches an entry that begins "2024". When
        // nothing matches, a non-empty list falls back to index 0.
        if (linkerTeil(schuljahre[i], 4) == jahr) {
            return static_cast<int>(i);
        }
    }
    return schuljahre.empty() ? -1 : 0;
}

std::vector<std::string> Kursphasen(const blockdb::VerwaltungsContainer& container,
                                    const std::string& schuljahrText) {
    const blockdb::DbfTabelle& kolleg = container.tabelle("kolleg");
    const int start = jahrVon(schuljahrText);
    std::vector<std::string> liste;
    // The start year comes first, then the year before it, so 2024 can give ["2024", "2023"]. A
    // year with no kolleg row is left out, which can leave the list empty.
    for (const int jahr : {start, start - 1}) {
        const std::string text = std::to_string(jahr);
        if (!kolleg.zeilenWo({{{"KO_KURSPH", text}}}).empty()) {
            liste.push_back(text);
        }
    }
    return liste;
}

std::string VorjahrId(const std::vector<std::string>& schuljahre, const std::string& schuljahrText) {
    const int vorjahr = jahrVon(schuljahrText) - 1;
    for (const std::string& eintrag : schuljahre) {
        // The first match in list order wins, even if a later entry has the same year.
        if (jahrVon(eintrag) == vorjahr) {
            return rechterTeil(eintrag, 6);
        }
    }
    return {};
}
