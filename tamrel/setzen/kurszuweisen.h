#pragma once

#include <string>

class CSetzenKurse;

// "Kurs zuweisen": the students chosen in "Schüler" move, course by course, into a parallel
// course that the planner picks among those still in "Nicht verteilte Kurse".
class CKursZuweisen {
public:
    explicit CKursZuweisen(CSetzenKurse& brett) : m_brett(brett) {}
    void fuehreAus();

private:
    // Answers false when the command stops.
    bool weiseZu(const std::string& kursId);

    CSetzenKurse& m_brett;
};
