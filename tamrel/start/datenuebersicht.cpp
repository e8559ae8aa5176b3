/*
 * Counts the figures of the data overview from the Block database: the students of two cohorts,
 * the school year's courses and how many of them are in ckkurs, the year's blocks, and the
 * enrolments of those students with how many still lack a course. The map from student id to slot
 * is built first; it decides which enrolments count and which field is checked.
 */
#include "tamrel/start/datenuebersicht.h"

#include <unordered_map>
#include <unordered_set>

#include "blockdb/datenbank.h"
#include "tamrel/belegung/jahresplatz.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// Calls `zeile` for every row of a query.
template <class Zeile>
void jedeZeile(Datenbank& datenbank, const std::string& abfrage, const std::vector<blockdb::Wert>& werte,
               Zeile&& zeile) {
    Datensatzgruppe saetze(datenbank);
    saetze.oeffne(Art::Dynaset, abfrage, werte);
    // An empty result returns before moveFirst, so the row callback never runs for it.
    if (saetze.anzahl() == 0) {
        return;
    }
    for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
        zeile(saetze);
    }
}

}  // namespace

DatenUebersicht LiesDatenUebersicht(const CTamrelZustand& zustand) {
    DatenUebersicht uebersicht;
    Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    const std::string schuljahr = ohneEndLeer(zustand.schuljahrId);

    // The slot of each student of the two cohorts.
    std::unordered_map<std::string, const Jahresplatz*> platzVon;
    // The leading number of the first four characters of the school year text is the newer cohort
    // and the number before it the older, so a text beginning with N gives cohorts N and N-1.
    const int startJahr = fuehrendeZahl(linkerTeil(zustand.schuljahrText, 4));
    for (const int jahr : {startJahr, startJahr - 1}) {
        const std::string kohorte = std::to_string(jahr);
        int anzahl = 0;
        jedeZeile(datenbank, "SELECT KO_VFP_ID FROM kolleg WHERE KO_KURSPH = ?", {kohorte}, [&](Datensatzgruppe& kolleg) {
            // emplace keeps the first entry, so a student id found in both cohorts keeps the newer
            // cohort's slot.
            platzVon.emplace(ohneEndLeer(kolleg.text("KO_VFP_ID")), JahresplatzVon(kohorte, zustand.schuljahrText));
            ++anzahl;
        });
        uebersicht.kollegiaten.emplace_back(kohorte, anzahl);
    }

    std::unordered_set<std::string> platziert;
    jedeZeile(datenbank, "SELECT CK_KS_ID FROM ckkurs", {},
              [&](Datensatzgruppe& ckkurs) { platziert.insert(ohneEndLeer(ckkurs.text("CK_KS_ID"))); });
    jedeZeile(datenbank, "SELECT KS_VFP_ID FROM kurs WHERE rtrim(KS_SCHJ) = ?", {schuljahr}, [&](Datensatzgruppe& kurs) {
        ++uebersicht.kurse;
        // The placed ids form a set over all ckkurs rows, so a course counts once however many
        // rows name it.
        uebersicht.kurseInBloecken += platziert.count(ohneEndLeer(kurs.text("KS_VFP_ID"))) > 0 ? 1 : 0;
    });
    jedeZeile(datenbank, "SELECT BL_ID FROM block WHERE rtrim(BL_SCHJ) = ?", {schuljahr},
              [&](Datensatzgruppe&) { ++uebersicht.bloecke; });
    jedeZeile(datenbank, "SELECT * FROM belegung", {}, [&](Datensatzgruppe& belegung) {
        const auto platz = platzVon.find(ohneEndLeer(belegung.text("BG_KO_ID")));
        // Enrolments of students outside the two cohorts are skipped and counted nowhere.
        if (platz == platzVon.end()) {
            return;
        }
        ++uebersicht.belegungen;
        if (platz->second->nimmtKurs(belegung.text("BG_ART")) && getrimmt(belegung.text(platz->second->feld)).empty()) {
            ++uebersicht.ohneKurs;
        }
    });
    return uebersicht;
}
