#pragma once

#include <string>

#include "tools/plnzeiger/pln_objekt.h"

class CPLN_O_Kurs;
class CPLN_O_Schiene;
class CKursInSchieneZelle;

// One placement of a course in a rail (table ckkurs). The planning data's course-in-rail
// list owns these records; the course keeps the node that links it into the rail.
class CPLN_O_KursInSchiene : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypKursInSchiene;
    CPLN_O_KursInSchiene() : CPLN_Objekt(kTyp) {}

    std::string blId;   // CK_BL_ID
    std::string ksId;   // CK_KS_ID
    std::string ckId;   // CK_VFP_ID
    std::string fix;    // CK_FIX
    CPLN_O_Schiene* schiene = nullptr;
    CPLN_O_Kurs* kurs = nullptr;
    CKursInSchieneZelle* zelle = nullptr;

    std::string spaltenText(int spalte) const override;
    std::string schienenIdText() const;
    std::string kursIdText() const;
    void aktualisiereZelle();
};
