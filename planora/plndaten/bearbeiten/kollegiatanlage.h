#pragma once

#include <functional>
#include <string>

class CPLN_Daten;
class CPLN_O_Kollegiat;

// Creating a student ("Neuer Kollegiat"): the names are asked again and again until the family
// name is not empty and no student of the year group bears both names, or the asking is
// cancelled.
class CKollegiatAnlage {
public:
    struct Eingabe {
        std::string famName;
        std::string rufName;
        std::string klasse;
    };
    // Shows the title and lets the planner edit the input; false when cancelled.
    using Frage = std::function<bool(const std::string& titel, Eingabe& eingabe)>;

    explicit CKollegiatAnlage(CPLN_Daten& daten) : m_daten(daten) {}

    // The new student of the year group ('2' first, '3' second), appended to the student list;
    // none when cancelled.
    CPLN_O_Kollegiat* legeAn(char jahrgang, const Frage& frage);

private:
    CPLN_O_Kollegiat* erzeuge(const Eingabe& eingabe, char jahrgang);

    CPLN_Daten& m_daten;
};
