#pragma once

#include <string>
#include <vector>

#include "tools/plnzeiger/pln_zeiger.h"

class CPLN_O_Belegung;
class CPLN_O_Schiene;

// A student of the K12 or K13 cohort. The enrolment list refers to the student's enrolments
// in reading order; the planning data's enrolment list owns them.
class CPLN_O_Kollegiat : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypKollegiat;

    CPLN_O_Kollegiat();

    std::string kursphase;  // KO_KURSPH
    std::string famName;    // KO_FAMNAME
    std::string rufName;    // KO_RUFNAME
    std::string parllKl;    // KO_PARLLKL, class mark
    std::string koId;       // KO_VFP_ID

    bool aktiv = false;     // takes part in the redistribution under way
    int wert = 0;           // result of the last redistribution
    // Scratch of the fast redistribution engine: column potentials that proved the student's
    // last choice best, per rail of the engine and per choosing enrolment. They are only ever
    // used as a proof that is checked in full, so stale numbers cost time, never correctness.
    std::vector<long long> maschinenSchienenPotentiale;
    std::vector<long long> maschinenOhneSchienePotentiale;
    // Scratch of the fast redistribution engine: the student's place in its table.
    int maschinenIndex = -1;
    bool k12 = false;       // K12 student, else K13

    // 0: name; 1: class mark (two blanks when empty) and name; 2: "2"/"3" and name.
    std::string spaltenText(int spalte) const override;
    std::string name() const;
    // The class mark padded to two characters, a blank and the name: how lists show a student.
    std::string klasseUndName() const;

    void fuegeBelegungHinzu(CPLN_O_Belegung* belegung);
    CPLN_Zeiger& belegungsListe() { return m_belegungen; }
    const CPLN_Zeiger& belegungsListe() const { return m_belegungen; }
    // Cursor-free walk over all enrolments, and helpers for the active ones.
    auto belegungen() const { return m_belegungen.saetze<CPLN_O_Belegung>(); }
    CPLN_O_Belegung* ersteAktiveBelegung() const;
    // The next active enrolment of this student after the given one, none at the end.
    static CPLN_O_Belegung* naechsteAktiveBelegung(const CPLN_O_Belegung* belegung);
    int anzahlAktiveBelegungen() const;

    // Kind letter, ":" and subject text of every enrolment, joined by blanks.
    std::string belegungsUebersicht() const;
    // Name of the current course of the n-th active enrolment (from 0); "#" and the
    // subject text when it has none; " - " when there is no such enrolment.
    std::string kursDerAktivenBelegung(int n) const;
    // Names of the current courses placed in the rail, joined by "#"; " - " for none.
    std::string kurseInSchiene(const CPLN_O_Schiene* schiene) const;

    // Whether two of the current courses of the active enrolments share a rail (or one course
    // names a rail twice).
    bool hatKollision() const;

    // Chained operations over the active enrolments.
    void sichereKurse();
    void stelleKurseWiederHer();
    void setzeWerteZurueck();
    void uebernehmeBesteKurse();

private:
    CPLN_Zeiger m_belegungen;
};
