#pragma once

#include <optional>

class CSetzenDatenbank;
struct SetzenKurs;

// StdKurs, the weekly hours of a course: KS_STD when it is set; otherwise 5 for an advanced
// course ("L"), FA_STDGK of the course's subject for a basic course ("G", and "K" as the
// layout names basic courses), 0 for any other kind. The subject of a basic course is
// KS_FA_ID3 for year group "13" and KS_FA_ID1 for any other; when that field is empty the
// course carries its subject only in the other one, which is taken then. For year group "50"
// the other field is also taken when the first subject gives 0 hours or does not exist.
// Nothing when the subject the rule needs does not exist.
std::optional<int> StdKurs(const SetzenKurs& kurs, const CSetzenDatenbank& datenbank);
