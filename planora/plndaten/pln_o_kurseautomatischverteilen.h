#pragma once

#include <array>

#include "tools/konstanten.h"
#include "tools/plnzeiger/pln_objekt.h"

class CPLN_O_Kurs;
class CPLN_O_Schiene;

// One marked course of an automatic distribution run, with the rail it is tried in now and
// the rail it has in each stored proposal.
class CPLN_O_KurseAutomatischVerteilen : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypKurseAutomatischVerteilen;
    explicit CPLN_O_KurseAutomatischVerteilen(CPLN_O_Kurs* einKurs) : CPLN_Objekt(kTyp), kurs(einKurs) {}

    int gruppe = 0;        // 1: fixed course or course with a fixed enrolment
    int schienenZaehler = 0;
    CPLN_O_Kurs* kurs;
    CPLN_O_Schiene* aktuelleSchiene = nullptr;
    std::array<CPLN_O_Schiene*, kVorschlagSlots> schieneJeSlot{};
};
