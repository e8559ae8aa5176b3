#pragma once

#include <initializer_list>
#include <string>

class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_KursInSchiene;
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
    // The same with a rail name of its own (the short name is used for both otherwise).
    CPLN_O_Schiene& schiene(const std::string& bez, int stunden, const std::string& name);
    void platziere(CPLN_O_Kurs& kurs, std::initializer_list<CPLN_O_Schiene*> schienen);
    // One placement whose own fixed mark (CK_FIX) is "F" when `fixiert`, else the usual " ";
    // the course's fixed mark stays as it is. None when the course is in the rail already or
    // has no free placement slot.
    CPLN_O_KursInSchiene* platziere(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene, bool fixiert);
    CPLN_O_Kollegiat& kollegiat(const std::string& famName, const std::string& rufName, int jahrgang = 12,
                                const std::string& klasse = "");
    // Enrolment of kind "L", "S", "C", "X", "A" or "B", optionally already in a course.
    CPLN_O_Belegung& belegung(CPLN_O_Kollegiat& kollegiat, CPLN_O_Fach& fach, const std::string& art,
                              CPLN_O_Kurs* kurs = nullptr);

    // Official number and names of the school record.
    void schule(const std::string& nummer, const std::string& amtlBez1, const std::string& amtlBez2,
                const std::string& kurzBez);
    // A course of another school year (for example the K12 course of a K13 student), kept in
    // the list of other years' courses. Its subject link lies in the first half-year of the
    // year group; it takes no slot in the subject and wants no placement, as a read course
    // of another year.
    CPLN_O_Kurs& kursAnderesJahr(const std::string& name, CPLN_O_Fach& fach, const std::string& art,
                                 const std::string& schuljahrId, int jahrgang = 12,
                                 CPLN_O_Lehrer* lehrer = nullptr);
    // The K12 course of an enrolment of a K13 student (its course of the year before).
    void setzeKurs12(CPLN_O_Belegung& belegung, CPLN_O_Kurs* kurs);
    // Fixed marks: "F" on the course, "F" on the enrolment (as a read fixed enrolment).
    void fixiere(CPLN_O_Kurs& kurs);
    void fixiere(CPLN_O_Belegung& belegung);

    // The steps after reading: counts, links, tests, statistics, size targets.
    void fertig();

private:
    CPLN_Daten& m_daten;
    int m_naechsteId = 1;
};
