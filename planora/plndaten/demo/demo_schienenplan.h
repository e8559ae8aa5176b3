#pragma once

#include <vector>

class CDemoZufall;

// One group of parallel courses of a cohort (a subject at one level) that is to be placed.
struct DemoKursGruppe {
    int kurse = 0;       // parallel courses to place; 0 leaves the group out
    int belegungen = 0;  // students who chose the group
    bool lk = false;     // advanced courses go into the LK rails, the others into the GK rails
};

// Places the courses of one cohort into rails so that students can attend all their courses:
// a greedy pass that takes the groups with the fewest parallel courses first (they have the
// least room to move) and gives each course the rail where it meets the fewest students of
// the groups already there, spreading parallel courses over different rails and, at equal
// cost, filling the emptier rails. `gemeinsam[g][h]` is the number of students who chose
// both groups g and h. `last` holds the courses per rail so far (of every cohort) and is
// updated. Answers the rails of each group's courses, in group order.
std::vector<std::vector<int>> planeDemoSchienen(const std::vector<DemoKursGruppe>& gruppen,
                                                const std::vector<std::vector<int>>& gemeinsam,
                                                const std::vector<int>& lkSchienen,
                                                const std::vector<int>& gkSchienen,
                                                std::vector<int>& last, CDemoZufall& zufall);
