#pragma once

#include "umverteiler.h"

class CAbbruchDialog;
class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_SchienenBelegung;

// Redistribution of students among parallel courses: for one student, the search over the
// free parallel courses of the student's subjects for the collision-free choice with the
// smallest course-size value; "&Neu verteilen" for all students behind the abort dialog; and
// the two variants the enrolment dialogs use.
//
// verteileKollegiat is the reference form of the per-student step: the course-size value is
// recomputed over all courses at every complete choice. The operations for many students use
// the engine the planning data names (CPLN_Daten::maschine). Runs on whichever thread calls
// it; the planning data's abort flag stops it at its next step.
class CPLN_Umverteilung : public CUmverteiler {
public:
    explicit CPLN_Umverteilung(CPLN_Daten& daten);

    // The reference form of the per-student step (see CUmverteiler).
    int verteileKollegiat(CPLN_O_Kollegiat& kollegiat) override;
    // Reads the plan live: nothing to read anew.
    void liesPlanNeu() override {}
    Maschine maschine() const override { return Maschine::Referenz; }

    // "&Neu verteilen": all students of the present year groups, behind the abort dialog. On
    // success the rail headers, panes and the course-size report are refreshed. Answers the
    // background result.
    int neuVerteilen();
    // The worker of "&Neu verteilen" (also used directly by callers that wait themselves).
    void verteilungsArbeiter(CAbbruchDialog* dialog);

    // Whether the student may change from course `alt` to `neu` and still find a collision-free
    // choice. Changes nothing.
    bool kursWechselMoeglich(CPLN_O_Kollegiat& kollegiat, CPLN_O_Kurs* neu, CPLN_O_Kurs* alt);
    // The same for one active enrolment of the student (an enrolment without a course is named
    // unambiguously this way).
    bool kursWechselMoeglich(CPLN_O_Belegung& belegung, CPLN_O_Kurs* neu);
    // The course the search would choose for the enrolment if it were free, none when there is
    // no collision-free choice. Changes nothing. The enrolment's own subject is free at its level
    // whatever the swap mode says: it is the one being changed.
    CPLN_O_Kurs* besteAlternative(CPLN_O_Belegung& belegung);

private:
    int suche(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung& belegung, CPLN_SchienenBelegung& menge);
    int wertDesRests(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung* naechste, CPLN_SchienenBelegung& menge);
    // Adds the course's rails; false at the first repeat.
    static bool passtHinein(const CPLN_O_Kurs* kurs, CPLN_SchienenBelegung& menge);
    // Searches the student from its first active enrolment with a fresh set.
    int sucheKollegiat(CPLN_O_Kollegiat& kollegiat);

    CPLN_Daten& m_daten;
};
