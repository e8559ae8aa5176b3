/*
 * Turns a course's values into the editable fields of the course window and writes edited fields
 * back into the course. ausKurs() fills the fields, fachListe() supplies the entries of the four
 * subject lists, and schreibeInKurs() stores the fields again. When the subjects or the kind
 * change, schreibeInKurs() moves the course between the subjects' course slots. It then marks the
 * data's sorted order as no longer valid.
 */
#include "kursfelder.h"

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "tools/utility.h"

namespace {

// True when the course sits in any LK or GK slot of the subject; both levels are searched.
bool stehtInPlaetzen(const CPLN_O_Fach& fach, const CPLN_O_Kurs& kurs) {
    for (Niveau niveau : {Niveau::LK, Niveau::GK}) {
        for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
            if (fach.kurs(niveau, platz) == &kurs) {
                return true;
            }
        }
    }
    return false;
}

// The course leaves the slots of its old subjects and enters those of its new ones, so that the
// offering view and the redistribution see it where it now belongs.
void ordneInFaecherEin(CPLN_O_Kurs& kurs, const std::array<CPLN_O_Fach*, 4>& alteFaecher) {
    // The course leaves every old subject first, so a subject it keeps is left and re-entered
    // under the new kind.
    for (CPLN_O_Fach* fach : alteFaecher) {
        if (fach != nullptr) {
            fach->entferneKurs(&kurs);
        }
    }
    // Courses of other school years are kept out of the slots, so for them the removal above is
    // all that happens.
    if (!kurs.aktuellesJahr()) {
        return;
    }
    for (CPLN_O_Fach* fach : kurs.fach) {
        // A course may name one subject for several half-years, for example 12/1 and 12/2; the
        // slot check adds it only once.
        if (fach != nullptr && !stehtInPlaetzen(*fach, kurs)) {
            fach->fuegeKursHinzu(&kurs);
        }
    }
}

}  // namespace

// Kinds "L" and "M" (Lk, and Lk with Gk) show the subjects' LK names; an empty kind or any other
// letter shows their GK names.
bool CKursFelder::lkNamen(const CPLN_O_Kurs& kurs) { return !kurs.art.empty() && (kurs.art[0] == 'L' || kurs.art[0] == 'M'); }

std::string CKursFelder::fachName(const CPLN_O_Fach& fach, bool lkName) { return lkName ? fach.bezLk : fach.bezGk; }

// Any value other than K11 or K12, Beide included, gives "50".
std::string CKursFelder::jahrgangsCode(int jahrgang) {
    switch (jahrgang) {
        case K11:
            return "12";
        case K12:
            return "13";
        default:
            return "50";
    }
}

int CKursFelder::jahrgangAusCode(std::string_view code) {
    if (code == "12") {
        return K11;
    }
    // Any code other than "12" or "13" selects the radio button for both year groups.
    return code == "13" ? K12 : Beide;
}

int CKursFelder::zahl(std::string_view text) { return fuehrendeZahl(text); }

CKursFelder CKursFelder::ausKurs(const CPLN_Daten& daten, const CPLN_O_Kurs& kurs) {
    CKursFelder felder;
    // A planning set without a school year shows "0000/0000".
    felder.schuljahr = daten.schuljahr().empty() ? std::string("0000/0000") : daten.schuljahr();
    // The search starts at 1, so a blank or unknown kind letter gives entry 0, the empty entry.
    // For example, "G" is found at 2, which is "Gk".
    const size_t art = kurs.art.empty() ? std::string_view::npos : kArtBuchstaben.find(kurs.art[0], 1);
    felder.artEintrag = art == std::string_view::npos ? 0 : static_cast<int>(art);
    felder.name = kurs.bez;
    felder.faecher = kurs.fach;
    felder.fix = kurs.istFixiert();
    felder.jahrgang = jahrgangAusCode(kurs.jgst);
    // Hours outside 0 to 6 leave the hours entry unselected.
    felder.stunden = kurs.stunden() >= 0 && kurs.stunden() <= kMaxStunden ? kurs.stunden() : -1;
    felder.lehrer = kurs.lehrer;
    felder.minText = zahlText(kurs.min);
    felder.optText = zahlText(kurs.opt);
    felder.maxText = zahlText(kurs.max);
    return felder;
}

void CKursFelder::schreibeInKurs(CPLN_Daten& daten, CPLN_O_Kurs& kurs, bool mitName) const {
    // The old subjects and kind are kept so the slot move below runs only on a real change and
    // knows which subjects to leave.
    const std::array<CPLN_O_Fach*, 4> alteFaecher = kurs.fach;
    const std::string alteArt = kurs.art;
    // Entry 0 and out-of-range entries leave the kind as it is.
    if (artEintrag >= 1 && artEintrag < static_cast<int>(kArtBuchstaben.size())) {
        kurs.art = std::string(1, kArtBuchstaben[static_cast<size_t>(artEintrag)]);
    }
    if (mitName) {
        kurs.bez = CPLN_Daten::kursNameGekuerzt(name);
    }
    for (size_t halbjahr = 0; halbjahr < faecher.size(); ++halbjahr) {
        kurs.fach[halbjahr] = faecher[halbjahr];
        // The subject id is derived again from the subject just set, so pointer and id stay in
        // step.
        kurs.fachId[halbjahr] = kurs.fachIdText(static_cast<int>(halbjahr));
    }
    if (kurs.fach != alteFaecher || kurs.art != alteArt) {
        ordneInFaecherEin(kurs, alteFaecher);
    }
    kurs.setzeFixiert(fix);
    kurs.jgst = jahrgangsCode(jahrgang);
    // With no hours entry (-1) the course keeps its hours.
    if (stunden >= 0 && stunden <= kMaxStunden) {
        kurs.stdText = zahlText(stunden);
        kurs.berechneStunden();
    }
    kurs.lehrer = lehrer;
    kurs.lehrerId = kurs.lehrerIdText();
    // A limit field that holds no number sets that limit to 0.
    kurs.setzeGrenzen(zahl(minText), zahl(optText), zahl(maxText));
    kurs.aktualisiereZelle();
    daten.sortiertGueltig = false;
}

std::vector<CKursFelder::FachEintrag> CKursFelder::fachListe(CPLN_Daten& daten, const CPLN_O_Kurs& kurs,
                                                             bool zweitesJahr) {
    // The list shows the LK or GK name according to the course's current kind, not the kind chosen
    // in the window.
    const bool lk = lkNamen(kurs);
    const std::string& kursphase = zweitesJahr ? daten.kursphase13() : daten.kursphase12();
    std::vector<FachEintrag> liste;
    for (CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
        // The first year uses half-years 0 and 1, the second uses 2 and 3. A subject in either
        // half-year counts as the course's own.
        const size_t erstes = zweitesJahr ? 2 : 0;
        const bool eigenes = kurs.fach[erstes] == fach || kurs.fach[erstes + 1] == fach;
        const bool angeboten = fach->kursphase == kursphase && fach->angebotenInJahrgang(zweitesJahr ? '3' : '2');
        const std::string name = fachName(*fach, lk);
        // A subject the course already has stays in the list even when it is not offered or its
        // name is three blanks.
        if ((angeboten && name != "   ") || eigenes) {
            liste.push_back({name, fach});
        }
    }
    return liste;
}
