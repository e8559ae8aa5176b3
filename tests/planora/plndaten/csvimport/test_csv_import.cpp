/*
 * Tests CCsvImport, which reads a folder with Kurse.txt, Blockplan.txt, Schueler.txt and
 * Fachwahlen.txt into plan data for a given school year. TestExport writes the four fixture files
 * into a temporary folder, and a test may replace or delete any of them before importing. The
 * import returns a Bericht with shortened names, unknown students, collisions and notices on bad
 * lines; hard problems throw CCsvFehler and leave the plan as it was. Other tests check subject
 * offers, rails and hours from the block plan, fixed placement marks, how choices are spread to
 * avoid rail collisions and that the result saves and opens through CPLN_Dokument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "plndaten/csvimport/csv_fehler.h"
#include "plndaten/csvimport/csv_import.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "plndaten/pln_schienenbelegung.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "support/plan.h"

namespace {

// A small school. D has an LK and two parallel GK courses, M two parallel GK courses; E and K
// have one GK course each, both in rail S2 only; I0 spans two rails; D-GK1 has a fixed place.
const std::string kKurse =
    "\"KursId\";\"Fach\";\"Name\";\"Lehrer\";\"Std\";\"Raum\";\"Kursart\"\n"
    "1;\"D\";\"D-LK1\";\"MUELLER\";5;\"--\";\"LK\"\n"
    "2;\"D\";\"D-GK1\";\"L1\";3;\"--\";\"GK\"\n"
    "3;\"D\";\"D-GK2\";\"L2\";3;\"--\";\"GK\"\n"
    "4;\"M\";\"M-GK1\";\"L1\";3;\"--\";\"GK\"\n"
    "5;\"M\";\"M-GK2\";\"L3\";3;\"--\";\"GK\"\n"
    "6;\"E\";\"E-GK1\";\"L2\";3;\"--\";\"GK\"\n"
    "7;\"K\";\"K-GK1\";\"L3\";3;\"--\";\"GK\"\n"
    "8;\"I0\";\"I0-GK1\";\"L4\";4;\"--\";\"GK\"\n"
    "9;\"PXSP\";\"PXSP-PJK1\";\"--\";3;\"--\";\"PJK\"\n";

// Rail numbers count from 0 and rail n becomes S(n+1), so 0 to 4 give S1 to S5; I0-GK1 stands in
// rails 3 and 4; lines end in CR LF.
const std::string kBlockplan =
    "Schiene;Kursbezeichnung;Fixiert\r\n"
    "0;D-LK1;0\r\n"
    "1;D-GK1;1\r\n"
    "1;M-GK1;0\r\n"
    "1;E-GK1;0\r\n"
    "1;K-GK1;0\r\n"
    "2;D-GK2;0\r\n"
    "2;M-GK2;0\r\n"
    "3;I0-GK1;0\r\n"
    "4;I0-GK1;0\r\n"
    "4;PXSP-PJK1;0\r\n";

// Anna's class K3_Q1 is stored shortened to K3; Emil's class "--" ends up empty.
const std::string kSchueler =
    "\xEF\xBB\xBF\"Vorname\";\"Name\";\"Klasse\";\"GebDat\"\n"
    "\"Anna\";\"Benannt\";\"K3_Q1\";\"01.01.2007\"\n"
    "\"Bert\";\"Frei\";\"Q1\";\"02.02.2007\"\n"
    "\"Cora\";\"Teils\";\"Q1\";\"03.03.2007\"\n"
    "\"Dana\";\"Unmoeglich\";\"Q1\";\"04.04.2007\"\n"
    "\"Emil\";\"Ohnekurs\";\"--\";\"05.05.2007\"\n";

const std::string kWahlen =
    "\"Name\";\"Vorname\";\"GebDat\";\"Fachkrz\";\"Kursart\";\"Kurs\"\n"
    "\"Benannt\";\"Anna\";\"01.01.2007\";\"D\";\"GKS\";\"D-GK1\"\n"
    "\"Benannt\";\"Anna\";\"01.01.2007\";\"M\";\"GKM\";\"M-GK2\"\n"
    "\"Frei\";\"Bert\";\"02.02.2007\";\"D\";\"GKS\";\"--\"\n"
    "\"Frei\";\"Bert\";\"02.02.2007\";\"M\";\"GKM\";\"\"\n"
    "\"Teils\";\"Cora\";\"03.03.2007\";\"D\";\"GKS\";\"D-GK1\"\n"
    "\"Teils\";\"Cora\";\"03.03.2007\";\"M\";\"GKM\";\"--\"\n"
    "\"Unmoeglich\";\"Dana\";\"04.04.2007\";\"E\";\"GKS\";\"--\"\n"
    "\"Unmoeglich\";\"Dana\";\"04.04.2007\";\"K\";\"GKM\";\"--\"\n"
    "\"Ohnekurs\";\"Emil\";\"05.05.2007\";\"M\";\"LK1\";\"--\"\n"
    "\"Ohnekurs\";\"Emil\";\"05.05.2007\";\"SP\";\"GKM\";\"--\"\n"
    "\"Niemand\";\"Nora\";\"06.06.2007\";\"D\";\"GKS\";\"--\"\n";

// The export in a temporary folder; each file can be replaced or left out.
class TestExport {
public:
    // Writes all four files, so every test starts from the complete export.
    TestExport() {
        schreibe("Kurse.txt", kKurse);
        schreibe("Blockplan.txt", kBlockplan);
        schreibe("Schueler.txt", kSchueler);
        schreibe("Fachwahlen.txt", kWahlen);
    }
    void schreibe(const std::string& name, const std::string& inhalt) const {
        // Binary mode writes the bytes unchanged, CR LF included; trunc replaces the fixture's
        // version.
        std::ofstream(m_ordner.imOrdner(name), std::ios::binary | std::ios::trunc) << inhalt;
    }
    void loesche(const std::string& name) const { std::filesystem::remove(m_ordner.imOrdner(name)); }
    // imOrdner("") yields the folder itself.
    std::filesystem::path ordner() const { return m_ordner.imOrdner(""); }
    std::string datei(const std::string& name) const { return m_ordner.imOrdner(name); }

private:
    TestBlockDatei m_ordner;
};

// Linear search over the list's records; returns the first match or nullptr.
template <class Satz>
Satz* finde(CPLN_Zeiger& liste, const std::function<bool(const Satz&)>& passt) {
    for (Satz* satz : liste.saetze<Satz>()) {
        if (passt(*satz)) {
            return satz;
        }
    }
    return nullptr;
}

CPLN_O_Kurs* kurs(CPLN_Daten& daten, const std::string& bez) {
    return finde<CPLN_O_Kurs>(daten.kurse(), [&](const CPLN_O_Kurs& k) { return k.bez == bez; });
}

CPLN_O_Kollegiat* kollegiat(CPLN_Daten& daten, const std::string& famName) {
    return finde<CPLN_O_Kollegiat>(daten.kollegiaten(), [&](const CPLN_O_Kollegiat& k) { return k.famName == famName; });
}

// The current course names of a student's enrolments, in list order.
std::vector<std::string> kurseVon(const CPLN_O_Kollegiat& k) {
    std::vector<std::string> namen;
    for (const CPLN_O_Belegung* belegung : k.belegungen()) {
        namen.push_back(belegung->aktuellerKursText());
    }
    return namen;
}

// Rail names of the course's placements, in placement order.
std::vector<std::string> schienenVon(const CPLN_O_Kurs& k) {
    std::vector<std::string> namen;
    for (int platz = 0; platz < k.anzahlPlatzierungen(); ++platz) {
        namen.push_back(k.platzierungsSchiene(platz)->bez);
    }
    return namen;
}

// Whether any rail holds two of the student's current courses.
bool hatKollision(const CPLN_O_Kollegiat& k) {
    // fuegeEindeutigHinzu returns false when the rail is already in the set, which is a collision;
    // a course in two rails adds both, and enrolments without a current course are skipped.
    CPLN_SchienenBelegung menge;
    for (const CPLN_O_Belegung* belegung : k.belegungen()) {
        const CPLN_O_Kurs* aktuell = belegung->aktuellerKurs();
        for (int platz = 0; aktuell != nullptr && platz < aktuell->anzahlPlatzierungen(); ++platz) {
            if (!menge.fuegeEindeutigHinzu(aktuell->platzierungsSchiene(platz))) {
                return true;
            }
        }
    }
    return false;
}

class CsvImport : public ::testing::Test {
protected:
    // Every fixture import uses school year "2024/2025"; the returned report stays owned by
    // import.
    const CCsvImport::Bericht& importiere() { return import.importiere(ausgabe.ordner(), "2024/2025"); }

    TestExport ausgabe;
    TestPlan plan;
    // Declared after plan, so plan.daten exists when import is constructed.
    CCsvImport import{plan.daten};
};

TEST_F(CsvImport, SchuleSchuljahrUndAnzahlen) {
    importiere();
    CPLN_Daten& daten = plan.daten;
    EXPECT_EQ(daten.schuljahr(), "2024/2025");
    // The course phase of year 12 is the first year of "2024/2025".
    EXPECT_EQ(daten.kursphase12(), "2024");
    ASSERT_NE(daten.schuldaten().ersterKnoten(), nullptr);
    const auto* schule = daten.schuldaten().ersterKnoten()->satzAls<CPLN_O_Schuldaten>();
    // With no school name given or exported, the short name is the export folder's name.
    EXPECT_EQ(schule->kurzBez, ausgabe.ordner().parent_path().filename().string());
    EXPECT_EQ(daten.schuldaten().anzahl(), 1);
    // Subjects of the courses, then SP, which only a choice names.
    EXPECT_EQ(daten.faecher().anzahl(), 7);
    EXPECT_EQ(daten.kurse().anzahl(), 9);
    // Five rails for numbers 0 to 4, and one course-in-rail record per block plan line: ten.
    EXPECT_EQ(daten.schienen().anzahl(), 5);
    EXPECT_EQ(daten.kursInSchienen().anzahl(), 10);
    // All five students of Schueler.txt land in year 12; Nora is not created.
    EXPECT_EQ(daten.anzahlKollegiaten(kJahrgang12), 5);
    EXPECT_EQ(daten.anzahlKollegiaten(kJahrgang13), 0);
    // Eleven choice lines less Nora's give ten enrolments.
    EXPECT_EQ(daten.belegungen().anzahl(), 10);
    for (const CPLN_O_Kollegiat* k : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        EXPECT_EQ(k->kursphase, "2024") << k->name();
    }
}

TEST_F(CsvImport, KurzformenPassenInIhreFelder) {
    const CCsvImport::Bericht& bericht = importiere();
    using Paare = std::vector<std::pair<std::string, std::string>>;
    // Each report list holds pairs of exported and stored name, only for names that had to change.
    EXPECT_EQ(bericht.faecher, (Paare{{"PXSP", "PXS"}}));
    EXPECT_EQ(bericht.kurse, (Paare{{"PXSP-PJK1", "PXSPP1"}}));
    EXPECT_EQ(bericht.lehrer, (Paare{{"MUELLER", "MUEL"}}));
    EXPECT_EQ(bericht.klassen, (Paare{{"K3_Q1", "K3"}}));

    CPLN_Daten& daten = plan.daten;
    const CPLN_O_Kurs* projekt = kurs(daten, "PXSPP1");
    ASSERT_NE(projekt, nullptr);
    ASSERT_NE(projekt->fach[0], nullptr);
    EXPECT_EQ(projekt->fach[0]->bez, "PXS");
    EXPECT_EQ(projekt->art, "G");  // every kind but LK is a basic course
    // A course whose teacher is "--" keeps no teacher.
    EXPECT_EQ(projekt->lehrer, nullptr);
    const CPLN_O_Kurs* lk = kurs(daten, "D-LK1");
    ASSERT_NE(lk, nullptr);
    EXPECT_EQ(lk->art, "L");
    EXPECT_EQ(lk->jgst, "12");
    ASSERT_NE(lk->lehrer, nullptr);
    EXPECT_EQ(lk->lehrer->kuerzel, "MUEL");
    EXPECT_EQ(lk->lehrer->name, "MUELLER");
    // The projects course names no teacher: it keeps none, and the placeholder N.N. stands in
    // the teacher table.
    EXPECT_EQ(daten.lehrer().anzahl(), 6);
    const auto* platzhalter = daten.lehrer().letzter()->satzAls<CPLN_O_Lehrer>();
    EXPECT_EQ(platzhalter->kuerzel, "NN");
    EXPECT_EQ(platzhalter->name, "N.N.");
    EXPECT_EQ(import.bericht().kurseOhneLehrer, 1);
    EXPECT_TRUE(import.bericht().platzhalterLehrer);
    EXPECT_EQ(kollegiat(daten, "Benannt")->parllKl, "K3");
    EXPECT_EQ(kollegiat(daten, "Ohnekurs")->parllKl, "");
}

TEST_F(CsvImport, FachangebotUndStunden) {
    importiere();
    struct Erwartet {
        std::string bez, beleg, stdGk;
    };
    // D offers an LK, so its first mark is "L"; GK hours come from the subjects' courses (I0 has
    // 4).
    const std::vector<Erwartet> faecher = {{"D", "L ABCD  ", "3"}, {"M", "  ABCD  ", "3"}, {"I0", "  ABCD  ", "4"},
                                           {"SP", "  ABCD  ", "3"}};
    for (const Erwartet& erwartet : faecher) {
        const CPLN_O_Fach* fach = finde<CPLN_O_Fach>(
            plan.daten.faecher(), [&](const CPLN_O_Fach& f) { return f.bez == erwartet.bez; });
        ASSERT_NE(fach, nullptr) << erwartet.bez;
        EXPECT_EQ(fach->beleg, erwartet.beleg) << erwartet.bez;
        EXPECT_EQ(fach->stdGk, erwartet.stdGk) << erwartet.bez;
        EXPECT_EQ(fach->kursphase, "2024") << erwartet.bez;
    }
}

TEST_F(CsvImport, SchienenAusDemBlockplan) {
    importiere();
    CPLN_Daten& daten = plan.daten;
    std::vector<std::string> namen;
    std::vector<int> stunden;
    for (CPLN_O_Schiene* s : daten.schienen().saetze<CPLN_O_Schiene>()) {
        namen.push_back(s->bez);
        stunden.push_back(s->stunden());
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
    // The largest share of hours per rail among the rail's courses: I0-GK1 needs 2 of its 4
    // hours from S4, the projects course all 3 of its hours from S5.
    EXPECT_EQ(stunden, (std::vector<int>{5, 3, 3, 2, 3}));

    const CPLN_O_Kurs* zweiSchienen = kurs(daten, "I0-GK1");
    ASSERT_NE(zweiSchienen, nullptr);
    EXPECT_EQ(schienenVon(*zweiSchienen), (std::vector<std::string>{"S4", "S5"}));
    for (const CPLN_O_Kurs* k : daten.kurse().saetze<CPLN_O_Kurs>()) {
        // No course has hours left over once its rails are counted.
        EXPECT_LE(k->restStunden(), 0) << k->bez;
    }
}

// A "1" in the block plan's Fixiert column marks the placement with "F", while the course itself
// stays unfixed; a "0" gives a blank.
TEST_F(CsvImport, FixiertGiltDerPlatzierungNichtDemKurs) {
    importiere();
    CPLN_Daten& daten = plan.daten;
    CPLN_O_Kurs* d1 = kurs(daten, "D-GK1");
    ASSERT_NE(d1, nullptr);
    ASSERT_EQ(d1->anzahlPlatzierungen(), 1);
    EXPECT_EQ(d1->platzierung(0)->fix, "F");
    EXPECT_FALSE(d1->istFixiert());
    EXPECT_EQ(kurs(daten, "D-GK2")->platzierung(0)->fix, " ");

    // The same after saving and opening: the mark is in CK_FIX, the course is free.
    TestBlockDatei datei("IMPORT.MDB");
    // Save and reopen through CPLN_Dokument; leseErgebnis 1 means the file was read.
    ASSERT_TRUE(CPLN_Dokument(daten, datei.imOrdner("")).speichere(datei.pfad()));
    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(datei.pfad());
    ASSERT_EQ(gelesen.daten.leseErgebnis, 1);
    CPLN_O_Kurs* wieder = kurs(gelesen.daten, "D-GK1");
    ASSERT_NE(wieder, nullptr);
    ASSERT_EQ(wieder->anzahlPlatzierungen(), 1);
    EXPECT_EQ(wieder->platzierung(0)->fix, "F");
    EXPECT_FALSE(wieder->istFixiert());
}

TEST_F(CsvImport, BelegteKurseUndVerteilung) {
    const CCsvImport::Bericht& bericht = importiere();
    CPLN_Daten& daten = plan.daten;
    using Namen = std::vector<std::string>;

    // Named courses stay, with fixed marks as a read enrolment has them.
    EXPECT_EQ(kurseVon(*kollegiat(daten, "Benannt")), (Namen{"D-GK1", "M-GK2"}));
    for (const char* name : {"Benannt", "Teils"}) {
        for (const CPLN_O_Belegung* belegung : kollegiat(daten, name)->belegungen()) {
            // Enrolments carry fix "N", as read ones do.
            EXPECT_EQ(belegung->fix, "N") << name;
        }
    }
    // Without named courses the first parallel courses (both in S2) collide: redistributed.
    const CPLN_O_Kollegiat* frei = kollegiat(daten, "Frei");
    // Bert's first courses, D-GK1 and M-GK1, both lie in S2, so the import must pick others.
    ASSERT_EQ(frei->anzahlAktiveBelegungen(), 2);
    EXPECT_FALSE(hatKollision(*frei)) << ::testing::PrintToString(kurseVon(*frei));
    // Around a named course: D-GK1 stays, M goes to the course of the other rail.
    EXPECT_EQ(kurseVon(*kollegiat(daten, "Teils")), (Namen{"D-GK1", "M-GK2"}));
    // E and K have one course each, both in S2: no choice, the first courses stay.
    EXPECT_EQ(kurseVon(*kollegiat(daten, "Unmoeglich")), (Namen{"E-GK1", "K-GK1"}));
    // Dana is reported once as having no collision-free choice, and the collision names the second
    // course of the clash.
    EXPECT_EQ(bericht.ohneKollisionsfreieWahl, (Namen{"Keine kollisionsfreie Wahl für Unmoeglich Dana"}));
    EXPECT_EQ(bericht.kollisionen, (Namen{"Unmoeglich Dana: Kurs K-GK1 in Schiene S2"}));
    EXPECT_EQ(bericht.verteilt, 2);

    // Participant lists and counters match the current courses.
    daten.zaehleAlleTeilnehmer();
    // D-GK1 holds Anna and Cora, plus Bert unless his D course moved to D-GK2.
    EXPECT_EQ(kurs(daten, "D-GK1")->teilnehmer(), 3 - (kurseVon(*frei)[0] == "D-GK1" ? 0 : 1));
    // Anna, Bert and Cora take M between the two courses; Emil's M has no course.
    EXPECT_EQ(kurs(daten, "M-GK2")->teilnehmer() + kurs(daten, "M-GK1")->teilnehmer(), 3);
}

TEST_F(CsvImport, UnbekannteUndFaecherOhneKurs) {
    const CCsvImport::Bericht& bericht = importiere();
    using Namen = std::vector<std::string>;
    EXPECT_EQ(bericht.unbekannteKollegiaten,
              (Namen{"Fachwahlen.txt, Zeile 12: Niemand Nora (06.06.2007) (Fach D) steht nicht in Schueler.txt"}));
    EXPECT_EQ(bericht.ohneKursDerArt, (Namen{"Fachwahlen.txt, Zeile 10: Ohnekurs Emil (05.05.2007): Fach M hat "
                                             "keinen LK-Kurs",
                                             "Fachwahlen.txt, Zeile 11: Ohnekurs Emil (05.05.2007): Fach SP hat "
                                             "keinen GK-Kurs"}));
    // "#" is the text of an enrolment without a current course.
    EXPECT_EQ(kurseVon(*kollegiat(plan.daten, "Ohnekurs")), (Namen{"#", "#"}));
    // Unknown students and missing courses are reported in their own lists, not as notices.
    EXPECT_EQ(bericht.hinweise, Namen{});
}

TEST_F(CsvImport, GespeichertOhneKollisionenAusserBeiDenGemeldeten) {
    importiere();
    TestBlockDatei datei("IMPORT.MDB");
    ASSERT_TRUE(CPLN_Dokument(plan.daten, datei.imOrdner("")).speichere(datei.pfad()));

    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(datei.pfad());
    ASSERT_EQ(gelesen.daten.leseErgebnis, 1);
    std::vector<std::string> kollisionen;
    for (const std::string& zeile : gelesen.meldungen()) {
        if (zeile.starts_with("Kollision Kollegiat ")) {
            kollisionen.push_back(zeile);
        }
    }
    EXPECT_EQ(kollisionen, (std::vector<std::string>{"Kollision Kollegiat Unmoeglich Dana mit Kurs K-GK1 in Schiene S2"}));
    EXPECT_EQ(gelesen.daten.kurse().anzahl(), 9);
    EXPECT_EQ(gelesen.daten.belegungen().anzahl(), 10);
}

TEST_F(CsvImport, OhneBlockplanKeineSchienen) {
    ausgabe.loesche("Blockplan.txt");
    const CCsvImport::Bericht& bericht = importiere();
    EXPECT_EQ(plan.daten.schienen().anzahl(), 0);
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 0);
    // Nothing is placed, so nothing collides: every choice keeps the first course.
    EXPECT_EQ(kurseVon(*kollegiat(plan.daten, "Frei")), (std::vector<std::string>{"D-GK1", "M-GK1"}));
    EXPECT_TRUE(bericht.ohneKollisionsfreieWahl.empty());
}

TEST_F(CsvImport, FehlerhafteZeilenWerdenGenannt) {
    ausgabe.schreibe("Blockplan.txt", "Kursbezeichnung;Schiene\nD-LK1;0\nD-GK1;x\nGIBTSNICHT;1\nD-LK1;0\nD-GK2;2\n"
                                      "M-GK2;101\nM-GK1;99\nE-GK1;5\n");
    ausgabe.schreibe("Kurse.txt", kKurse + "10;\"D\";\"D-GK1\";\"L1\";3;\"--\";\"GK\"\n"
                                           "11;\"D\";\"D-GK3\";\"L1\";drei;\"--\";\"GK\"\n"
                                           "12;\"D\";\"D-GK4\";\"L1\";-3;\"--\";\"GK\"\n"
                                           "13;\"D\";\"D-GK5\";\"L1\";0;\"--\";\"GK\"\n"
                                           "14;\"D\";\"D-GK6\";\"L1\";3;\"--\";\"XY\"\n"
                                           "15;\"D\";\"D-GK7\";\"L1\";3\n"
                                           "16;\"D\";\"D-GK8\";\"L1\";3;\"--\";\"\"\n");
    ausgabe.schreibe("Fachwahlen.txt", kWahlen + "\"Frei\";\"Bert\";\"02.02.2007\";\"E\";\"EF\";\"--\"\n");
    const CCsvImport::Bericht& bericht = importiere();
    // The short line is reported before the other course notices, and the gaps are reported by
    // rail number (5 before 99), with the repeated D-LK1 last.
    EXPECT_EQ(bericht.hinweise,
              (std::vector<std::string>{
                  "Kurse.txt, Zeile 16: die Zeile hat nur 5 von 7 Feldern; sie ist übersprungen",
                  "Kurse.txt, Zeile 11: Kurs D-GK1 gibt es schon; die Zeile ist übersprungen",
                  "Kurse.txt, Zeile 12: Stundenzahl \"drei\" bei Kurs D-GK3 ist keine Zahl; es gilt die des Faches",
                  "Kurse.txt, Zeile 13: Stundenzahl \"-3\" bei Kurs D-GK4 ist negativ; es gilt die des Faches",
                  "Kurse.txt, Zeile 14: Stundenzahl \"0\" bei Kurs D-GK5 ist keine Wochenstundenzahl; es gilt die "
                  "des Faches",
                  "Kurse.txt, Zeile 15: Kursart \"XY\" bei Kurs D-GK6 ist unbekannt; er gilt als Grundkurs",
                  "Kurse.txt, Zeile 17: Kurs D-GK8 hat keine Kursart; er gilt als Grundkurs",
                  "Blockplan.txt, Zeile 3: Schiene \"x\" ist keine Schienennummer; die Zeile ist übersprungen",
                  "Blockplan.txt, Zeile 4: Kurs \"GIBTSNICHT\" steht nicht in Kurse.txt; die Zeile ist übersprungen",
                  "Blockplan.txt, Zeile 7: Schiene 101 liegt über der höchsten Schienennummer 100 (höchstens 101 "
                  "Schienen); die Zeile ist übersprungen",
                  "Blockplan.txt, Zeile 9: Schiene 5 folgt auf Schiene 2: die Nummern 3 bis 4 fehlen, es entsteht "
                  "die Schiene S6",
                  "Blockplan.txt, Zeile 8: Schiene 99 folgt auf Schiene 5: die Nummern 6 bis 98 fehlen, es entsteht "
                  "die Schiene S100",
                  "Blockplan.txt, Zeile 5: Kurs D-LK1 steht schon in dieser Schiene oder in 8 Schienen; die Zeile "
                  "ist übersprungen",
                  "Fachwahlen.txt, Zeile 13: Kursart \"EF\" ist unbekannt; sie gilt als Grundkurs"}));
    // Rail 1 is there, though empty; rail numbers count from 0.
    std::vector<std::string> namen;
    for (CPLN_O_Schiene* s : plan.daten.schienen().saetze<CPLN_O_Schiene>()) {
        namen.push_back(s->bez);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"S1", "S2", "S3", "S6", "S100"}));
    for (const char* name : {"D-GK3", "D-GK4", "D-GK5"}) {
        ASSERT_NE(kurs(plan.daten, name), nullptr) << name;
        // Each bad hour count falls back to D's 3.
        EXPECT_EQ(kurs(plan.daten, name)->stunden(), 3) << name;
    }
    // The line with too few fields makes no course.
    EXPECT_EQ(kurs(plan.daten, "D-GK7"), nullptr);
}

TEST_F(CsvImport, OhneBlockplanWirdGesagt) {
    ausgabe.loesche("Blockplan.txt");
    // A missing or empty block plan gives a notice, not an exception.
    EXPECT_EQ(importiere().hinweise, (std::vector<std::string>{"Im Ordner gibt es keine Blockplan.txt: es gibt keine "
                                                               "Schienen, alle Kurse bleiben ungesetzt"}));
    ausgabe.schreibe("Blockplan.txt", "Schiene;Kursbezeichnung;Fixiert\r\n");
    EXPECT_EQ(importiere().hinweise, (std::vector<std::string>{"Blockplan.txt enthält keine Zeilen: es gibt keine "
                                                               "Schienen, alle Kurse bleiben ungesetzt"}));
}

// One case of choice kind mapping: the exported kind, the expected enrolment kind and the kind of
// the course it gets.
struct ArtFall {
    std::string name;
    std::string kursart;
    std::string art;       // enrolment kind
    std::string kursArt;   // kind of the course the enrolment gets
};

class CsvImportArten : public ::testing::TestWithParam<ArtFall> {};

TEST_P(CsvImportArten, BelegungsartAusKursart) {
    TestExport ausgabe;
    // Only Bert's D choice, without a Kurs column, so the import picks a course by kind; the other
    // fixture files stay.
    ausgabe.schreibe("Fachwahlen.txt",
                     "Name;Vorname;GebDat;Fachkrz;Kursart\nFrei;Bert;02.02.2007;D;" + GetParam().kursart + "\n");
    TestPlan plan;
    CCsvImport(plan.daten).importiere(ausgabe.ordner(), "2024/2025");
    ASSERT_EQ(plan.daten.belegungen().anzahl(), 1);
    const auto* belegung = plan.daten.belegungen().ersterKnoten()->satzAls<CPLN_O_Belegung>();
    EXPECT_EQ(belegung->art, GetParam().art);
    EXPECT_TRUE(belegung->aktiv);
    ASSERT_NE(belegung->aktuellerKurs(), nullptr);
    EXPECT_EQ(belegung->aktuellerKurs()->art, GetParam().kursArt);
}

// LK1 and LK2 give an LK enrolment in an LK course; GKS gives S and GKM (matched in any case)
// gives C; PJK, ZK and "--" give X; all but the LK cases get a basic course.
INSTANTIATE_TEST_SUITE_P(Faelle, CsvImportArten,
                         ::testing::Values(ArtFall{"LK1", "LK1", "L", "L"}, ArtFall{"LK2", "LK2", "L", "L"},
                                           ArtFall{"GKS schriftlich", "GKS", "S", "G"},
                                           ArtFall{"GKM muendlich", "gkm", "C", "G"},
                                           ArtFall{"PJK", "PJK", "X", "G"}, ArtFall{"ZK", "ZK", "X", "G"},
                                           ArtFall{"leer", "--", "X", "G"}),
                         FallName());

// One case of a failing import: the file to change, its new content, the school year and a part of
// the expected message.
struct FehlerFall {
    std::string name;
    std::string datei;   // replaced by `inhalt`, or left out when `inhalt` is empty
    std::string inhalt;
    std::string schuljahr;
    std::string meldung;
};

class CsvImportFehler : public ::testing::TestWithParam<FehlerFall> {};

// Every case must throw CCsvFehler with the expected text and leave the one student added
// beforehand.
TEST_P(CsvImportFehler, KlareMeldungUndDerPlanBleibt) {
    const FehlerFall& fall = GetParam();
    TestExport ausgabe;
    if (fall.inhalt.empty()) {
        ausgabe.loesche(fall.datei);
    } else {
        ausgabe.schreibe(fall.datei, fall.inhalt);
    }
    TestPlan plan;
    plan.aufbau.kollegiat("Vorher", "Da");
    try {
        CCsvImport(plan.daten).importiere(ausgabe.ordner(), fall.schuljahr);
        FAIL() << "keine Ausnahme";
    } catch (const CCsvFehler& fehler) {
        EXPECT_NE(std::string(fehler.what()).find(fall.meldung), std::string::npos) << fehler.what();
    }
    EXPECT_EQ(plan.daten.anzahlKollegiaten(), 1);
}

// Cases: missing files, missing columns, empty files, no readable line below the header, an
// unclosed quote, a cut-off last line, and two bad school years (wrong separator, second year not
// following).
INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvImportFehler,
    ::testing::Values(
        FehlerFall{"Kurse fehlen", "Kurse.txt", "", "2024/2025", "fehlt die Datei Kurse.txt"},
        FehlerFall{"Schueler fehlen", "Schueler.txt", "", "2024/2025", "fehlt die Datei Schueler.txt"},
        FehlerFall{"Fachwahlen fehlen", "Fachwahlen.txt", "", "2024/2025", "fehlt die Datei Fachwahlen.txt"},
        FehlerFall{"Spalte Kursart", "Fachwahlen.txt", "Name;Vorname;GebDat;Fachkrz\n", "2024/2025",
                   "In der Datei Fachwahlen.txt fehlt die Spalte \"Kursart\"."},
        FehlerFall{"Spalte Std", "Kurse.txt", "Fach;Name;Kursart\n", "2024/2025",
                   "In der Datei Kurse.txt fehlt die Spalte \"Std\"."},
        FehlerFall{"Spalte GebDat", "Schueler.txt", "Name;Vorname\n", "2024/2025",
                   "In der Datei Schueler.txt fehlt die Spalte \"GebDat\"."},
        FehlerFall{"Spalte Schiene", "Blockplan.txt", "Kursbezeichnung;Fixiert\n", "2024/2025",
                   "In der Datei Blockplan.txt fehlt die Spalte \"Schiene\"."},
        FehlerFall{"leere Datei", "Kurse.txt", "\n", "2024/2025", "Kurse.txt ist leer"},
        FehlerFall{"Kurse nur Kopfzeile", "Kurse.txt", kKurse.substr(0, kKurse.find('\n') + 1), "2024/2025",
                   "In der Datei Kurse.txt steht unter der Kopfzeile keine lesbare Zeile."},
        FehlerFall{"Schueler nur Kopfzeile", "Schueler.txt", "Vorname;Name;GebDat\r\n", "2024/2025",
                   "In der Datei Schueler.txt steht unter der Kopfzeile keine lesbare Zeile."},
        FehlerFall{"Fachwahlen ohne lesbare Zeile", "Fachwahlen.txt", "Name;Vorname;GebDat;Fachkrz;Kursart\nFrei;Bert\n",
                   "2024/2025",
                   "In der Datei Fachwahlen.txt steht unter der Kopfzeile keine lesbare Zeile (Fachwahlen.txt, Zeile 2: "
                   "die Zeile hat nur 2 von 5 Feldern; sie ist übersprungen)."},
        FehlerFall{"offene Anfuehrung", "Blockplan.txt", "Schiene;Kursbezeichnung\n0;\"D-LK1\n1;D-GK1\n", "2024/2025",
                   "In der Datei Blockplan.txt wird das Anführungszeichen in Zeile 2 nicht geschlossen."},
        FehlerFall{"abgeschnittene Datei", "Fachwahlen.txt", kWahlen + "Frei;Bert;02.02", "2024/2025",
                   "Die Datei Fachwahlen.txt endet mitten in Zeile 13 (3 von 6 Feldern): sie ist unvollständig."},
        FehlerFall{"Schuljahr", "Kurse.txt", kKurse, "2024-2025", "Das Schuljahr \"2024-2025\""},
        FehlerFall{"Schuljahr ohne Folgejahr", "Kurse.txt", kKurse, "2024/2026", "Das Schuljahr \"2024/2026\""}),
    FallName());

// Letters outside Windows-1252 become the nearest ones it has; the report lists each name once
// with the place where it first appears, and the choices still find their student.
TEST_F(CsvImport, NamenInAnderenBuchstabenWerdenUmgeschrieben) {
    // A seventh student whose names hold letters outside Windows-1252; the same names appear in a
    // new last line of Fachwahlen.txt, with family and given name in their columns there.
    ausgabe.schreibe("Schueler.txt", kSchueler + "\"\xC5\x9E\xC3\xBCkr\xC3\xBC\";\"Y\xC4\xB1ld\xC4\xB1r\xC4\xB1m\";\"Q1\";"
                                                 "\"07.07.2007\"\n");
    ausgabe.schreibe("Fachwahlen.txt", kWahlen + "\"Y\xC4\xB1ld\xC4\xB1r\xC4\xB1m\";\"\xC5\x9E\xC3\xBCkr\xC3\xBC\";"
                                                 "\"07.07.2007\";\"D\";\"GKS\";\"--\"\n");
    const CCsvImport::Bericht& bericht = importiere();
    ASSERT_EQ(bericht.umgeschrieben.size(), 2U);
    // The place is where the name first appears; its second appearance in Fachwahlen.txt adds no
    // entry, hence two entries.
    EXPECT_EQ(bericht.umgeschrieben[0].ort, "Schueler.txt, Zeile 7: ");
    EXPECT_EQ(bericht.umgeschrieben[0].vorherUtf8, "\xC5\x9E\xC3\xBCkr\xC3\xBC");
    EXPECT_EQ(bericht.umgeschrieben[0].nachher, "Sükrü");
    EXPECT_EQ(bericht.umgeschrieben[1].nachher, "Yildirim");
    // Only the one unknown student of the fixture.
    EXPECT_EQ(bericht.unbekannteKollegiaten.size(), 1U) << ::testing::PrintToString(bericht.unbekannteKollegiaten);
    const CPLN_O_Kollegiat* yildirim = kollegiat(plan.daten, "Yildirim");
    ASSERT_NE(yildirim, nullptr);
    EXPECT_EQ(yildirim->rufName, "Sükrü");
    // The choice finds the student under the rewritten names.
    EXPECT_EQ(yildirim->anzahlAktiveBelegungen(), 1);
}

// The school's name: given, else named by the export, else the folder's.
TEST_F(CsvImport, SchulnameAusDerAusgabeOderGegeben) {
    // A Schueler.txt with a Schulname column.
    ausgabe.schreibe("Schueler.txt", "Vorname;Name;GebDat;Schulname\nAnna;Benannt;01.01.2007;Gymnasium am Wall\n");
    auto kurzBez = [&] {
        return plan.daten.schuldaten().ersterKnoten()->satzAls<CPLN_O_Schuldaten>()->kurzBez;
    };
    importiere();
    EXPECT_EQ(kurzBez(), "Gymnasium am Wall");
    import.importiere(ausgabe.ordner(), "2024/2025", "Schule am Deich");
    EXPECT_EQ(kurzBez(), "Schule am Deich");
}

// LE_KUERZ_I is unique without regard to case: signs that differ only in case get forms of
// their own, and the file opens.
TEST_F(CsvImport, LehrerkuerzelNurInGrossUndKleinVerschieden) {
    // Only five columns, without KursId and Raum; "ab" and "AB" clash when case is ignored, and
    // "--" names no teacher.
    ausgabe.schreibe("Kurse.txt", "Fach;Name;Lehrer;Std;Kursart\nD;D-GK1;ab;3;GK\nD;D-GK2;AB;3;GK\nM;M-GK1;Nn;3;GK\n"
                                  "M;M-GK2;--;3;GK\n");
    const CCsvImport::Bericht& bericht = importiere();
    // The second sign gets the stored form AB1.
    EXPECT_EQ(bericht.lehrer, (std::vector<std::pair<std::string, std::string>>{{"AB", "AB1"}}));
    // "Nn" stands for the placeholder already.
    EXPECT_FALSE(bericht.platzhalterLehrer);
    EXPECT_EQ(bericht.kurseOhneLehrer, 1);
    TestBlockDatei datei("IMPORT.MDB");
    ASSERT_TRUE(CPLN_Dokument(plan.daten, datei.imOrdner("")).speichere(datei.pfad()));
    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(datei.pfad());
    EXPECT_EQ(gelesen.daten.leseErgebnis, 1);
    // ab, AB1 and Nn: three teachers, and the file opens.
    EXPECT_EQ(gelesen.daten.lehrer().anzahl(), 3);
}

TEST(CsvImportOrdner, FehlenderOrdner) {
    TestPlan plan;
    // A folder that does not exist throws CCsvFehler as well.
    EXPECT_THROW(CCsvImport(plan.daten).importiere("/gibt/es/nicht", "2024/2025"), CCsvFehler);
}

}  // namespace
