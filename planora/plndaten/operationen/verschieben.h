#pragma once

class CAbbruchDialog;
class CPLN_Daten;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

// Placing a course into a rail, or moving it from one rail to another, as the board does:
// the placement is tried tentatively, the course's students (and, by swap mode, the students
// of its year groups) may change to parallel courses, and the placement is made only when no
// student is left with a collision. A rejected placement changes nothing.
class CPLN_Verschieben {
public:
    explicit CPLN_Verschieben(CPLN_Daten& daten);

    // New placement (`von` none) or move from `von`. Answers whether it was made.
    bool platziere(CPLN_O_Kurs& kurs, CPLN_O_Schiene& ziel, CPLN_O_Schiene* von);

    // The check of a placement whose tentative and vacated rails the caller has set; runs
    // behind the abort dialog. Answers whether the placement is acceptable.
    bool pruefePlatzierung(CPLN_O_Kurs& kurs);
    void pruefArbeiter(CPLN_O_Kurs& kurs, CAbbruchDialog* dialog);

    // Empties every rail, fixed courses and fixed rails included.
    void loeseAlleSchienen();

private:
    CPLN_Daten& m_daten;
};
