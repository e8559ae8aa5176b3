#pragma once

#include <string>

class CPLN_Daten;
class CPLN_O_Belegung;

// The texts of one row of the participants window: the student's class, the enrolment's fixed
// marker, the student's name, and one column per rail (or per course of the student) joined by
// tab characters.
struct CTeilnehmerZeile {
    std::string klasse;
    std::string fix;
    std::string name;
    std::string spalten;

    // A row without an enrolment.
    static CTeilnehmerZeile leer();
    // With `kurse` the student's courses from the `ersteSpalte`-th on (from 1); otherwise the
    // student's course in the rail each column shows for that scroll position (fixed rails not
    // pinned), " --- " for a column without rail.
    // The heads of the columns the rows show for the same scroll position: the rails' short
    // names (" --- " past the last rail), or the numbers of the courses.
    static std::string spaltenKopf(CPLN_Daten& daten, bool kurse, int ersteSpalte, int spaltenAnzahl);
    static CTeilnehmerZeile von(CPLN_Daten& daten, const CPLN_O_Belegung& belegung, bool kurse, int ersteSpalte,
                                int spaltenAnzahl);
};
