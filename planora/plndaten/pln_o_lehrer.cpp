/*
 * Derives a teacher's display text, writing the trimmed fields back into the record.
 */
#include "pln_o_lehrer.h"

#include "tools/utility.h"

std::string CPLN_O_Lehrer::anzeigeText() {
    name = ohneAnfangsLeer(name);
    if (!name.empty()) {
        return name;
    }
    // Only reached with an empty name, so the short sign otherwise stays untrimmed.
    kuerzel = ohneAnfangsLeer(kuerzel);
    if (!kuerzel.empty()) {
        return kuerzel;
    }
    return " --- ";
}
