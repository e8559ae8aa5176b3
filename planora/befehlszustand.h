#pragma once

#include "befehlstabelle.h"

class CPLN_Daten;

// What the planning data says about a command: whether it can be chosen and whether it
// carries its check mark. The frame adds what only it knows (its bars).
namespace befehlszustand {

struct Rahmen {
    bool symbolleiste = true;
    bool statusleiste = true;
};

bool erlaubt(Bedingung bedingung, CPLN_Daten& daten);
bool gehakt(Haken haken, CPLN_Daten& daten, const Rahmen& rahmen);

}  // namespace befehlszustand
