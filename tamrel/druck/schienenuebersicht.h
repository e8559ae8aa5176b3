#pragma once

#include <string>

#include "tamrel/druck/drucktext.h"

struct CTamrelZustand;

// "Dr&ucken" > "&Schienen": the blocks of the current school year with their courses and each
// course's number of students, five blocks side by side in columns of 14 characters, 12 points.
// Reads the current Block database (read-only); engine errors pass on as blockdb::DbFehler.
CDruckText SchienenUebersicht(const CTamrelZustand& zustand, const std::string& stand);
