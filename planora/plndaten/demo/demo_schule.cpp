#include "demo_schule.h"

#include <algorithm>

#include "demo_generator.h"

void erzeugeDemoSchule(CPLN_Daten& daten, std::uint32_t seed, int schuelerJeJahrgang) {
    CDemoGenerator generator(daten, seed,
                             std::clamp(schuelerJeJahrgang, kDemoSchuelerMin, kDemoSchuelerMax));
    generator.erzeuge();
}
