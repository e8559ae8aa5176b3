/*
 * Finds the candidate courses of a subject with one parameterised query on kurs. The year selector
 * chooses between two fixed query texts that differ only in their subject columns. The ids and the
 * trimmed names are collected in KS_ID order. The second overload opens the state's database
 * around the first and closes it afterwards.
 */
#include "tamrel/vorbesetzung/suchekurse.h"

#include "blockdb/datenbank.h"
#include "tamrel/glkub.h"

namespace {

// The query text is fixed; only the choice of the subject columns varies, and the values are
// bound.
constexpr const char* kAbfrageJahr12 =
    "SELECT * FROM kurs WHERE "
    "(KS_SCHJ = ? AND KS_JGST = ? AND KS_LKGK = ? AND KS_FA_ID1 = ?) OR "
    "(KS_SCHJ = ? AND KS_JGST = ? AND KS_LKGK = ? AND KS_FA_ID2 = ?) ORDER BY KS_ID";
constexpr const char* kAbfrageJahr13 =
    "SELECT * FROM kurs WHERE "
    "(KS_SCHJ = ? AND KS_JGST = ? AND KS_LKGK = ? AND KS_FA_ID3 = ?) OR "
    "(KS_SCHJ = ? AND KS_JGST = ? AND KS_LKGK = ? AND KS_FA_ID4 = ?) ORDER BY KS_ID";

}  // namespace

bool SucheKurse(blockdb::Datenbank& datenbank, const std::string& schuljahrId, const std::string& fachId,
                const std::string& kursArt, const std::string& jahrgangsstufe, const std::string& jahr,
                KursKandidaten& kandidaten) {
    // The values follow the order of the placeholders in one bracket. Example: {sj, "11", "L",
    // fach} is appended twice, once for each bracket of the OR, giving eight bound values.
    const std::vector<blockdb::Wert> klammer = {schuljahrId, jahrgangsstufe, kursArt, fachId};
    std::vector<blockdb::Wert> parameter = klammer;
    parameter.insert(parameter.end(), klammer.begin(), klammer.end());

    blockdb::Datensatzgruppe kurse(datenbank);
    // Only "12" selects columns 1 and 2. "13", "11" or any other selector uses columns 3 and 4.
    kurse.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, jahr == "12" ? kAbfrageJahr12 : kAbfrageJahr13,
                 parameter);
    if (kurse.anzahl() == 0) {
        return false;
    }
    // Results are collected in a local list and moved into `kandidaten` only on success. An empty
    // result returns earlier and leaves the caller's list as it was.
    KursKandidaten gefunden;
    for (kurse.moveFirst(); !kurse.eof(); kurse.moveNext()) {
        gefunden.ids.push_back(kurse.text("KS_VFP_ID"));
        gefunden.namen.push_back(ohneLeerzeichen(kurse.text("KS_BEZ")));
    }
    kurse.schliesse();
    kandidaten = std::move(gefunden);
    return true;
}

bool SucheKurse(const CTamrelZustand& zustand, const std::string& fachId, const std::string& kursArt,
                const std::string& jahrgangsstufe, const std::string& jahr, KursKandidaten& kandidaten) {
    blockdb::Datenbank datenbank;
    // The database is closed after the search whether or not anything was found.
    datenbank.oeffne(zustand.datenPfad(), false, true);
    const bool gefunden =
        SucheKurse(datenbank, zustand.schuljahrId, fachId, kursArt, jahrgangsstufe, jahr, kandidaten);
    datenbank.schliesse();
    return gefunden;
}
