// Collisions, the course-size value and the consistency tests after reading.

#include <cstdlib>
#include <vector>

#include "oberflaeche.h"
#include "pln_daten.h"
#include "pln_o_belegung.h"
#include "pln_o_fach.h"
#include "pln_o_kollegiat.h"
#include "pln_o_kurs.h"
#include "pln_o_kursinschiene.h"
#include "pln_o_schiene.h"
#include "pln_schienenbelegung.h"
#include "tools/utility.h"

namespace {

// Contribution of one course with n participants to the course-size value.
long long kurswertBeitrag(int n, int opt, int max, int min) {
    // The |n − max| term counts even below max, and the squared penalties add to it. With opt 20
    // and max 22, n = 20 gives 0+0+2 = 2. With min 10, n = 25 gives 25+5+3 plus 9 above max, which
    // is 42.
    const long long abweichung = n - opt;
    long long beitrag = abweichung * abweichung + std::llabs(abweichung) + std::llabs(static_cast<long long>(n) - max);
    if (n > max) {
        beitrag += static_cast<long long>(n - max) * (n - max);
    }
    if (n < min) {
        beitrag += static_cast<long long>(min - n) * (min - n);
    }
    return beitrag;
}

}  // namespace

// Sums the contributions of the courses of the planned year. Courses without an optimum, fixed
// courses and courses not in play are left out. Participants are recounted for each course.
int CPLN_Daten::kurswert() {
    long long summe = 0;
    for (CPLN_O_Kurs* kurs : kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->opt == 0 || kurs->istFixiert() || !kurs->imSpiel()) {
            continue;
        }
        summe += kurswertBeitrag(kurs->zaehleTeilnehmer(), kurs->opt, kurs->max, kurs->min);
    }
    // The sum is held in a long long and capped at kMaxWert − 1, so the int result cannot
    // overflow.
    return summe > kMaxWert - 1 ? kMaxWert - 1 : static_cast<int>(summe);
}

void CPLN_Daten::testeFaecherAufKurse() {
    meldung("Test Fächer auf Kurse");
    meldung("---------------------");
    for (const CPLN_O_Fach* fach : faecher().saetze<CPLN_O_Fach>()) {
        // Only reports. A level with enrolments but zero belegtePlaetze gets a message, and
        // nothing is changed.
        if (fach->belegungen(Niveau::LK) > 0 && fach->belegtePlaetze(Niveau::LK) == 0) {
            meldung("Kein Kurs bei LK " + fach->bezLk);
        }
        if (fach->belegungen(Niveau::GK) > 0 && fach->belegtePlaetze(Niveau::GK) == 0) {
            meldung("Kein Kurs bei GK " + fach->bezGk);
        }
    }
}

// Unlike zaehleKollegiatenMitKollision, this test repairs the plan. A rail that a student's active
// courses meet twice loses the later course's placement in it.
void CPLN_Daten::testeKollegiatenAufKollisionen() {
    meldung("Test Kollegiaten auf Kollisionen in Schienen");
    meldung("---------------------");
    CPLN_SchienenBelegung belegt;
    CPLN_SchienenBelegung kursSchienen;
    for (const CPLN_O_Kollegiat* kollegiat : kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        // Reset per student, so only one student's own courses can collide.
        belegt.leeren();
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            if (!belegung->aktiv) {
                continue;
            }
            CPLN_O_Kurs* kurs = belegung->aktuellerKurs();
            if (kurs == nullptr) {
                meldung("Bei Kollegiat " + kollegiat->spaltenText(0) + " bei  Fach " + belegung->fachText() +
                        " kein Kurs ");
                continue;
            }
            kursSchienen.leeren();
            kurs->schienen(kursSchienen);
            for (CPLN_O_Schiene* schiene = kursSchienen.erste(); schiene != nullptr; schiene = kursSchienen.naechste()) {
                // True when the rail was newly added. False means an earlier course of this
                // student already uses it.
                if (belegt.fuegeEindeutigHinzu(schiene)) {
                    continue;
                }
                meldung("Kollision Kollegiat " + kollegiat->famName + " " + kollegiat->rufName + " mit Kurs " +
                        kurs->bez + " in Schiene " + schiene->bez);
                meldung(" Kurs aus der Schiene entfernt");
                entferneKursAusSchiene(kurs->entfernePlatzierung(schiene));
            }
        }
    }
}

int CPLN_Daten::zaehleKollegiatenMitKollision() {
    int anzahl = 0;
    for (const CPLN_O_Kollegiat* kollegiat : kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        anzahl += kollegiat->hatKollision() ? 1 : 0;
    }
    return anzahl;
}

namespace {

// Out-of-limit courses in play, in sorted order, as "name_participants\t".
std::vector<std::string> extremeKurse(CPLN_Daten& daten) {
    std::vector<std::string> eintraege;
    for (CPLN_O_Kurs* kurs = daten.sortiertErster(); kurs != nullptr; kurs = daten.sortiertNaechster()) {
        if (kurs->istFixiert()) {
            continue;
        }
        // Participants are recounted first, so the limit check sees current numbers.
        kurs->zaehleTeilnehmer();
        if (!kurs->innerhalbGrenzen() && kurs->imSpiel()) {
            // An entry looks like "Bio1_25\t"; trailing blanks of the name are dropped.
            eintraege.push_back(ohneEndLeer(kurs->bez) + "_" + zahlText(kurs->teilnehmer()) + "\t");
        }
    }
    return eintraege;
}

}  // namespace

void CPLN_Daten::schreibeKurswertBericht(CMeldungsBereich& bereich) {
    // The headline ends its line; the entries follow tab-separated on the next.
    bereich.leeren();
    bereich.anhaengenZeile("extreme Kursverteilungen!  Wert: " + zahlText(kurswert()));
    for (const std::string& eintrag : extremeKurse(*this)) {
        bereich.anhaengen(eintrag);
    }
}

// Takes the collision count and the value from the caller instead of recomputing them. Each
// out-of-limit course becomes a message of its own.
void CPLN_Daten::kurswertBerichtInMeldungen(int kollisionen, int wert) {
    meldung("extreme Kursverteilungen! Kollisionen: " + zahlText(kollisionen) + " -  Wert: " + zahlText(wert));
    for (std::string& eintrag : extremeKurse(*this)) {
        meldung(std::move(eintrag));
    }
}
