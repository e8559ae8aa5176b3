#pragma once

#include <cstdint>

class CPLN_Daten;

inline constexpr int kDemoSchuelerJeJahrgang = 110;
// Bounds of the cohort size. A subject holds at most ten courses of a kind, so the courses of
// the required subjects grow with the cohort: about 25 students at 250, 29 at 300, 34 at 350
// and 186 at 2000. Above 300 the school would no longer look like a real one.
inline constexpr int kDemoSchuelerMin = 1;
inline constexpr int kDemoSchuelerMax = 300;

// Fills empty planning data with a demo school for the school year 2024/2025: subjects of
// both cohorts, teachers, courses, rails with most courses placed (a few GK courses left for
// the planner), and `schuelerJeJahrgang` students per cohort (clamped into the bounds above)
// whose current courses never share a rail. The K13 students' K12 courses are courses of the
// year before. Ends with the steps after reading, so the message list holds their report.
// The same seed and size give the same plan, record for record, on every platform.
void erzeugeDemoSchule(CPLN_Daten& daten, std::uint32_t seed,
                       int schuelerJeJahrgang = kDemoSchuelerJeJahrgang);
