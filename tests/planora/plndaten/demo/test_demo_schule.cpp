/*
 * Tests the demo school generator. Each test builds a CPLN_Daten through erzeugeDemoSchule, or the
 * load variant, inside a DemoPlan and reads its record lists back as typed vectors. It then checks
 * cohort sizes, placements, enrolments, fixings, unique ids and text lengths. Read-only tests
 * share one default-size plan per seed through standardPlan, so they must not change it; tests
 * that need another size or their own plan call erzeuge. abbild flattens every list into one text
 * so two plans can be compared for equality, and alleTexte pairs each stored text with its
 * database field name for the length check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plndaten/demo/demo_katalog.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "plndaten/pln_o_text.h"
#include "support/fallname.h"
#include "tools/global.h"
#include "tools/utility.h"

namespace {

// Owns the settings and the data built on them. daten is initialized from global, so global must
// stay declared first, because members are initialized in declaration order.
struct DemoPlan {
    CGlobal global;
    CPLN_Daten daten{global};

    template <class T>
    std::vector<T*> saetze(CPLN_Zeiger& liste) {
        std::vector<T*> ergebnis;
        for (T* satz : liste.saetze<T>()) {
            ergebnis.push_back(satz);
        }
        return ergebnis;
    }
    std::vector<CPLN_O_Kurs*> kurse() { return saetze<CPLN_O_Kurs>(daten.kurse()); }
    std::vector<CPLN_O_Kurs*> andereKurse() { return saetze<CPLN_O_Kurs>(daten.andereKurse()); }
    std::vector<CPLN_O_Kollegiat*> kollegiaten() {
        return saetze<CPLN_O_Kollegiat>(daten.kollegiaten());
    }
    std::vector<CPLN_O_Belegung*> belegungen() {
        return saetze<CPLN_O_Belegung>(daten.belegungen());
    }
    std::vector<CPLN_O_Schiene*> schienen() { return saetze<CPLN_O_Schiene>(daten.schienen()); }
    std::vector<CPLN_O_Lehrer*> lehrer() { return saetze<CPLN_O_Lehrer>(daten.lehrer()); }
    std::vector<CPLN_O_Fach*> faecher() { return saetze<CPLN_O_Fach>(daten.faecher()); }
    // The texts of the message list in list order; tests scan these lines for reports of errors
    // and repairs.
    std::vector<std::string> meldungen() {
        std::vector<std::string> zeilen;
        for (const CPLN_O_Text* zeile : daten.meldungen().saetze<CPLN_O_Text>()) {
            zeilen.push_back(zeile->text());
        }
        return zeilen;
    }
};

// Each call gives a new, independent plan that a test may change freely; without a count, the
// default kDemoSchuelerJeJahrgang is used.
std::unique_ptr<DemoPlan> erzeuge(std::uint32_t seed, int schueler = kDemoSchuelerJeJahrgang) {
    auto plan = std::make_unique<DemoPlan>();
    erzeugeDemoSchule(plan->daten, seed, schueler);
    return plan;
}

// Plans of the default size, made once per seed for all tests that only look.
DemoPlan& standardPlan(std::uint32_t seed) {
    // Lives for the whole test run. operator[] inserts an empty pointer for a seed not seen
    // before, and the check below fills it, so each seed is generated only once however many tests
    // ask for it.
    static std::map<std::uint32_t, std::unique_ptr<DemoPlan>> plaene;
    std::unique_ptr<DemoPlan>& plan = plaene[seed];
    if (!plan) {
        plan = erzeuge(seed);
    }
    return *plan;
}

// A missing course is written as "-" so that the dump line keeps the same number of fields.
std::string id(const CPLN_O_Kurs* kurs) {
    return kurs == nullptr ? "-" : kurs->kursId;
}

// Every record's texts and links, list by list and in list order.
std::string abbild(DemoPlan& plan) {
    // Writes school data, school year, subjects, teachers, courses, students, enrolments, rails,
    // course-in-rail links and messages in this fixed order. Each line is tagged with a short
    // prefix, so two dumps are equal only when every listed field and every link text matches.
    std::ostringstream aus;
    CPLN_Daten& d = plan.daten;
    for (const CPLN_O_Schuldaten* s : d.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        aus << "SH|" << s->nummer << '|' << s->amtlBez1 << '|' << s->amtlBez2 << '|' << s->kurzBez
            << '\n';
    }
    aus << "SJ|" << d.schuljahr() << '|' << d.schuljahrId << '\n';
    for (const CPLN_O_Fach* f : plan.faecher()) {
        aus << "FA|" << f->kursphase << '|' << f->schluessel << '|' << f->bez << '|' << f->beleg
            << '|' << f->stdGk << '|' << f->bezLk << '|' << f->bezGk << '|' << f->fachId << '|'
            << f->kursListenText(Niveau::LK) << f->kursListenText(Niveau::GK) << '\n';
    }
    for (const CPLN_O_Lehrer* l : plan.lehrer()) {
        aus << "LE|" << l->kuerzel << '|' << l->name << '|' << l->lehrerId << '\n';
    }
    // Regular and other courses go through the same loop with the same line layout; the
    // initializer list holds copies of both vectors.
    for (const auto& liste : {plan.kurse(), plan.andereKurse()}) {
        for (const CPLN_O_Kurs* k : liste) {
            aus << "KS|" << k->schj << '|' << k->bez << '|' << k->lehrerId << '|' << k->jgst << '|'
                << k->art << '|' << k->stdText << '|' << k->stdvl << '|' << k->kursId << '|'
                << k->min << '|' << k->opt << '|' << k->max << '|' << k->lehrerIdText();
            // One subject id per half-year, written next to the text its link gives, so both the
            // stored id and the linked record are compared.
            for (int h = 0; h < CPLN_O_Kurs::kHalbjahre; ++h) {
                aus << '|' << k->fachId[static_cast<size_t>(h)] << '>' << k->fachIdText(h);
            }
            // Appends the id of each rail the course is placed in; an unplaced course adds nothing
            // here.
            for (int p = 0; p < k->anzahlPlatzierungen(); ++p) {
                aus << "|in " << k->platzierungsSchiene(p)->blId;
            }
            aus << '\n';
        }
    }
    for (const CPLN_O_Kollegiat* k : plan.kollegiaten()) {
        aus << "KO|" << k->kursphase << '|' << k->famName << '|' << k->rufName << '|' << k->parllKl
            << '|' << k->koId << '\n';
    }
    for (const CPLN_O_Belegung* b : plan.belegungen()) {
        aus << "BG|" << b->koId << '|' << b->ks12Id << '|' << b->ks13Id << '|' << b->faId << '|'
            << b->art << '|' << b->bgId << '|' << b->fix << '|' << b->aktiv << '|'
            << b->kollegiatIdText() << '|' << b->fachIdText() << '|' << id(b->kurs12) << '|'
            << id(b->kurs13) << '\n';
    }
    for (const CPLN_O_Schiene* s : plan.schienen()) {
        aus << "BL|" << s->schj << '|' << s->bez << '|' << s->name << '|' << s->sortText << '|'
            << s->stdText << '|' << s->blId << '|' << s->fixText << '\n';
    }
    for (const CPLN_O_KursInSchiene* k : d.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        aus << "CK|" << k->blId << '|' << k->ksId << '|' << k->ckId << '|' << k->fix << '|'
            << k->schienenIdText() << '|' << k->kursIdText() << '\n';
    }
    for (const std::string& zeile : plan.meldungen()) {
        aus << "ME|" << zeile << '\n';
    }
    return aus.str();
}

// A fresh plan from seed 7 must equal the cached one from seed 7, so the result depends only on
// the seed. Seed 8 must give a different plan, so the seed is actually used.
TEST(DemoSchule, GleicherStartwertGibtDenselbenPlan) {
    const std::string erster = abbild(*erzeuge(7));
    EXPECT_EQ(abbild(standardPlan(7)), erster);
    EXPECT_NE(abbild(standardPlan(8)), erster);
}

// One size case: the student count asked for per cohort and the count the generator must end up
// with. The cases show that a request of 0 ends at 1.
struct GroessenFall {
    const char* name;
    std::uint32_t seed;
    int schueler;
    int erwartetJeJahrgang;
};

// Lets gtest print a case readably in failure messages.
void PrintTo(const GroessenFall& fall, std::ostream* aus) {
    *aus << fall.name << " (Startwert " << fall.seed << ", " << fall.schueler << " je Jahrgang)";
}

class DemoSchuleGroesse : public ::testing::TestWithParam<GroessenFall> {};

// Besides the cohort sizes, this checks that subjects, teachers and rails do not depend on the
// student count, and that no size leaves a collision, a missing course or an empty course behind.
TEST_P(DemoSchuleGroesse, JahrgaengeFolgenDerVorgabe) {
    const GroessenFall& fall = GetParam();
    std::unique_ptr<DemoPlan> plan = erzeuge(fall.seed, fall.schueler);
    EXPECT_EQ(plan->daten.anzahlKollegiaten(kJahrgang12), fall.erwartetJeJahrgang);
    EXPECT_EQ(plan->daten.anzahlKollegiaten(kJahrgang13), fall.erwartetJeJahrgang);
    const auto faecher = plan->faecher();
    // Subjects with kursphase "2024" form one cohort's copy of the catalog; the total below is
    // twice the catalog size, one copy per cohort.
    const auto k12Faecher =
        std::count_if(faecher.begin(), faecher.end(),
                      [&](const CPLN_O_Fach* f) { return f->kursphase == "2024"; });
    EXPECT_EQ(k12Faecher, static_cast<long>(demoFaecher().size()));
    EXPECT_EQ(faecher.size(), 2 * demoFaecher().size());
    EXPECT_EQ(plan->daten.anzahlLehrer(), static_cast<int>(demoLehrer().size()));
    EXPECT_EQ(plan->schienen().size(), 14u);  // three LK, ten GK and one empty GK rail
    for (const std::string& zeile : plan->meldungen()) {
        // rfind with start position 0 only looks for the text at the very beginning, so it returns
        // 0 only when the line starts with that prefix.
        EXPECT_NE(zeile.rfind("Kollision", 0), 0u) << zeile;
        EXPECT_NE(zeile.rfind("Kein Kurs bei", 0), 0u) << zeile;
        EXPECT_NE(zeile.rfind("Bei Kollegiat", 0), 0u) << zeile;
    }
    // Every course has students, and the subjects' course slots hold exactly the courses.
    int kursPlaetze = 0;
    // Sums the filled LK and GK course slots over all subjects and compares the sum with the
    // number of entries in the course list.
    for (const CPLN_O_Fach* fach : faecher) {
        kursPlaetze += fach->belegtePlaetze(Niveau::LK) + fach->belegtePlaetze(Niveau::GK);
    }
    EXPECT_EQ(kursPlaetze, plan->daten.kurse().anzahl());
    for (const CPLN_O_Kurs* kurs : plan->kurse()) {
        EXPECT_GE(kurs->teilnehmer(), 1) << kurs->bez;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DemoSchuleGroesse,
    ::testing::Values(GroessenFall{"Null_gilt_als_eins", 3, 0, 1},
                      GroessenFall{"ein_Kollegiat", 3, 1, 1}, GroessenFall{"klein", 3, 25, 25},
                      // Here every student of one course chooses again, and the course goes.
                      GroessenFall{"leerer_Kurs_entfaellt", 12, 40, 40},
                      GroessenFall{"mittel", 3, 60, 60}),
    FallName());

// The benchmarks' load sizes are made as asked (a realistic school stops at kDemoSchuelerMax).
TEST(DemoSchuleGroesse, LastSchuleWaechstUeberDieRealistischeGrenze) {
    // The load generator is a separate entry point and is called directly here. With seed 3 the
    // K12 cohort must come out at exactly the 400 students asked for.
    auto plan = std::make_unique<DemoPlan>();
    erzeugeLastDemoSchule(plan->daten, 3, 400);
    EXPECT_EQ(plan->daten.anzahlKollegiaten(kJahrgang12), 400);
}

// The largest school the generator makes still has courses a school would teach.
TEST(DemoSchuleGroesse, GroessteSchuleHatKurseRealistischerGroesse) {
    // 100000 is far above the cap, so the K12 cohort is cut to kDemoSchuelerMax. Even at that size
    // no course may hold more than 30 students.
    std::unique_ptr<DemoPlan> plan = erzeuge(3, 100000);
    EXPECT_EQ(plan->daten.anzahlKollegiaten(kJahrgang12), kDemoSchuelerMax);
    int groesster = 0;
    for (const CPLN_O_Kurs* kurs : plan->kurse()) {
        groesster = std::max(groesster, kurs->teilnehmer());
    }
    EXPECT_LE(groesster, 30);
}

// Checks of a finished plan of the default size, for several seeds.
class DemoSchulePlan : public ::testing::TestWithParam<std::uint32_t> {
protected:
    // Bound to the shared cached plan of the seed. Tests of this suite must only read, because a
    // change would reach every later test that uses the same seed.
    DemoPlan& plan = standardPlan(GetParam());
};

// The message list must contain the line that announces the rail collision test. No line may
// report a student collision, a missing course or something not found, so reading the plan leaves
// nothing to repair.
TEST_P(DemoSchulePlan, NachDemLesenNichtsZuReparieren) {
    const std::vector<std::string> meldungen = plan.meldungen();
    ASSERT_NE(std::find(meldungen.begin(), meldungen.end(),
                        "Test Kollegiaten auf Kollisionen in Schienen"),
              meldungen.end());
    for (const std::string& zeile : meldungen) {
        EXPECT_EQ(zeile.find("Kollision Kollegiat"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Kein Kurs bei"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("kein Kurs"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("gefunden"), std::string::npos) << zeile;
    }
}

// Unplaced courses must be GK courses (art "G"), 2 to 5 of them, and their count must match
// kurseOhnePlatzierung. A placed course must have no hours left over, and each rail it sits in has
// at most 6 hours.
TEST_P(DemoSchulePlan, PlatzierteKurseSindGedecktEinigeGKOffen) {
    int offen = 0;
    for (CPLN_O_Kurs* kurs : plan.kurse()) {
        if (kurs->anzahlPlatzierungen() == 0) {
            ++offen;
            EXPECT_EQ(kurs->art, "G") << kurs->bez;
            continue;
        }
        EXPECT_LE(kurs->restStunden(), 0) << kurs->bez;
        for (int p = 0; p < kurs->anzahlPlatzierungen(); ++p) {
            EXPECT_LE(kurs->platzierungsSchiene(p)->stunden(), 6);
        }
    }
    EXPECT_GE(offen, 2);
    EXPECT_LE(offen, 5);
    EXPECT_EQ(plan.daten.kurseOhnePlatzierung, offen);
}

// An inactive enrolment has no current course. An active one has a course of this school year that
// teaches the enrolment's subject, at the level its art maps to.
TEST_P(DemoSchulePlan, JedeAktiveBelegungHatIhrenKurs) {
    const std::string& schuljahrId = plan.daten.schuljahrId;
    for (CPLN_O_Belegung* belegung : plan.belegungen()) {
        const CPLN_O_Kollegiat& kollegiat = *belegung->kollegiat;
        CPLN_O_Kurs* kurs = belegung->aktuellerKurs();
        if (!belegung->aktiv) {
            EXPECT_EQ(kurs, nullptr) << kollegiat.name();
        } else {
            ASSERT_NE(kurs, nullptr) << kollegiat.name() << " " << belegung->fachText();
            EXPECT_EQ(kurs->schj, schuljahrId);
            EXPECT_TRUE(kurs->hatFach(belegung->fach)) << kurs->bez << " " << belegung->fachText();
            EXPECT_EQ(niveauVonKursArt(kurs->art), belegung->niveau()) << kurs->bez;
        }
        // K12 students have no K13 course. For K13 enrolments other than art "B", the K12 course
        // must exist, lie in another school year, have the same first-half-year subject and carry
        // the id stored as ks12Id.
        if (kollegiat.k12) {
            EXPECT_EQ(belegung->kurs13, nullptr);
        } else if (belegung->art != "B") {
            // The K12 course of a K13 student lies in the year before.
            ASSERT_NE(belegung->kurs12, nullptr) << kollegiat.name() << " " << belegung->fachText();
            EXPECT_NE(belegung->kurs12->schj, schuljahrId);
            EXPECT_EQ(belegung->kurs12->fach[0], belegung->fach);
            EXPECT_EQ(belegung->ks12Id, belegung->kurs12->kursId);
        }
    }
    // Every course that a subject lists in its LK or GK slots belongs to the current school year.
    for (CPLN_O_Fach* fach : plan.faecher()) {
        for (Niveau niveau : {Niveau::LK, Niveau::GK}) {
            for (int platz = 0; platz < fach->belegtePlaetze(niveau); ++platz) {
                EXPECT_EQ(fach->kurs(niveau, platz)->schj, schuljahrId) << fach->bez;
            }
        }
    }
}

TEST_P(DemoSchulePlan, KollegiatenWaehlenZweiLKUndSechsBisAchtGK) {
    std::map<const CPLN_O_Kollegiat*, std::pair<int, int>> zahl;
    for (const CPLN_O_Belegung* belegung : plan.belegungen()) {
        // operator[] starts a student not seen before at {0, 0}; the structured binding gives
        // references into the map's pair.
        auto& [lk, gk] = zahl[belegung->kollegiat];
        // Picks the counter by reference and increments it: art "L" counts as LK, every other art
        // as GK.
        ++(belegung->art == "L" ? lk : gk);
        // Each art must be one of the single letters L, S, C, X, A or B.
        EXPECT_NE(std::string("LSCXAB").find(belegung->art), std::string::npos) << belegung->art;
    }
    EXPECT_EQ(plan.daten.anzahlKollegiaten(kJahrgang12), kDemoSchuelerJeJahrgang);
    EXPECT_EQ(plan.daten.anzahlKollegiaten(kJahrgang13), kDemoSchuelerJeJahrgang);
    // The map has one entry per student with at least one enrolment, so equal sizes mean no
    // student is left without enrolments.
    ASSERT_EQ(zahl.size(), plan.kollegiaten().size());
    for (const auto& [kollegiat, anzahl] : zahl) {
        EXPECT_EQ(anzahl.first, 2) << kollegiat->name();
        EXPECT_GE(anzahl.second, 6) << kollegiat->name();
        EXPECT_LE(anzahl.second, 8) << kollegiat->name();
    }
}

// Every course has 1 to 28 students and a teacher; the teacher check is an ASSERT because the rail
// check below dereferences it.
TEST_P(DemoSchulePlan, KursgroessenUndLehrer) {
    for (CPLN_O_Kurs* kurs : plan.kurse()) {
        EXPECT_GE(kurs->teilnehmer(), 1) << kurs->bez;
        EXPECT_LE(kurs->teilnehmer(), 28) << kurs->bez;
        ASSERT_NE(kurs->lehrer, nullptr) << kurs->bez;
    }
    // No teacher has two courses in one rail.
    for (CPLN_O_Schiene* schiene : plan.schienen()) {
        // insert returns false in second when the teacher is already in the set, which marks a
        // second course of that teacher in the same rail.
        std::set<const CPLN_O_Lehrer*> lehrer;
        for (const CPLN_O_KursInSchiene* kis :
             schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            EXPECT_TRUE(lehrer.insert(kis->kurs->lehrer).second)
                << schiene->bez << " " << kis->kurs->bez;
        }
    }
}

TEST_P(DemoSchulePlan, EinigeFixierungen) {
    int fixierteBelegungen = 0;
    for (const CPLN_O_Belegung* belegung : plan.belegungen()) {
        // A fixed enrolment must have a current course, and that course must be placed in at least
        // one rail.
        if (belegung->istFixiert()) {
            ++fixierteBelegungen;
            ASSERT_NE(belegung->aktuellerKurs(), nullptr);
            EXPECT_GT(belegung->aktuellerKurs()->anzahlPlatzierungen(), 0);
        }
    }
    EXPECT_GE(fixierteBelegungen, 2);
    // Besides the single courses of a subject, which the limits fix, one advanced course per
    // cohort.
    int fixierteLk = 0;
    for (const CPLN_O_Kurs* kurs : plan.kurse()) {
        // A course may have no subject in the first half-year slot; then the subject in slot 2 is
        // used.
        const CPLN_O_Fach* fach = kurs->fach[0] != nullptr ? kurs->fach[0] : kurs->fach[2];
        if (kurs->istFixiert() && kurs->art == "L" && fach->belegtePlaetze(Niveau::LK) >= 2) {
            ++fixierteLk;
        }
    }
    EXPECT_EQ(fixierteLk, 2);
}

TEST_P(DemoSchulePlan, IdentifikatorenUndNamenEindeutig) {
    // A set built from the values is smaller than the vector exactly when a value repeats. An
    // empty string also counts as a failure, and art names the field in the message.
    auto pruefe = [](const char* art, const std::vector<std::string>& werte) {
        const std::set<std::string> eindeutig(werte.begin(), werte.end());
        EXPECT_EQ(eindeutig.size(), werte.size()) << art;
        EXPECT_EQ(eindeutig.count(""), 0u) << art;
    };
    std::vector<std::string> werte;
    // Clears the one shared vector, fills it with the chosen field of each record and returns a
    // copy, so every check starts empty.
    auto sammle = [&](const auto& saetze, auto feld) {
        werte.clear();
        for (const auto* satz : saetze) {
            werte.push_back(feld(satz));
        }
        return werte;
    };
    pruefe("KO_VFP_ID",
           sammle(plan.kollegiaten(), [](const CPLN_O_Kollegiat* k) { return k->koId; }));
    pruefe("BG_VFP_ID",
           sammle(plan.belegungen(), [](const CPLN_O_Belegung* b) { return b->bgId; }));
    pruefe("FA_VFP_ID", sammle(plan.faecher(), [](const CPLN_O_Fach* f) { return f->fachId; }));
    pruefe("LE_VFP_ID", sammle(plan.lehrer(), [](const CPLN_O_Lehrer* l) { return l->lehrerId; }));
    pruefe("LE_KUERZ", sammle(plan.lehrer(), [](const CPLN_O_Lehrer* l) { return l->kuerzel; }));
    pruefe("BL_VFP_ID", sammle(plan.schienen(), [](const CPLN_O_Schiene* s) { return s->blId; }));
    pruefe("BL_BEZ", sammle(plan.schienen(), [](const CPLN_O_Schiene* s) { return s->bez; }));
    pruefe("KS_BEZ", sammle(plan.kurse(), [](const CPLN_O_Kurs* k) { return k->bez; }));
    // Course ids are checked over regular and other courses together, so no id may repeat across
    // the two lists.
    std::vector<CPLN_O_Kurs*> alleKurse = plan.kurse();
    const std::vector<CPLN_O_Kurs*> andere = plan.andereKurse();
    alleKurse.insert(alleKurse.end(), andere.begin(), andere.end());
    pruefe("KS_VFP_ID", sammle(alleKurse, [](const CPLN_O_Kurs* k) { return k->kursId; }));
    // Rail id and course id joined with "/" form one key, so the same course may not be linked
    // twice to the same rail.
    pruefe("CK_BL_ID+CK_KS_ID",
           sammle(plan.saetze<CPLN_O_KursInSchiene>(plan.daten.kursInSchienen()),
                  [](const CPLN_O_KursInSchiene* k) { return k->blId + "/" + k->ksId; }));
    std::set<std::string> namen;
    for (const CPLN_O_Kollegiat* k : plan.kollegiaten()) {
        // spaltenText(2) must differ for every student; insert reports a repeat through second
        // being false.
        EXPECT_TRUE(namen.insert(k->spaltenText(2)).second) << k->name();
    }
}

// The text fields of the Block database with their sizes.
struct Feld {
    // The database field name; it must match a key of the size table in
    // TexteHaltenDieFeldgroessen.
    std::string name;
    std::string text;
};

// Collects each stored text with its field name, record by record. Fields of the school year
// appear once, and KS_FA_ID appears once per half-year of each course.
std::vector<Feld> alleTexte(DemoPlan& plan) {
    std::vector<Feld> felder;
    auto feld = [&](const char* name, const std::string& text) { felder.push_back({name, text}); };
    CPLN_Daten& d = plan.daten;
    for (const CPLN_O_Schuldaten* s : d.schuldaten().saetze<CPLN_O_Schuldaten>()) {
        feld("SH_NUMMER", s->nummer);
        feld("SH_AMTLBEZ1", s->amtlBez1);
        feld("SH_AMTLBEZ2", s->amtlBez2);
        feld("SH_KURZBEZ", s->kurzBez);
    }
    feld("SJ_SCHJ", d.schuljahr());
    feld("SJ_AA_12", d.jahrgangsMarke12);
    feld("SJ_AA_13", d.jahrgangsMarke13);
    feld("SJ_VFP_ID", d.schuljahrId);
    for (const CPLN_O_Fach* f : plan.faecher()) {
        feld("FA_KURSPH", f->kursphase);
        feld("FA_PSCHL", f->schluessel);
        feld("FA_BEZ", f->bez);
        feld("FA_BELEG", f->beleg);
        feld("FA_STDGK", f->stdGk);
        feld("FA_GLEICH", f->gleich);
        feld("FA_VFP_ID", f->fachId);
        feld("FA_BEZLK", f->bezLk);
        feld("FA_BEZGK", f->bezGk);
        feld("FA_MERK1", f->merk1);
    }
    for (const CPLN_O_Lehrer* l : plan.lehrer()) {
        feld("LE_KUERZ", l->kuerzel);
        feld("LE_BEZ", l->name);
        feld("LE_VFP_ID", l->lehrerId);
    }
    for (const auto& liste : {plan.kurse(), plan.andereKurse()}) {
        for (const CPLN_O_Kurs* k : liste) {
            feld("KS_SCHJ", k->schj);
            feld("KS_BEZ", k->bez);
            feld("KS_LE_ID", k->lehrerId);
            for (const std::string& fachId : k->fachId) {
                feld("KS_FA_ID", fachId);
            }
            feld("KS_JGST", k->jgst);
            feld("KS_LKGK", k->art);
            feld("KS_STD", k->stdText);
            feld("KS_STDVL", k->stdvl);
            feld("KS_VFP_ID", k->kursId);
        }
    }
    for (const CPLN_O_Kollegiat* k : plan.kollegiaten()) {
        feld("KO_KURSPH", k->kursphase);
        feld("KO_FAMNAME", k->famName);
        feld("KO_RUFNAME", k->rufName);
        feld("KO_PARLLKL", k->parllKl);
        feld("KO_VFP_ID", k->koId);
    }
    for (const CPLN_O_Belegung* b : plan.belegungen()) {
        feld("BG_KO_ID", b->koId);
        feld("BG_KS_ID_12", b->ks12Id);
        feld("BG_KS_ID_13", b->ks13Id);
        feld("BG_FA_ID", b->faId);
        feld("BG_ART", b->art);
        feld("BG_VFP_ID", b->bgId);
        feld("BG_FIX", b->fix);
    }
    for (const CPLN_O_Schiene* s : plan.schienen()) {
        feld("BL_SCHJ", s->schj);
        feld("BL_BEZ", s->bez);
        feld("BL_NAME", s->name);
        feld("BL_VFP_ID", s->blId);
        feld("BL_FIX", s->fixText);
    }
    for (const CPLN_O_KursInSchiene* k : d.kursInSchienen().saetze<CPLN_O_KursInSchiene>()) {
        feld("CK_BL_ID", k->blId);
        feld("CK_KS_ID", k->ksId);
        feld("CK_VFP_ID", k->ckId);
        feld("CK_FIX", k->fix);
    }
    return felder;
}

// Every collected field name must be in the table; the ASSERT stops at the first unknown one. Its
// text may not be longer than the size given, counted in bytes as size() counts them, so a
// multi-byte character would count more than once.
TEST_P(DemoSchulePlan, TexteHaltenDieFeldgroessen) {
    const std::map<std::string, size_t> groesse = {
        {"SH_NUMMER", 4},   {"SH_AMTLBEZ1", 80}, {"SH_AMTLBEZ2", 80}, {"SH_KURZBEZ", 30},
        {"SJ_SCHJ", 9},     {"SJ_AA_12", 1},     {"SJ_AA_13", 1},     {"SJ_VFP_ID", 6},
        {"FA_KURSPH", 4},   {"FA_PSCHL", 4},     {"FA_BEZ", 3},       {"FA_BELEG", 8},
        {"FA_STDGK", 1},    {"FA_GLEICH", 4},    {"FA_VFP_ID", 6},    {"FA_BEZLK", 3},
        {"FA_BEZGK", 3},    {"FA_MERK1", 1},     {"LE_KUERZ", 4},     {"LE_BEZ", 30},
        {"LE_VFP_ID", 6},   {"KS_SCHJ", 6},      {"KS_BEZ", 6},       {"KS_LE_ID", 6},
        {"KS_FA_ID", 6},    {"KS_JGST", 2},      {"KS_LKGK", 1},      {"KS_STD", 2},
        {"KS_STDVL", 2},    {"KS_VFP_ID", 6},    {"KO_KURSPH", 4},    {"KO_FAMNAME", 30},
        {"KO_RUFNAME", 20}, {"KO_PARLLKL", 2},   {"KO_VFP_ID", 6},    {"BG_KO_ID", 6},
        {"BG_KS_ID_12", 6}, {"BG_KS_ID_13", 6},  {"BG_FA_ID", 6},     {"BG_ART", 1},
        {"BG_VFP_ID", 6},   {"BG_FIX", 1},       {"BL_SCHJ", 6},      {"BL_BEZ", 6},
        {"BL_NAME", 30},    {"BL_VFP_ID", 6},    {"BL_FIX", 1},       {"CK_BL_ID", 6},
        {"CK_KS_ID", 6},    {"CK_VFP_ID", 6},    {"CK_FIX", 1},
    };
    for (const Feld& feld : alleTexte(plan)) {
        ASSERT_EQ(groesse.count(feld.name), 1u) << feld.name;
        EXPECT_LE(feld.text.size(), groesse.at(feld.name)) << feld.name << ": " << feld.text;
    }
    for (const CPLN_O_Fach* fach : plan.faecher()) {
        // Besides the length limits, beleg must be exactly 8 characters, stdGk must be "2" or "3",
        // and a subject that has LK courses must allow LK.
        EXPECT_EQ(fach->beleg.size(), 8u) << fach->bez;
        EXPECT_TRUE(fach->stdGk == "2" || fach->stdGk == "3") << fach->bez << ": " << fach->stdGk;
        if (fach->belegtePlaetze(Niveau::LK) > 0) {
            EXPECT_TRUE(fach->kannLkSein()) << fach->bez;
        }
    }
    // Names with umlauts arrive as Windows-1252 bytes.
    const std::string schule =
        plan.daten.schuldaten().ersterKnoten()->satzAls<CPLN_O_Schuldaten>()->amtlBez1;
    EXPECT_NE(schule.find("S\xE4nger"), std::string::npos) << schule;
}

// Each of the three seeds is generated once through standardPlan and then shared by every test of
// this suite.
INSTANTIATE_TEST_SUITE_P(Startwerte, DemoSchulePlan, ::testing::Values(7u, 8u, 2024u));

}  // namespace
