#pragma once

#include <vector>

#include "tools/konstanten.h"

class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kurs;

// The subject offering view: which subjects it lists and which courses each shows.
class CFachangebot {
public:
    enum Modus { AlleFaecher = 0, FaecherOhneKurse = 1 };

    // The subjects of the year group ('2' the first, whose offering year is the school year's
    // first four characters; '3' the second, one year earlier) in the planning data's order;
    // in mode 1 only those with enrolments of a level but no course of it.
    static std::vector<CPLN_O_Fach*> faecher(CPLN_Daten& daten, int modus, char jahrgang);
    static bool fehlenKurse(const CPLN_O_Fach& fach);
    // The subject's courses of the level, by name (at most the ten slots).
    static std::vector<CPLN_O_Kurs*> kurse(const CPLN_O_Fach& fach, Niveau niveau);
};
