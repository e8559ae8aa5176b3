#pragma once

#include <string_view>

namespace blockdb {
class Datenbank;
}

// ZaehleKursBelegungen: the enrolments (belegung rows) that name the course in their K12 or K13
// slot. Identifiers compare without trailing blanks; an empty one names no course.
int ZaehleKursBelegungen(blockdb::Datenbank& datenbank, std::string_view kursId);
