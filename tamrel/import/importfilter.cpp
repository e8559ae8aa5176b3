/*
 * Builds the row filters the copy steps pass to DbfTabelle::zeilenWo. Each inner vector is an AND
 * of field conditions, and the outer vector ORs them.
 */
#include "tamrel/import/importfilter.h"

#include "tamrel/import/importauswahl.h"

namespace {

using Bedingung = blockdb::DbfTabelle::Bedingung;

// A basic-course condition set: same school year, given year group, and KS_LKGK equal to "K".
std::vector<Bedingung> grundkurse(const std::string& schuljahrId, const char* jahrgangsstufe) {
    return {{"KS_SCHJ", schuljahrId}, {"KS_JGST", jahrgangsstufe}, {"KS_LKGK", "K"}};
}

}  // namespace

ImportFilter KursFilter(const ImportAuswahl& auswahl) {
    ImportFilter filter;
    if (!auswahl.eineKohorte()) {
        filter.push_back({{"KS_SCHJ", auswahl.schuljahrId}});
        // Without a year before, nothing more: a blank KS_SCHJ names no school year.
        if (!auswahl.vorjahrId.empty()) {
            filter.push_back({{"KS_SCHJ", auswahl.vorjahrId}});
        }
        return filter;
    }
    // With schuljahrText "2024/2025", startJahr() is 2024, so the cohort "2024" is the first year
    // (groups 11 and 50). A cohort "2023" falls through to groups 12 and 50, plus 11 and 50 of the
    // year before.
    const bool erstesJahr = auswahl.kohorten.front() == std::to_string(auswahl.startJahr());
    if (erstesJahr) {
        filter.push_back(grundkurse(auswahl.schuljahrId, "11"));
        filter.push_back(grundkurse(auswahl.schuljahrId, "50"));
        return filter;
    }
    filter.push_back(grundkurse(auswahl.schuljahrId, "12"));
    filter.push_back(grundkurse(auswahl.schuljahrId, "50"));
    // Without a year before, a second-year cohort gets only this school year's courses.
    if (!auswahl.vorjahrId.empty()) {
        filter.push_back(grundkurse(auswahl.vorjahrId, "11"));
        filter.push_back(grundkurse(auswahl.vorjahrId, "50"));
    }
    return filter;
}

ImportFilter KohortenFilter(const std::string& feld, const ImportAuswahl& auswahl) {
    ImportFilter filter;
    for (const std::string& kohorte : auswahl.kohorten) {
        filter.push_back({{feld, kohorte}});
    }
    return filter;
}

ImportFilter SchuljahrFilter(const std::string& feld, const std::string& schuljahrId) {
    return {{{feld, schuljahrId}}};
}
