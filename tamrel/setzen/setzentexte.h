#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The fixed-width texts of the course setting board: rail headers, course cells and the list
// entries. Their columns are part of what the planner reads (and what the board reads back:
// the last six characters of a course cell or list entry are the course id).

// AbkNV: the trimmed text, cut to `breite` - 1 characters and ended by "." when longer than
// `breite`, else padded with blanks to `breite`.
std::string AbkNV(std::string_view text, std::size_t breite);

// "Family name First name" of a student as the lists show it (both parts trimmed).
std::string schuelerName(std::string_view famName, std::string_view rufName);

// Header cell of a rail: BL_BEZ in 6 characters, the hours (one digit), two blanks, the
// students in the rail as three digits, three blanks, BL_ID right-aligned in 6 characters.
std::string schienenKopf(std::string_view blBez, int stunden, int schueler, long long blId);

// Course cell of a rail and entry of "Nicht verteilte Kurse": KS_BEZ in 5 characters, the
// hours (of the rail, or still to place), KS_SCHJ and KS_VFP_ID, each after a blank.
std::string kursZeile(std::string_view ksBez, int stunden, std::string_view ksSchj, std::string_view ksId);

// Entry of "Schüler": name (11), class mark (2), course (5), enrolment id (6), slot digit
// ('2' or '3'), student id.
std::string schuelerEintrag(std::string_view name, std::string_view parllKl, std::string_view kursBez,
                            long long bgId, char platz, std::string_view koId);

// Entry of "Kollisionen": name (9), a blank, the colliding courses (5 each), their enrolment
// ids (6 each) in the same order, the student id.
std::string kollisionsEintrag(std::string_view name, const std::vector<std::string>& kursBez,
                              const std::vector<long long>& bgIds, std::string_view koId);
