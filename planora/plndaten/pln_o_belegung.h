#pragma once

#include <string>

#include "tools/konstanten.h"
#include "tools/plnzeiger/pln_zeiger.h"

class CPLN_O_Kollegiat;
class CPLN_O_Fach;
class CPLN_O_Kurs;

// One subject choice of a student, with the courses of K12 and K13. The course of the
// student's year group is the current course; the enrolment stands in that course's
// participant list through its own node.
class CPLN_O_Belegung : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypBelegung;

    CPLN_O_Belegung();

    std::string koId;    // BG_KO_ID
    std::string ks12Id;  // BG_KS_ID_12
    std::string ks13Id;  // BG_KS_ID_13
    std::string faId;    // BG_FA_ID
    std::string art;     // BG_ART: "L", "S", "C", "X", "A", "B"; "-" when created empty
    std::string bgId;    // BG_VFP_ID
    std::string fix;     // BG_FIX: "F" fixed; "N" or "-" free

    bool aktiv = false;
    CPLN_O_Kollegiat* kollegiat = nullptr;
    CPLN_O_Fach* fach = nullptr;
    CPLN_O_Kurs* kurs12 = nullptr;
    CPLN_O_Kurs* kurs13 = nullptr;

    CPLN_O_Kurs* gespeicherterKurs = nullptr;
    CPLN_O_Kurs* besterKurs = nullptr;
    int besterWert = kMaxWert;

    std::string spaltenText(int spalte) const override;

    Niveau niveau() const;
    // Whether an enrolment of the kind counts in the student's year group: kind "B" (second
    // year only) does not for a K12 student, kind "A" (first year only) not for a K13 student.
    static bool zaehltImJahrgang(std::string_view art, bool k12);
    CPLN_O_Kurs* aktuellerKurs() const;
    // Keeps course link, the courses' participant counters and participant lists in step.
    void setzeAktuellenKurs(CPLN_O_Kurs* kurs);
    // Puts the enrolment into its current course's participant list (after reading).
    void verknuepfeMitAktuellemKurs();

    std::string fachText() const;
    std::string kurs12Text() const;
    std::string kurs13Text() const;
    std::string aktuellerKursText() const;
    std::string kollegiatIdText() const;
    std::string kurs12IdText() const;
    std::string kurs13IdText() const;
    std::string fachIdText() const;

    bool istFixiert() const { return fix == "F"; }
    void setzeFixiert(bool fixiert);
    void setzeFixAusText(std::string_view text);
    char fixZeichen() const { return fix.empty() ? ' ' : fix[0]; }

    CPLN_Zeiger& teilnehmerKnoten() { return m_teilnehmerKnoten; }
    CPLN_Zeiger& kollegiatKnoten() { return m_kollegiatKnoten; }
    const CPLN_Zeiger& kollegiatKnoten() const { return m_kollegiatKnoten; }

private:
    CPLN_Zeiger m_teilnehmerKnoten;  // in the current course's participant list
    CPLN_Zeiger m_kollegiatKnoten;   // in the student's enrolment list
};
