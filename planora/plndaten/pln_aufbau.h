#pragma once

#include <initializer_list>
#include <string>

class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_Lehrer;
class CPLN_O_Schiene;

// Builds a plan in memory record by record, with identifiers numbered as a save would number
// them. Used wherever a plan is made without a Block database: built-in examples, generated
// plans and tests. `fertig()` runs the steps that follow reading a file.
class CPLN_Aufbau {
public:
    explicit CPLN_Aufbau(CPLN_Daten& daten, const std::string& schuljahr = "2024/2025");

    // Subject of the K12 cohort (jahrgang 12) or the K13 cohort (13).
    CPLN_O_Fach& fach(const std::string& bez, int jahrgang = 12, const std::string& stdGk = "3");
    CPLN_O_Lehrer& lehrer(const std::string& kuerzel, const std::string& name);
    // Course of the planned year; art "L" advanced or "G" basic. Empty hours take the
    // subject's hours.
    CPLN_O_Kurs& kurs(const std::string& name, CPLN_O_Fach& fach, const std::string& art,
                      const std::string& stunden = "", CPLN_O_Lehrer* lehrer = nullptr);
    CPLN_O_Schiene& schiene(const std::string& bez, int stunden);
    void platziere(CPLN_O_Kurs& kurs, std::initializer_list<CPLN_O_Schiene*> schienen);
    CPLN_O_Kollegiat& kollegiat(const std::string& famName, const std::string& rufName, int jahrgang = 12,
                                const std::string& klasse = "");
    // Enrolment of kind "L", "S", "C", "X", "A" or "B", optionally already in a course.
    CPLN_O_Belegung& belegung(CPLN_O_Kollegiat& kollegiat, CPLN_O_Fach& fach, const std::string& art,
                              CPLN_O_Kurs* kurs = nullptr);

    // The steps after reading: counts, links, tests, statistics, size targets.
    void fertig();

private:
    CPLN_Daten& m_daten;
    int m_naechsteId = 1;
};
