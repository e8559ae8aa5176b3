#pragma once

#include <functional>
#include <string>

class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kurs;

// Creating a course for "LK Neu" and "GK Neu": the subject must allow a course of the kind;
// then the name is asked again and again until it is free or the asking is cancelled.
class CKursAnlage {
public:
    // Shows the title and lets the planner edit the name; false when cancelled.
    using NamensFrage = std::function<bool(const std::string& titel, std::string& name)>;

    explicit CKursAnlage(CPLN_Daten& daten) : m_daten(daten) {}

    // The refusal when the subject allows no course of the kind ('L' advanced, 'G' basic),
    // empty when it allows one or no subject is given.
    static std::string verweigerung(const CPLN_O_Fach* fach, char art);

    // The new course of the subject and year group ('2' first, '3' second), appended to the
    // course list; none when cancelled or refused.
    CPLN_O_Kurs* legeAn(CPLN_O_Fach* fach, char jahrgang, char art, const NamensFrage& frage);

private:
    CPLN_O_Kurs* erzeuge(const std::string& name, CPLN_O_Fach* fach, char jahrgang, char art);

    CPLN_Daten& m_daten;
};
