/*
 * Tests how KurseVorbesetzen fills the empty course slot of the current year in a student's
 * subject row, and how it reports rows for which no course fits. Each case builds a school with
 * legeSchuleAn, adds belegung rows and runs the filling. It then compares the stored rows, the
 * returned messages and counters, and the recorded status lines. The last test checks in what
 * order and under which arguments SucheKurse collects candidates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "tamrel/vorbesetzung/suchekurse.h"
#include "../tamrel_testdialoge.h"
#include "tools/utility.h"

using tamreltest::TestDialoge;

namespace {

// School year 2024/2025 ("000024"): the first-year cohort 2024 (student KO2024 "Müller"), the
// second-year cohort 2023 (KO2023 "Özdemir") and a graduate of 2022 (KO2022). Subject D of
// each cohort: FA24D, FA23D.
struct Kurs {
    std::string id;
    std::string bez;
    std::string schuljahr;
    std::string stufe;
    std::string art;
    // Subject ids for the columns KS_FA_ID1 to KS_FA_ID4; the helpers below put a first-year
    // subject into the first two columns and a second-year subject into the last two.
    std::string fach[4];
};

// A kind K course of year group 11 in this school year; fach lets a case offer a course of another
// subject.
Kurs gk11(const char* id, const char* bez, const char* fach = "FA24D") {
    return {id, bez, "000024", "11", "K", {fach, fach, "", ""}};
}
Kurs lk11(const char* id, const char* bez) {
    return {id, bez, "000024", "11", "L", {"FA24D", "FA24D", "", ""}};
}
Kurs gk12(const char* id, const char* bez) {
    return {id, bez, "000024", "12", "K", {"", "", "FA23D", "FA23D"}};
}
// Last year's first-year course of the 2023 cohort.
Kurs vorjahr(const char* id, const char* bez) {
    return {id, bez, "000023", "11", "K", {"FA23D", "FA23D", "", ""}};
}

struct Belegung {
    std::string kollegiat;
    std::string fach;
    std::string art;
    // The first-year slot; the "-" rule applies to kurs13 in the same way.
    std::string kurs12;  // "-": null
    std::string kurs13;
};

struct VorbesetzungsFall {
    std::string name;
    std::vector<Kurs> kurse;
    Belegung belegung;
    // Expected slot texts after the run as datei.inhalt renders them, with "" where a slot stays
    // unset.
    std::string kurs12;  // expected slots afterwards
    std::string kurs13;
    std::string meldungen;
};

// Writes the fixed school year, the subject D of both cohorts, three students and the given
// courses through one BlockZeilen, then calls fertig before the caller adds rows through the
// TestBlockDatei.
void legeSchuleAn(TestBlockDatei& block, const std::vector<Kurs>& kurse) {
    block.erzeuge();
    BlockZeilen datei(block.pfad());
    datei.zeile("schjahr", {{"SJ_SCHJ", std::string("2024/2025")}, {"SJ_VFP_ID", std::string("000024")}});
    for (const auto& [id, kursphase] : {std::pair{"FA24D", "2024"}, {"FA23D", "2023"}}) {
        datei.zeile("fachang", {{"FA_VFP_ID", std::string(id)}, {"FA_KURSPH", std::string(kursphase)},
                                {"FA_BEZ", std::string("D")}});
    }
    for (const auto& [id, kursphase, name] :
         {std::tuple{"KO2024", "2024", "Müller   "}, {"KO2023", "2023", "Özdemir"}, {"KO2022", "2022", "Alt"}}) {
        datei.zeile("kolleg", {{"KO_VFP_ID", std::string(id)}, {"KO_KURSPH", std::string(kursphase)},
                               {"KO_FAMNAME", std::string(name)}});
    }
    for (const Kurs& kurs : kurse) {
        datei.zeile("kurs", {{"KS_VFP_ID", kurs.id},
                             {"KS_BEZ", kurs.bez},
                             {"KS_SCHJ", kurs.schuljahr},
                             {"KS_JGST", kurs.stufe},
                             {"KS_LKGK", kurs.art},
                             {"KS_FA_ID1", kurs.fach[0]},
                             {"KS_FA_ID2", kurs.fach[1]},
                             {"KS_FA_ID3", kurs.fach[2]},
                             {"KS_FA_ID4", kurs.fach[3]}});
    }
    datei.fertig();
}

blockdb::Wert wert(const std::string& text) {
    return text == "-" ? blockdb::Wert() : blockdb::Wert(text);
}

// Builds the same state as the shared helper, but with the six-character year id that the rows in
// this file use.
CTamrelZustand zustandFuer(const TestBlockDatei& datei) {
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(datei.pfad());
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    zustand.schuljahrText = "2024/2025";
    zustand.schuljahrId = "000024";
    return zustand;
}

class Vorbesetzung : public ::testing::TestWithParam<VorbesetzungsFall> {};

TEST_P(Vorbesetzung, FuelltDenPlatzDesJahrgangs) {
    const VorbesetzungsFall& fall = GetParam();
    TestBlockDatei datei;
    legeSchuleAn(datei, fall.kurse);
    const Belegung& b = fall.belegung;
    datei.zeile("belegung", {{"BG_KO_ID", b.kollegiat},
                             {"BG_FA_ID", b.fach},
                             {"BG_ART", b.art},
                             {"BG_KS_ID_12", wert(b.kurs12)},
                             {"BG_KS_ID_13", wert(b.kurs13)}});

    TestDialoge dialoge;
    const VorbesetzungsErgebnis ergebnis = KurseVorbesetzen(zustandFuer(datei), dialoge);
    const std::vector<std::string> zeilen = datei.inhalt("belegung");
    ASSERT_EQ(zeilen.size(), 1U);
    // The belegung row is rendered as "|"-separated name=value pairs, so one search checks both
    // slots together.
    EXPECT_NE(zeilen[0].find("|BG_KS_ID_12=" + fall.kurs12 + "|BG_KS_ID_13=" + fall.kurs13 + "|"), std::string::npos)
        << zeilen[0];
    // A message line holds the cohort, "Fach: ", the subject name or the first four characters of
    // an unknown id in a five-character column, then the name and CR LF.
    EXPECT_EQ(ergebnis.meldungen, fall.meldungen);
    // Each case has a single row, so a message means exactly one row without a course.
    EXPECT_EQ(ergebnis.ohneKurs, fall.meldungen.empty() ? 0 : 1);
    // The last status line is empty, so the run clears the line when it ends.
    EXPECT_EQ(dialoge.status.back(), "");
}

// Two first-year courses of subject D, where K1 comes first in table order and is taken when
// nothing is preferred.
const std::vector<Kurs> kZweiGk11 = {gk11("K1", "2d1"), gk11("K2", "2d2")};
// Three courses from last year's first year (V1 to V3) and two of this year's group 12 for the
// second-year cohort.
const std::vector<Kurs> kZweiGk12 = {vorjahr("V1", "2d1"), vorjahr("V2", "2d2"), vorjahr("V3", "2d3"),
                                     gk12("K3", "3d1"), gk12("K4", "3d2")};
// Year group "50": found for the first year through the subject columns of 13, for the
// second year through those of 12.
const std::vector<Kurs> kFuenfzig = {{"K7", "chor", "000024", "50", "K", {"FA23D", "FA23D", "FA24D", "FA24D"}},
                                     {"K8", "band", "000024", "50", "K", {"FA24D", "FA24D", "", ""}}};
const std::string kLeer;

// Kind A fills only the first-year slot and B only the second, L looks for L courses and every
// other kind for K courses. For the second year, a first-year course name ending in a digit such
// as 2 picks the course that ends alike, so V2 "2d2" gives K4 "3d2". Without such a course, or
// with a final 0 or a letter, the first candidate wins. Filled slots stay, blank ones count as
// empty, and graduates and unknown students are skipped without a message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vorbesetzung,
    ::testing::Values(
        VorbesetzungsFall{"Erstes Jahr Art A", kZweiGk11, {"KO2024", "FA24D", "A", "-", "-"}, "K1", "", ""},
        VorbesetzungsFall{"Erstes Jahr Art B bleibt leer", kZweiGk11, {"KO2024", "FA24D", "B", "-", "-"}, "", "", ""},
        VorbesetzungsFall{"Zweites Jahr Art B", kZweiGk12, {"KO2023", "FA23D", "B", "-", "-"}, "", "K3", ""},
        VorbesetzungsFall{"Zweites Jahr Art A bleibt leer", kZweiGk12, {"KO2023", "FA23D", "A", "V2", "-"}, "V2", "",
                          ""},
        VorbesetzungsFall{"L sucht L-Kurse", {gk11("K1", "2d1"), lk11("K5", "2D1")},
                          {"KO2024", "FA24D", "L", "-", "-"}, "K5", "", ""},
        VorbesetzungsFall{"S sucht K-Kurse", {lk11("K5", "2D1"), gk11("K1", "2d1")},
                          {"KO2024", "FA24D", "S", "-", "-"}, "K1", "", ""},
        // The course kind compares without case, as the engine's queries compared it.
        VorbesetzungsFall{"Kursart klein geschrieben",
                          {{"K9", "2d9", "000024", "11", "k", {"FA24D", "FA24D", "", ""}}},
                          {"KO2024", "FA24D", "S", "-", "-"}, "K9", "", ""},
        VorbesetzungsFall{"Ziffer des ersten Jahres", kZweiGk12, {"KO2023", "FA23D", "C", "V2", "-"}, "V2", "K4", ""},
        VorbesetzungsFall{"Ziffer ohne passenden Kurs", kZweiGk12, {"KO2023", "FA23D", "C", "V3", "-"}, "V3", "K3", ""},
        VorbesetzungsFall{"Ziffer 0 ohne Vorzug", {vorjahr("V1", "2d10"), gk12("K3", "3d1"), gk12("K4", "3d10")},
                          {"KO2023", "FA23D", "X", "V1", "-"}, "V1", "K3", ""},
        VorbesetzungsFall{"Buchstabe ohne Vorzug", {vorjahr("V1", "2dA"), gk12("K3", "3d1"), gk12("K4", "3dA")},
                          {"KO2023", "FA23D", "X", "V1", "-"}, "V1", "K3", ""},
        VorbesetzungsFall{"Ein Kandidat", {vorjahr("V2", "2d2"), gk12("K3", "3d1")},
                          {"KO2023", "FA23D", "X", "V2", "-"}, "V2", "K3", ""},
        VorbesetzungsFall{"50 im ersten Jahr", kFuenfzig, {"KO2024", "FA24D", "X", "-", "-"}, "K7", "", ""},
        VorbesetzungsFall{"50 im zweiten Jahr", kFuenfzig, {"KO2023", "FA23D", "X", "-", "-"}, "", "K7", ""},
        VorbesetzungsFall{"Kein Kurs", {gk11("K1", "2m1", "FA24M")}, {"KO2024", "FA24D", "X", "-", "-"}, "", "",
                          "2024: Fach: D    Müller\r\n"},
        VorbesetzungsFall{"Kein Kurs und unbekanntes Fach", kZweiGk11, {"KO2024", "FA99XY", "X", "-", "-"}, "", "",
                          "2024: Fach: FA99 Müller\r\n"},
        VorbesetzungsFall{"Kurs eines anderen Schuljahrs", {vorjahr("V1", "2d1")}, {"KO2023", "FA23D", "X", "-", "-"},
                          "", "", "2023: Fach: D    Özdemir\r\n"},
        VorbesetzungsFall{"Belegter Platz bleibt", kZweiGk11, {"KO2024", "FA24D", "X", "K2", "-"}, "K2", "", ""},
        VorbesetzungsFall{"Leerzeichen sind leer", kZweiGk11, {"KO2024", "FA24D", "X", "      ", "-"}, "K1", "", ""},
        VorbesetzungsFall{"Anderer Jahrgang bleibt", kZweiGk11, {"KO2022", "FA24D", "X", "-", "-"}, "", "", ""},
        VorbesetzungsFall{"Kollegiat fehlt", kZweiGk11, {"KO9999", "FA24D", "X", "-", "-"}, "", "", ""}),
    FallName());

TEST(Vorbesetzung, StatusZeileUndZaehler) {
    TestBlockDatei datei;
    legeSchuleAn(datei, kZweiGk12);
    datei.zeile("belegung", {{"BG_KO_ID", std::string("KO2023")}, {"BG_FA_ID", std::string("FA23D")},
                             {"BG_ART", std::string("S")}, {"BG_KS_ID_12", std::string("V2")}});
    datei.zeile("belegung", {{"BG_KO_ID", std::string("KO2024")}, {"BG_FA_ID", std::string("FA24D")},
                             {"BG_ART", std::string("S")}});
    TestDialoge dialoge;
    const VorbesetzungsErgebnis ergebnis = KurseVorbesetzen(zustandFuer(datei), dialoge);
    // KO2023's S row with V2 gets K4 "3d2", while KO2024's row finds no first-year course in
    // kZweiGk12 and is counted as without a course.
    EXPECT_EQ(ergebnis.gesetzt, 1);
    EXPECT_EQ(ergebnis.ohneKurs, 1);
    // Each filled slot adds a status line made of the cohort, the name padded to 30 characters and
    // the course name, and the run ends with an empty line.
    EXPECT_EQ(dialoge.status, (std::vector<std::string>{"2023: " + aufBreite("Özdemir", 30) + ": 3d2", ""}));

    // A second run fills nothing more and changes nothing.
    const std::vector<std::string> vorher = datei.inhalt("belegung");
    // The same recorder is reused here, so only the counter and the stored rows are checked.
    EXPECT_EQ(KurseVorbesetzen(zustandFuer(datei), dialoge).gesetzt, 0);
    EXPECT_EQ(datei.inhalt("belegung"), vorher);
}

TEST(Vorbesetzung, LeereKurstabelleAendertNichts) {
    TestBlockDatei datei;
    legeSchuleAn(datei, {});
    datei.zeile("belegung", {{"BG_KO_ID", std::string("KO2024")}, {"BG_FA_ID", std::string("FA24D")},
                             {"BG_ART", std::string("S")}});
    const std::vector<std::string> vorher = datei.inhalt("belegung");
    TestDialoge dialoge;
    // With an empty course table no message is produced, although the same kind of row is reported
    // when a course of another subject exists.
    const VorbesetzungsErgebnis ergebnis = KurseVorbesetzen(zustandFuer(datei), dialoge);
    EXPECT_EQ(ergebnis.meldungen, "");
    EXPECT_EQ(ergebnis.gesetzt, 0);
    EXPECT_EQ(dialoge.status, (std::vector<std::string>{""}));
    EXPECT_EQ(datei.inhalt("belegung"), vorher);
}

TEST(SucheKurse, TabellenreihenfolgeUndUnberuehrteListen) {
    TestBlockDatei datei;
    legeSchuleAn(datei, {gk11("K9", "2d9"), gk11("K1", "  2d1 "), lk11("K5", "2D1"),
                         {"K6", "2d6", "000024", "11", "K", {"", "FA24D", "", ""}}});
    const CTamrelZustand zustand = zustandFuer(datei);
    KursKandidaten kandidaten;
    // The last argument picks the subject columns: with "12" the first two are searched, so K6,
    // which has FA24D only in the second column, is found. Results come in table order with names
    // trimmed, and the L course K5 is left out.
    ASSERT_TRUE(SucheKurse(zustand, "FA24D", "K", "11", "12", kandidaten));
    EXPECT_EQ(kandidaten.ids, (std::vector<std::string>{"K9", "K1", "K6"}));
    EXPECT_EQ(kandidaten.namen, (std::vector<std::string>{"2d9", "2d1", "2d6"}));

    // Nothing found: the lists stay as they were.
    EXPECT_FALSE(SucheKurse(zustand, "FA24D", "K", "11", "13", kandidaten));
    // A subject id containing a quote finds nothing and returns false, the same as a search with
    // no match.
    EXPECT_FALSE(SucheKurse(zustand, "FA24D'", "K", "11", "12", kandidaten));
    EXPECT_EQ(kandidaten.ids, (std::vector<std::string>{"K9", "K1", "K6"}));
}

}  // namespace
