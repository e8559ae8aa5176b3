/*
 * Implements the enrolment record. Its text accessors fall back to fixed placeholders when a
 * linked student, subject or course is missing. It also manages the link to the current course.
 * That course is kurs12 for a K12 student and kurs13 otherwise, including when no student is
 * linked. setzeAktuellenKurs moves the participant counter and the participant-list node together,
 * so course counts and lists change in step.
 */
#include "pln_o_belegung.h"

#include "pln_o_fach.h"
#include "pln_o_kollegiat.h"
#include "pln_o_kurs.h"
#include "tools/utility.h"

CPLN_O_Belegung::CPLN_O_Belegung() : CPLN_Objekt(kTyp), m_teilnehmerKnoten(this), m_kollegiatKnoten(this) {}

std::string CPLN_O_Belegung::spaltenText(int spalte) const {
    return kollegiat == nullptr ? std::string() : kollegiat->spaltenText(spalte);
}

// Example: kind "B" with k12 true gives false, and kind "A" with k12 true gives true. Every other
// kind counts in both years.
bool CPLN_O_Belegung::zaehltImJahrgang(std::string_view art, bool k12) {
    return !((k12 && art == "B") || (!k12 && art == "A"));
}

Niveau CPLN_O_Belegung::niveau() const { return niveauVonBelegungsArt(art); }

CPLN_O_Kurs* CPLN_O_Belegung::aktuellerKurs() const {
    // Without a linked student the K13 link is the one chosen.
    return kollegiat != nullptr && kollegiat->k12 ? kurs12 : kurs13;
}

void CPLN_O_Belegung::setzeAktuellenKurs(CPLN_O_Kurs* kurs) {
    // This is a reference to the chosen member, so the assignment below writes kurs12 or kurs13
    // directly. The year is decided once, so the old course released and the new course linked are
    // always in the same slot.
    CPLN_O_Kurs*& link = kollegiat != nullptr && kollegiat->k12 ? kurs12 : kurs13;
    if (link != nullptr) {
        link->teilnehmerWeg();
    }
    link = kurs;
    if (kurs != nullptr) {
        kurs->teilnehmerHinzu();
    }
    // The node is unlinked even when the new course is null, so the enrolment always leaves the
    // old participant list.
    m_teilnehmerKnoten.ausketten();
    if (kurs != nullptr) {
        kurs->teilnehmerListe().anhaengen(&m_teilnehmerKnoten);
    }
}

// Unlike setzeAktuellenKurs, this changes no participant counter. It only rebuilds list membership
// from the stored links.
void CPLN_O_Belegung::verknuepfeMitAktuellemKurs() {
    m_teilnehmerKnoten.ausketten();
    if (CPLN_O_Kurs* kurs = aktuellerKurs()) {
        kurs->teilnehmerListe().anhaengen(&m_teilnehmerKnoten);
    }
}

std::string CPLN_O_Belegung::fachText() const {
    if (fach == nullptr) {
        // With no subject linked, the placeholder is 24 exclamation marks.
        return std::string(24, '!');
    }
    // Only kind "L" takes the advanced-course name; every other kind shows the basic-course name.
    return art == "L" ? fach->bezLk : fach->bezGk;
}

std::string CPLN_O_Belegung::kurs12Text() const { return kurs12 == nullptr ? " --- " : kurs12->bez; }

std::string CPLN_O_Belegung::kurs13Text() const { return kurs13 == nullptr ? " --- " : kurs13->bez; }

std::string CPLN_O_Belegung::aktuellerKursText() const {
    const CPLN_O_Kurs* kurs = aktuellerKurs();
    return kurs == nullptr ? "#" : kurs->bez;
}

std::string CPLN_O_Belegung::kollegiatIdText() const {
    return kollegiat == nullptr ? std::string() : kollegiat->koId;
}

std::string CPLN_O_Belegung::kurs12IdText() const { return kurs12 == nullptr ? "" : kurs12->kursId; }

std::string CPLN_O_Belegung::kurs13IdText() const { return kurs13 == nullptr ? "" : kurs13->kursId; }

std::string CPLN_O_Belegung::fachIdText() const { return fach == nullptr ? "###" : fach->fachId; }

void CPLN_O_Belegung::setzeFixiert(bool fixiert) { fix = fixiert ? "F" : "-"; }

// Any text other than exactly "F" becomes "N". setzeFixiert writes "-" for free instead, and
// istFixiert treats both as not fixed.
void CPLN_O_Belegung::setzeFixAusText(std::string_view text) { fix = text == "F" ? "F" : "N"; }
