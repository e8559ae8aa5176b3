/*
 * Fills a plan with a fixed example through CPLN_Aufbau: six K12 subjects, five rails, three
 * advanced and seven basic courses, and eight students. Every rail holds two courses except S2,
 * which holds only m1, and g2 is placed nowhere. Each student gets two advanced enrolments and up
 * to three basic ones, each already linked to its course. fertig() runs last, so that counts and
 * collision tests see every record.
 */
#include "pln_beispiel.h"

#include "pln_aufbau.h"
#include "pln_daten.h"
#include "pln_o_fach.h"
#include "pln_o_kollegiat.h"
#include "pln_o_kurs.h"
#include "pln_o_schiene.h"

void baueBeispielplan(CPLN_Daten& daten) {
    CPLN_Aufbau aufbau(daten, "2024/2025");

    CPLN_O_Fach& deutsch = aufbau.fach("D");
    CPLN_O_Fach& mathe = aufbau.fach("M");
    CPLN_O_Fach& englisch = aufbau.fach("E");
    CPLN_O_Fach& biologie = aufbau.fach("BIO");
    CPLN_O_Fach& geschichte = aufbau.fach("G");
    CPLN_O_Fach& musik = aufbau.fach("MU");

    auto& s1 = aufbau.schiene("S1", 5);
    auto& s2 = aufbau.schiene("S2", 5);
    auto& s3 = aufbau.schiene("S3", 3);
    auto& s4 = aufbau.schiene("S4", 3);
    auto& s5 = aufbau.schiene("S5", 3);

    auto& d1 = aufbau.kurs("d1", deutsch, "L", "", &aufbau.lehrer("SCH", "Schäfer"));
    auto& m1 = aufbau.kurs("m1", mathe, "L", "", &aufbau.lehrer("WEI", "Weiß"));
    auto& mu1 = aufbau.kurs("mu1", musik, "L", "", &aufbau.lehrer("KÖH", "Köhler"));
    auto& e1 = aufbau.kurs("e1", englisch, "G");
    auto& e2 = aufbau.kurs("e2", englisch, "G");
    auto& bio1 = aufbau.kurs("bio1", biologie, "G");
    auto& g1 = aufbau.kurs("g1", geschichte, "G");
    auto& m2 = aufbau.kurs("m2", mathe, "G");
    auto& d2 = aufbau.kurs("d2", deutsch, "G");
    aufbau.kurs("g2", geschichte, "G");  // not placed yet: work left for the planner

    aufbau.platziere(d1, {&s1});
    aufbau.platziere(mu1, {&s1});
    aufbau.platziere(m1, {&s2});
    aufbau.platziere(e1, {&s3});
    aufbau.platziere(bio1, {&s3});
    aufbau.platziere(e2, {&s4});
    aufbau.platziere(g1, {&s4});
    aufbau.platziere(m2, {&s5});
    aufbau.platziere(d2, {&s5});

    struct Wahl {
        const char* fam;
        const char* ruf;
        CPLN_O_Kurs* lk1;
        CPLN_O_Kurs* lk2;
        CPLN_O_Kurs* gk[3];
    };
    // Only the first student has two courses in one rail; the other lists use at most one course
    // per rail.
    const Wahl wahlen[] = {
        {"Müller", "Anna", &d1, &m1, {&e1, &bio1, &g1}},  // e1 and bio1 share rail S3
        {"Özdemir", "Elif", &d1, &m1, {&e2, &bio1, nullptr}},
        {"Schneider", "Jonas", &mu1, &m1, {&e1, &g1, &d2}},
        {"Weber", "Lea", &d1, &m1, {&e2, &bio1, nullptr}},
        {"Fischer", "Lukas", &mu1, &m1, {&e1, &g1, &d2}},
        {"Meyer", "Sophie", &d1, &m1, {&e2, &bio1, nullptr}},
        {"Wagner", "Paul", &mu1, &m1, {&bio1, &e2, &d2}},
        {"Becker", "Mia", &d1, &m1, {&e1, &g1, nullptr}},
    };
    for (const Wahl& wahl : wahlen) {
        CPLN_O_Kollegiat& kollegiat = aufbau.kollegiat(wahl.fam, wahl.ruf, 12, "Q1");
        // Each enrolment's subject is its course's first subject slot, so enrolment and course
        // always name the same subject.
        for (CPLN_O_Kurs* lk : {wahl.lk1, wahl.lk2}) {
            aufbau.belegung(kollegiat, *lk->fach[0], "L", lk);
        }
        // The kind follows the position: the first basic course is "S", the second "C", the third
        // "X". A null position makes no enrolment, so students with a null third entry have no "X"
        // enrolment.
        const char* arten[] = {"S", "C", "X"};
        for (int i = 0; i < 3; ++i) {
            if (CPLN_O_Kurs* gk = wahl.gk[i]) {
                aufbau.belegung(kollegiat, *gk->fach[0], arten[i], gk);
            }
        }
    }
    aufbau.fertig();
}
