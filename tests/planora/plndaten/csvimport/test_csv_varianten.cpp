#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plndaten/csvimport/csv_import.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "support/fallname.h"
#include "support/plan.h"
#include "support/tempordner.h"

// The forms in which schools' exports arrive, each imported, saved and opened again as the
// planning program opens a file: whatever the export leaves out, the file must open.
namespace {

// How the files of one export are written.
struct Format {
    bool anfuehrung = true;        // values and header names in quotes
    bool bom = false;              // a UTF-8 byte order mark before the header
    std::string zeilenende = "\n";
    bool lehrer = true;            // Kurse.txt names teachers (else every "Lehrer" is "--")
    bool lehrerSpalte = true;      // Kurse.txt has a column "Lehrer" at all
    enum class Kurs { Benannt, Teils, Keiner, KeineSpalte } kurs = Kurs::Benannt;
    bool blockplan = true;
    bool zwoelfteWahl = false;     // the first student chooses a twelfth subject
    bool langeNamen = false;       // course names longer than six characters
};

struct Kurszeile {
    const char* fach;
    const char* name;
    const char* lehrer;
    const char* stunden;
    const char* art;
};

// Eleven subjects: D with an advanced and two basic courses, M with two basic courses, nine
// more with a single basic course each, and a projects course without a teacher. Rails 0 to 11.
const std::vector<Kurszeile> kKurse = {
    {"D", "D-LK1", "MUE", "5", "LK"}, {"D", "D-GK1", "SCH", "3", "GK"}, {"D", "D-GK2", "WEB", "3", "GK"},
    {"M", "M-GK1", "MUE", "3", "GK"}, {"M", "M-GK2", "SCH", "3", "GK"}, {"E", "E-GK1", "WEB", "3", "GK"},
    {"BI", "BI-GK1", "KAY", "3", "GK"}, {"CH", "CH-GK1", "KAY", "3", "GK"}, {"PH", "PH-GK1", "LOR", "3", "GK"},
    {"GE", "GE-GK1", "LOR", "3", "GK"}, {"EK", "EK-GK1", "ABE", "3", "GK"}, {"SP", "SP-GK1", "ABE", "3", "GK"},
    {"KR", "KR-GK1", "SEN", "3", "GK"}, {"KU", "KU-GK1", "SEN", "3", "GK"}, {"PL", "PL-PJK1", "", "3", "PJK"}};

const std::vector<std::pair<int, const char*>> kBlockplan = {
    {0, "D-LK1"},  {0, "M-GK1"},  {1, "D-GK1"},  {1, "M-GK2"},  {2, "D-GK2"},  {2, "E-GK1"},
    {3, "BI-GK1"}, {4, "CH-GK1"}, {5, "PH-GK1"}, {6, "GE-GK1"}, {7, "EK-GK1"}, {8, "SP-GK1"},
    {9, "KR-GK1"}, {10, "KU-GK1"}, {11, "PL-PJK1"}};

struct Schueler {
    const char* name;
    const char* vorname;
    const char* gebDat;
    bool lk;  // D as advanced course, else D as basic course
};

const std::vector<Schueler> kSchueler = {{"Albers", "Jonas", "03.02.2008", true},
                                         {"Brandt", "Mia", "14.07.2008", false},
                                         {"Cakir", "Elif", "22.11.2007", false},
                                         {"Dietrich", "Paul", "09.09.2008", true}};

// Eleven choices each; the first student may add a twelfth.
const std::vector<const char*> kGkFaecher = {"M", "E", "BI", "CH", "PH", "GE", "EK", "SP", "KR"};

std::string langerName(const std::string& name) { return name.substr(0, name.find('-')) + "-Grundkurs-" + name.back(); }

class Schreiber {
public:
    explicit Schreiber(const Format& format) : m_format(format) {}

    std::string zeile(const std::vector<std::string>& werte, bool kopf = false) const {
        std::string text;
        for (size_t i = 0; i < werte.size(); ++i) {
            const bool leer = werte[i].empty() && !kopf;
            const std::string wert = leer ? "--" : werte[i];
            text += (i == 0 ? "" : ";") + (m_format.anfuehrung ? "\"" + wert + "\"" : wert);
        }
        return text + m_format.zeilenende;
    }
    std::string datei(const std::vector<std::string>& kopf, const std::vector<std::vector<std::string>>& zeilen) const {
        std::string text = (m_format.bom ? "\xEF\xBB\xBF" : "") + zeile(kopf, true);
        for (const auto& werte : zeilen) {
            text += zeile(werte);
        }
        return text;
    }

private:
    const Format& m_format;
};

std::string kursName(const Format& format, const std::string& name) {
    return format.langeNamen && name.find("-GK") != std::string::npos ? langerName(name) : name;
}

void schreibeAusgabe(const Format& format, const TempOrdner& ordner) {
    const Schreiber schreiber(format);
    std::vector<std::vector<std::string>> kurse;
    for (const Kurszeile& kurs : kKurse) {
        std::vector<std::string> werte = {kurs.fach, kursName(format, kurs.name), kurs.stunden, kurs.art};
        if (format.lehrerSpalte) {
            werte.push_back(format.lehrer ? kurs.lehrer : "");
        }
        kurse.push_back(werte);
    }
    std::vector<std::string> kursKopf = {"Fach", "Name", "Std", "Kursart"};
    if (format.lehrerSpalte) {
        kursKopf.push_back("Lehrer");
    }
    ordner.schreibe("Kurse.txt", schreiber.datei(kursKopf, kurse));

    std::vector<std::vector<std::string>> schueler;
    std::vector<std::vector<std::string>> wahlen;
    for (size_t i = 0; i < kSchueler.size(); ++i) {
        const Schueler& s = kSchueler[i];
        schueler.push_back({s.name, s.vorname, s.gebDat, "Q1"});
        auto wahl = [&](const std::string& fach, const std::string& art, const std::string& kurs) {
            const bool benannt = format.kurs == Format::Kurs::Benannt || (format.kurs == Format::Kurs::Teils && i % 2 == 0);
            std::vector<std::string> werte = {s.name, s.vorname, s.gebDat, fach, art};
            if (format.kurs != Format::Kurs::KeineSpalte) {
                werte.push_back(benannt ? kursName(format, kurs) : "");
            }
            wahlen.push_back(werte);
        };
        // A collision-free choice in the rails above: LK students take D-LK1 (rail 0) and
        // M-GK2 (rail 1), the others D-GK1 (rail 1) and M-GK1 (rail 0).
        wahl("D", s.lk ? "LK1" : "GKS", s.lk ? "D-LK1" : "D-GK1");
        wahl("M", "GKS", s.lk ? "M-GK2" : "M-GK1");
        for (size_t f = 1; f < kGkFaecher.size(); ++f) {
            wahl(kGkFaecher[f], "GKM", std::string(kGkFaecher[f]) + "-GK1");
        }
        wahl("KU", "GKM", "KU-GK1");
        if (format.zwoelfteWahl && i == 0) {
            wahl("PL", "PJK", "PL-PJK1");
        }
    }
    ordner.schreibe("Schueler.txt", schreiber.datei({"Name", "Vorname", "GebDat", "Klasse"}, schueler));
    std::vector<std::string> wahlKopf = {"Name", "Vorname", "GebDat", "Fachkrz", "Kursart"};
    if (format.kurs != Format::Kurs::KeineSpalte) {
        wahlKopf.push_back("Kurs");
    }
    ordner.schreibe("Fachwahlen.txt", schreiber.datei(wahlKopf, wahlen));

    if (format.blockplan) {
        std::vector<std::vector<std::string>> plan;
        for (const auto& [schiene, kurs] : kBlockplan) {
            plan.push_back({std::to_string(schiene), kursName(format, kurs), schiene == 0 ? "1" : "0"});
        }
        ordner.schreibe("Blockplan.txt", schreiber.datei({"Schiene", "Kursbezeichnung", "Fixiert"}, plan));
    }
}

struct VariantenFall {
    std::string name;
    Format format;
    int lehrer;        // rows of the teacher table
    int belegungen;
    int schienen;
};

class CsvVarianten : public ::testing::TestWithParam<VariantenFall> {};

TEST_P(CsvVarianten, ImportierteDateiOeffnetOhneKollision) {
    const VariantenFall& fall = GetParam();
    TempOrdner ordner;
    schreibeAusgabe(fall.format, ordner);
    TestPlan plan;
    const CCsvImport::Bericht bericht = CCsvImport(plan.daten).importiere(ordner.pfad(), "2024/2025");
    EXPECT_TRUE(bericht.kollisionen.empty()) << ::testing::PrintToString(bericht.kollisionen);
    EXPECT_TRUE(bericht.ohneKollisionsfreieWahl.empty()) << ::testing::PrintToString(bericht.ohneKollisionsfreieWahl);
    ASSERT_TRUE(CPLN_Dokument(plan.daten, ordner.datei("")).speichere(ordner.datei("SCHULE.MDB")));

    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, ordner.datei("")).oeffne(ordner.datei("SCHULE.MDB"));
    ASSERT_EQ(gelesen.daten.leseErgebnis, 1) << ::testing::PrintToString(gelesen.meldungen());
    EXPECT_EQ(gelesen.daten.lehrer().anzahl(), fall.lehrer);
    EXPECT_EQ(gelesen.daten.kurse().anzahl(), static_cast<int>(kKurse.size()));
    EXPECT_EQ(gelesen.daten.anzahlKollegiaten(), static_cast<int>(kSchueler.size()));
    EXPECT_EQ(gelesen.daten.belegungen().anzahl(), fall.belegungen);
    EXPECT_EQ(gelesen.daten.schienen().anzahl(), fall.schienen);
    for (const std::string& zeile : gelesen.meldungen()) {
        EXPECT_FALSE(zeile.starts_with("Kollision Kollegiat ")) << zeile;
    }
    // Every enrolment in a course of its subject.
    for (const CPLN_O_Kollegiat* kollegiat : gelesen.daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
        for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
            EXPECT_NE(belegung->aktuellerKurs(), nullptr) << kollegiat->name();
        }
    }
}

Format mit(void (*aendere)(Format&)) {
    Format format;
    aendere(format);
    return format;
}

// 7 teachers named, or the placeholder N.N. alone; PL-PJK1 never has one, so N.N. is always
// there. 44 choices (11 each), one more with a twelfth choice; rails 0 to 11.
INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvVarianten,
    ::testing::Values(
        VariantenFall{"wie geliefert", Format{}, 8, 44, 12},
        VariantenFall{"ohne Lehrer und ohne Kurse, ohne Anfuehrung und BOM", mit([](Format& f) {
                          f.lehrer = false;
                          f.kurs = Format::Kurs::Keiner;
                          f.anfuehrung = false;
                      }),
                      1, 44, 12},
        VariantenFall{"ohne Spalten Lehrer und Kurs", mit([](Format& f) {
                          f.lehrerSpalte = false;
                          f.kurs = Format::Kurs::KeineSpalte;
                      }),
                      1, 44, 12},
        VariantenFall{"Kurse teils benannt, BOM und CR LF", mit([](Format& f) {
                          f.kurs = Format::Kurs::Teils;
                          f.bom = true;
                          f.zeilenende = "\r\n";
                      }),
                      8, 44, 12},
        VariantenFall{"ohne Blockplan", mit([](Format& f) { f.blockplan = false; }), 8, 44, 0},
        VariantenFall{"zwoelf Wahlen", mit([](Format& f) { f.zwoelfteWahl = true; }), 8, 45, 12},
        VariantenFall{"lange Kursnamen", mit([](Format& f) {
                          f.langeNamen = true;
                          f.kurs = Format::Kurs::Teils;
                      }),
                      8, 44, 12}),
    FallName());

}  // namespace
