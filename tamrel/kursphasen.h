#pragma once

#include <string>
#include <vector>

namespace blockdb {
class Datenbank;
}

// The cohorts of a school year that have students: the first-year cohort (the year the school
// year "2024/2025" begins) and then the one before, each only when kolleg has a student with
// that KO_KURSPH. The export and the block-course lists offer these.
std::vector<std::string> KursphasenMitKollegiaten(blockdb::Datenbank& datenbank, const std::string& schuljahrText);
