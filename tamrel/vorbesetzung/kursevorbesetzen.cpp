/*
 * Fills the empty course slots of the enrolments in the Block database. KurseVorbesetzen walks the
 * belegung table and looks up each enrolment's student in kolleg, whose course phase decides
 * between the first-year and the second-year slot. It asks SucheKurse for the courses of the
 * enrolment's subject and writes the id of the candidate that WaehleKandidat picks. All writes
 * happen in one transaction, which is committed after the loop. Enrolments for which no course is
 * found become message lines and are counted.
 */
#include "tamrel/vorbesetzung/kursevorbesetzen.h"

#include <string_view>

#include "blockdb/datenbank.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/suchekurse.h"
#include "tools/utility.h"

using blockdb::Datensatzgruppe;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// Which slot an enrolment fills, by the student's course phase.
struct Platz {
    const char* feld;            // BG_KS_ID_12 or BG_KS_ID_13
    const char* jahrgangsstufe;  // KS_JGST searched
    std::string_view arten;      // enrolment kinds that get a course
    const char* jahr;            // slot name, the year selector of SucheKurse
};

// Each character of `arten` is one accepted one-letter BG_ART value, so the two slots differ only
// in accepting A (first year) or B (second year). The year selector "12" makes SucheKurse search
// KS_FA_ID1/KS_FA_ID2, and "13" makes it search KS_FA_ID3/KS_FA_ID4.
constexpr Platz kErstesJahr = {"BG_KS_ID_12", "11", "LASCX", "12"};
constexpr Platz kZweitesJahr = {"BG_KS_ID_13", "12", "LBSCX", "13"};

// An id made only of blanks counts as empty, so a slot holding spaces is treated as unfilled.
bool leer(const std::string& id) {
    return ohneLeerzeichen(id).empty();
}

// The trimmed name of the course with this id, empty when there is none.
std::string kursName(Datensatzgruppe& kurse, const std::string& id) {
    // The seek works on the id index that KurseVorbesetzen sets on `kurse`. A blank id returns the
    // empty name without seeking.
    if (leer(id) || !kurse.seek("=", {id})) {
        return {};
    }
    return ohneLeerzeichen(kurse.text("KS_BEZ"));
}

std::string fachBez(Datensatzgruppe& faecher, const std::string& id) {
    // Falls back to the id itself when the subject is missing, so the message line still names
    // something.
    return faecher.seek("=", {id}) ? faecher.text("FA_BEZ") : id;
}

}  // namespace

// Example: with the names {"2M1","2M2","2M3"}, second year and first-year course "1M2", the digit
// '2' matches at index 1. Without a match, with '0' or with a non-digit last character, the result
// is 0. In the first year the result is always 0.
std::size_t WaehleKandidat(const std::vector<std::string>& namen, bool zweitesJahr,
                           const std::string& erstesJahrKurs) {
    if (!zweitesJahr || namen.size() < 2 || erstesJahrKurs.empty()) {
        return 0;
    }
    const char ziffer = erstesJahrKurs.back();
    if (ziffer < '1' || ziffer > '9') {
        return 0;
    }
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (!namen[i].empty() && namen[i].back() == ziffer) {
            return i;
        }
    }
    return 0;
}

VorbesetzungsErgebnis KurseVorbesetzen(const CTamrelZustand& zustand, CTamrelDialoge& dialoge) {
    VorbesetzungsErgebnis ergebnis;
    // The cohort whose course phase equals this number takes the first-year slot. The cohort one
    // below it takes the second-year slot.
    const int startJahr = fuehrendeZahl(linkerTeil(zustand.schuljahrText, 4));

    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, false);
    Datensatzgruppe belegungen(datenbank);
    belegungen.oeffne(Art::Tabelle, "belegung");
    Datensatzgruppe kollegiaten(datenbank);
    kollegiaten.oeffne(Art::Tabelle, "kolleg");
    // These indexes make each seek("=") below match by the record's id.
    kollegiaten.setzeIndex("KO_VFP_ID_I");
    Datensatzgruppe kurse(datenbank);
    kurse.oeffne(Art::Tabelle, "kurs");
    kurse.setzeIndex("KS_VFP_I");
    Datensatzgruppe faecher(datenbank);
    faecher.oeffne(Art::Tabelle, "fachang");
    faecher.setzeIndex("FA_VFP_ID_I");
    // With no courses or no enrolments, nothing is searched and no transaction is begun. The
    // status line is still cleared.
    if (kurse.anzahl() == 0 || belegungen.anzahl() == 0) {
        dialoge.statusZeile("");
        return ergebnis;
    }

    // One transaction for all rows: the file is written once, at the end.
    datenbank.beginneTransaktion();
    // The list is reused for every enrolment. A failed search leaves it unchanged, but such an
    // enrolment is skipped, so a stale list is never written.
    KursKandidaten kandidaten;
    for (belegungen.moveFirst(); !belegungen.eof(); belegungen.moveNext()) {
        // An enrolment whose student is not in kolleg is skipped with no message and no count.
        if (!kollegiaten.seek("=", {belegungen.feld("BG_KO_ID")})) {
            continue;
        }
        const std::string kursphase = kollegiaten.text("KO_KURSPH");
        const std::string famName = ohneLeerzeichen(kollegiaten.text("KO_FAMNAME"));
        const int phase = fuehrendeZahl(kursphase);
        // Example: with startJahr 2024, phase 2024 gets kErstesJahr, phase 2023 gets kZweitesJahr,
        // and any other phase gets nullptr and is skipped.
        const Platz* platz = phase == startJahr ? &kErstesJahr : phase == startJahr - 1 ? &kZweitesJahr : nullptr;
        // A slot that already names a course is never changed.
        if (platz == nullptr || !leer(belegungen.text(platz->feld))) {
            continue;
        }
        const std::string art = belegungen.text("BG_ART");
        if (art.size() != 1 || platz->arten.find(art[0]) == std::string_view::npos) {
            continue;
        }
        const std::string fachId = belegungen.text("BG_FA_ID");
        // "L" searches KS_LKGK = "L". Every other accepted kind searches "K".
        const std::string kursArt = art == "L" ? "L" : "K";
        // Year group "50" is looked up with the slot's year group as year selector, so its
        // subject columns are the other year's.
        const bool gefunden =
            SucheKurse(datenbank, zustand.schuljahrId, fachId, kursArt, platz->jahrgangsstufe, platz->jahr,
                       kandidaten) ||
            SucheKurse(datenbank, zustand.schuljahrId, fachId, kursArt, "50", platz->jahrgangsstufe, kandidaten);
        if (!gefunden) {
            // One line per enrolment: course phase, the subject name padded to width 4, and the
            // family name, ended by CR LF.
            ergebnis.meldungen += kursphase + ": Fach: " + aufBreite(ohneLeerzeichen(fachBez(faecher, fachId)), 4) +
                                  " " + famName + "\r\n";
            ++ergebnis.ohneKurs;
            continue;
        }
        const bool zweitesJahr = platz == &kZweitesJahr;
        // The second-year choice looks at the enrolment's first-year course, so parallel courses
        // can carry on by their trailing digit. A blank or unknown id gives an empty name, and the
        // first candidate is taken.
        const std::string erstesJahrKurs = zweitesJahr ? kursName(kurse, belegungen.text("BG_KS_ID_12")) : "";
        const std::size_t wahl = WaehleKandidat(kandidaten.namen, zweitesJahr, erstesJahrKurs);
        // Each row is changed inside the open transaction. The commit below writes all of them at
        // once.
        belegungen.edit();
        belegungen.setzeFeld(platz->feld, kandidaten.ids[wahl]);
        belegungen.update();
        ++ergebnis.gesetzt;
        dialoge.statusZeile(kursphase + ": " + aufBreite(famName, 30) + ": " + kandidaten.namen[wahl]);
    }
    datenbank.bestaetigeTransaktion();
    dialoge.statusZeile("");
    return ergebnis;
}
