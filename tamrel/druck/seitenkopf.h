#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "tamrel/druck/drucktext.h"

struct CTamrelZustand;

// The head of every page of both lists: "Schienenbildung:", the Block database the students
// come from, the time of printing, an empty line.
std::vector<CDruckZeile> SeitenKopf(const CTamrelZustand& zustand, const std::string& stand);

// The time of printing as the lists show it: "31.01.2025 14:05:09" (local time).
std::string StandText(std::time_t zeitpunkt);
