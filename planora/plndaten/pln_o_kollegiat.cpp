/*
 * Implements the student record. It builds the name texts, keeps the enrolment list linked through
 * each enrolment's student node, and walks over the active enrolments. The four helpers at the end
 * touch only active enrolments and work on the stored, best and current course of each. Those that
 * change a course go through setzeAktuellenKurs, so the participant counters and participant lists
 * of the courses change with it.
 */
#include "pln_o_kollegiat.h"

#include <algorithm>

#include "pln_o_belegung.h"
#include "pln_o_kurs.h"
#include "pln_schienenbelegung.h"
#include "tools/utility.h"

CPLN_O_Kollegiat::CPLN_O_Kollegiat() : CPLN_Objekt(kTyp) { m_belegungen.macheKopf(false); }

// Trailing blanks of the family name and the given name are dropped before they are joined with
// one blank.
std::string CPLN_O_Kollegiat::name() const { return ohneEndLeer(famName) + " " + ohneEndLeer(rufName); }

std::string CPLN_O_Kollegiat::klasseUndName() const {
    std::string klasse = ohneEndLeer(parllKl);
    // Example: class mark "a" is padded to "a ", so the result is "a ", a blank and the name.
    klasse.resize(std::max<size_t>(klasse.size(), 2), ' ');
    return klasse + " " + name();
}

std::string CPLN_O_Kollegiat::spaltenText(int spalte) const {
    switch (spalte) {
        case 0:
            return name();
        case 1:
            // Unlike klasseUndName, the class mark is used untrimmed and no blank separates it
            // from the name; an empty mark becomes two blanks.
            return (parllKl.empty() ? std::string("  ") : parllKl) + name();
        case 2:
            return (k12 ? "2" : "3") + name();
        default:
            return {};
    }
}

void CPLN_O_Kollegiat::fuegeBelegungHinzu(CPLN_O_Belegung* belegung) {
    if (belegung != nullptr) {
        m_belegungen.anhaengen(&belegung->kollegiatKnoten());
    }
}

CPLN_O_Belegung* CPLN_O_Kollegiat::ersteAktiveBelegung() const {
    for (CPLN_O_Belegung* belegung : belegungen()) {
        if (belegung->aktiv) {
            return belegung;
        }
    }
    return nullptr;
}

// The walk starts at the given enrolment's own student-list node, so no student pointer is needed.
// The argument is dereferenced and must not be null.
CPLN_O_Belegung* CPLN_O_Kollegiat::naechsteAktiveBelegung(const CPLN_O_Belegung* belegung) {
    for (CPLN_Zeiger* knoten = belegung->kollegiatKnoten().nachbarDanach(); knoten != nullptr;
         knoten = knoten->nachbarDanach()) {
        // Nodes that carry no enrolment are skipped.
        auto* naechste = knoten->satzAls<CPLN_O_Belegung>();
        if (naechste != nullptr && naechste->aktiv) {
            return naechste;
        }
    }
    return nullptr;
}

int CPLN_O_Kollegiat::anzahlAktiveBelegungen() const {
    int anzahl = 0;
    for (const CPLN_O_Belegung* belegung : belegungen()) {
        anzahl += belegung->aktiv ? 1 : 0;
    }
    return anzahl;
}

std::string CPLN_O_Kollegiat::belegungsUebersicht() const {
    std::string text;
    for (const CPLN_O_Belegung* belegung : belegungen()) {
        if (!text.empty()) {
            text += ' ';
        }
        text += belegung->art + ":" + belegung->fachText();
    }
    return text;
}

std::string CPLN_O_Kollegiat::kursDerAktivenBelegung(int n) const {
    int index = 0;
    for (const CPLN_O_Belegung* belegung : belegungen()) {
        if (!belegung->aktiv) {
            continue;
        }
        // n counts active enrolments only, because inactive ones are skipped before the index
        // grows. Example: with active, inactive, active and n = 1, the third enrolment answers.
        if (index++ == n) {
            const CPLN_O_Kurs* kurs = belegung->aktuellerKurs();
            return kurs != nullptr ? kurs->bez : "#" + belegung->fachText();
        }
    }
    return " - ";
}

std::string CPLN_O_Kollegiat::kurseInSchiene(const CPLN_O_Schiene* schiene) const {
    std::string text;
    for (const CPLN_O_Belegung* belegung : belegungen()) {
        const CPLN_O_Kurs* kurs = belegung->aktiv ? belegung->aktuellerKurs() : nullptr;
        if (kurs != nullptr && kurs->platziertIn(schiene)) {
            // The first name gets no separator and later ones get a leading "#", giving e.g.
            // "M1#E2".
            text += text.empty() ? kurs->bez : "#" + kurs->bez;
        }
    }
    return text.empty() ? " - " : text;
}

bool CPLN_O_Kollegiat::hatKollision() const {
    // belegt gathers every rail already used by an earlier course. kursSchienen is emptied for
    // each course and refilled with that course's unique rails, with the rail being cleared left
    // out and the trial rail added.
    CPLN_SchienenBelegung belegt;
    CPLN_SchienenBelegung kursSchienen;
    bool kollision = false;
    for (const CPLN_O_Belegung* belegung : belegungen()) {
        const CPLN_O_Kurs* kurs = belegung->aktiv ? belegung->aktuellerKurs() : nullptr;
        if (kurs == nullptr) {
            continue;
        }
        kursSchienen.leeren();
        kurs->schienen(kursSchienen);
        for (int i = 0; i < kursSchienen.anzahl(); ++i) {
            // The call stands before the ||, so it runs for every rail even after a collision.
            // belegt keeps growing, and once kollision is true it stays true.
            kollision = !belegt.fuegeEindeutigHinzu(kursSchienen.schiene(i)) || kollision;
        }
    }
    return kollision;
}

void CPLN_O_Kollegiat::sichereKurse() {
    for (CPLN_O_Belegung* belegung : belegungen()) {
        if (belegung->aktiv) {
            belegung->gespeicherterKurs = belegung->aktuellerKurs();
            // The best course is cleared here, so uebernehmeBesteKurse sets null for an enrolment
            // whose best course was not set again after this call.
            belegung->besterKurs = nullptr;
        }
    }
}

void CPLN_O_Kollegiat::stelleKurseWiederHer() {
    for (CPLN_O_Belegung* belegung : belegungen()) {
        if (belegung->aktiv) {
            belegung->setzeAktuellenKurs(belegung->gespeicherterKurs);
        }
    }
}

void CPLN_O_Kollegiat::setzeWerteZurueck() {
    for (CPLN_O_Belegung* belegung : belegungen()) {
        if (belegung->aktiv) {
            belegung->besterWert = kMaxWert;
        }
    }
}

void CPLN_O_Kollegiat::uebernehmeBesteKurse() {
    for (CPLN_O_Belegung* belegung : belegungen()) {
        if (belegung->aktiv) {
            belegung->setzeAktuellenKurs(belegung->besterKurs);
        }
    }
}
