#pragma once

#include <string>
#include <vector>

class CPLN_Daten;

// Every record of a plan as text lines, links written as the names of what they link to:
// two plans with the same dump hold the same records, links and placements.
std::vector<std::string> planAlsText(CPLN_Daten& daten);
