#pragma once

#include <string>

#include "tools/plnzeiger/pln_objekt.h"

// A teacher (table lehrer).
class CPLN_O_Lehrer : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypLehrer;
    CPLN_O_Lehrer() : CPLN_Objekt(kTyp) {}

    // The name, else the short sign, else " --- ". Leading blanks are removed from the
    // stored texts on the way.
    std::string anzeigeText();

    std::string kuerzel;   // LE_KUERZ
    std::string name;      // LE_BEZ
    std::string lehrerId;  // LE_VFP_ID
};
