#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A course a student may attend for one enrolment: the course's number, the rails it is
// placed in as a bit set (bit r for rail r; 0 for a course not placed yet, which collides
// with nothing) and its participants so far.
struct DemoKursOption {
    int kurs = -1;
    std::uint32_t schienen = 0;
    int teilnehmer = 0;
};

// Picks one course per enrolment so that no two picked courses share a rail. Depth-first
// search over the parallel courses: the enrolment with the fewest options goes first, and
// among the options the course with fewer participants (then the lower number) is tried
// first, which keeps parallel courses even. Answers the picked course number per enrolment
// in the given order; none when there is no collision-free choice, when an enrolment has no
// option, or when the search has visited `maxSchritte` choices without success.
std::optional<std::vector<int>> sucheKollisionsfreieKurse(
    const std::vector<std::vector<DemoKursOption>>& optionen, int maxSchritte = 20000);
