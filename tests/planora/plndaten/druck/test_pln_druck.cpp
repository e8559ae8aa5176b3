#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "aufnahmemaler.h"
#include "plndaten/druck/druckmetrik.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "support/fallname.h"
#include "support/plan.h"

namespace {

using Zeile = std::vector<std::string>;

// --- Page metrics ---------------------------------------------------------------------------

struct MetrikFall {
    const char* name;
    int versatzLinks;
    int versatzOben;
    int druckbarBreite;
    int druckbarHoehe;
    int links;
    int oben;
    int breite;
    int hoehe;
};

class Metrik : public ::testing::TestWithParam<MetrikFall> {};

TEST_P(Metrik, RaenderUndFlaeche) {
    const MetrikFall& fall = GetParam();
    AufnahmeMaler maler(2100, 2970);
    maler.geraetAendern().versatzLinks = fall.versatzLinks;
    maler.geraetAendern().versatzOben = fall.versatzOben;
    maler.geraetAendern().druckbarBreite = fall.druckbarBreite;
    maler.geraetAendern().druckbarHoehe = fall.druckbarHoehe;
    const CDruckMetrik metrik = CDruckMetrik::miss(maler, "Arial", 100);
    EXPECT_EQ(metrik.links, fall.links);
    EXPECT_EQ(metrik.oben, fall.oben);
    EXPECT_EQ(metrik.breite, fall.breite);
    EXPECT_EQ(metrik.hoehe, fall.hoehe);
    EXPECT_EQ(metrik.zeichenBreite, 10);
    EXPECT_EQ(metrik.zeilenHoehe, 31);
    EXPECT_EQ(metrik.zeichenJeZeile, fall.breite / 10);
    EXPECT_EQ(metrik.zeilenJeSeite, fall.hoehe / 31);
    EXPECT_EQ(maler.schrift, "Arial");
    EXPECT_EQ(maler.zehntelPunkte, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Druck, Metrik,
    ::testing::Values(
        // The whole paper printable: 10 mm all round.
        MetrikFall{"ganzes Blatt", 0, 0, 2100, 2970, 100, 100, 1900, 2770},
        // A printer that cannot print the outer 4 mm: the margins count from the paper edge.
        MetrikFall{"Rand des Druckers", 40, 60, 2020, 2850, 60, 40, 1900, 2770},
        // The printable area ends early: the width stops there.
        MetrikFall{"schmaler Druckbereich", 40, 40, 1500, 2000, 60, 60, 1440, 1940},
        // Offsets beyond 10 mm leave no margin of our own.
        MetrikFall{"grosser Versatz", 150, 120, 1800, 2700, 0, 0, 1800, 2700}),
    FallName());

// --- A small plan ------------------------------------------------------------------------------

// Five rails with one course each, and a sixth rail that is empty; five K12 students and one
// K13 student. Each student attends every course.
class KleinerPlan : public ::testing::Test {
protected:
    void SetUp() override {
        plan.aufbau.schule("0815", "Gymnasium am See", "", "GaS");
        plan.daten.pfad = "/schule/daten/PLAN2024.MDB";
        const char* namen[] = {"Adler", "Biber", "Dachs", "Elch", "Fuchs"};
        for (int i = 0; i < 5; ++i) {
            CPLN_O_Schiene& schiene = plan.aufbau.schiene("S" + std::to_string(i + 1), 3);
            schienen.push_back(&schiene);
            CPLN_O_Lehrer& lehrer = plan.aufbau.lehrer(i == 0 ? "MUE" : "L" + std::to_string(i + 1), "");
            CPLN_O_Fach& fach = plan.aufbau.fach("F" + std::to_string(i + 1));
            CPLN_O_Kurs& kurs = plan.aufbau.kurs("k" + std::to_string(i + 1), fach, "G", "3", &lehrer);
            plan.aufbau.platziere(kurs, {&schiene});
            kurse.push_back(&kurs);
            faecher.push_back(&fach);
        }
        leer = &plan.aufbau.schiene("S6", 2);
        for (const char* name : namen) {
            CPLN_O_Kollegiat& kollegiat = plan.aufbau.kollegiat(name, "Eva");
            for (int i = 0; i < 5; ++i) {
                plan.aufbau.belegung(kollegiat, *faecher[static_cast<size_t>(i)], "S", kurse[static_cast<size_t>(i)]);
            }
            kollegiaten.push_back(&kollegiat);
        }
        CPLN_O_Fach& fach13 = plan.aufbau.fach("G", 13);
        k13Kurs = &plan.aufbau.kurs("g13", fach13, "G");
        CPLN_O_Kollegiat& dreizehn = plan.aufbau.kollegiat("Zander", "Udo", 13);
        plan.aufbau.belegung(dreizehn, fach13, "S", k13Kurs);
        plan.aufbau.fertig();
    }

    int y(int zeile) const { return druck().metrik().oben + zeile * druck().metrik().zeilenHoehe; }
    CPLN_Druck& druck() const { return plan.daten.druck(); }
    void waehle(CSchienenAuswahl::Art art, bool nurBelegte = true) { druck().setzeAuswahl({art, nurBelegte}); }

    mutable TestPlan plan;
    std::vector<CPLN_O_Schiene*> schienen;
    std::vector<CPLN_O_Kurs*> kurse;
    std::vector<CPLN_O_Fach*> faecher;
    std::vector<CPLN_O_Kollegiat*> kollegiaten;
    CPLN_O_Schiene* leer = nullptr;
    CPLN_O_Kurs* k13Kurs = nullptr;
};

TEST_F(KleinerPlan, KopfBlockKollegiatUndFussAufEinerSeite) {
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler;
    ASSERT_EQ(druck().druckeAlles(maler), 1);
    const CDruckTabelle& t = druck().tabelle();
    EXPECT_EQ(t.schienenSpalten, 5);  // the empty rail is left out
    EXPECT_EQ(t.maxKurse, 1);
    EXPECT_EQ(t.kopfZeilen, 2);
    EXPECT_EQ(t.kollegiaten, 5);
    EXPECT_EQ(t.spaltenJeSeite, 36);

    EXPECT_EQ(maler.zeile(1, y(0)), Zeile{"Schule:Gymnasium am See-2024/2025-Datei:PLAN2024.MDB"});
    const Zeile schienenZeile = maler.zeile(1, y(1));
    ASSERT_GE(schienenZeile.size(), 7u);
    EXPECT_EQ((Zeile{schienenZeile.begin(), schienenZeile.begin() + 7}),
              (Zeile{"Schienen:", "S1", "S2", "S3", "S4", "S5", " --- "}));
    EXPECT_EQ(maler.finde(1, "Schienen:")->ausrichtung, DruckAusrichtung::Rechts);
    const Zeile kursZeile = maler.zeile(1, y(2));
    EXPECT_EQ((Zeile{kursZeile.begin(), kursZeile.begin() + 6}), (Zeile{"k1", "k2", "k3", "k4", "k5", " --- "}));

    // Students start after the header rows and the separator line.
    const Zeile biber = maler.zeile(1, y(5));
    EXPECT_EQ((Zeile{biber.begin(), biber.begin() + 7}), (Zeile{"Biber Eva", "k1", "k2", "k3", "k4", "k5", " "}));
    // The course of rail S3 stands in the third rail column, after the name column and a gap.
    const AufnahmeMaler::Text* k3 = nullptr;
    for (const auto& text : maler.seite(1).texte) {
        if (text.text == "k3" && text.zelle.y == y(5)) {
            k3 = &text;
        }
    }
    ASSERT_NE(k3, nullptr);
    EXPECT_EQ(k3->zelle.x, 100 + 100 + 1 + 2 * (50 + 1));
    EXPECT_EQ(k3->zelle.breite, 47);  // a third of a character left free before the next column

    // Footer rows after the five students: a dotted line, hours and students, "Lehrer:", teachers.
    EXPECT_TRUE(maler.zeile(1, y(9)).empty());
    const Zeile stunden = maler.zeile(1, y(10));
    EXPECT_EQ((Zeile{stunden.begin(), stunden.begin() + 3}), (Zeile{"Stunden/Anzahl:", "3/5", "3/5"}));
    EXPECT_EQ(stunden[6], " --- ");
    EXPECT_EQ(maler.zeile(1, y(11)), Zeile{"Lehrer:"});
    const Zeile lehrer = maler.zeile(1, y(12));
    EXPECT_EQ((Zeile{lehrer.begin(), lehrer.begin() + 3}), (Zeile{"MUE", "L2", "L3"}));
    EXPECT_TRUE(maler.zeile(1, y(13)).empty());
}

TEST_F(KleinerPlan, SeitenErstQuerGruppeFuerGruppe) {
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    // 22 characters per line: two rail columns beside the names; 7 lines: 4 student lines.
    AufnahmeMaler maler(420, 420);
    ASSERT_EQ(druck().druckeAlles(maler), 9);
    const CDruckTabelle& t = druck().tabelle();
    EXPECT_EQ(t.spaltenJeSeite, 2);
    EXPECT_EQ(t.seitenQuer, 3);
    EXPECT_EQ(t.zeilen, 4);
    EXPECT_EQ(t.seitenHoch, 3);
    ASSERT_EQ(maler.seiten(), 9);

    struct Erwartet {
        int seite;
        Zeile schienen;
        std::string ersteZeile;
    };
    const std::vector<Erwartet> erwartet = {
        {1, {"Schienen:", "S1", "S2"}, "Adler Eva"},  {2, {"Schienen:", "S1", "S2"}, "Fuchs Eva"},
        {3, {"Schienen:", "S1", "S2"}, "MUE"},     {4, {"Schienen:", "S3", "S4"}, "Adler Eva"},
        {5, {"Schienen:", "S3", "S4"}, "Fuchs Eva"},  {7, {"Schienen:", "S5", " --- "}, "Adler Eva"},
        {9, {"Schienen:", "S5", " --- "}, "L5"},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE("Seite " + std::to_string(e.seite));
        EXPECT_EQ(maler.zeile(e.seite, y(1)), e.schienen);
        const Zeile erste = maler.zeile(e.seite, y(4));
        EXPECT_EQ(erste.empty() ? std::string() : erste[0], e.ersteZeile);
    }
    // Page 2 ends the students and begins the footer; the teachers follow on page 3, also for
    // the last group, so that no footer row is lost at the page end.
    EXPECT_EQ(maler.zeile(2, y(6)), (Zeile{"Stunden/Anzahl:", "3/5", "3/5"}));
    EXPECT_EQ(maler.zeile(2, y(7)), Zeile{"Lehrer:"});
    EXPECT_EQ(maler.zeile(3, y(4)), (Zeile{"MUE", "L2"}));
    EXPECT_EQ(maler.zeile(9, y(4)), (Zeile{"L5", " --- "}));
}

TEST_F(KleinerPlan, SechsZeichenVerbreiternDieSpalten) {
    kurse[1]->bez = "TRBBG1";
    kurse[0]->lehrer->kuerzel = "MUELLERS";
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler;
    ASSERT_EQ(druck().druckeAlles(maler), 1);
    // Six characters of the fixed-pitch font and a third of one to spare: 63 pixels.
    EXPECT_EQ(druck().tabelle().spaltenBreite, 63);
    EXPECT_EQ(druck().tabelle().spaltenJeSeite, (190 - 10) * 10 / 63);
    const AufnahmeMaler::Text* lang = maler.finde(1, "TRBBG1");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->zelle.x, 100 + 100 + 1 + 63 + 1);
    EXPECT_GE(lang->zelle.breite, maler.textBreite("TRBBG1"));
    // The teacher's sign is cut to six characters and shown whole.
    const AufnahmeMaler::Text* lehrer = maler.finde(1, "MUELLE");
    ASSERT_NE(lehrer, nullptr);
    EXPECT_GE(lehrer->zelle.breite, maler.textBreite("MUELLE"));
}

TEST_F(KleinerPlan, KeineSpaltePasstEineJeSeite) {
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler(300, 2970);  // 10 characters per line: only the name column
    const int seiten = druck().druckeAlles(maler);
    EXPECT_EQ(druck().tabelle().spaltenJeSeite, 1);
    EXPECT_EQ(druck().tabelle().seitenQuer, 5);
    EXPECT_EQ(seiten, 5);
    EXPECT_EQ(maler.zeile(5, y(1)), (Zeile{"Schienen:", "S5"}));
}

struct AuswahlFall {
    const char* name;
    CSchienenAuswahl::Art art;
    bool nurBelegte;
    Zeile schienen;
};

class Auswahl : public KleinerPlan, public ::testing::WithParamInterface<AuswahlFall> {};

TEST_P(Auswahl, GedruckteSchienen) {
    const AuswahlFall& fall = GetParam();
    schienen[1]->fix = 1;
    schienen[3]->fix = 1;
    leer->fix = 1;
    plan.daten.anzeige.k13Zeigen = false;
    waehle(fall.art, fall.nurBelegte);
    AufnahmeMaler maler(520, 2970);  // four rail columns
    ASSERT_GE(druck().druckeAlles(maler), 1);
    Zeile erwartet = fall.schienen;
    erwartet.insert(erwartet.begin(), "Schienen:");
    while (erwartet.size() < 5) {
        erwartet.push_back(" --- ");
    }
    EXPECT_EQ(maler.zeile(1, y(1)), erwartet);
    // The students are printed whatever the rails.
    EXPECT_EQ(maler.zeile(1, y(druck().tabelle().kopfZeilen + 2))[0], "Adler Eva");
}

INSTANTIATE_TEST_SUITE_P(
    Druck, Auswahl,
    ::testing::Values(AuswahlFall{"markierte", CSchienenAuswahl::Art::Markierte, true, {"S2", "S4"}},
                      AuswahlFall{"markierte auch leere", CSchienenAuswahl::Art::Markierte, false, {"S2", "S4", "S6"}},
                      AuswahlFall{"alle auch leere", CSchienenAuswahl::Art::AlleSchienen, false, {"S1", "S2", "S3", "S4"}},
                      // No radio button chosen: no rail qualifies.
                      AuswahlFall{"keine Wahl", CSchienenAuswahl::Art::Keine, true, {}}),
    FallName());

TEST_F(KleinerPlan, JahrgangsAnzeigeWaehltKollegiatenUndSchienen) {
    waehle(CSchienenAuswahl::Art::AlleSchienen, false);
    plan.daten.anzeige.k12Zeigen = false;
    AufnahmeMaler maler;
    ASSERT_EQ(druck().druckeAlles(maler), 1);
    EXPECT_EQ(druck().tabelle().kollegiaten, 1);
    // Only the empty rail is shown with K12 hidden (the K13 course is in no rail).
    EXPECT_EQ(druck().tabelle().schienenSpalten, 1);
    EXPECT_EQ(maler.zeile(1, y(1))[1], "S6");
    EXPECT_EQ(maler.zeile(1, y(3))[0], "Zander Udo");

    plan.daten.anzeige.k13Zeigen = false;
    AufnahmeMaler ohne;
    EXPECT_EQ(druck().druckeAlles(ohne), 0);  // no student: no pages
    EXPECT_EQ(ohne.seiten(), 0);
}

TEST_F(KleinerPlan, KursBelegungstabelle) {
    CPLN_O_Kollegiat& wenig = plan.aufbau.kollegiat("Igel", "Ina");
    plan.aufbau.belegung(wenig, *faecher[2], "S", kurse[2]);
    plan.aufbau.belegung(wenig, *faecher[4], "S", nullptr);
    plan.aufbau.fertig();
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::KursBelegung);
    AufnahmeMaler maler;
    ASSERT_EQ(druck().druckeAlles(maler), 1);
    EXPECT_EQ(druck().tabelle().schienenSpalten, 5);
    EXPECT_EQ(druck().tabelle().kopfZeilen, 0);
    EXPECT_EQ(maler.finde(1, "Schienen:"), nullptr);
    // Students start in line 3; each column holds the student's next course.
    const Zeile igel = maler.zeile(1, y(7));
    EXPECT_EQ((Zeile{igel.begin(), igel.begin() + 4}), (Zeile{"Igel Ina", "k3", "#F5", " - "}));
    const Zeile adler = maler.zeile(1, y(2));
    EXPECT_EQ((Zeile{adler.begin(), adler.begin() + 6}), (Zeile{"Adler Eva", "k1", "k2", "k3", "k4", "k5"}));
}

TEST_F(KleinerPlan, KollisionZeigtBeideKurse) {
    CPLN_O_Fach& fach = plan.aufbau.fach("F7");
    CPLN_O_Kurs& zweiter = plan.aufbau.kurs("k7", fach, "G", "3");
    plan.aufbau.platziere(zweiter, {schienen[0]});
    // Made after reading, where the data test would have taken the course out of the rail.
    plan.aufbau.belegung(*kollegiaten[0], fach, "S", &zweiter);
    plan.daten.anzeige.k13Zeigen = false;
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler;
    ASSERT_EQ(druck().druckeAlles(maler), 1);
    EXPECT_EQ(druck().tabelle().kopfZeilen, 3);
    ASSERT_GE(maler.zeile(1, y(3)).size(), 2u);
    EXPECT_EQ(maler.zeile(1, y(3))[0], "k7");  // second course of S1 in the header
    EXPECT_EQ(maler.zeile(1, y(3))[1], " --- ");
    ASSERT_GE(maler.zeile(1, y(5)).size(), 2u);
    EXPECT_EQ(maler.zeile(1, y(5))[1], "k1#k7");
}

TEST_F(KleinerPlan, KursteilnehmerUndZurueckZumSchienenplan) {
    // A K13 course holds one of the K12 students (as a course of both year groups would).
    CPLN_O_Kollegiat& dreizehn = *kollegiaten[0];
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    plan.daten.anzeige.k13Zeigen = false;
    const CPLN_Daten::Anzeige vorher = plan.daten.anzeige;

    AufnahmeMaler maler;
    int seiten = -1;
    druck().druckeKurs(*kurse[2], [&] {
        EXPECT_EQ(druck().modus(), DruckModus::Kursteilnehmer);
        EXPECT_TRUE(plan.daten.anzeige.k12Zeigen);
        EXPECT_FALSE(plan.daten.anzeige.k13Zeigen);
        seiten = druck().druckeAlles(maler);
    });
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(druck().tabelle().kollegiaten, 5);
    EXPECT_EQ(maler.zeile(1, y(1))[0], "k3");  // the course's name in line 2 ...
    EXPECT_EQ(maler.zeile(1, y(1))[1], "Schienen:");  // ... before the rail header
    EXPECT_EQ(maler.zeile(1, y(4))[0], dreizehn.spaltenText(0));
    EXPECT_EQ(druck().modus(), DruckModus::Schienenplan);
    EXPECT_EQ(druck().kurs(), nullptr);
    EXPECT_EQ(plan.daten.anzeige.k13Zeigen, vorher.k13Zeigen);

    // Also when printing fails, the mode and the display come back.
    plan.daten.anzeige.k12Zeigen = false;
    plan.daten.anzeige.k13Zeigen = true;
    EXPECT_THROW(druck().druckeKurs(*kurse[0], [] { throw std::runtime_error("Drucker weg"); }), std::runtime_error);
    EXPECT_EQ(druck().modus(), DruckModus::Schienenplan);
    EXPECT_FALSE(plan.daten.anzeige.k12Zeigen);
    EXPECT_TRUE(plan.daten.anzeige.k13Zeigen);
}

TEST_F(KleinerPlan, KursteilnehmerNurDieDesKurses) {
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler;
    druck().druckeKurs(*k13Kurs, [&] { druck().druckeAlles(maler); });
    ASSERT_EQ(maler.seiten(), 1);
    EXPECT_EQ(druck().tabelle().kollegiaten, 1);
    const int erste = druck().tabelle().kopfZeilen + 2;
    EXPECT_EQ(maler.zeile(1, y(erste))[0], "Zander Udo");
    EXPECT_EQ(maler.zeile(1, y(1))[0], "g13");
}

TEST_F(KleinerPlan, ModusKeinerDrucktNichts) {
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    druck().setzeModus(DruckModus::Keiner);
    AufnahmeMaler maler;
    EXPECT_EQ(druck().druckeAlles(maler), 0);
    EXPECT_EQ(maler.seiten(), 0);
}

TEST_F(KleinerPlan, DruckSchriftAusDenEinstellungen) {
    waehle(CSchienenAuswahl::Art::AlleSchienen);
    AufnahmeMaler maler;
    druck().druckeAlles(maler);
    // Without a settings file: the defaults of "[PLN-Format]".
    EXPECT_EQ(maler.schrift, "Arial");
    EXPECT_EQ(maler.zehntelPunkte, 100);
}

}  // namespace
