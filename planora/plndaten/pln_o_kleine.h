/*
 * Four plain record types. Each passes its own type constant to the base object and holds only
 * public fields with default values, and they have no behaviour beyond construction.
 */
#pragma once

#include <string>

#include "tools/plnzeiger/pln_objekt.h"

class CPLN_O_Fach;

// Records the model knows but no operation creates; only the data listing shows their lists.

class CPLN_O_FachKreuzbelegung : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypFachKreuzbelegung;
    CPLN_O_FachKreuzbelegung() : CPLN_Objekt(kTyp) {}
    CPLN_O_Fach* fach = nullptr;
    int anzahl = 0;
};

class CPLN_O_Stundenplan : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypStundenplan;
    CPLN_O_Stundenplan() : CPLN_Objekt(kTyp) {}
    // The timetable record has six text fields; the room record below has four.
    std::string texte[6];
};

class CPLN_O_Raum : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypRaum;
    CPLN_O_Raum() : CPLN_Objekt(kTyp) {}
    std::string texte[4];
};

class CPLN_O_Namen : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypNamen;
    CPLN_O_Namen() : CPLN_Objekt(kTyp) {}
    std::string erster;
    std::string zweiter;
    // A count that starts at 0, like anzahl in the cross-enrolment record.
    int zahl = 0;
};
