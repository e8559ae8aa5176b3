#include "pln_schienenanlage.h"

#include <set>

#include "pln_daten.h"
#include "pln_o_schiene.h"
#include "tools/utility.h"

namespace {

std::string freieSchienenId(CPLN_Daten& daten) {
    std::set<std::string> vergeben;
    for (const CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        vergeben.insert(ohneEndLeer(schiene->blId));
    }
    for (long long nummer = 5000;; ++nummer) {
        std::string id = nullGefuellt(nummer, 6);
        if (vergeben.count(id) == 0) {
            return id;
        }
    }
}

}  // namespace

CPLN_O_Schiene& legeSchieneAn(CPLN_Daten& daten, const std::string& kurzName, int stunden) {
    auto* schiene = new CPLN_O_Schiene();
    schiene->blId = freieSchienenId(daten);
    schiene->bez = kurzName;
    schiene->setzeStunden(stunden);
    // Without the school year the reader would drop the saved rail ("!Schiene nicht im
    // Schuljahr!") and the courses placed in it.
    schiene->schj = daten.schuljahrId;
    schiene->name = " ";
    schiene->sortText = " ";
    schiene->fixText = " ";
    daten.schienen().anhaengen(schiene);
    daten.schienenStatistik();
    return *schiene;
}
