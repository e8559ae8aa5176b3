#pragma once

#include <cstdint>
#include <vector>

class CPLN_Daten;
class CPLN_O_Kurs;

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

// Bound of the sizes the benchmarks measure how the work grows with.
inline constexpr int kDemoSchuelerLastMax = 2000;

// The same school grown to up to kDemoSchuelerLastMax students per cohort, for benchmarks of
// the planning operations and the board: above kDemoSchuelerMax its courses hold more than 30
// students, so it is a load, not a school a planner would meet.
void erzeugeLastDemoSchule(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang);

inline constexpr int kDemoSchuelerEinfuehrungsphase = 150;
inline constexpr int kDemoEinfuehrungsFaecher = 12;

// The introductory year of a demo school instead: one cohort (K12), twelve basic courses per
// student and no advanced ones, twelve rails of three hours, German, English and mathematics
// with as many parallel courses as keep them near 19 students (8 for 150 students), the other
// subjects with one to six. Every course is placed and every student fills every rail: a
// finished block plan without collisions, where each student's courses form a perfect
// matching of subjects and rails.
void erzeugeDemoEinfuehrungsphase(CPLN_Daten& daten, std::uint32_t seed,
                                  int schueler = kDemoSchuelerEinfuehrungsphase);

// Takes up to `anzahl` basic courses placed in exactly one rail out of their rails again, each
// from a rail of its own, in course-list order; with `verschiedeneFaecher` also each of a
// subject of its own. The courses and their rails are marked for the automatic distribution
// (the selection mode is the board's business). Answers the courses taken out.
std::vector<CPLN_O_Kurs*> nimmDemoKurseHeraus(CPLN_Daten& daten, int anzahl, bool verschiedeneFaecher);
