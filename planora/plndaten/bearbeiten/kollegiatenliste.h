#pragma once

#include <vector>

class CPLN_Daten;
class CPLN_O_Kollegiat;

// The students of one year group as the student selection lists them.
class CKollegiatenListe {
public:
    // '2' when K12 is shown and present, else '3' when K13 is shown and present, else '2'.
    static char anfangsJahrgang(const CPLN_Daten& daten);
    // The students of the year group ('2' first, '3' second) in the planning data's order.
    static std::vector<CPLN_O_Kollegiat*> desJahrgangs(CPLN_Daten& daten, char jahrgang);
};
