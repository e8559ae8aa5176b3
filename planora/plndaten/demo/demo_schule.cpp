/*
 * Wraps CDemoGenerator for the three kinds of demo data, clamping the requested sizes first. It
 * also takes a few placed basic courses back out of their rails and marks them and their rails for
 * the automatic distribution.
 */
#include "demo_schule.h"

#include <algorithm>

#include "demo_generator.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"

void erzeugeDemoSchule(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang) {
    // A request of 500 becomes 300 here and a request of 0 becomes 1 in the clamp of the load
    // variant, so both entries share one generator path.
    erzeugeLastDemoSchule(daten, seed, std::min(schuelerJeJahrgang, kDemoSchuelerMax));
}

void erzeugeLastDemoSchule(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang) {
    CDemoGenerator generator(daten, seed, std::clamp(schuelerJeJahrgang, kDemoSchuelerMin, kDemoSchuelerLastMax));
    generator.erzeuge();
}

void erzeugeDemoEinfuehrungsphase(CPLN_Daten& daten, std::uint32_t seed, int schueler) {
    CDemoGenerator generator(daten, seed, std::clamp(schueler, kDemoSchuelerMin, kDemoSchuelerMax),
                             DemoForm::Einfuehrungsphase);
    generator.erzeuge();
}

std::vector<CPLN_O_Kurs*> nimmDemoKurseHeraus(CPLN_Daten& daten, int anzahl, bool verschiedeneFaecher) {
    std::vector<CPLN_O_Kurs*> genommen;
    std::vector<const CPLN_O_Schiene*> schienen;
    // A course counts as free only when it shares no subject with any course already taken.
    auto frei = [&](const CPLN_O_Kurs& kurs) {
        return std::none_of(genommen.begin(), genommen.end(),
                            [&](const CPLN_O_Kurs* anderer) { return anderer->teiltFachMit(kurs); });
    };
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (static_cast<int>(genommen.size()) == anzahl) {
            break;
        }
        // Only basic courses with exactly one placement qualify, since only placement 0 is read
        // and removed below.
        if (kurs->art != "G" || kurs->anzahlPlatzierungen() != 1 || (verschiedeneFaecher && !frei(*kurs))) {
            continue;
        }
        CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(0);
        // At most one course per rail, so the rails emptied are all distinct.
        if (std::find(schienen.begin(), schienen.end(), schiene) != schienen.end()) {
            continue;
        }
        schienen.push_back(schiene);
        genommen.push_back(kurs);
        // The course leaves its rail before it is marked, so the mark lands on a course that is
        // already unplaced.
        daten.entferneKursAusSchiene(kurs->platzierung(0));
        kurs->setzeMarkiert(true);
        schiene->markiert = 1;
    }
    return genommen;
}
