#pragma once

#include <cstdint>
#include <string>

// A demo administration container for the import: the folder holds MR.DBC, the free tables
// schjahr, schule, lehrer, fachang, kurs, block, ckkurs, kolleg and beleg_gk (with the fields
// the import reads, the official name and the course ids at their column positions), and a
// MERAT.INI whose section "[Pfad]" names MR.DBC.
//
// The school is the planning program's demo school (erzeugeDemoSchule) seen from the
// administration: the school years 2023/2024 and 2024/2025, the cohorts 2024 (first year) and
// 2023 (second year) with advanced and basic enrolments, the courses of both years (year
// groups "11" and "12"), the blocks of both years with this year's courses in them, and a
// choir open to both cohorts (year group "50"). The K13 enrolments carry their first-year
// course. A course slot of this year is left empty wherever the course presetting picks the
// course the demo school gives the student, and carries the course where it would not; so
// import and presetting together give every student collision-free courses. The same seed
// and size give the same files.
struct VerwaltungsDemoUmfang {
    int schueler = 0;
    int belegungen = 0;
    int kurse = 0;
    int bloecke = 0;
    int leereKursPlaetze = 0;  // slots of this year left to the presetting
};

// Writes the container into `ordner` (which must exist; files of the same names are replaced).
// `ordner` is a Windows-1252 path; MERAT.INI names MR.DBC by this folder's absolute path.
VerwaltungsDemoUmfang schreibeVerwaltungsDemo(const std::string& ordner, std::uint32_t seed,
                                              int schuelerJeJahrgang);
