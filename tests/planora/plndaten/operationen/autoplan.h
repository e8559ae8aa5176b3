/*
 * Builds a small fixed plan for tests of the automatic placement, plus a helper that waits for the
 * search to finish. AutoPlan's members are initialised in declaration order, so the subjects,
 * rails and courses exist before the constructor places m1, e1 and e2 and enrols six students.
 * Tests then mark rails and courses with markiere, start the run through automatik() and end it
 * with beende, which also waits until the run has stopped.
 */
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "plndaten/operationen/automatik.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"
#include "support/testansicht.h"

// Waits until the search has gone through all placements (or gives up after a minute).
inline bool warteAufSuchende(CPLN_Daten& daten) {
    // Polls in 1 ms steps at most 60000 times, so the wait is roughly one minute at most.
    for (int i = 0; i < 60000 && daten.autoPhase == kSucht; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Returns false if the phase is still kSucht after the limit, so a caller's ASSERT fails
    // instead of the test hanging.
    return daten.autoPhase != kSucht;
}

// A plan for automatic runs: K12 students with an LK each, two English courses placed, and
// courses and rails to mark.
struct AutoPlan {
    TestPlan plan;
    TestAnsicht ansicht;
    // References bound in declaration order: the subjects must come before the courses below that
    // use them.
    CPLN_O_Fach& mathe = plan.aufbau.fach("M");
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Fach& bio = plan.aufbau.fach("BIO");
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 5);
    CPLN_O_Schiene& s2 = plan.aufbau.schiene("S2", 3);
    CPLN_O_Schiene& s3 = plan.aufbau.schiene("S3", 3);
    CPLN_O_Kurs& m1 = plan.aufbau.kurs("m1", mathe, "L");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", englisch, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", englisch, "G");
    CPLN_O_Kurs& b1 = plan.aufbau.kurs("b1", bio, "G");

    AutoPlan() {
        plan.global.ansicht = &ansicht;
        plan.global.auswahlModus = 1;
        plan.daten.wartezeitLangePhaseMs = 0;
        plan.aufbau.platziere(m1, {&s1});
        plan.aufbau.platziere(e1, {&s2});
        plan.aufbau.platziere(e2, {&s3});
        // Students K0 to K5: the even ones (0, 2, 4) take the maths LK in m1 and English in e1,
        // the odd ones take English in e2, and all six take b1.
        for (int i = 0; i < 6; ++i) {
            CPLN_O_Kollegiat& k = plan.aufbau.kollegiat("K", std::to_string(i));
            if (i % 2 == 0) {
                plan.aufbau.belegung(k, mathe, "L", &m1);
            }
            plan.aufbau.belegung(k, englisch, "S", i % 2 == 0 ? &e1 : &e2);
            plan.aufbau.belegung(k, bio, "C", &b1);
        }
        // Called only after every course, placement and enrolment above exists.
        plan.aufbau.fertig();
    }
    CPLN_Automatik& automatik() { return plan.daten.automatik(); }
    void markiere(std::initializer_list<CPLN_O_Schiene*> schienen, std::initializer_list<CPLN_O_Kurs*> kurse) {
        for (CPLN_O_Schiene* schiene : schienen) {
            schiene->markiert = 1;
        }
        for (CPLN_O_Kurs* kurs : kurse) {
            kurs->setzeMarkiert(true);
        }
    }
    // Waiting after beende means the caller sees the finished state, with autoLaeuft and autoPhase
    // reset.
    void beende(bool uebernehmen) {
        automatik().beende(uebernehmen);
        automatik().warteAufEnde();
    }
};
