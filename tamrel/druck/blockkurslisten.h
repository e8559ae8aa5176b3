#pragma once

#include <string>
#include <vector>

#include "tamrel/druck/blockleser.h"
#include "tamrel/druck/drucktext.h"

struct CTamrelZustand;

// "Bl&ock-Kurs-Listen": for one cohort, which course each student attends in each chosen block.
// Reads the current Block database (read-only); engine errors pass on as blockdb::DbFehler.
namespace blockkurslisten {

// The blocks of the current school year for the list "Blockname/Stunde".
std::vector<CBlockEintrag> Bloecke(const CTamrelZustand& zustand);
// The cohorts "Kollegiatenjahrgang" offers: the school year's start year and the year
// before, each only when it has students.
std::vector<std::string> Kollegiatenjahrgaenge(const CTamrelZustand& zustand);

// The caption of the window, before and after a cohort is chosen.
std::string Titel();
std::string Titel(const std::string& kohorte);

// The refusal of a choice of `anzahl` blocks (two lines), empty when it can be printed:
// one to 25 blocks in landscape, one to 16 in portrait.
std::string PruefeAuswahl(int anzahl, bool querformat);

// Student rows per page: 50 in landscape, 75 in portrait.
int KollegiatenJeSeite(bool querformat);

// The lists at 8 points: page head, bold title, table head, one underlined row per student of
// the cohort in name order; every page that the row count begins repeats the heads.
CDruckText Liste(const CTamrelZustand& zustand, const std::string& kohorte, const std::vector<CBlockEintrag>& bloecke,
                 bool querformat, const std::string& stand);

}  // namespace blockkurslisten
