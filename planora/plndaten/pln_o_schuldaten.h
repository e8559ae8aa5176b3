#pragma once

#include <string>

#include "tools/plnzeiger/pln_objekt.h"

// The school (table schule).
class CPLN_O_Schuldaten : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypSchuldaten;
    CPLN_O_Schuldaten() : CPLN_Objekt(kTyp) {}

    std::string nummer;       // SH_NUMMER
    std::string amtlBez1;     // SH_AMTLBEZ1
    std::string amtlBez2;     // SH_AMTLBEZ2
    std::string kurzBez;      // SH_KURZBEZ
};
