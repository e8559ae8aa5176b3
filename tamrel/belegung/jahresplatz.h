#pragma once

#include <string>
#include <string_view>

// Which course slot of an enrolment belongs to the school year's current year, by the
// student's cohort: the first-year cohort (it starts in the school year) fills BG_KS_ID_12 with
// courses of year group "11", the second-year cohort BG_KS_ID_13 with year group "12". Only
// some enrolment kinds take a course in each year (A only in the first, B only in the second).
struct Jahresplatz {
    const char* feld;            // BG_KS_ID_12 or BG_KS_ID_13
    const char* jahrgangsstufe;  // KS_JGST of the year's courses
    const char* jahr;            // the year selector of SucheKurse ("12" or "13")
    std::string_view arten;      // enrolment kinds that take a course in that year

    bool nimmtKurs(std::string_view art) const { return art.size() == 1 && arten.find(art) != std::string_view::npos; }
};

inline constexpr Jahresplatz kErstesJahr = {"BG_KS_ID_12", "11", "12", "LASCX"};
inline constexpr Jahresplatz kZweitesJahr = {"BG_KS_ID_13", "12", "13", "LBSCX"};

// The slot of a cohort in the school year `schuljahrText` ("2024/2025"); none for other cohorts.
const Jahresplatz* JahresplatzVon(const std::string& kursphase, const std::string& schuljahrText);
