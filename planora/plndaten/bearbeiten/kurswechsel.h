#pragma once

#include <vector>

class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Kurs;

// A student changes to another parallel course of one of its enrolments (the student window's
// course cells and the participants window's context menu).
class CKurswechsel {
public:
    struct Parallelkurs {
        CPLN_O_Kurs* kurs = nullptr;
        bool besucht = false;   // the student's current course
        bool moeglich = false;  // the student could attend it instead without a collision
    };

    explicit CKurswechsel(CPLN_Daten& daten) : m_daten(daten) {}

    // The courses of the enrolment's subject at its level (the advanced courses for kind "L",
    // else the GK courses), in slot order. Whether another course is possible is decided by
    // the check of a course change (as the swap mode allows the student's other enrolments to
    // move); an enrolment that does not count this year has no alternatives.
    std::vector<Parallelkurs> parallelkurse(CPLN_O_Belegung& belegung);

    // Fixes the enrolment and, for another course, makes that course the student's. Should the
    // student's courses then collide, its other enrolments are rearranged as the swap mode
    // allows (the arrangement the check found). False when there is none: then the student
    // keeps its courses and the enrolment its fixed mark.
    bool wechsle(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs);

    // The course becomes the enrolment's current course; a collision this causes is resolved
    // as in wechsle() while the enrolment stays on the course. False, with the student's
    // courses as before, when that is impossible.
    bool setzeOhneKollision(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs);

private:
    CPLN_Daten& m_daten;
};
