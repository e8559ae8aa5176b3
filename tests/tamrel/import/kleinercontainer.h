#pragma once

#include <set>
#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/verwaltung/dbf_tabelle.h"

namespace tamreltest {

// A small administration container written with the DBF writer: school years 2023/2024
// ("000023") and 2024/2025 ("000024"); cohorts 2024, 2023 and the graduated 2022; courses of
// this year (KS0001 GK "11", KS0002 LK "11", KS0003 GK "12"), of last year (KS0004 GK "11")
// and of 2022/2023 (KS0005); blocks of this year (BL0001, BL0002, BL0004 without courses) and
// of last year (BL0003); placements of each course, one of them in last year's block; and
// enrolments of the three students and of a student who is not in kolleg. Names with umlauts.
struct KleinerContainer {
    bool ohneKurse = false;           // table kurs without rows
    std::set<std::string> ohneDatei;  // tables left out of the folder
    // Nulls where the administration program allows them: two more teachers without short
    // sign (LE0003, LE0004) and two more blocks of this year without short name (BL0005,
    // BL0006), nulls in their unique fields.
    bool mitNulls = false;
    // A third teacher whose short sign differs from the second one's only in case.
    bool doppeltesKuerzel = false;

    void schreibe(const std::string& ordner) const {
        using blockdb::DbfFeld;
        using blockdb::Wert;
        auto c = [](const char* name, int laenge) { return DbfFeld{name, 'C', laenge, 0}; };
        auto n = [](const char* name, int laenge) { return DbfFeld{name, 'N', laenge, 0}; };
        auto t = [](const char* text) { return Wert(std::string(text)); };
        auto z = [](std::int64_t zahl) { return Wert(zahl); };
        std::vector<std::string> namen;
        auto tabelle = [&](const std::string& name, const std::vector<DbfFeld>& felder,
                           const std::vector<std::vector<Wert>>& zeilen) {
            if (ohneDatei.count(name) == 0) {
                blockdb::schreibeDbf(ordner + "/" + name + ".dbf", felder, zeilen);
            }
            namen.push_back(name);
        };

        tabelle("schjahr", {c("SJ_ID", 6), c("SJ_SCHJ", 9), c("SJ_AA_12", 1), c("SJ_AA_13", 1)},
                {{t("000023"), t("2023/2024"), t("1"), t("2")}, {t("000024"), t("2024/2025"), t("3"), t("4")}});
        // The official name in the second and third column, under names of their own.
        tabelle("schule",
                {c("SH_ID", 6), c("SH_NAME1", 80), c("SH_NAME2", 80), c("SH_NUMMER", 4), c("SH_KURZBEZ", 30)},
                {{t("000001"), t("Gymnasium Großmühlheim"), t("Zweig für Sprachen"), t("0815"), t("GG Mühlheim")}});
        auto nullbar = [](DbfFeld feld) {
            feld.nullbar = true;
            return feld;
        };
        std::vector<std::vector<Wert>> lehrer = {{t("LE0001"), t("KÄS"), t("Jörg Kästner")},
                                                 {t("LE0002"), t("WEI"), t("Dr. Sabine Weiß")}};
        if (doppeltesKuerzel) {
            lehrer.push_back({t("LE0005"), t("wei"), t("Klara Weinert")});
        }
        if (mitNulls) {
            lehrer.push_back({t("LE0003"), Wert(), t("Neu an der Schule")});
            lehrer.push_back({t("LE0004"), Wert(), t("Referendarin")});
        }
        tabelle("lehrer", {c("LE_ID", 6), nullbar(c("LE_KUERZ", 4)), c("LE_BEZ", 30)}, lehrer);
        tabelle("fachang",
                {c("FA_ID", 6), c("FA_KURSPH", 4), c("FA_PSCHL", 4), c("FA_BEZ", 3), c("FA_BELEG", 8),
                 c("FA_STDGK", 1), c("FA_GLEICH", 4)},
                {{t("FA24D1"), t("2024"), t("D"), t("D"), t("L ABCD"), t("3"), t("")},
                 {t("FA23D1"), t("2023"), t("D"), t("D"), t("L ABCD"), t("3"), t("")},
                 {t("FA22D1"), t("2022"), t("D"), t("D"), t("L ABCD"), t("3"), t("")}});
        std::vector<std::vector<Wert>> kurse = {
            {t("KS0001"), t("000024"), t("2d1"), z(1), t("LE0001"), t("FA24D1"), t("FA24D1"), t(""), t(""), t("11"),
             t("K"), t("3"), t("")},
            {t("KS0002"), t("000024"), t("2D1"), z(2), t("LE0002"), t("FA24D1"), t("FA24D1"), t(""), t(""), t("11"),
             t("L"), t("5"), t("F")},
            {t("KS0003"), t("000024"), t("3d1"), z(3), t("LE0001"), t(""), t(""), t("FA23D1"), t("FA23D1"), t("12"),
             t("K"), t("3"), t("")},
            {t("KS0004"), t("000023"), t("2d1"), z(4), t("LE0001"), t("FA23D1"), t("FA23D1"), t(""), t(""), t("11"),
             t("K"), t("3"), t("")},
            {t("KS0005"), t("000022"), t("2d9"), z(5), t("LE0002"), t("FA22D1"), t("FA22D1"), t(""), t(""), t("11"),
             t("K"), t("3"), t("")},
        };
        tabelle("kurs",
                {c("KS_ID", 6), c("KS_SCHJ", 6), c("KS_BEZ", 6), n("KS_SORT", 3), c("KS_LE_ID", 6), c("KS_FA_ID1", 6),
                 c("KS_FA_ID2", 6), c("KS_FA_ID3", 6), c("KS_FA_ID4", 6), c("KS_JGST", 2), c("KS_LKGK", 1),
                 c("KS_STD", 2), c("KS_STDVL", 2)},
                ohneKurse ? std::vector<std::vector<Wert>>{} : kurse);
        std::vector<std::vector<Wert>> bloecke = {{t("BL0001"), t("000024"), t("GK1"), t("Grundkurse 1"), z(3), z(1)},
                                                  {t("BL0002"), t("000024"), t("LK1"), t("Leistungskurse 1"), z(5), z(2)},
                                                  {t("BL0003"), t("000023"), t("GK1"), t("Grundkurse 1"), z(3), z(1)},
                                                  {t("BL0004"), t("000024"), t("GK2"), t("Grundkurse 2"), z(3), z(3)}};
        if (mitNulls) {
            bloecke.push_back({t("BL0005"), t("000024"), Wert(), t("noch ohne Namen"), z(3), z(4)});
            bloecke.push_back({t("BL0006"), t("000024"), Wert(), t("noch ohne Namen"), z(3), z(5)});
        }
        tabelle("block",
                {c("BL_ID", 6), c("BL_SCHJ", 6), nullbar(c("BL_BEZ", 6)), c("BL_NAME", 30), n("BL_STD", 2),
                 n("BL_SORT", 3)},
                bloecke);
        tabelle("ckkurs", {c("CK_ID", 6), c("CK_BL_ID", 6), c("CK_KS_ID", 6)},
                {{t("CK0001"), t("BL0001"), t("KS0001")},
                 {t("CK0002"), t("BL0002"), t("KS0002")},
                 {t("CK0003"), t("BL0001"), t("KS0003")},
                 {t("CK0004"), t("BL0003"), t("KS0004")},
                 {t("CK0005"), t("BL0001"), t("KS0005")}});
        tabelle("kolleg", {c("KO_ID", 6), c("KO_KURSPH", 4), c("KO_FAMNAME", 30), c("KO_RUFNAME", 20), c("KO_PARALLE", 2)},
                {{t("KO0001"), t("2024"), t("Müller"), t("Jürgen"), t("a")},
                 {t("KO0002"), t("2023"), t("Özdemir"), t("Zoë"), t("b")},
                 {t("KO0003"), t("2022"), t("Schäfer"), t("Anna"), t("c")}});
        // The third and fourth columns hold the courses of the first and second year.
        tabelle("beleg_gk",
                {c("GK_ID", 6), c("GK_KO_ID", 6), c("GK_KURS1", 6), c("GK_KURS2", 6), c("GK_FA_ID", 6), c("GK_ART", 1)},
                {{t("GK0001"), t("KO0001"), t(""), t(""), t("FA24D1"), t("L")},
                 {t("GK0002"), t("KO0001"), t("KS0001"), t(""), t("FA24D1"), t("S")},
                 {t("GK0003"), t("KO0002"), t("KS0004"), t("KS0003"), t("FA23D1"), t("X")},
                 {t("GK0004"), t("KO0003"), t("KS0005"), t(""), t("FA22D1"), t("X")},
                 {t("GK0005"), t("KO9999"), t(""), t(""), t("FA24D1"), t("X")}});
        blockdb::schreibeContainer(ordner + "/MR.DBC", namen);
    }
};

}  // namespace tamreltest
