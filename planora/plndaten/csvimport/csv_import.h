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
// database field get unique short forms that fit, letters outside Windows-1252 the nearest
// ones; the report lists both. Choices that name their course keep it; every student with a
// choice without a course gets courses by the redistribution, one student at a time, around
// the courses the school named. Courses without a teacher keep none; the teacher table then
// holds the placeholder "N.N." (short sign "NN"), so that it is never empty.
class CCsvImport {
public:
    // A value the plan holds in other letters than the export.
    struct Umschrift {
        std::string ort;         // "Schueler.txt, Zeile 5: " where it first appears
        std::string vorherUtf8;  // as the export has it (UTF-8, unlike every other text here)
        std::string nachher;
    };

    struct Bericht {
        // (name in the export, short form in the plan), only where the two differ.
        std::vector<std::pair<std::string, std::string>> faecher;
        std::vector<std::pair<std::string, std::string>> kurse;
        std::vector<std::pair<std::string, std::string>> lehrer;
        std::vector<std::pair<std::string, std::string>> klassen;
        // Family and first names cut to their fields.
        std::vector<std::string> gekuerzt;
        // Values with letters outside Windows-1252, each once.
        std::vector<Umschrift> umgeschrieben;
        // Courses without a teacher, and whether the placeholder teacher was added for them.
        int kurseOhneLehrer = 0;
        bool platzhalterLehrer = false;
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
    // `schuljahr` ("2024/2025"). The school's name is `schulname` when given, else the one the
    // export names (a column "Schulname"), else the folder's name. CCsvFehler, before the
    // planning data is touched, for a missing folder, file or column, a file without rows, a
    // file that is cut off or leaves a quote open, a school year of another form and names
    // that find no free short form; problems of single rows only go into the report. The plan
    // is ready to be saved; the steps after reading run when it is opened.
    const Bericht& importiere(const std::filesystem::path& ordner, const std::string& schuljahr,
                              const std::string& schulname = {});

    const Bericht& bericht() const { return m_bericht; }

private:
    struct Kurszeile;
    struct Tabellen;
    struct Formen;

    std::vector<Kurszeile> leseKurse(const Tabellen& tabellen);
    void pruefeStunden(const CCsvLeser& datei, int zeile, Kurszeile& kurs);
    void sammleAusDenDateien(const Tabellen& tabellen);
    void vergibKurzformen(const std::vector<Kurszeile>& kurse, const Tabellen& tabellen, Formen& formen);
    std::string schulnameAusDerAusgabe(const Tabellen& tabellen) const;
    void legeSchuleAn(const std::filesystem::path& ordner, const std::string& schulname);
    void legeFaecherAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeLehrerAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeKurseAn(const std::vector<Kurszeile>& kurse, const Formen& formen);
    void legeSchienenAn(const Tabellen& tabellen);
    void meldeLueckenDerSchienen(const CCsvLeser& plan, const std::map<int, int>& ersteZeile);
    void setzeSchienenStunden();
    void legeKollegiatenAn(const Tabellen& tabellen, const Formen& formen);
    void legeBelegungenAn(const Tabellen& tabellen);
    std::string belegungsArt(const CCsvLeser& datei, int zeile, const std::string& kursart);
    void verteileOffene();
    void meldeKollisionen();
    void meldeOffeneStunden();

    void hinweis(const CCsvLeser& datei, int zeile, const std::string& text);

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
