#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fallname.h"
#include "tempordner.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"

namespace {

struct PfadFall {
    const char* name;
    std::vector<std::string> argumente;
    std::string ordner;
    std::string programm;
    std::string ini;
};

class INIStartPfade : public ::testing::TestWithParam<PfadFall> {};

TEST_P(INIStartPfade, OrdnerNameUndEinstellungsdatei) {
    const PfadFall& fall = GetParam();
    CINIStartDatei start(fall.argumente);
    EXPECT_EQ(start.programmOrdner(), fall.ordner);
    EXPECT_EQ(start.programmName(), fall.programm);
    EXPECT_EQ(start.iniPfad(), fall.ini);
    EXPECT_EQ(start.iniDatei().pfad(), fall.ini);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, INIStartPfade,
    ::testing::Values(
        PfadFall{"Windows Pfad",
                 {"C:\\Programme\\Planora\\PLANORA.EXE"},
                 "C:\\Programme\\Planora",
                 "PLANORA.EXE",
                 "C:\\Programme\\Planora\\PLANORA.INI"},
        PfadFall{"in Anfuehrungszeichen",
                 {"\"C:\\Prog\\PLANORA.EXE\"", "D:\\plan.mdb"},
                 "C:\\Prog",
                 "PLANORA.EXE",
                 "C:\\Prog\\PLANORA.INI"},
        PfadFall{"Punkt im Namen zaehlt der letzte",
                 {"C:\\Prog\\pln.v2.exe"},
                 "C:\\Prog",
                 "pln.v2.exe",
                 "C:\\Prog\\pln.v2.INI"},
        PfadFall{"Punkt nur im Ordner",
                 {"C:\\Prog.neu\\PLANORA"},
                 "C:\\Prog.neu",
                 "PLANORA",
                 "C:\\Prog.neu\\PLANORA.INI"},
        PfadFall{"Unix Pfad",
                 {"/opt/planora/planora"},
                 "/opt/planora",
                 "planora",
                 "/opt/planora/planora.INI"},
        PfadFall{"gemischte Trenner",
                 {"C:/Prog\\bin/PLANORA.EXE"},
                 "C:/Prog\\bin",
                 "PLANORA.EXE",
                 "C:/Prog\\bin/PLANORA.INI"},
        PfadFall{"Wurzelordner", {"/planora"}, "", "planora", "/planora.INI"},
        PfadFall{"nur Dateiname", {"PLANORA.EXE"}, "", "PLANORA.EXE", "PLANORA.INI"},
        PfadFall{"Option i",
                 {"C:\\Prog\\PLANORA.EXE", "D:\\plan.mdb", "/iD:\\Ini\\mein.ini"},
                 "C:\\Prog",
                 "PLANORA.EXE",
                 "D:\\Ini\\mein.ini"},
        PfadFall{"Option I gross, erste gilt",
                 {"C:\\Prog\\PLANORA.EXE", "/IX.INI", "/iY.INI"},
                 "C:\\Prog",
                 "PLANORA.EXE",
                 "X.INI"},
        PfadFall{
            "Option i ohne Pfad", {"C:\\Prog\\PLANORA.EXE", "/i"}, "C:\\Prog", "PLANORA.EXE", ""},
        PfadFall{
            "Option nur nach dem Programm", {"/iPLANORA.EXE"}, "", "iPLANORA.EXE", "/iPLANORA.INI"},
        PfadFall{"keine Argumente", {}, "", "", ""}),
    FallName());

TEST(INIStartDatei, LaedtDieDateiNebenDemProgrammUndDieAnzeigewerte) {
    TempOrdner ordner;
    ordner.schreibe("planora.INI",
                    "[PLN-Format]\r\nFK12=255\r\nFontName = Courier New \r\nFontPKT=\r\n");
    CINIStartDatei start({ordner.datei("planora")});
    EXPECT_EQ(start.programmOrdner(), ordner.pfad().string());
    ASSERT_EQ(start.iniPfad(), ordner.datei("planora.INI"));

    const CFormatDaten standard;
    EXPECT_EQ(start.format().fk12, standard.fk12);  // filled only on request
    start.ladeFormat();
    EXPECT_EQ(start.format().fk12, 255);
    EXPECT_EQ(start.format().fontName, "Courier New");
    EXPECT_EQ(start.format().fontPkt, 120);  // empty value: the default
    EXPECT_EQ(start.format().fk13, standard.fk13);
}

TEST(FormatDaten, StandardwerteOhneDatei) {
    CINIDatei leer;
    CFormatDaten format;
    format.fk12 = 1;
    format.fkc[15] = 1;
    format.druckFontName = "x";
    format.laden(leer);
    EXPECT_EQ(format.fk12, 16711680);
    EXPECT_EQ(format.fk13, 8388736);
    EXPECT_EQ(format.fk1213, 0);
    EXPECT_EQ(format.fkAktiv, 12632256);
    EXPECT_EQ(format.fkNormal, 16777215);
    EXPECT_EQ(format.fkKopf, 13158600);
    for (int farbe : format.fkc) {
        EXPECT_EQ(farbe, 16777215);
    }
    EXPECT_EQ(format.fontPkt, 120);
    EXPECT_EQ(format.fontName, "Arial");
    EXPECT_EQ(format.druckFontPkt, 100);
    EXPECT_EQ(format.druckFontName, "Arial");
}

TEST(FormatDaten, JederSchluesselWirdGelesen) {
    std::string inhalt = "[PLN-Format]\n";
    int wert = 1;
    for (const char* schluessel :
         {"FK12", "FK13", "FK1213", "FKAKTIV", "FKNORMAL", "FKKOPF", "FontPKT", "DruckFontPKT"}) {
        inhalt += std::string(schluessel) + "=" + std::to_string(wert++) + "\n";
    }
    for (int i = 0; i < 16; ++i) {
        inhalt +=
            (i < 10 ? "FKC0" : "FKC") + std::to_string(i) + "=" + std::to_string(100 + i) + "\n";
    }
    inhalt += "FontName=Verdana\nDruckFontName=Courier\n";
    TempOrdner ordner;
    ordner.schreibe("f.ini", inhalt);
    CINIDatei ini;
    ini.laden(ordner.datei("f.ini"));

    CFormatDaten format;
    format.laden(ini);
    EXPECT_EQ(
        (std::vector<int>{format.fk12, format.fk13, format.fk1213, format.fkAktiv, format.fkNormal,
                          format.fkKopf, format.fontPkt, format.druckFontPkt}),
        (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(format.fkc[static_cast<size_t>(i)], 100 + i) << i;
    }
    EXPECT_EQ(format.fontName, "Verdana");
    EXPECT_EQ(format.druckFontName, "Courier");
}

TEST(FormatDaten, SpeichernInDerReihenfolgeDesDialogs) {
    CFormatDaten format;
    format.fk12 = 255;
    format.fontName = "Verdana";
    format.druckFontPkt = 90;
    CINIDatei ini;
    format.speichereAnzeige(ini);
    format.speichereDruckSchrift(ini);

    // Each new key goes in front of the section's first one, so the walk runs backwards.
    std::vector<std::string> schluessel;
    for (const CPLN_O_INI* eintrag : ini.daten().eintraege()) {
        schluessel.insert(schluessel.begin(), eintrag->schluessel());
    }
    ASSERT_EQ(schluessel.size(), 26u);
    EXPECT_EQ((std::vector<std::string>(schluessel.begin(), schluessel.begin() + 9)),
              (std::vector<std::string>{"FontName", "FontPKT", "FK12", "FK13", "FK1213", "FKAKTIV",
                                        "FKNORMAL", "FKKOPF", "FKC00"}));
    EXPECT_EQ(schluessel[23], "FKC15");
    EXPECT_EQ(schluessel[24], "DruckFontName");
    EXPECT_EQ(schluessel[25], "DruckFontPKT");

    CFormatDaten gelesen;
    gelesen.laden(ini);
    EXPECT_EQ(gelesen.fk12, 255);
    EXPECT_EQ(gelesen.fontName, "Verdana");
    EXPECT_EQ(gelesen.druckFontPkt, 90);
}

TEST(INIZugriff, KeinerBisDieAnwendungIhnSetzt) {
    ASSERT_EQ(iniStart(), nullptr);
    EXPECT_EQ(iniDatei(), nullptr);
    CINIStartDatei start({"C:\\Prog\\PLANORA.EXE"});
    setzeIniStart(&start);
    EXPECT_EQ(iniStart(), &start);
    EXPECT_EQ(iniDatei(), &start.iniDatei());
    setzeIniStart(nullptr);
    EXPECT_EQ(iniDatei(), nullptr);
}

}  // namespace
