/*
 * Tests CBLOCK_Lesen, which reads a block database file written through TestBlockDatei into the
 * plan data. The reader goes through the tables in a fixed order: school, school year, subjects,
 * teachers, courses, students, enrolments, rails and course placements. It logs a line for each
 * step and for each skipped row, then links IDs between the objects. A required table without rows
 * stops the reading with result 0 and a message box. The data read up to that point is kept, and
 * no later step runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "plndaten/blockdb/cblock_lesen.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "support/plan.h"

namespace {

using Felder = TestBlockDatei::Felder;

// Collects what would go into message boxes.
struct HinweisSammler : CHinweisBox {
    // Stores each text instead of showing it, so the tests can check whether and how often a
    // message box would have appeared.
    void zeige(std::string_view text) override { texte.emplace_back(text); }
    std::vector<std::string> texte;
};

// A small school: one row or a few per table, with the rows the reader must skip.
void schreibeKleineSchule(TestBlockDatei& datei, const std::vector<std::string>& leereTabellen = {}) {
    // Besides the valid rows, the data holds rows the reader must skip: a subject, a student and a
    // rail of other years, a course of another school year, a teacher ID that does not exist, an
    // enrolment for the unknown student S7 and a placement on the unknown rail B9. Tables named in
    // leereTabellen get no rows at all.
    datei.erzeuge();
    auto zeile = [&](const std::string& tabelle, const Felder& felder) {
        if (std::find(leereTabellen.begin(), leereTabellen.end(), tabelle) == leereTabellen.end()) {
            datei.zeile(tabelle, felder);
        }
    };
    zeile("schule", {{"SH_NUMMER", "0815"}, {"SH_AMTLBEZ1", "Gymnasium am Höhenweg"}, {"SH_KURZBEZ", "GaH"}});
    zeile("schjahr", {{"SJ_SCHJ", "2024/2025"}, {"SJ_AA_12", "Q"}, {"SJ_AA_13", "R"}, {"SJ_VFP_ID", "SJ1"}});
    zeile("fachang", {{"FA_KURSPH", "2024"}, {"FA_BEZ", "D"}, {"FA_BEZLK", "D"}, {"FA_BEZGK", "d"},
                      {"FA_STDGK", "3"}, {"FA_VFP_ID", "F1"}});
    zeile("fachang", {{"FA_KURSPH", "2023"}, {"FA_BEZ", "PH"}, {"FA_BEZLK", "Ph"}, {"FA_BEZGK", "ph"},
                      {"FA_VFP_ID", "F2"}});
    zeile("fachang", {{"FA_KURSPH", "2019"}, {"FA_BEZ", "X"}, {"FA_VFP_ID", "F3"}});
    zeile("lehrer", {{"LE_KUERZ", "MÜL"}, {"LE_BEZ", "Müller"}, {"LE_VFP_ID", "L1"}});
    // KS_FA_ID2 repeats KS_FA_ID1, which must not be stored a second time for 12/2. KS_STDVL "-"
    // marks the course as explicitly not fixed.
    zeile("kurs", {{"KS_SCHJ", "SJ1"}, {"KS_BEZ", "d1"}, {"KS_LE_ID", "L1"}, {"KS_FA_ID1", "F1"},
                   {"KS_FA_ID2", "F1"}, {"KS_JGST", "12"}, {"KS_LKGK", "K"}, {"KS_STDVL", "-"},
                   {"KS_VFP_ID", "K1"}});
    zeile("kurs", {{"KS_SCHJ", "SJ1"}, {"KS_BEZ", "ph1"}, {"KS_LE_ID", "L9"}, {"KS_FA_ID3", "F2"},
                   {"KS_JGST", "13"}, {"KS_LKGK", "L"}, {"KS_STD", "5"}, {"KS_STDVL", ""}, {"KS_VFP_ID", "K2"}});
    zeile("kurs", {{"KS_SCHJ", "SJ0"}, {"KS_BEZ", "alt"}, {"KS_FA_ID1", "F1"}, {"KS_LKGK", "K"},
                   {"KS_VFP_ID", "K3"}});
    zeile("kolleg", {{"KO_KURSPH", "2024"}, {"KO_FAMNAME", "Öztürk"}, {"KO_RUFNAME", "Ümit"}, {"KO_VFP_ID", "S1"}});
    zeile("kolleg", {{"KO_KURSPH", "2023"}, {"KO_FAMNAME", "Schmidt"}, {"KO_RUFNAME", "Jana"}, {"KO_VFP_ID", "S2"}});
    zeile("kolleg", {{"KO_KURSPH", "2019"}, {"KO_FAMNAME", "Alt"}, {"KO_RUFNAME", "Otto"}, {"KO_VFP_ID", "S3"}});
    zeile("belegung", {{"BG_KO_ID", "S1"}, {"BG_KS_ID_12", "K1"}, {"BG_FA_ID", "F1"}, {"BG_ART", "S"},
                       {"BG_VFP_ID", "1"}, {"BG_FIX", "F"}});
    zeile("belegung", {{"BG_KO_ID", "S2"}, {"BG_KS_ID_13", "K2"}, {"BG_FA_ID", "F2"}, {"BG_ART", "L"},
                       {"BG_VFP_ID", "2"}});
    zeile("belegung", {{"BG_KO_ID", "S1"}, {"BG_KS_ID_12", "K3"}, {"BG_FA_ID", "F1"}, {"BG_ART", "B"},
                       {"BG_VFP_ID", "3"}});
    zeile("belegung", {{"BG_KO_ID", "S2"}, {"BG_FA_ID", "F2"}, {"BG_ART", "A"}, {"BG_VFP_ID", "4"}});
    zeile("belegung", {{"BG_KO_ID", "S7"}, {"BG_FA_ID", "F1"}, {"BG_ART", "S"}, {"BG_VFP_ID", "5"}});
    zeile("block", {{"BL_SCHJ", "SJ1"}, {"BL_BEZ", "S1"}, {"BL_SORT", std::int64_t{1}},
                    {"BL_STD", std::int64_t{3}}, {"BL_VFP_ID", "B1"}});
    zeile("block", {{"BL_SCHJ", "SJ0"}, {"BL_BEZ", "S1"}, {"BL_VFP_ID", "B2"}});
    zeile("ckkurs", {{"CK_BL_ID", "B1"}, {"CK_KS_ID", "K1"}, {"CK_VFP_ID", "P1"}});
    zeile("ckkurs", {{"CK_BL_ID", "B9"}, {"CK_KS_ID", "K1"}, {"CK_VFP_ID", "P2"}});
}

class Lesen : public ::testing::Test {
protected:
    // The hint box and the path must be set before reading. The return value is 1 on success and 0
    // on failure.
    int lese(const std::string& pfad) {
        plan.global.hinweisBox = &hinweise;
        plan.daten.pfad = pfad;
        return CBLOCK_Lesen(plan.daten).lese();
    }
    bool hatMeldung(const std::string& zeile) {
        const auto zeilen = plan.meldungen();
        return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
    }
    TestBlockDatei datei;
    TestPlan plan;
    HinweisSammler hinweise;
};

TEST_F(Lesen, KleineSchuleMitAllenPruefungenUndVerknuepfungen) {
    schreibeKleineSchule(datei);
    ASSERT_EQ(lese(datei.pfad()), 1) << ::testing::PrintToString(plan.meldungen());
    EXPECT_TRUE(hinweise.texte.empty());

    const auto zeilen = plan.meldungen();
    // The first seven log lines come in a fixed order, from opening the database up to reading the
    // school year. The later lines are only checked for presence.
    const std::vector<std::string> anfang(zeilen.begin(), zeilen.begin() + 7);
    EXPECT_EQ(anfang, (std::vector<std::string>{"Daten lesen", "Datenbank " + datei.pfad() + " wird geöffnet",
                                               "Öffnen DB", "SchulNr: 0815 Schule: GaH", "Lesen Schuldaten",
                                               "Schuljahr: 2024/2025 ID:SJ1", "Lesen Schuljahr"}));
    for (const char* zeile : {"Kein Fach im Schuljahr: 2019X", "Lesen Fachangebotsdaten", "Lesen Lehrerdaten ",
                              "Kein LehrerID gefunden: L9", "Lesen Kursdaten", "Kollegiat nicht  im Schuljahr: Alt Otto",
                              "Lesen Kollegiatendaten", "!Kein Kollegiat zur Belegung!", "Lesen Belegungen",
                              "!Schiene nicht im Schuljahr!", "Lesen Blockdaten", "Kein SchienenID gefunden: B9",
                              "!KiS nicht im Schuljahr!", "Lesen Block-Kurs-Daten"}) {
        EXPECT_TRUE(hatMeldung(zeile)) << zeile;
    }

    // Only two subjects remain, because the one from 2019 is dropped. The course of school year
    // SJ0 goes to andereKurse. The enrolment for S7 and the placement on B9 are not kept.
    EXPECT_EQ(plan.daten.faecher().anzahl(), 2);
    EXPECT_EQ(plan.daten.kurse().anzahl(), 2);
    EXPECT_EQ(plan.daten.andereKurse().anzahl(), 1);
    EXPECT_EQ(plan.daten.kollegiaten().anzahl(), 2);
    EXPECT_EQ(plan.daten.belegungen().anzahl(), 4);
    EXPECT_EQ(plan.daten.schienen().anzahl(), 1);
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 1);
    EXPECT_TRUE(plan.daten.anzeige.k12Da);
    EXPECT_TRUE(plan.daten.anzeige.k13Da);

    CPLN_O_Kurs* d1 = plan.daten.kursVonId("K1");
    CPLN_O_Kurs* ph1 = plan.daten.kursVonId("K2");
    CPLN_O_Kurs* alt = plan.daten.kursVonId("K3");
    ASSERT_TRUE(d1 && ph1 && alt);
    EXPECT_EQ(d1->fachId[1], "");  // the same subject in 12/2 is not repeated
    EXPECT_EQ(d1->fach[1], nullptr);
    EXPECT_EQ(d1->art, "G");
    EXPECT_EQ(d1->stunden(), 3);
    EXPECT_EQ(d1->platzierungsSchiene(0), plan.daten.schieneVonId("B1"));
    // ph1 is fixed because its mark is undecided, it belongs to the planned year, it has a K13
    // subject and it is an advanced course.
    EXPECT_TRUE(ph1->istFixiert());  // undecided mark, planned year, K13, advanced
    EXPECT_EQ(ph1->lehrer, nullptr);
    EXPECT_FALSE(alt->aktuellesJahr());
    CPLN_O_Fach* deutsch = plan.daten.fachVonId("F1");
    ASSERT_NE(deutsch, nullptr);
    EXPECT_EQ(deutsch->kurs(Niveau::GK, 0), d1);
    EXPECT_EQ(deutsch->kurs(Niveau::GK, 1), nullptr);  // other years' courses do not register

    CPLN_O_Kollegiat* uemit = plan.daten.kollegiatVonId("S1");
    ASSERT_NE(uemit, nullptr);
    EXPECT_EQ(uemit->name(), "Öztürk Ümit");
    ASSERT_EQ(uemit->belegungsListe().anzahl(), 2);
    // The kind-B enrolment is linked to the student but is inactive in K12, so only d1's enrolment
    // is iterated and counted in d1.
    CPLN_O_Belegung* erste = uemit->ersteAktiveBelegung();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->aktuellerKurs(), d1);
    EXPECT_TRUE(erste->istFixiert());
    EXPECT_EQ(CPLN_O_Kollegiat::naechsteAktiveBelegung(erste), nullptr);  // kind B is inactive in K12
    EXPECT_EQ(d1->teilnehmer(), 1);
    CPLN_O_Kollegiat* jana = plan.daten.kollegiatVonId("S2");
    ASSERT_NE(jana, nullptr);
    // Jana's kind-A enrolment is inactive in K13, so only her LK enrolment counts as active.
    EXPECT_EQ(jana->anzahlAktiveBelegungen(), 1);  // kind A is inactive in K13
}

struct LeerFall {
    const char* name;
    std::vector<std::string> leer;
    int ergebnis;
    const char* zeile;  // expected line in the message list
    bool hinweis;       // a message box was shown
};

class LeereTabelle : public Lesen, public ::testing::WithParamInterface<LeerFall> {};

TEST_P(LeereTabelle, Folgen) {
    schreibeKleineSchule(datei, GetParam().leer);
    EXPECT_EQ(lese(datei.pfad()), GetParam().ergebnis);
    EXPECT_TRUE(hatMeldung(GetParam().zeile)) << ::testing::PrintToString(plan.meldungen());
    EXPECT_EQ(!hinweise.texte.empty(), GetParam().hinweis);
}

// An empty school, school-year, subject, teacher, student or enrolment table fails with a message
// box. An empty course table, or empty rail and placement tables, only logs a line and the reading
// still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LeereTabelle,
    ::testing::Values(LeerFall{"schule", {"schule"}, 0, "Probleme beim Lesen der Schuldaten", true},
                      LeerFall{"schjahr", {"schjahr"}, 0, "Probleme beim Lesen des Schuljahres", true},
                      LeerFall{"fachang", {"fachang"}, 0, "Probleme beim Lesen der Fachangebotsdaten", true},
                      LeerFall{"lehrer", {"lehrer"}, 0, "Probleme beim Lesen der Lehrerdaten", true},
                      LeerFall{"kolleg", {"kolleg"}, 0, "Probleme beim Lesen der Kollegiatendaten", true},
                      LeerFall{"belegung", {"belegung"}, 0, "Probleme beim Lesen der Belegungsdaten", true},
                      LeerFall{"kurs", {"kurs"}, 1, "Lesen Kursdaten", false},
                      LeerFall{"block_und_ckkurs", {"block", "ckkurs"}, 1,
                               "Lesefehler bei KursInSchienen. Keine gesetzte Kurse ?", false}),
    FallName());

// Reading stops at the empty student table: the courses read before it are kept, and neither the
// enrolment step nor the checks after reading run.
TEST_F(Lesen, FehlschlagBehaeltBisherGelesenesUndLaeuftNichtWeiter) {
    schreibeKleineSchule(datei, {"kolleg"});
    ASSERT_EQ(lese(datei.pfad()), 0);
    EXPECT_EQ(plan.daten.kurse().anzahl(), 2);
    EXPECT_FALSE(hatMeldung("Lesen Belegungen"));
    EXPECT_FALSE(hatMeldung("Test Fächer auf Kurse"));  // no steps after reading
}

// With both block tables empty, each of them logs its read error, and the clash check after
// reading still runs.
TEST_F(Lesen, LeereBlockTabellenGebenBeideLesefehlerZeilen) {
    schreibeKleineSchule(datei, {"block", "ckkurs"});
    ASSERT_EQ(lese(datei.pfad()), 1);
    EXPECT_TRUE(hatMeldung("Lesefehler bei Schienendaten. Keine Schiene ?"));
    EXPECT_TRUE(hatMeldung("Lesefehler bei KursInSchienen. Keine gesetzte Kurse ?"));
    EXPECT_TRUE(hatMeldung("Test Kollegiaten auf Kollisionen in Schienen"));
}

TEST_F(Lesen, KeineOderFremdeDatei) {
    // An empty path returns 0 before anything is logged. A missing file logs the failure to open
    // and shows exactly one message box.
    EXPECT_EQ(lese(""), 0);
    EXPECT_TRUE(plan.meldungen().empty());

    EXPECT_EQ(lese(datei.imOrdner("fehlt.mdb")), 0);
    EXPECT_TRUE(hatMeldung("Probleme beim Öffnen der Datenbank " + datei.imOrdner("fehlt.mdb")));
    EXPECT_EQ(hinweise.texte.size(), 1u);
}

struct FixFall {
    const char* name;
    // gelesen is the KS_STDVL mark as stored, and halbjahr3 the subject ID for the third
    // half-year, where an empty value means no K13 subject.
    const char* gelesen;
    const char* schj;
    const char* halbjahr3;
    const char* art;
    bool fixiert;
};

class FixRegel : public Lesen, public ::testing::WithParamInterface<FixFall> {};

TEST_P(FixRegel, UnentschiedeneK13LksDesGeplantenJahresWerdenFixiert) {
    schreibeKleineSchule(datei, {"kurs"});
    // The course table is rewritten with a single course K9 whose mark, school year, K13 subject
    // and kind come from the case.
    datei.zeile("kurs", {{"KS_SCHJ", GetParam().schj}, {"KS_BEZ", "k"}, {"KS_FA_ID1", "F1"},
                         {"KS_FA_ID3", GetParam().halbjahr3}, {"KS_LKGK", GetParam().art},
                         {"KS_STDVL", GetParam().gelesen}, {"KS_VFP_ID", "K9"},
                         // Limits of its own, so that the default limits leave the mark alone.
                         {"KS_OPT", std::int64_t{12}}, {"KS_MAX", std::int64_t{14}}});
    ASSERT_EQ(lese(datei.pfad()), 1);
    CPLN_O_Kurs* kurs = plan.daten.kursVonId("K9");
    ASSERT_NE(kurs, nullptr);
    EXPECT_EQ(kurs->istFixiert(), GetParam().fixiert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FixRegel,
                         ::testing::Values(FixFall{"unentschieden", "", "SJ1", "F2", "L", true},
                                           FixFall{"frei_bleibt_frei", "-", "SJ1", "F2", "L", false},
                                           FixFall{"gk", "?", "SJ1", "F2", "K", false},
                                           FixFall{"ohne_k13_fach", "?", "SJ1", "", "L", false},
                                           FixFall{"anderes_jahr", "?", "SJ0", "F2", "L", false},
                                           FixFall{"fix_gelesen", "F", "SJ1", "", "K", true}),
                         FallName());

}  // namespace
