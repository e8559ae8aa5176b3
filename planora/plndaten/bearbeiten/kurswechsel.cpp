/*
 * Lets a student move between the parallel courses of one enrolment. parallelkurse() lists the
 * subject's courses at the enrolment's level and, through the redistribution's check, marks which
 * ones the student could take. wechsle() fixes the enrolment and hands the move to
 * setzeOhneKollision(). That function saves the student's courses, sets the new course and, on a
 * collision, runs the redistribution for this one student. If no arrangement is found, it restores
 * the saved courses.
 */
#include "kurswechsel.h"

#include <utility>

#include "plndaten/operationen/umverteilung.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"

std::vector<CKurswechsel::Parallelkurs> CKurswechsel::parallelkurse(CPLN_O_Belegung& belegung) {
    std::vector<Parallelkurs> liste;
    if (belegung.fach == nullptr) {
        return liste;
    }
    CPLN_Umverteilung umverteilung(m_daten);
    CPLN_O_Kurs* aktuell = belegung.aktuellerKurs();
    // Empty slots are skipped, so the list can be shorter than the number of slots.
    for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
        CPLN_O_Kurs* kurs = belegung.fach->kurs(belegung.niveau(), platz);
        if (kurs == nullptr) {
            continue;
        }
        const bool besucht = kurs == aktuell;
        // The current course always counts as possible; an inactive enrolment gets no other
        // options.
        const bool moeglich = besucht || (belegung.aktiv && umverteilung.kursWechselMoeglich(belegung, kurs));
        liste.push_back({kurs, besucht, moeglich});
    }
    return liste;
}

bool CKurswechsel::wechsle(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs) {
    // The enrolment is marked fixed before anything else and stays fixed even when the course is
    // already its current one.
    std::string alteFixierung = std::exchange(belegung.fix, "F");
    if (kurs == belegung.aktuellerKurs()) {
        return true;
    }
    if (!setzeOhneKollision(belegung, kurs)) {
        // Only a failed move puts the old fixed mark back.
        belegung.fix.swap(alteFixierung);
        return false;
    }
    return true;
}

bool CKurswechsel::setzeOhneKollision(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs) {
    if (belegung.kollegiat == nullptr) {
        return false;
    }
    CPLN_O_Kollegiat& kollegiat = *belegung.kollegiat;
    // The courses are saved before the change, so stelleKurseWiederHer() can undo the change
    // below.
    kollegiat.sichereKurse();
    belegung.setzeAktuellenKurs(kurs);
    if (!belegung.aktiv || !kollegiat.hatKollision()) {
        return true;
    }
    // The same state as the check of the change: the course's subject free as the swap mode
    // says, the enrolment held on its new course.
    std::string alteFixierung = std::exchange(belegung.fix, "F");
    const bool warAktiv = kollegiat.aktiv;
    kollegiat.aktiv = true;
    m_daten.zaehleAlleTeilnehmer();
    m_daten.zaehlePlatzierungen();
    // setzeEingefroren is given the new course before the redistribution runs.
    m_daten.setzeEingefroren(kurs);
    m_daten.abbruch = 0;
    const int wert = CPLN_Umverteilung(m_daten).verteileKollegiat(kollegiat);
    kollegiat.aktiv = warAktiv;
    belegung.fix.swap(alteFixierung);
    // -1 from verteileKollegiat means no arrangement without a collision exists, so the saved
    // courses come back.
    if (wert == -1) {
        kollegiat.stelleKurseWiederHer();
        return false;
    }
    return true;
}
