/*
 * Tests CBelegungsAenderung, the edit session for one enrolment. The session is opened on an
 * enrolment, then waehleArt, waehleFach, loesche, brichAb and schliesse are called on it. Each
 * test checks the returned Ergebnis together with the enrolment's kind, subject and current course
 * and the participant counts of the courses involved. brichAb restores the state the enrolment had
 * when the session was opened. schliesse returns false and removes the enrolment from the data
 * when it ends without a subject.
 */
#include <gtest/gtest.h>

#include "kleineschule.h"
#include "plndaten/bearbeiten/belegungsaenderung.h"
#include "support/fallname.h"

// Lets gtest print Ergebnis values by name in failure messages. The array is indexed by the enum's
// integer value, so its order must follow the enum declaration. It is declared at global scope so
// that argument-dependent lookup finds it for the nested enum.
inline void PrintTo(CBelegungsAenderung::Ergebnis ergebnis, std::ostream* aus) {
    static const char* const kNamen[] = {"Geaendert",       "ArtNichtMoeglich", "KeinPassenderKurs", "GkNichtMoeglich",
                                         "FachSchonBelegt", "KeinKursFuerFach", "Geloescht"};
    *aus << kNamen[static_cast<int>(ergebnis)];
}

namespace {

using Ergebnis = CBelegungsAenderung::Ergebnis;

struct ArtFall {
    const char* name;
    // art is the kind letter passed to waehleArt, and artDanach is the kind string expected
    // afterwards.
    const char* fach;  // "E" (Lea's English, course e1) or "M" (her maths LK) or "KU" (new)
    char art;
    Ergebnis ergebnis;
    const char* kurs;      // the course afterwards ("" none)
    const char* artDanach;
};

class ArtAendern : public ::testing::TestWithParam<ArtFall> {};

TEST_P(ArtAendern, KursPasstZurNeuenArtOderAllesBleibt) {
    KleineSchule schule;
    const ArtFall& fall = GetParam();
    CPLN_O_Belegung* belegung = &schule.leaE;
    // The KU cases need an enrolment in a subject with a restricted kind pattern. Max gets a new S
    // enrolment in Kunst with ku1, and verknuepfeBelegungen links it into the data before the
    // session opens on it.
    if (std::string(fall.fach) == "M") {
        belegung = &schule.leaM;
    } else if (std::string(fall.fach) == "KU") {
        belegung = &schule.plan.aufbau.belegung(schule.max, schule.kunst, "S", &schule.ku1);
        schule.plan.daten.verknuepfeBelegungen();
    }
    CBelegungsAenderung aenderung(schule.plan.daten, *belegung);
    EXPECT_EQ(aenderung.waehleArt(fall.art), fall.ergebnis);
    const CPLN_O_Kurs* kurs = belegung->aktuellerKurs();
    EXPECT_EQ(kurs == nullptr ? std::string() : kurs->bez, fall.kurs);
    EXPECT_EQ(belegung->art, fall.artDanach);
    // Whatever the outcome, no case may leave the student with a clash.
    EXPECT_FALSE(belegung->kollegiat->hatKollision());
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ArtAendern,
    ::testing::Values(ArtFall{"S nach C nur Buchstabe", "E", 'C', Ergebnis::Geaendert, "e1", "C"},
                      ArtFall{"GK nach LK ohne LK Kurs", "E", 'L', Ergebnis::KeinPassenderKurs, "e1", "S"},
                      ArtFall{"LK nach GK findet Grundkurs", "M", 'S', Ergebnis::Geaendert, "m1", "S"},
                      ArtFall{"nur zweites Jahr zaehlt nicht", "E", 'B', Ergebnis::Geaendert, "", "B"},
                      ArtFall{"Muster verbietet A", "KU", 'A', Ergebnis::ArtNichtMoeglich, "ku1", "S"},
                      ArtFall{"Muster verbietet X", "KU", 'X', Ergebnis::ArtNichtMoeglich, "ku1", "S"},
                      ArtFall{"Muster erlaubt C", "KU", 'C', Ergebnis::Geaendert, "ku1", "C"}),
    FallName());

// With m1 removed, maths has no basic course, so leaving the LK reports GkNichtMoeglich. The kind,
// the LK course and the active flag must all stay as they were.
TEST(ArtAendern, WegVomLkOhneGrundkursMeldetGkZiel) {
    KleineSchule schule;
    schule.mathe.entferneKurs(&schule.m1);
    CBelegungsAenderung aenderung(schule.plan.daten, schule.leaM);
    EXPECT_EQ(aenderung.waehleArt('S'), Ergebnis::GkNichtMoeglich);
    EXPECT_EQ(schule.leaM.art, "L");
    EXPECT_EQ(schule.leaM.aktuellerKurs(), &schule.mLk);
    EXPECT_TRUE(schule.leaM.aktiv);
}

TEST(FachAendern, FindetKursUndMerktArt) {
    KleineSchule schule;
    CBelegungsAenderung aenderung(schule.plan.daten, schule.maxM);
    // Kunst allows S (ticked): its only course ku1 is fixed, which the search never chooses,
    // but the planner enrolling the student gets it.
    EXPECT_EQ(aenderung.waehleFach(&schule.kunst, 'S'), Ergebnis::Geaendert);
    EXPECT_EQ(schule.maxM.fach, &schule.kunst);
    EXPECT_EQ(schule.maxM.art, "S");
    EXPECT_EQ(schule.maxM.aktuellerKurs(), &schule.ku1);
    // Max's seat in m1 is given up when the subject moves to Kunst.
    EXPECT_EQ(schule.m1.zaehleTeilnehmer(), 0);
}

// With kind C ticked and allowed, English takes C and an English course.
TEST(FachAendern, ArtenInDerReihenfolgeAngekreuztXLAB) {
    KleineSchule schule;
    CBelegungsAenderung aenderung(schule.plan.daten, schule.maxM);
    // The ticked kind comes first when the new subject allows it.
    EXPECT_EQ(aenderung.waehleFach(&schule.englisch, 'C'), Ergebnis::Geaendert);
    EXPECT_EQ(schule.maxM.art, "C");
    ASSERT_NE(schule.maxM.aktuellerKurs(), nullptr);
    EXPECT_TRUE(schule.maxM.aktuellerKurs()->hatFach(&schule.englisch));
    // Kunst allows L, S and C: the ticked X is skipped, L finds no LK course, A and B are not
    // allowed; S is never tried, so nothing fits.
    EXPECT_EQ(aenderung.waehleFach(&schule.kunst, 'X'), Ergebnis::KeinKursFuerFach);
    // With S allowed only through the ticked kind it works.
    EXPECT_EQ(aenderung.waehleFach(&schule.kunst, 'S'), Ergebnis::Geaendert);
    EXPECT_EQ(schule.maxM.art, "S");
}

// Placing ch1 in L1 puts it in the same rail as Lea's fixed maths LK, so it cannot be taken.
// Physics is refused first because Lea already has it. After both failures the biology enrolment,
// its kind, its course and b1's count are unchanged.
TEST(FachAendern, OhnePassendenKursBleibtAllesWieVorher) {
    KleineSchule schule;
    CPLN_O_Fach& chemie = schule.plan.aufbau.fach("CH");
    CPLN_O_Kurs& ch1 = schule.plan.aufbau.kurs("ch1", chemie, "G");
    schule.plan.aufbau.platziere(ch1, {&schule.l1});  // beside Lea's fixed maths LK
    CBelegungsAenderung aenderung(schule.plan.daten, schule.leaB);
    EXPECT_EQ(aenderung.waehleFach(&schule.physik, 'S'), Ergebnis::FachSchonBelegt);
    EXPECT_EQ(aenderung.waehleFach(&chemie, 'S'), Ergebnis::KeinKursFuerFach);
    EXPECT_EQ(schule.leaB.fach, &schule.biologie);
    EXPECT_EQ(schule.leaB.art, "S");
    EXPECT_EQ(schule.leaB.aktuellerKurs(), &schule.b1);
    EXPECT_EQ(schule.b1.zaehleTeilnehmer(), 1);
}

TEST(BelegungLoeschen, LeereBelegungVerschwindetBeimSchliessen) {
    KleineSchule schule;
    const int vorher = schule.plan.daten.belegungen().anzahl();
    CBelegungsAenderung aenderung(schule.plan.daten, schule.leaB);
    // loesche clears the subject and frees the seat in b1 right away. schliesse then returns false
    // and removes the empty enrolment, which lowers the overall count by one, leaves Lea three
    // enrolments and drops the biology GK count to 0.
    aenderung.loesche();
    EXPECT_EQ(schule.leaB.fach, nullptr);
    EXPECT_EQ(schule.b1.zaehleTeilnehmer(), 0);
    EXPECT_FALSE(aenderung.schliesse());
    EXPECT_EQ(schule.plan.daten.belegungen().anzahl(), vorher - 1);
    EXPECT_EQ(schule.lea.belegungsListe().anzahl(), 3);
    EXPECT_EQ(schule.biologie.belegungen(Niveau::GK), 0);
}

TEST(BelegungNeu, NeueBelegungErhaeltFachUndKurs) {
    KleineSchule schule;
    CPLN_O_Belegung* neu = schule.plan.daten.neueBelegung(schule.max);
    CBelegungsAenderung aenderung(schule.plan.daten, *neu);
    // With no ticked kind ('\0'), the first kind in the search order that finds a course is used,
    // which here gives X.
    EXPECT_EQ(aenderung.waehleFach(&schule.biologie, '\0'), Ergebnis::Geaendert);
    EXPECT_EQ(neu->art, "X");
    EXPECT_TRUE(neu->aktiv);
    EXPECT_NE(neu->aktuellerKurs(), nullptr);
    // schliesse keeps a filled enrolment, so the biology GK count becomes 2: Lea's and the new
    // one.
    EXPECT_TRUE(aenderung.schliesse());
    EXPECT_EQ(schule.biologie.belegungen(Niveau::GK), 2);
}

TEST(BelegungNeu, AbbruchStelltZustandBeimOeffnenHer) {
    KleineSchule schule;
    CPLN_O_Belegung* neu = schule.plan.daten.neueBelegung(schule.max);
    CBelegungsAenderung aenderung(schule.plan.daten, *neu);
    ASSERT_EQ(aenderung.waehleFach(&schule.biologie, 'S'), Ergebnis::Geaendert);
    CPLN_O_Kurs* kurs = neu->aktuellerKurs();
    ASSERT_NE(kurs, nullptr);
    // Cancelling a new enrolment brings back the blank state it was opened with. The course it had
    // briefly joined goes back to its earlier count: b1 still has Lea, and any other course has 0.
    aenderung.brichAb();
    EXPECT_EQ(neu->fach, nullptr);
    EXPECT_EQ(neu->art, "-");
    EXPECT_EQ(neu->aktuellerKurs(), nullptr);
    EXPECT_EQ(kurs->zaehleTeilnehmer(), kurs == &schule.b1 ? 1 : 0);
    const int vorher = schule.plan.daten.belegungen().anzahl();
    EXPECT_FALSE(aenderung.schliesse());
    EXPECT_EQ(schule.plan.daten.belegungen().anzahl(), vorher - 1);
}

// Cancelling after the change from LK to S puts Lea back in mLk and gives m1 back its earlier
// count of one.
TEST(BelegungAendern, AbbruchNachArtwechselStelltLkWiederHer) {
    KleineSchule schule;
    CBelegungsAenderung aenderung(schule.plan.daten, schule.leaM);
    ASSERT_EQ(aenderung.waehleArt('S'), Ergebnis::Geaendert);
    aenderung.brichAb();
    EXPECT_EQ(schule.leaM.art, "L");
    EXPECT_EQ(schule.leaM.aktuellerKurs(), &schule.mLk);
    EXPECT_EQ(schule.mLk.zaehleTeilnehmer(), 1);
    EXPECT_EQ(schule.m1.zaehleTeilnehmer(), 1);
}

// fachListe offers only subjects of the student's year group that have a course. Ida's year has
// only M for year 13, which has no course, so her list is empty. moeglicheArten gives all six
// kinds for no subject and the subject's own pattern, spaces included, otherwise.
TEST(BelegungAendern, FachlisteDesJahrgangsMitKursen) {
    KleineSchule schule;
    std::vector<std::string> namen;
    for (const auto& eintrag : CBelegungsAenderung::fachListe(schule.plan.daten, schule.lea)) {
        namen.push_back(eintrag.name);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"M", "E", "B", "PH", "KU"}));
    EXPECT_TRUE(CBelegungsAenderung::fachListe(schule.plan.daten, schule.ida).empty());  // M 13 has no course
    EXPECT_EQ(CBelegungsAenderung::moeglicheArten(nullptr), "LSCXAB");
    EXPECT_EQ(CBelegungsAenderung::moeglicheArten(&schule.kunst), "LSC     ");
}

}  // namespace
