#pragma once

#include "setzenschule.h"

namespace setzentest {

// The school most board tests start from (2024/2025, cohort 2024 in slot 12, one student of
// 2023 in slot 13). Basic courses of 3 hours, KS_SORT in this order:
//   m1 M1, m2 M2 (maths), d1 D1, d2 D2 (German), e1 E1, e2 E2 (English), b1 B1 (biology, no
//   parallel), x1 X1 (no student), m3 M3 (maths of the second year, subject in KS_FA_ID3)
// Blocks GK1, GK2, GK3 (3 hours), GK4 (2 hours), LEER (0 hours); d1 sits in GK1, d2 in GK2.
// Enrolments (BG_ID in this order):
//   S1 Albrecht Lara: m1 1, d1 2, e1 3, b1 4      S2 Berger Luisa: m1 5, d2 6, e1 7
//   S3 Cramer Tim:    m2 8, d1 9, e2 10           S4 Dietz Ole:    m2 11, d2 12, e2 13, b1 14
//   S5 Engel Mia:     m1 15, e1 16, b1 17         S6 Fuchs Jan (2023): m3 18 (slot 13)
// `vorFertig` may add rows before the file is written.
template <class Zusatz>
void baueGrundschule(SetzenSchule& schule, Zusatz vorFertig) {
    for (const char* fach : {"FM", "FD", "FE", "FB", "FX"}) {
        schule.fach(fach, "3");
    }
    schule.fach("FM3", "3", "2023");
    schule.gk("M1", "m1", "FM");
    schule.gk("M2", "m2", "FM");
    schule.gk("D1", "d1", "FD");
    schule.gk("D2", "d2", "FD");
    schule.gk("E1", "e1", "FE");
    schule.gk("E2", "e2", "FE");
    schule.gk("B1", "b1", "FB");
    schule.gk("X1", "x1", "FX");
    schule.kurs({"M3", "m3", "", "FM3", "K", "3", "12"});
    schule.block(1, "GK1", 3);
    schule.block(2, "GK2", 3);
    schule.block(3, "GK3", 3);
    schule.block(4, "GK4", 2);
    schule.block(5, "LEER", 0);
    schule.platz(1, "D1");
    schule.platz(2, "D2");
    schule.schueler("S1", "Albrecht", "2024", "Lara");
    schule.schueler("S2", "Berger", "2024", "Luisa");
    schule.schueler("S3", "Cramer", "2024", "Tim");
    schule.schueler("S4", "Dietz", "2024", "Ole");
    schule.schueler("S5", "Engel", "2024", "Mia");
    schule.schueler("S6", "Fuchs", "2023", "Jan");
    for (const char* kurs : {"M1", "D1", "E1", "B1"}) {
        schule.belegt("S1", kurs);
    }
    for (const char* kurs : {"M1", "D2", "E1"}) {
        schule.belegt("S2", kurs);
    }
    for (const char* kurs : {"M2", "D1", "E2"}) {
        schule.belegt("S3", kurs);
    }
    for (const char* kurs : {"M2", "D2", "E2", "B1"}) {
        schule.belegt("S4", kurs);
    }
    for (const char* kurs : {"M1", "E1", "B1"}) {
        schule.belegt("S5", kurs);
    }
    schule.belegt("S6", "M3", true);
    vorFertig(schule);
    schule.fertig();
}

inline void baueGrundschule(SetzenSchule& schule) {
    baueGrundschule(schule, [](SetzenSchule&) {});
}

// The rows of "Nicht verteilte Kurse" with these names, for waehleKurse().
inline std::vector<int> zeilenVon(const CSetzenKurse& brett, const std::vector<std::string>& namen) {
    std::vector<int> zeilen;
    for (std::size_t i = 0; i < brett.nichtVerteilte().size(); ++i) {
        for (const std::string& name : namen) {
            if (brett.nichtVerteilte()[i].bez == name) {
                zeilen.push_back(static_cast<int>(i));
            }
        }
    }
    return zeilen;
}

}  // namespace setzentest
