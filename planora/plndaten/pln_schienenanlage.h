#pragma once

#include <string>

class CPLN_Daten;
class CPLN_O_Schiene;

// A rail the planner adds on the board: a new identifier (the first free one from 5000 on,
// the range the writer gives rails), the short name as entered, the hours, and the planned
// school year, so that the rail and its placements are read back after a save. Appended to
// the rail list; the rail statistics are recounted.
CPLN_O_Schiene& legeSchieneAn(CPLN_Daten& daten, const std::string& kurzName, int stunden);
