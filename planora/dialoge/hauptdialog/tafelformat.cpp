#include "tafelformat.h"

#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"

// Without a start file, every caller shares one function-static default, and changes to it last
// until the program ends.
CFormatDaten& tafelFormat() {
    if (CINIStartDatei* start = iniStart()) {
        return start->format();
    }
    static CFormatDaten standard;
    return standard;
}
