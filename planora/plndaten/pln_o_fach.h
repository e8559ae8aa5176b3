#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/konstanten.h"
#include "tools/plnzeiger/pln_zeiger.h"

class CPLN_O_Kurs;

// A subject offered to one cohort (table fachang), with its course slots, its counters and
// the course-size targets computed from them.
class CPLN_O_Fach : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypFach;

    struct Groessen {
        int min = 0;
        int max = 0;
        int opt = 0;
    };

    CPLN_O_Fach();

    std::string kursphase;  // FA_KURSPH
    std::string schluessel; // FA_PSCHL
    std::string bez;        // FA_BEZ, at most three characters
    std::string beleg;      // FA_BELEG, offering pattern read by position
    std::string stdGk;      // FA_STDGK, one digit
    std::string bezLk;      // FA_BEZLK
    std::string bezGk;      // FA_BEZGK
    std::string gleich;     // FA_GLEICH
    std::string fachId;     // FA_VFP_ID
    std::string merk1;      // FA_MERK1

    std::string spaltenText(int spalte) const override;

    // Course slots, filled from the front.
    void leereKursPlaetze();
    // Puts the course into the first empty slot of its level; false when full or the kind
    // is neither advanced nor basic.
    bool fuegeKursHinzu(CPLN_O_Kurs* kurs);
    CPLN_O_Kurs* kurs(Niveau niveau, int platz) const;
    // Takes the course out of its slot; the slots after it move up so that the filled slots
    // stay at the front. False when the course was in no slot.
    bool entferneKurs(const CPLN_O_Kurs* kurs);
    int belegtePlaetze(Niveau niveau) const;
    // " - Kurse:" and the names of the courses of that level, or empty without courses.
    std::string kursListenText(Niveau niveau) const;
    // The first four characters of the padded text are the course-phase year, the next
    // four (trailing blanks removed) the subject key.
    bool passtPhaseUndSchluessel(std::string_view text) const;

    // Active enrolments of the subject by level.
    void setzeBelegungenZurueck();
    void zaehleBelegung(Niveau niveau);
    int belegungen(Niveau niveau) const;

    // Course count of a level as set by the size-target computation.
    int kursAnzahl(Niveau niveau) const;

    // Placements of the subject's courses; the subject is in play for a level while above 0.
    void setzePlatzierungenZurueck();
    void zaehlePlatzierung(Niveau niveau);
    void entfernePlatzierung(Niveau niveau);
    bool imSpiel(Niveau niveau) const;
    int platzierungen(Niveau niveau) const;

    bool eingefroren(Niveau niveau) const;
    void setzeEingefroren(Niveau niveau, bool eingefroren);

    bool kannLkSein() const;
    // Whether the offering pattern allows the enrolment kind ("L", "S", "C", "X", "A", "B" at
    // positions 1, 2, 3, 4, 6, 7): the character there is not a blank. The column is eight
    // characters wide, so a pattern stored shorter counts as padded with blanks.
    bool belegungsArtMoeglich(char art) const;
    // A GK course fits the subject when one of the GK kinds is possible.
    bool kannGkSein() const;
    // Year group "2" is the first year of the course phase, any other the second.
    bool angebotenInJahrgang(char jahrgang) const;

    void berechneGroessenZiele();
    const Groessen& ziel(Niveau niveau) const;

    void merkeFixierungen();
    void stelleFixierungenWiederHer();

    int lkStunden() const;

    CPLN_Zeiger& kreuzbelegungen() { return m_kreuzbelegungen; }

    // Scratch of the fast redistribution engine (see CPLN_O_Kurs::maschinenIndex).
    int maschinenIndex = -1;

private:
    struct JeNiveau {
        std::array<CPLN_O_Kurs*, kMaxKursPlaetzeJeFach> kurse{};
        int kursAnzahl = 0;
        int belegungen = 0;
        int platzierungen = 0;
        bool eingefroren = false;
        Groessen ziel;
    };
    JeNiveau& von(Niveau niveau) { return niveau == Niveau::LK ? m_lk : m_gk; }
    const JeNiveau& von(Niveau niveau) const { return niveau == Niveau::LK ? m_lk : m_gk; }
    static void berechneZiel(JeNiveau& werte);

    JeNiveau m_lk;
    JeNiveau m_gk;
    CPLN_Zeiger m_kreuzbelegungen;
};
