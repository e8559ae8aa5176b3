#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CCsvLeser;
class CPLN_Aufbau;
class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_Lehrer;

// Builds a plan from a school's course-choice export: a folder with Kurse.txt, Schueler.txt,
// Fachwahlen.txt and, when the school has one, Blockplan.txt (file names in any case; the
// format is the one CCsvLeser reads).
//
// The plan holds one cohort, the K12 students of the school year's first year group, with
// their subjects, teachers, courses, rails and placements. Names longer than their Block
// database field get unique short forms that fit; the report lists them. Choices that name
// their course keep it; every student with a choice without a course gets courses by the
// redistribution, one student at a time, around the courses the school named.
class CCsvImport {
public:
    struct Bericht {
        // (name in the export, short form in the plan), only where the two differ.
        std::vector<std::pair<std::string, std::string>> faecher;
        std::vector<std::pair<std::string, std::string>> kurse;
        std::vector<std::pair<std::string, std::string>> lehrer;
        std::vector<std::pair<std::string, std::string>> klassen;
        // Family and first names cut to their fields.
        std::vector<std::string> gekuerzt;
        // Choices whose student is not in Schueler.txt (skipped).
        std::vector<std::string> unbekannteKollegiaten;
        // Choices of a subject that has no course of their level (kept without a course).
        std::vector<std::string> ohneKursDerArt;
        // "Keine kollisionsfreie Wahl für ...": students who keep the first parallel courses.
        std::vector<std::string> ohneKollisionsfreieWahl;
        // Students whose courses share a rail as imported; opening the plan takes such a
        // course out of the rail.
        std::vector<std::string> kollisionen;
        // Rows skipped or values replaced, each with its file and line.
        std::vector<std::string> hinweise;
        // Students whose courses the redistribution chose.
        int verteilt = 0;
    };

    explicit CCsvImport(CPLN_Daten& daten);

    // Empties the planning data and fills it from the export in `ordner` for the school year
    // `schuljahr` ("2024/2025"). CCsvFehler, before the planning data is touched, for a
    // missing folder, file or column, for a school year of another form and for names that
    // find no free short form; problems of single rows only go into the report. The plan is ready to be saved; the steps after reading run
    // when it is opened.
    const Bericht& importiere(const std::filesystem::path& ordner, const std::string& schuljahr);

    const Bericht& bericht() const { return m_bericht; }

private:
    struct Kurszeile;
    struct Tabellen;
    struct Formen;

    void vergibKurzformen(const std::vector<Kurszeile>& kurse, const Tabellen& tabellen, Formen& formen);
    void legeSchuleAn(const std::filesystem::path& ordner);
    void legeFaecherAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeLehrerAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeKurseAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeSchienenAn(const Tabellen& tabellen);
    void setzeSchienenStunden();
    void legeKollegiatenAn(const Tabellen& tabellen, const Formen& formen);
    void legeBelegungenAn(const Tabellen& tabellen);
    void verteileOffene();
    void meldeKollisionen();
    void meldeOffeneStunden();

    std::string hinweisOrt(const CCsvLeser& datei, int zeile) const;

    CPLN_Daten& m_daten;
    CPLN_Aufbau* m_aufbau = nullptr;
    Bericht m_bericht;
    std::map<std::string, CPLN_O_Fach*> m_faecher;        // by subject name in the export
    std::map<std::string, CPLN_O_Lehrer*> m_lehrer;       // by teacher sign in the export
    std::map<std::string, CPLN_O_Kurs*> m_kurse;          // by course name in the export
    std::map<std::string, CPLN_O_Kollegiat*> m_kollegiaten;  // by name, first name, birth date
    std::set<const CPLN_O_Belegung*> m_benannt;           // choices that named their course
    std::set<const CPLN_O_Kollegiat*> m_offen;            // students with a choice without course
};
