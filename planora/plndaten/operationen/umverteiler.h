#pragma once

#include <memory>

class CPLN_Daten;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;

// The per-student step of every redistribution: the best collision-free choice of parallel
// courses for one student becomes its current courses. Two engines give exactly the same
// results: the reference form, which recomputes the course-size value over all courses at
// every complete choice, and the fast engine, which keeps the value and the rail occupancy
// up to date incrementally.
//
// An engine is made for one operation after the placement counters and frozen flags have
// been set; the fast engine reads placements, limits and fixed marks once when it is made
// and must not outlive a change of them unless it reads the plan anew (liesPlanNeu). Active
// flags are read live.
enum class Maschine { Referenz, Schnell };

class CUmverteiler {
public:
    virtual ~CUmverteiler() = default;
    // The course-size value, 1 for a student that is not active, -1 when no collision-free
    // choice exists (the student's courses are then those of the last trial).
    virtual int verteileKollegiat(CPLN_O_Kollegiat& kollegiat) = 0;
    // After the plan changed (placements, tentative rails, frozen flags, limits, the students'
    // courses): from then on the engine answers as one made anew would. The students'
    // enrolments themselves (subjects, levels, active and fixed marks) must be those it saw
    // before; after a change of them a new engine is made.
    virtual void liesPlanNeu() = 0;
    virtual Maschine maschine() const = 0;
    // For callers that set every student's courses anew before anyone reads a participant list
    // (an automatic run restores them all after its search): an enrolment whose course stays
    // need not be set again, so its place in its course's list may differ from the reference's.
    // Courses, counts and values stay exact. Off until set.
    virtual void setzeTeilnehmerFolgeOffen(bool offen) { static_cast<void>(offen); }
};

std::unique_ptr<CUmverteiler> erzeugeUmverteiler(CPLN_Daten& daten, Maschine maschine);

// The start of every redistribution of many students: participants and placements recounted,
// the frozen flags set for the course under test (none: by swap mode alone), and the engine
// the planning data names made on that state.
std::unique_ptr<CUmverteiler> bereiteVerteilungVor(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest);
// The same for a series of redistributions (the evaluations of an automatic run): the engine
// of the last one reads the plan anew instead of being made again, which keeps what it has
// learned of the plan's shape.
CUmverteiler& bereiteVerteilungVor(CPLN_Daten& daten, const CPLN_O_Kurs* kursImTest,
                                   std::unique_ptr<CUmverteiler>& umverteiler);
// Sets the active flag of every student who has an enrolment in the course.
void aktiviereTeilnehmer(const CPLN_O_Kurs& kurs);
