#pragma once

#include <string>
#include <vector>

namespace blockdb {
class VerwaltungsContainer;
}

// The lists of the import window, read from the administration container.

// The school-year list: SJ_SCHJ, five blanks and SJ_ID of every row of schjahr, in table order.
std::vector<std::string> VerwaltungsSchuljahre(const blockdb::VerwaltungsContainer& container);
// The entry selected when the list is filled: the first whose first four characters are the
// calendar year, else the first; -1 for an empty list.
int SchuljahrVorauswahl(const std::vector<std::string>& schuljahre, int kalenderJahr);
// The cohort list of a school year: its start year Y, then Y - 1, each only when kolleg has a
// row with that KO_KURSPH.
std::vector<std::string> Kursphasen(const blockdb::VerwaltungsContainer& container,
                                    const std::string& schuljahrText);
// The previous-year id: the last 6 characters of the first entry whose first four characters
// are the start year minus one (as a number); empty when there is none.
std::string VorjahrId(const std::vector<std::string>& schuljahre, const std::string& schuljahrText);
