/*
 * Changes one enrolment record in place for the enrolment dialog and undoes any change that finds
 * no course. The constructor keeps the opening subject, subject id, kind, active flag and current
 * course in m_anfang. Each kind or subject change takes its own snapshot and calls versucheArt.
 * That method sets the kind, decides whether the enrolment counts this year, and gets a course
 * from passenderKurs: the redistribution's best alternative, else a fixed course that allows the
 * switch. A failed search restores the snapshot. schliesse comes last: it removes an enrolment
 * left without a subject and recounts enrolments and participants.
 */
#include "belegungsaenderung.h"

#include "kurswechsel.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/utility.h"

namespace {

// "S", "C" and "X" form one group; waehleArt switches among them by letter alone while a course is
// set.
bool istSCX(std::string_view art) { return art == "S" || art == "C" || art == "X"; }

}  // namespace

CBelegungsAenderung::CBelegungsAenderung(CPLN_Daten& daten, CPLN_O_Belegung& belegung)
    : m_daten(daten), m_belegung(belegung), m_anfang(zustand()) {}

std::vector<CKursFelder::FachEintrag> CBelegungsAenderung::fachListe(CPLN_Daten& daten,
                                                                    const CPLN_O_Kollegiat& kollegiat) {
    // K12 students match subjects of kursphase12 and year code '2'; all others match kursphase13
    // and '3'.
    const std::string& kursphase = kollegiat.k12 ? daten.kursphase12() : daten.kursphase13();
    std::vector<CKursFelder::FachEintrag> liste;
    for (CPLN_O_Fach* fach : daten.faecher().saetze<CPLN_O_Fach>()) {
        // A subject counts as having a course when its occupied LK and GK slots add up to more
        // than zero.
        const bool hatKurs = fach->belegtePlaetze(Niveau::LK) + fach->belegtePlaetze(Niveau::GK) > 0;
        if (fach->kursphase == kursphase && fach->angebotenInJahrgang(kollegiat.k12 ? '2' : '3') &&
            fach->bez != "   " && hatKurs) {
            liste.push_back({fach->bez, fach});
        }
    }
    return liste;
}

std::string CBelegungsAenderung::moeglicheArten(const CPLN_O_Fach* fach) {
    // Without a subject every kind is open.
    return fach == nullptr ? std::string(kArten) : fach->beleg;
}

CBelegungsAenderung::Zustand CBelegungsAenderung::zustand() const {
    return {m_belegung.fach, m_belegung.faId, m_belegung.art, m_belegung.aktiv, m_belegung.aktuellerKurs()};
}

void CBelegungsAenderung::stelleHer(const Zustand& zustand) {
    m_belegung.fach = zustand.fach;
    m_belegung.faId = zustand.faId;
    m_belegung.art = zustand.art;
    m_belegung.aktiv = zustand.aktiv;
    // Only an active enrolment goes back into its course through setzeAktuellenKurs.
    if (zustand.aktiv) {
        m_belegung.setzeAktuellenKurs(zustand.kurs);
        return;
    }
    // An enrolment that does not count keeps its course link but stands in no participant list.
    m_belegung.setzeAktuellenKurs(nullptr);
    const bool k12 = m_belegung.kollegiat != nullptr && m_belegung.kollegiat->k12;
    (k12 ? m_belegung.kurs12 : m_belegung.kurs13) = zustand.kurs;
}

bool CBelegungsAenderung::fachSchonBelegt(const CPLN_O_Fach* fach) const {
    if (m_belegung.kollegiat == nullptr) {
        return false;
    }
    for (const CPLN_O_Belegung* andere : m_belegung.kollegiat->belegungen()) {
        // The edited enrolment itself is skipped, so only another enrolment of the same student
        // counts as a duplicate.
        if (andere != &m_belegung && andere->fach == fach) {
            return true;
        }
    }
    return false;
}

CBelegungsAenderung::Ergebnis CBelegungsAenderung::waehleArt(char art) {
    if (m_belegung.fach != nullptr && !m_belegung.fach->belegungsArtMoeglich(art)) {
        return Ergebnis::ArtNichtMoeglich;
    }
    const std::string neueArt(1, art);
    // The letter alone changes, and the course stays, when there is no subject yet, the kind is
    // unchanged, or the switch stays within S/C/X and a course is set; for example, "S" to "X"
    // keeps the course, but "S" to "L" searches.
    if (m_belegung.fach == nullptr || neueArt == m_belegung.art ||
        (istSCX(m_belegung.art) && istSCX(neueArt) && m_belegung.aktuellerKurs() != nullptr)) {
        m_belegung.art = neueArt;
        return Ergebnis::Geaendert;
    }
    const Zustand vorher = zustand();
    if (versucheArt(art)) {
        return Ergebnis::Geaendert;
    }
    stelleHer(vorher);
    // The error depends on the kind before the change: leaving "L" gives GkNichtMoeglich, any
    // other kind gives KeinPassenderKurs.
    return vorher.art == "L" ? Ergebnis::GkNichtMoeglich : Ergebnis::KeinPassenderKurs;
}

CBelegungsAenderung::Ergebnis CBelegungsAenderung::waehleFach(CPLN_O_Fach* fach, char angekreuzteArt) {
    if (fach == nullptr) {
        loesche();
        return Ergebnis::Geloescht;
    }
    if (fach == m_belegung.fach) {
        return Ergebnis::Geaendert;
    }
    if (fachSchonBelegt(fach)) {
        return Ergebnis::FachSchonBelegt;
    }
    const Zustand vorher = zustand();
    // The old subject's course is dropped first, so the search starts with no course set.
    m_belegung.setzeAktuellenKurs(nullptr);
    m_belegung.fach = fach;
    m_belegung.faId = fach->fachId;
    std::string versucht;
    // Letters outside kArten, letters the subject refuses, and letters already in versucht are
    // skipped. For example, a ticked 'X' on a subject allowing only L and X tries X once, then L.
    for (char art : {angekreuzteArt, 'X', 'L', 'A', 'B'}) {
        if (kArten.find(art) == std::string_view::npos || versucht.find(art) != std::string::npos ||
            !fach->belegungsArtMoeglich(art)) {
            continue;
        }
        versucht += art;
        if (versucheArt(art)) {
            return Ergebnis::Geaendert;
        }
    }
    stelleHer(vorher);
    return Ergebnis::KeinKursFuerFach;
}

bool CBelegungsAenderung::versucheArt(char art) {
    m_belegung.art = std::string(1, art);
    const bool k12 = m_belegung.kollegiat != nullptr && m_belegung.kollegiat->k12;
    // The enrolment is active only with a subject and a kind that counts in the student's year.
    m_belegung.aktiv = m_belegung.fach != nullptr && CPLN_O_Belegung::zaehltImJahrgang(m_belegung.art, k12);
    if (!m_belegung.aktiv) {
        // A kind for the other year only: the enrolment has no course this year.
        m_belegung.setzeAktuellenKurs(nullptr);
        return true;
    }
    const CPLN_O_Kurs* aktuell = m_belegung.aktuellerKurs();
    // A current course of another level, or without the subject, is dropped before the search.
    if (aktuell != nullptr &&
        (niveauVonKursArt(aktuell->art) != m_belegung.niveau() || !aktuell->hatFach(m_belegung.fach))) {
        m_belegung.setzeAktuellenKurs(nullptr);
    }
    CPLN_O_Kurs* kurs = passenderKurs();
    // Success needs a course and a collision-free placement by CKurswechsel; on false the caller
    // restores its snapshot.
    return kurs != nullptr && CKurswechsel(m_daten).setzeOhneKollision(m_belegung, kurs);
}

CPLN_O_Kurs* CBelegungsAenderung::passenderKurs() {
    CPLN_Umverteilung umverteilung(m_daten);
    if (CPLN_O_Kurs* beste = umverteilung.besteAlternative(m_belegung)) {
        return beste;
    }
    // The search never chooses a fixed course (a subject's only course is fixed by default);
    // the planner who enrols the student explicitly may still get one that fits.
    for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
        CPLN_O_Kurs* kurs = m_belegung.fach->kurs(m_belegung.niveau(), platz);
        if (kurs != nullptr && kurs->istFixiert() && umverteilung.kursWechselMoeglich(m_belegung, kurs)) {
            return kurs;
        }
    }
    return nullptr;
}

void CBelegungsAenderung::loesche() {
    m_belegung.setzeAktuellenKurs(nullptr);
    m_belegung.fach = nullptr;
    // The kind is kept; brichAb can still bring back subject and course.
    m_belegung.faId.clear();
    m_belegung.aktiv = false;
}

void CBelegungsAenderung::brichAb() { stelleHer(m_anfang); }

bool CBelegungsAenderung::schliesse() {
    // Only an enrolment with no subject and a student is removed; the counts are rebuilt in either
    // case.
    const bool bleibt = m_belegung.fach != nullptr;
    if (!bleibt && m_belegung.kollegiat != nullptr) {
        m_daten.entferneBelegung(*m_belegung.kollegiat, &m_belegung);
    }
    m_daten.zaehleBelegungen();
    m_daten.zaehleAlleTeilnehmer();
    return bleibt;
}
