/*
 * Tests CTestListe, which renders the chosen categories of plan data as text lines, and
 * CFehlerListe, which lists collected messages below a heading. The fixture builds a small plan,
 * and liste() switches on a single CTestAuswahl flag to get one category. JedeKategorie checks
 * each category and then checks that alles() gives all of them joined in the fixed order of its
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "plndaten/pln_o_text.h"
#include "plndaten/testen/fehlerliste.h"
#include "plndaten/testen/testliste.h"
#include "support/plan.h"
#include "tools/inidatei/inidaten.h"

namespace {

using Zeilen = std::vector<std::string>;
// Separator line placed before each category title and before each record.
const std::string kRegel(32, '-');

// Joins the parts in the given order.
Zeilen verbinde(std::initializer_list<Zeilen> teile) {
    Zeilen alle;
    for (const Zeilen& teil : teile) {
        alle.insert(alle.end(), teil.begin(), teil.end());
    }
    return alle;
}

// Line by line, so that a failure names the line instead of printing two long lists.
void vergleicheZeilen(const Zeilen& ist, const Zeilen& soll, const std::string& name) {
    // Compares the common prefix line by line first, then the lengths, so extra or missing lines
    // still fail the test.
    for (size_t i = 0; i < std::min(ist.size(), soll.size()); ++i) {
        EXPECT_EQ(ist[i], soll[i]) << name << ", Zeile " << i;
    }
    EXPECT_EQ(ist.size(), soll.size()) << name;
}

// A small plan: one music subject with three LK courses and a GK course, a 7-hour rail, a
// student with two enrolments and an enrolment whose student is not loaded.
class TestListe : public ::testing::Test {
protected:
    void SetUp() override {
        // This single file name is the only line of the Dateien category.
        plan.daten.dateinamen().anhaengen(new CPLN_O_Text("C:\\Daten\\BLOCK.MDB"));
        auto* schule = plan.daten.schuldaten().ersterKnoten()->satzAls<CPLN_O_Schuldaten>();
        schule->amtlBez1 = "Gymnasium am See";
        // A second school record is appended, but the listing shows only the first record's number
        // "0001".
        auto* zweiteSchule = new CPLN_O_Schuldaten();
        zweiteSchule->nummer = "0002";
        plan.daten.schuldaten().anhaengen(zweiteSchule);

        // mu1 and mu4 share the same rail, so the rail lists two courses and there are two
        // course-in-rail records.
        plan.aufbau.platziere(mu1, {&schiene});
        plan.aufbau.platziere(mu4, {&schiene});
        // Ida has an LK enrolment in mu1 and an S enrolment with no course.
        plan.aufbau.belegung(ida, mu, "L", &mu1);
        plan.aufbau.belegung(ida, mu, "S");
        // These student and subject ids match nothing in the plan, so the listing fills the
        // unresolved fields with '!' characters.
        waise->koId = "001999";
        waise->faId = "009999";
        waise->art = "L";
        plan.daten.belegungen().anhaengen(waise);
        // fertig runs after all the data is added, so it can correct values such as the rail's 7
        // hours.
        plan.aufbau.fertig();
    }

    // Takes a pointer to one CTestAuswahl flag and returns only that category's lines.
    Zeilen liste(bool CTestAuswahl::*flagge) {
        CTestAuswahl auswahl;
        auswahl.*flagge = true;
        return CTestListe(plan.daten, &ini).zeilen(auswahl);
    }

    // Declaration order matters: plan must exist before the member references that are built
    // through plan.aufbau.
    TestPlan plan;
    CPLN_O_Fach& mu = plan.aufbau.fach("MU");
    CPLN_O_Lehrer& lehrer = plan.aufbau.lehrer("OST", "Ostermann");
    CPLN_O_Kurs& mu1 = plan.aufbau.kurs("mu1", mu, "L", "", &lehrer);
    CPLN_O_Kurs& mu2 = plan.aufbau.kurs("mu2", mu, "L");
    CPLN_O_Kurs& mu3 = plan.aufbau.kurs("mu3", mu, "L");
    CPLN_O_Kurs& mu4 = plan.aufbau.kurs("mu4", mu, "G");
    CPLN_O_Schiene& schiene = plan.aufbau.schiene("S1", 7);
    CPLN_O_Kollegiat& ida = plan.aufbau.kollegiat("Ost", "Ida");
    CPLN_O_Belegung* waise = new CPLN_O_Belegung();
    CINIDaten ini;
};

TEST_F(TestListe, NichtsGibtEineLeereListe) {
    // An empty selection gives no lines at all, and startZeilen always returns the single title
    // line.
    EXPECT_EQ(CTestListe(plan.daten, &ini).zeilen(CTestAuswahl{}), Zeilen{});
    EXPECT_EQ(CTestListe::startZeilen(), Zeilen{"Daten-Test"});
}

TEST_F(TestListe, JedeKategorie) {
    // This entry is what the INI-Daten category prints.
    ini.setzeText("[PLN-Format]", "FK12", "255");
    const std::string schj = plan.daten.schuljahrId;
    const std::string& fid = mu.fachId;
    auto kursZeilen = [&](const std::string& name, const std::string& lehrerId,
                          const std::string& art, const std::string& stunden,
                          const std::string& fix) {
        // Builds a course block for a grade-12 course: K12 slot 1 holds the subject id and code,
        // the other three slots hold placeholders, and the last line is "F" for fixed or "-"
        // otherwise.
        return Zeilen{kRegel,
                      "Schuljahr: " + schj,
                      "KursKurzbezeichnung: " + name,
                      "Lehrer-ID: " + lehrerId,
                      "Fach K12 - 1: " + fid + " MU",
                      "Fach K12 - 2:   --- ",
                      "Fach K13 - 1:   --- ",
                      "Fach K13 - 2:   --- ",
                      "Jahrgangsstufe: 12",
                      "LK-GK-gemischt: " + art,
                      "Wochenstunden: " + stunden,
                      "für PLN?: " + fix};
    };
    struct Fall {
        const char* name;
        bool CTestAuswahl::*flagge;
        Zeilen erwartet;
    };
    // The order of these cases must match the order in which alles() prints the categories,
    // because their lines are joined into the expected full listing.
    const Fall faelle[] = {
        {"Dateien", &CTestAuswahl::dateien, {kRegel, "Dateien", "C:\\Daten\\BLOCK.MDB"}},
        {"Schuldaten",
         &CTestAuswahl::schuldaten,
         {kRegel, "Schuldaten", "Schulnummer: 0001", "Bez1: Gymnasium am See",
          "Bez2:  ", "Kuzbez: Beispielschule"}},
        {"Fachangebot",
         &CTestAuswahl::fachangebot,
         {kRegel, "Fachangebot", kRegel, "Kursphase: 2024", "Prüfschlüssel -ID: MU", "KurzBez: MU",
          "BelArt: L ABCD  ", "LkStd: 4", "GkStd: 3", "LK: MU - Kurse: mu1 mu2 mu3",
          "GK: MU - Kurse: mu4",
          "LkAnz: 1 GkAnz: 1"}},  // the enrolment without a student counts nowhere
        {"Kurse", &CTestAuswahl::kurse,
         verbinde({{kRegel, "Kurse "},
                   kursZeilen("mu1", lehrer.lehrerId, "L", "4", "-"),
                   kursZeilen("mu2", "", "L", "4", "-"),
                   kursZeilen("mu3", "", "L", "4", "-"),
                   kursZeilen("mu4", "", "G", "3", "F")})},  // the only GK course is fixed
        {"Kollegiaten",
         &CTestAuswahl::kollegiaten,
         {kRegel, "Kollegiaten", kRegel, "Kursphase: 2024", "Familienname: Ost", "Rufname: Ida",
          "Parallelklassenbezeichnung:   ", "Belegungen: L:MU S:MU"}},
        {"Belegung",
         &CTestAuswahl::belegung,
         {kRegel,
          "Belegung",
          kRegel,
          "KollegiatenID: " + ida.koId,
          "Kurs K12: " + mu1.kursId + " + mu1",
          "Kurs K13:  +  --- ",
          "Aktueller Kurs: mu1",
          "FachID: " + fid + " - MU",
          "Belegungsart: L",
          kRegel,
          "KollegiatenID: " + ida.koId,
          "Kurs K12:  +  --- ",
          "Kurs K13:  +  --- ",
          "Aktueller Kurs: #",
          "FachID: " + fid + " - MU",
          "Belegungsart: S",
          kRegel,
          "KollegiatenID: 001999",
          std::string(62, '!'),
          "Kurs K12:  +  --- ",
          "Kurs K13:  +  --- ",
          "Aktueller Kurs: #",
          "FachID: 009999 - " + std::string(24, '!'),
          "Belegungsart: L"}},
        {"Schienen",
         &CTestAuswahl::schienen,
         {kRegel, "Schienen", kRegel, "Schuljahr: " + schj, "Bezeichnung: S1",
          "Genaue Bezeichnung: S1", "Sortierung: 1", "Wochenstundenzahl: 1",
          "Kurse in der Schiene: " + schj + "mu1 , " + schj + "mu4"}},
        {"Kurse in Bloecken",
         &CTestAuswahl::kurseInSchienen,
         {kRegel, "Kurse in Blöcken", kRegel, "BlockID: " + schiene.blId, "KursID: " + mu1.kursId,
          kRegel, "BlockID: " + schiene.blId, "KursID: " + mu4.kursId}},
        {"Stundenplan", &CTestAuswahl::stundenplan, {kRegel, "Stundenplan"}},
        {"Raeume", &CTestAuswahl::raeume, {kRegel, "Räume"}},
        {"Lehrer",
         &CTestAuswahl::lehrer,
         {kRegel, "Lehrer", kRegel, "Kürzel: OST", "Bezeichnung: Ostermann"}},
        {"INI-Daten",
         &CTestAuswahl::iniDaten,
         {kRegel, "INI-Daten", kRegel, "Abschnitt: [PLN-Format]", "Schlüssel: FK12", "Wert: 255"}},
    };

    // Each category's expected lines are gathered in table order, to be compared with the full
    // listing.
    Zeilen alle;
    for (const Fall& fall : faelle) {
        vergleicheZeilen(liste(fall.flagge), fall.erwartet, fall.name);
        alle.insert(alle.end(), fall.erwartet.begin(), fall.erwartet.end());
    }
    vergleicheZeilen(CTestListe(plan.daten, &ini).zeilen(CTestAuswahl::alles()), alle, "alles");
}

TEST_F(TestListe, SchieneMitSiebenStundenHatDanachEineStunde) {
    schiene.stdText = "7";  // as read from a file; building the plan already corrected it
    const Zeilen zeilen = liste(&CTestAuswahl::schienen);
    ASSERT_GE(zeilen.size(), 8u);
    // Index 7 follows separator, title, separator, school year, name, full name and sort order.
    // Listing the rails also rewrites the text to "1".
    EXPECT_EQ(zeilen[7], "Wochenstundenzahl: 1");
    EXPECT_EQ(schiene.stdText, "1");
    EXPECT_EQ(schiene.stunden(), 1);
}

TEST_F(TestListe, OhneEinstellungenNurDerTitel) {
    CTestAuswahl auswahl;
    auswahl.iniDaten = true;
    // Without an INI object, only the category heading is printed.
    EXPECT_EQ(CTestListe(plan.daten, nullptr).zeilen(auswahl), (Zeilen{kRegel, "INI-Daten"}));
}

TEST_F(TestListe, AllesUndNichtsSetzenAlleZwoelf) {
    CTestAuswahl auswahl;
    auswahl.setzeAlles();
    // There are twelve flags: setzeAlles sets each of them and setzeNichts clears each of them.
    const bool CTestAuswahl::*flaggen[] = {
        &CTestAuswahl::dateien,  &CTestAuswahl::schuldaten,      &CTestAuswahl::fachangebot,
        &CTestAuswahl::kurse,    &CTestAuswahl::kollegiaten,     &CTestAuswahl::belegung,
        &CTestAuswahl::schienen, &CTestAuswahl::kurseInSchienen, &CTestAuswahl::stundenplan,
        &CTestAuswahl::raeume,   &CTestAuswahl::lehrer,          &CTestAuswahl::iniDaten};
    for (auto flagge : flaggen) {
        EXPECT_TRUE(auswahl.*flagge);
    }
    auswahl.setzeNichts();
    for (auto flagge : flaggen) {
        EXPECT_FALSE(auswahl.*flagge);
    }
}

TEST(FehlerListe, VorUndNachDemLoeschen) {
    TestPlan plan;
    // Messages are collected in order and listed below "Fehleranzeige" and a 39-dash rule.
    plan.daten.meldung("Kein KursID gefunden: 4711");
    plan.daten.meldung("Datenpfad für Block: D:\\A.MDB");
    const Zeilen kopf{"Fehleranzeige", std::string(39, '-')};

    Zeilen erwartet = kopf;
    erwartet.insert(erwartet.end(),
                    {"Kein KursID gefunden: 4711", "Datenpfad für Block: D:\\A.MDB"});
    EXPECT_EQ(CFehlerListe::zeilen(plan.daten), erwartet);
    EXPECT_EQ(CFehlerListe::zeilen(plan.daten), erwartet);  // reading keeps the list

    // Clearing removes the messages but keeps the heading, and messages added afterwards start a
    // new list.
    CFehlerListe::loeschen(plan.daten);
    EXPECT_EQ(CFehlerListe::zeilen(plan.daten), kopf);
    plan.daten.meldung("neu");
    EXPECT_EQ(plan.meldungen(), Zeilen{"neu"});
}

}  // namespace
