#pragma once

#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"

// A small K12 year with what the editing windows meet: a subject with LK and GK courses, three
// parallel English courses, a subject with a single (fixed) course, a subject without any LK,
// and Lea, whose English course can only move when her biology course moves too.
//
//   L1: M1 (LK)    G1: e1 b2    G2: e2 ph1    G3: e3 b1 ku1    G4: m1
//
// M1, m1, ph1 and ku1 are their subject's only course of their level and so become fixed.
struct KleineSchule {
    TestPlan plan;
    CPLN_O_Schiene& l1 = plan.aufbau.schiene("L1", 5);
    CPLN_O_Schiene& g1 = plan.aufbau.schiene("G1", 3);
    CPLN_O_Schiene& g2 = plan.aufbau.schiene("G2", 3);
    CPLN_O_Schiene& g3 = plan.aufbau.schiene("G3", 3);
    CPLN_O_Schiene& g4 = plan.aufbau.schiene("G4", 3);
    CPLN_O_Fach& mathe = plan.aufbau.fach("M");
    CPLN_O_Fach& englisch = plan.aufbau.fach("E");
    CPLN_O_Fach& biologie = plan.aufbau.fach("B");
    CPLN_O_Fach& physik = plan.aufbau.fach("PH");
    CPLN_O_Fach& kunst = plan.aufbau.fach("KU");
    CPLN_O_Fach& mathe13 = plan.aufbau.fach("M", 13);
    CPLN_O_Kurs& mLk = plan.aufbau.kurs("M1", mathe, "L");
    CPLN_O_Kurs& m1 = plan.aufbau.kurs("m1", mathe, "G");
    CPLN_O_Kurs& e1 = plan.aufbau.kurs("e1", englisch, "G");
    CPLN_O_Kurs& e2 = plan.aufbau.kurs("e2", englisch, "G");
    CPLN_O_Kurs& e3 = plan.aufbau.kurs("e3", englisch, "G");
    CPLN_O_Kurs& b1 = plan.aufbau.kurs("b1", biologie, "G");
    CPLN_O_Kurs& b2 = plan.aufbau.kurs("b2", biologie, "G");
    CPLN_O_Kurs& ph1 = plan.aufbau.kurs("ph1", physik, "G");
    CPLN_O_Kurs& ku1 = plan.aufbau.kurs("ku1", kunst, "G");
    CPLN_O_Kollegiat& lea = plan.aufbau.kollegiat("Weber", "Lea", 12, "a");
    CPLN_O_Belegung& leaM = plan.aufbau.belegung(lea, mathe, "L", &mLk);
    CPLN_O_Belegung& leaE = plan.aufbau.belegung(lea, englisch, "S", &e1);
    CPLN_O_Belegung& leaB = plan.aufbau.belegung(lea, biologie, "S", &b1);
    CPLN_O_Belegung& leaPh = plan.aufbau.belegung(lea, physik, "S", &ph1);
    CPLN_O_Kollegiat& max = plan.aufbau.kollegiat("Huber", "Max", 12);
    CPLN_O_Belegung& maxM = plan.aufbau.belegung(max, mathe, "S", &m1);
    CPLN_O_Kollegiat& ida = plan.aufbau.kollegiat("Ost", "Ida", 13);

    KleineSchule() {
        for (CPLN_O_Fach* fach : {&mathe, &englisch, &biologie}) {
            fach->beleg = "LSCX AB ";  // every kind possible
        }
        physik.beleg = "  ABCD  ";  // C, X and A possible, no advanced course
        kunst.beleg = "LSC     ";   // L, S, C possible; X, A, B not (and no LK course)
        plan.aufbau.platziere(mLk, {&l1});
        plan.aufbau.platziere(m1, {&g4});
        plan.aufbau.platziere(e1, {&g1});
        plan.aufbau.platziere(e2, {&g2});
        plan.aufbau.platziere(e3, {&g3});
        plan.aufbau.platziere(b1, {&g3});
        plan.aufbau.platziere(b2, {&g1});
        plan.aufbau.platziere(ph1, {&g2});
        plan.aufbau.platziere(ku1, {&g3});
        plan.aufbau.fertig();  // ph1, the only physics course, becomes fixed
    }
};
