/*
 * Implements the subject record: course slots per level (LK and GK), enrolment and placement
 * counters, and course-size targets. Slots are filled from the front, and entferneKurs keeps them
 * packed. berechneGroessenZiele derives each level's course count and min/opt/max target from the
 * filled slots and the enrolment counter, so the enrolments must be counted before it runs. The
 * offering pattern beleg is read character by character to decide which enrolment kinds and year
 * groups are possible.
 */
#include "pln_o_fach.h"

#include <algorithm>

#include "pln_o_kurs.h"
#include "tools/utility.h"

CPLN_O_Fach::CPLN_O_Fach() : CPLN_Objekt(kTyp) { m_kreuzbelegungen.macheKopf(true); }

std::string CPLN_O_Fach::spaltenText(int spalte) const {
    return spalte == 0 ? bez : std::string();
}

void CPLN_O_Fach::leereKursPlaetze() {
    // kursAnzahl is reset together with the slots and stays 0 until berechneGroessenZiele runs
    // again.
    for (JeNiveau* werte : {&m_lk, &m_gk}) {
        werte->kurse.fill(nullptr);
        werte->kursAnzahl = 0;
    }
}

bool CPLN_O_Fach::fuegeKursHinzu(CPLN_O_Kurs* kurs) {
    // Kinds that are neither LK nor GK are rejected before a level is derived from the kind.
    if (kurs == nullptr || (!istLkArt(kurs->art) && !istGkArt(kurs->art))) {
        return false;
    }
    // The first free slot wins. A course already held is not looked for, so adding it twice takes
    // two slots.
    for (CPLN_O_Kurs*& platz : von(niveauVonKursArt(kurs->art)).kurse) {
        if (platz == nullptr) {
            platz = kurs;
            return true;
        }
    }
    return false;
}

CPLN_O_Kurs* CPLN_O_Fach::kurs(Niveau niveau, int platz) const {
    if (platz < 0 || platz >= kMaxKursPlaetzeJeFach) {
        return nullptr;
    }
    return von(niveau).kurse[static_cast<size_t>(platz)];
}

bool CPLN_O_Fach::entferneKurs(const CPLN_O_Kurs* kurs) {
    // LK slots are searched before GK slots; the first match is removed and the search stops.
    for (JeNiveau* werte : {&m_lk, &m_gk}) {
        auto& plaetze = werte->kurse;
        auto gefunden = std::find(plaetze.begin(), plaetze.end(), kurs);
        // The null check keeps a null argument from matching an empty slot.
        if (kurs != nullptr && gefunden != plaetze.end()) {
            // Everything after the match moves one slot forward: slots [A, B, C, null] with B
            // removed become [A, C, null, null].
            std::move(gefunden + 1, plaetze.end(), gefunden);
            plaetze.back() = nullptr;
            return true;
        }
    }
    return false;
}

int CPLN_O_Fach::belegtePlaetze(Niveau niveau) const {
    int anzahl = 0;
    for (const CPLN_O_Kurs* platz : von(niveau).kurse) {
        if (platz != nullptr) {
            ++anzahl;
        }
    }
    return anzahl;
}

std::string CPLN_O_Fach::kursListenText(Niveau niveau) const {
    std::string text;
    for (const CPLN_O_Kurs* platz : von(niveau).kurse) {
        if (platz != nullptr) {
            text += " " + platz->bez;
        }
    }
    // Example: courses "M1" and "M2" give " - Kurse: M1 M2".
    return text.empty() ? text : " - Kurse:" + text;
}

bool CPLN_O_Fach::passtPhaseUndSchluessel(std::string_view text) const {
    std::string gepolstert(text);
    // Padding to at least eight characters makes both substrings exist. Example: "ABCDxy" becomes
    // "ABCDxy  ". The phase "ABCD" is compared untrimmed, and the key "xy  " is trimmed to "xy".
    gepolstert.resize(std::max<size_t>(gepolstert.size(), 8), ' ');
    return gepolstert.substr(0, 4) == kursphase && ohneEndLeer(gepolstert.substr(4, 4)) == schluessel;
}

void CPLN_O_Fach::setzeBelegungenZurueck() {
    m_lk.belegungen = 0;
    m_gk.belegungen = 0;
}

void CPLN_O_Fach::zaehleBelegung(Niveau niveau) { ++von(niveau).belegungen; }

int CPLN_O_Fach::belegungen(Niveau niveau) const { return von(niveau).belegungen; }

int CPLN_O_Fach::kursAnzahl(Niveau niveau) const { return von(niveau).kursAnzahl; }

void CPLN_O_Fach::setzePlatzierungenZurueck() {
    m_lk.platzierungen = 0;
    m_gk.platzierungen = 0;
}

void CPLN_O_Fach::zaehlePlatzierung(Niveau niveau) { ++von(niveau).platzierungen; }

// There is no lower bound: more removals than placements make the counter negative, and imSpiel
// then reports false.
void CPLN_O_Fach::entfernePlatzierung(Niveau niveau) { --von(niveau).platzierungen; }

bool CPLN_O_Fach::imSpiel(Niveau niveau) const { return von(niveau).platzierungen > 0; }

int CPLN_O_Fach::platzierungen(Niveau niveau) const { return von(niveau).platzierungen; }

bool CPLN_O_Fach::eingefroren(Niveau niveau) const { return von(niveau).eingefroren; }

void CPLN_O_Fach::setzeEingefroren(Niveau niveau, bool eingefroren) {
    von(niveau).eingefroren = eingefroren;
}

bool CPLN_O_Fach::kannLkSein() const { return !beleg.empty() && beleg[0] == 'L'; }

bool CPLN_O_Fach::belegungsArtMoeglich(char art) const {
    // A kind's index in this string is its index in beleg. The blank at index 4 stands for a
    // position no kind uses and is rejected below. Example: 'A' sits at index 5, so beleg[5], the
    // sixth character, must not be a blank.
    static constexpr std::string_view kArten = "LSCX AB";
    const size_t position = kArten.find(art);
    if (art == ' ' || position == std::string_view::npos) {
        return false;
    }
    // A pattern too short to reach the position counts as a blank there, so the kind is not
    // possible.
    return position < beleg.size() && beleg[position] != ' ';
}

bool CPLN_O_Fach::kannGkSein() const {
    for (char art : std::string_view("SCXAB")) {
        if (belegungsArtMoeglich(art)) {
            return true;
        }
    }
    return false;
}

bool CPLN_O_Fach::angebotenInJahrgang(char jahrgang) const {
    // Positions counted from 1. An absent character is no blank, so a pattern that ends
    // before position 6 counts as offered.
    const std::string_view muster(beleg);
    // This tests characters 3 to 6. A pattern shorter than six characters yields fewer than four
    // characters and so counts as offered. Example: "LS" yields an empty substring and gives true.
    if (muster.substr(std::min<size_t>(2, muster.size()), 4) != "    ") {
        return true;
    }
    auto zeichen = [muster](size_t position) {
        // Beyond the stored length the lambda gives '\0', which matches no letter; for an
        // eight-character pattern, position 9 gives '\0'.
        return position <= muster.size() ? muster[position - 1] : '\0';
    };
    if (jahrgang == '2') {
        return zeichen(7) == 'A' || zeichen(9) == 'Y';
    }
    return zeichen(8) == 'B' || zeichen(9) == 'Y';
}

void CPLN_O_Fach::berechneZiel(JeNiveau& werte) {
    int anzahl = 0;
    for (const CPLN_O_Kurs* platz : werte.kurse) {
        if (platz != nullptr) {
            ++anzahl;
        }
    }
    werte.kursAnzahl = anzahl;
    // A single course takes every enrolment, so min, opt and max all equal the enrolment count.
    if (anzahl == 1) {
        werte.ziel = {werte.belegungen, werte.belegungen, werte.belegungen};
        return;
    }
    // Integer division: 23 enrolments over 3 courses give opt 7, min 5 and max 9. Without courses
    // the average is 0, giving min 0 and max 2.
    const int schnitt = anzahl == 0 ? 0 : werte.belegungen / anzahl;
    werte.ziel.opt = schnitt;
    // min is held at 0 or above: an average of 1 gives min 0, not -1.
    werte.ziel.min = schnitt < 2 ? 0 : schnitt - 2;
    werte.ziel.max = schnitt + 2;
}

void CPLN_O_Fach::berechneGroessenZiele() {
    berechneZiel(m_lk);
    berechneZiel(m_gk);
}

const CPLN_O_Fach::Groessen& CPLN_O_Fach::ziel(Niveau niveau) const { return von(niveau).ziel; }

// Each course stores its fixed flag and is then unfixed; stelleFixierungenWiederHer restores the
// stored flags, so it belongs after this call.
void CPLN_O_Fach::merkeFixierungen() {
    for (JeNiveau* werte : {&m_lk, &m_gk}) {
        for (CPLN_O_Kurs* platz : werte->kurse) {
            if (platz != nullptr) {
                platz->merkeFixierung();
            }
        }
    }
}

void CPLN_O_Fach::stelleFixierungenWiederHer() {
    for (JeNiveau* werte : {&m_lk, &m_gk}) {
        for (CPLN_O_Kurs* platz : werte->kurse) {
            if (platz != nullptr) {
                platz->stelleFixierungWiederHer();
            }
        }
    }
}

int CPLN_O_Fach::lkStunden() const { return lkStundenFach(bez); }
