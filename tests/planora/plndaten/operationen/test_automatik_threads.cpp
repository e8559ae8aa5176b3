#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "plndaten/demo/demo_schule.h"
#include "plndaten/operationen/automatik.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"
#include "support/plandump.h"
#include "support/testansicht.h"

namespace {

// The board shows proposals while the search runs, then the planner ends the run: the shown
// placements come and go under the distribution lock, and in the end the plan is as before.
TEST(AutomatikNebenlaeufig, VorschlaegeZeigenWaehrendDerSucheUndBeenden) {
    TestPlan plan;
    TestAnsicht ansicht;
    plan.global.ansicht = &ansicht;
    plan.global.auswahlModus = 1;
    plan.daten.leeren();
    erzeugeDemoSchule(plan.daten, 3, 30);
    // Mark the courses still to place and the GK rails.
    int kurse = 0;
    for (CPLN_O_Kurs* kurs : plan.daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->brauchtPlatzierung() && kurse < 3) {
            kurs->setzeMarkiert(true);
            ++kurse;
        }
    }
    int schienen = 0;
    for (CPLN_O_Schiene* schiene : plan.daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (schiene->stunden() == 3 && schienen < 5) {
            schiene->markiert = 1;
            ++schienen;
        }
    }
    ASSERT_GT(kurse, 0);
    const auto vorher = planAlsText(plan.daten);

    CPLN_Automatik& automatik = plan.daten.automatik();
    ASSERT_TRUE(automatik.starte());
    for (int i = 0; i < 200 && plan.daten.autoPhase == kSucht; ++i) {
        const int anzahl = plan.daten.vorschlaege().anzahl();
        plan.daten.vorschlagAngezeigt = anzahl == 0 ? 0 : i % anzahl;
        automatik.zeigeVorschlag();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    automatik.beende(false);
    automatik.warteAufEnde();
    EXPECT_EQ(plan.daten.autoLaeuft, 0);
    EXPECT_EQ(planAlsText(plan.daten), vorher);
}

// Destroying the planning data during a run stops the run and waits for it.
TEST(AutomatikNebenlaeufig, ZerstoerenWaehrendDesLaufs) {
    CGlobal global;
    TestAnsicht ansicht;
    global.ansicht = &ansicht;
    global.auswahlModus = 1;
    auto daten = std::make_unique<CPLN_Daten>(global);
    erzeugeDemoSchule(*daten, 4, 30);
    for (CPLN_O_Kurs* kurs : daten->kurse().saetze<CPLN_O_Kurs>()) {
        kurs->setzeMarkiert(kurs->brauchtPlatzierung());
    }
    for (CPLN_O_Schiene* schiene : daten->schienen().saetze<CPLN_O_Schiene>()) {
        schiene->markiert = 1;
    }
    ASSERT_TRUE(daten->automatik().starte());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    daten.reset();
    EXPECT_EQ(global.stopp, 1);
}

}  // namespace
