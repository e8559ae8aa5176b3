#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kurs;
class CPLN_O_Lehrer;

// The values of the course fields ("Kurs Ändern" and the course list): read from a course,
// edited in the window, written back into the course. Texts are Windows-1252.
struct CKursFelder {
    // Entries of the course kind list and the kind letters they stand for ("" leaves the
    // kind unchanged).
    static constexpr std::array<std::string_view, 5> kArtEintraege = {"", "Lk", "Gk", "Lk mit Gk", "Gk mit Lk"};
    static constexpr std::string_view kArtBuchstaben = " LGMH";
    // The radio buttons of the year group and the codes they stand for.
    enum Jahrgang { K11 = 0, K12 = 1, Beide = 2 };
    static constexpr int kMaxStunden = 6;

    struct FachEintrag {
        std::string name;
        CPLN_O_Fach* fach = nullptr;
    };

    std::string schuljahr;
    int artEintrag = 0;
    std::string name;
    // 12/1, 12/2 (first year) and 13/1, 13/2 (second year).
    std::array<CPLN_O_Fach*, 4> faecher{};
    bool fix = false;
    int jahrgang = Beide;
    int stunden = -1;  // 0 to 6; -1: no entry chosen
    CPLN_O_Lehrer* lehrer = nullptr;
    std::string minText;
    std::string optText;
    std::string maxText;

    static CKursFelder ausKurs(const CPLN_Daten& daten, const CPLN_O_Kurs& kurs);

    // Writes the fields into the course as "Übernehmen" does; the course list leaves the name
    // alone. The name is trimmed and cut to six characters (the Block database holds no more).
    // A course whose subjects or level changed moves to the course slots of its new subjects.
    void schreibeInKurs(CPLN_Daten& daten, CPLN_O_Kurs& kurs, bool mitName) const;

    // The subject lists: the subjects offered to the first (`zweitesJahr` false) or the second
    // year group of the school year, by their LK or GK name; a name of three blanks is left
    // out. A subject the course already has is kept in its list even when it is not offered,
    // so that taking the fields over does not lose it.
    static std::vector<FachEintrag> fachListe(CPLN_Daten& daten, const CPLN_O_Kurs& kurs, bool zweitesJahr);
    static bool lkNamen(const CPLN_O_Kurs& kurs);
    static std::string fachName(const CPLN_O_Fach& fach, bool lkName);

    // "12", "13" or "50" for the radio button, and back.
    static std::string jahrgangsCode(int jahrgang);
    static int jahrgangAusCode(std::string_view code);
    // The number a field holds; text that is not a number counts as 0.
    static int zahl(std::string_view text);
};
