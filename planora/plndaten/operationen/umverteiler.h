#pragma once

#include <memory>

class CPLN_Daten;
class CPLN_O_Kollegiat;

// The per-student step of every redistribution: the best collision-free choice of parallel
// courses for one student becomes its current courses. Two engines give exactly the same
// results: the reference form, which recomputes the course-size value over all courses at
// every complete choice, and the fast engine, which keeps the value and the rail occupancy
// up to date incrementally.
//
// An engine is made for one operation after the placement counters and frozen flags have
// been set; the fast engine reads placements, limits and fixed marks once when it is made
// and must not outlive a change of them. Active flags are read live.
class CUmverteiler {
public:
    virtual ~CUmverteiler() = default;
    // The course-size value, 1 for a student that is not active, -1 when no collision-free
    // choice exists (the student's courses are then those of the last trial).
    virtual int verteileKollegiat(CPLN_O_Kollegiat& kollegiat) = 0;
};

enum class Maschine { Referenz, Schnell };

std::unique_ptr<CUmverteiler> erzeugeUmverteiler(CPLN_Daten& daten, Maschine maschine);
