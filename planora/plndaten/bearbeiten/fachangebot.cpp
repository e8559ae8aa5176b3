/*
 * Static helpers for the subject offering: faecher filters the planning data's subjects by course
 * phase and mode, fehlenKurse decides the mode-1 filter, and kurse collects a subject's courses of
 * one level, sorted by name.
 */
#include "fachangebot.h"

#include <algorithm>

#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/utility.h"

bool CFachangebot::fehlenKurse(const CPLN_O_Fach& fach) {
    for (Niveau niveau : {Niveau::LK, Niveau::GK}) {
        // A level with enrolments but no occupied slot counts as missing; a level with no
        // enrolments never does.
        if (fach.belegungen(niveau) > 0 && fach.belegtePlaetze(niveau) == 0) {
            return true;
        }
    }
    return false;
}

std::vector<CPLN_O_Fach*> CFachangebot::faecher(CPLN_Daten& daten, int modus, char jahrgang) {
    const std::string& jahr = jahrgang == '2' ? daten.kursphase12() : daten.kursphase13();
    std::vector<CPLN_O_Fach*> liste;
    for (CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
        // Mode 0, or any value other than 1, lists every subject of the course phase.
        if (fach->kursphase == jahr && (modus != FaecherOhneKurse || fehlenKurse(*fach))) {
            liste.push_back(fach);
        }
    }
    return liste;
}

std::vector<CPLN_O_Kurs*> CFachangebot::kurse(const CPLN_O_Fach& fach, Niveau niveau) {
    std::vector<CPLN_O_Kurs*> liste;
    for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
        if (CPLN_O_Kurs* kurs = fach.kurs(niveau, platz)) {
            liste.push_back(kurs);
        }
    }
    // The stable sort compares names byte by byte, so courses with equal names keep their slot
    // order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const CPLN_O_Kurs* a, const CPLN_O_Kurs* b) { return vergleicheBytes(a->bez, b->bez) < 0; });
    return liste;
}
