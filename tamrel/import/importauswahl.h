#pragma once

#include <string>
#include <vector>

// What the planner picked in the import window.
struct ImportAuswahl {
    std::string schuljahrText;  // first 9 characters of the school-year entry, "2024/2025"
    std::string schuljahrId;    // its last 6 characters (SJ_ID of the administration)
    std::string vorjahrId;      // SJ_ID of the school year before; empty when there is none
    // The selected entries of the cohort list ("2024", "2023"), in list order: one, or both.
    std::vector<std::string> kohorten;

    // The start year of the school year (its first four characters as a number).
    int startJahr() const;
    bool eineKohorte() const { return kohorten.size() == 1; }
};
