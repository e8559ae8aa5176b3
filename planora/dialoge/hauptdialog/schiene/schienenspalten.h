#pragma once

#include <vector>

class CPLN_Daten;
class CPLN_O_Schiene;

// The rails of the rail pane's columns 1 to `spalten` (index 0 is column 1), none where a
// column shows "Neu". A rail counts as shown when it is empty or has a course of a year group
// on display. Without pinning, column i shows the (ersteSchiene + i - 1)-th shown rail; with
// fixed rails pinned, the fixed shown rails stand first and do not scroll, and the others
// follow from the ersteSchiene-th on.
std::vector<CPLN_O_Schiene*> schienenDerSpalten(CPLN_Daten& daten, int ersteSchiene, int spalten);
