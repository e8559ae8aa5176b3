#pragma once

#include <functional>
#include <vector>

class CDemoZufall;

// One subject choice of a demo student: a subject of demoFaecher() and the enrolment kind
// ('L' advanced; 'S' written, 'C' oral, 'X' other GK; 'A' first year only, 'B' second only).
struct DemoBelegungsWahl {
    int fach = -1;
    char art = 'X';
};

// The two advanced courses first, then the GK subjects in catalogue order.
struct DemoWahl {
    std::vector<DemoBelegungsWahl> belegungen;
};

// Whether a subject may be chosen at the advanced level (lk) or as a GK.
using DemoAngebot = std::function<bool(int fach, bool lk)>;

// Draws the choice of one student under the rules of the course phase: two advanced
// subjects, one of them German, mathematics, a language or a science; German, mathematics,
// history, sport and a religion or ethics as GK unless taken as advanced subjects; a language
// and a science when none is advanced; free subjects up to 6 to 8 GK subjects. Subjects that
// are not offered are left out (a required area falls back to another offered subject).
DemoWahl zieheDemoWahl(CDemoZufall& zufall, const DemoAngebot& angebot);

// The choice of a student of the introductory year: `faecher` basic courses and no advanced
// ones: German, English, mathematics, history and sport, a second language, two sciences, a
// religion or ethics, a social science, an art, and free subjects up to the number.
DemoWahl zieheEinfuehrungsWahl(CDemoZufall& zufall, const DemoAngebot& angebot, int faecher);

// "B" enrolments do not count in K12, "A" enrolments not in K13.
bool demoBelegungAktiv(char art, bool k12);
