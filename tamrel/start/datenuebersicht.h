#pragma once

#include <string>
#include <utility>
#include <vector>

struct CTamrelZustand;

// What the main window shows of the current Block database: how far the year's preparation
// has got. Counts are of the state's school year and its two cohorts.
struct DatenUebersicht {
    std::vector<std::pair<std::string, int>> kollegiaten;  // per cohort, the first-year one first
    int kurse = 0;            // courses of the school year
    int kurseInBloecken = 0;  // of those, the ones a placement names
    int bloecke = 0;          // blocks of the school year
    int belegungen = 0;       // enrolments of the cohorts' students
    int ohneKurs = 0;         // of those, the ones that take a course this year and have none
};

// Reads the overview (the database is opened read-only and closed again). Fails with
// blockdb::DbFehler.
DatenUebersicht LiesDatenUebersicht(const CTamrelZustand& zustand);
