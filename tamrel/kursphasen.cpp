/*
 * Finds which of a school year's two cohorts have students, with one kolleg query per cohort year,
 * start year first.
 */
#include "tamrel/kursphasen.h"

#include <cstdint>

#include "blockdb/datenbank.h"
#include "tamrel/glkub.h"

namespace {

bool hatKollegiaten(blockdb::Datenbank& datenbank, const std::string& kursphase) {
    blockdb::Datensatzgruppe kolleg(datenbank);
    // Only the row count matters here, and the year is bound as a parameter.
    kolleg.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT KO_ID FROM kolleg WHERE KO_KURSPH = ?", {kursphase});
    return kolleg.anzahl() > 0;
}

}  // namespace

std::vector<std::string> KursphasenMitKollegiaten(blockdb::Datenbank& datenbank, const std::string& schuljahrText) {
    // The first four characters of "2024/2025" become 2024, so the cohorts checked are 2024 and
    // then 2023.
    const std::int64_t jahr = blockdb::alsZahl(blockdb::Wert(linkerTeil(schuljahrText, 4)));
    std::vector<std::string> ergebnis;
    for (const std::int64_t kohorte : {jahr, jahr - 1}) {
        if (hatKollegiaten(datenbank, std::to_string(kohorte))) {
            ergebnis.push_back(std::to_string(kohorte));
        }
    }
    return ergebnis;
}
