/*
 * Derives a course's weekly hours. A set KS_STD comes first; otherwise the course kind gives a
 * fixed 5 or the subject's basic-course hours, looked up through fachStunden.
 */
#include "tamrel/setzen/stdkurs.h"

#include "tamrel/setzen/setzendatenbank.h"
#include "tools/utility.h"

namespace {

constexpr int kLkStunden = 5;

std::optional<int> grundkursStunden(const SetzenKurs& kurs, const CSetzenDatenbank& datenbank) {
    const bool dreizehn = kurs.jgst == "13";
    const std::string& erstes = dreizehn ? kurs.fach[2] : kurs.fach[0];
    const std::string& zweites = dreizehn ? kurs.fach[0] : kurs.fach[2];
    if (erstes.empty()) {
        return datenbank.fachStunden(zweites);
    }
    const std::optional<int> stunden = datenbank.fachStunden(erstes);
    if (kurs.jgst == "50" && (!stunden || *stunden == 0) && !zweites.empty()) {
        const std::optional<int> ersatz = datenbank.fachStunden(zweites);
        // Year group 50 falls back to the other subject when the first gives nothing or 0. If that
        // lookup also finds nothing, a 0 that was found is kept: a first subject with 0 and a
        // missing second give 0, and two missing subjects give nothing.
        return ersatz || !stunden ? ersatz : stunden;
    }
    return stunden;
}

}  // namespace

std::optional<int> StdKurs(const SetzenKurs& kurs, const CSetzenDatenbank& datenbank) {
    if (!kurs.std.empty()) {
        return fuehrendeZahl(kurs.std);
    }
    if (kurs.art == "L") {
        return kLkStunden;
    }
    if (kurs.art == "G" || kurs.art == "K") {
        return grundkursStunden(kurs, datenbank);
    }
    return 0;
}
