/*
 * Counts the enrolment rows that name a course in either slot; a blank identifier gives 0 without
 * a query.
 */
#include "tamrel/druck/kursbelegungen.h"

#include <string>

#include "blockdb/datenbank.h"
#include "tools/utility.h"

int ZaehleKursBelegungen(blockdb::Datenbank& datenbank, std::string_view kursId) {
    const std::string id = ohneEndLeer(kursId);
    if (id.empty()) {
        return 0;
    }
    blockdb::Datensatzgruppe belegung(datenbank);
    // Because the two slots are joined with OR, a row naming the course in both slots still counts
    // once.
    belegung.oeffne(blockdb::Datensatzgruppe::Art::Dynaset,
                    "SELECT BG_ID FROM belegung WHERE rtrim(BG_KS_ID_12) = ? OR rtrim(BG_KS_ID_13) = ?", {id, id});
    return belegung.anzahl();
}
