#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo_wahl.h"
#include "demo_zufall.h"
#include "plndaten/pln_aufbau.h"

class CPLN_Daten;
class CPLN_O_Fach;
class CPLN_O_Kurs;
class CPLN_O_Lehrer;
class CPLN_O_Schiene;

// The course phase with both cohorts, or the introductory year with one.
enum class DemoForm { Kursphase, Einfuehrungsphase };

// Builds the demo school of erzeugeDemoSchule() (or erzeugeDemoEinfuehrungsphase()) in steps: school and subjects, staff and
// rails; per cohort the students' choices, the courses their numbers call for and the
// placement of the courses; then each student's collision-free courses, the teachers, the
// K13 cohort's courses of the year before, a few fixed marks, and the records of students
// and enrolments. Every random decision comes from one CDemoZufall in a fixed order.
class CDemoGenerator {
public:
    CDemoGenerator(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang,
                   DemoForm form = DemoForm::Kursphase);

    void erzeuge();

private:
    struct Kurs {
        CPLN_O_Kurs* satz = nullptr;  // none once an empty course is taken out again
        int jahrgang = 0;             // 0 K12, 1 K13
        int gruppe = 0;               // subject and level, see gruppeVon()
        std::uint32_t schienen = 0;   // bit r: placed in rail r
        bool offen = false;           // left unplaced for the planner
        int teilnehmer = 0;
        CPLN_O_Kurs* vorjahr = nullptr;  // K13 only: the course of the year before
    };
    struct Schueler {
        std::string famName;
        std::string rufName;
        std::string klasse;
        DemoWahl wahl;
        std::vector<int> kurs;  // per enrolment of the choice: index into m_kurse, -1 none
        std::vector<bool> fixiert;
    };
    struct Jahrgang {
        bool k12 = true;
        std::vector<CPLN_O_Fach*> faecher;    // by catalogue index
        std::vector<char> angebot;            // by group, while the choices are settled
        std::vector<std::vector<int>> kurse;  // by group: indices into m_kurse
        std::vector<Schueler> schueler;
    };

    void legeSchuleAn();
    void legeFaecherAn();
    void legeLehrerAn();
    void legeSchienenAn();
    void legeEinfuehrungsSchienenAn();
    int parallelKurse(int gruppe, int belegungen) const;
    int jahrgaenge() const { return m_form == DemoForm::Einfuehrungsphase ? 1 : 2; }
    void waehleSchueler(Jahrgang& jahrgang);
    void gleicheAngebotAb(Jahrgang& jahrgang);
    void legeKurseAn(Jahrgang& jahrgang, int nummer);
    void waehleOffeneKurse();
    void platziereKurse(Jahrgang& jahrgang);
    void verteileSchueler(Jahrgang& jahrgang);
    void gleicheKurseAus(Jahrgang& jahrgang);
    bool verlegeEinen(Jahrgang& jahrgang, int von, int nach);
    void entferneLeereKurse(Jahrgang& jahrgang);
    void loescheKurs(Kurs& kurs);
    void verteileLehrer();
    void legeVorjahresKurseAn();
    void waehleFixierungen();
    void schreibeKollegiaten();

    std::vector<int> zaehleBelegungen(const Jahrgang& jahrgang) const;
    DemoWahl zieheWahl(const Jahrgang& jahrgang, bool nurMitKursen);
    std::optional<std::vector<int>> ordneZu(const Jahrgang& jahrgang, const DemoWahl& wahl) const;
    std::vector<int> ordneGierigZu(const Jahrgang& jahrgang, DemoWahl& wahl) const;
    // The rails of the student's courses, leaving out one enrolment.
    std::uint32_t schienenOhne(const Schueler& schueler, size_t ohneBelegung) const;

    CPLN_Daten& m_daten;
    DemoForm m_form;
    CPLN_Aufbau m_aufbau;
    CDemoZufall m_zufall;
    int m_anzahl;
    std::vector<CPLN_O_Lehrer*> m_lehrer;
    std::vector<CPLN_O_Schiene*> m_schienen;
    std::vector<int> m_lkSchienen;
    std::vector<int> m_gkSchienen;
    std::vector<int> m_kurseJeSchiene;
    std::vector<Kurs> m_kurse;
    std::array<Jahrgang, 2> m_jahrgaenge;
};
