#pragma once

#include <string>
#include <vector>

class CTamrelDialoge;
struct CTamrelZustand;

struct VorbesetzungsErgebnis {
    int gesetzt = 0;   // slots filled
    int ohneKurs = 0;  // enrolments for which no course was found
    // The content of the message list window "Kurszuweisung nicht möglich:", one line per
    // enrolment without a course, each ended by CR LF. The caller opens the window when it is
    // not empty.
    std::string meldungen;
};

// KurseVorbesetzen: gives each enrolment of the current cohorts of the current Block database
// (DatenOrdner + DatenDatei, SchuljahrText, SchuljahrId) a course of its subject in its
// cohort's slot (BG_KS_ID_12 for the cohort that starts in the school year, BG_KS_ID_13 for
// the one before), never changing a slot that already names a course. Shows each choice in
// the status line and clears it at the end. Fails with blockdb::DbFehler.
VorbesetzungsErgebnis KurseVorbesetzen(const CTamrelZustand& zustand, CTamrelDialoge& dialoge);

// The candidate to take, counted from 0: the first, except in the second year among several
// candidates, where a first-year course name ending in a digit from 1 to 9 picks the first
// candidate whose name ends in the same digit. `erstesJahrKurs` is the trimmed name of the
// enrolment's first-year course, empty when unknown.
std::size_t WaehleKandidat(const std::vector<std::string>& namen, bool zweitesJahr,
                           const std::string& erstesJahrKurs);
