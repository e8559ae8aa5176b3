/*
 * Tests how CINIStartDatei derives the program folder, the program name and the settings file from
 * the command line, and how the settings option is found and taken out in the Windows form and the
 * other form. Parameterized suites run the PfadFall and OptionsFall tables through shared checks,
 * and the file-based tests first write an INI file into a TempOrdner. Further tests load the
 * format values into CFormatDaten, save them in the dialog's key order and read them back. The
 * global access through setzeIniStart, iniStart and iniDatei is checked as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/fallname.h"
#include "tempordner.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/programmdatei.h"

namespace {

// One path case: the arguments as given, plus the folder, program name and INI path CINIStartDatei
// must derive from them; with no arguments all three are empty strings.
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
    // The INI path comes from argument 0 unless a settings option overrides it, as the Optionen
    // cases below show.
    CINIStartDatei start(fall.argumente);
    EXPECT_EQ(start.programmOrdner(), fall.ordner);
    EXPECT_EQ(start.programmName(), fall.programm);
    EXPECT_EQ(start.iniPfad(), fall.ini);
    // iniDatei() must be bound to the same path that iniPfad() reports.
    EXPECT_EQ(start.iniDatei().pfad(), fall.ini);
}

// Traced cases: quotes around argument 0 are dropped; only the last dot of the file name is
// replaced, so "pln.v2.exe" gives "pln.v2.INI"; a name without a dot just gets ".INI" appended,
// even when the folder holds a dot; both slash kinds separate; "/planora" gives an empty folder
// but keeps the slash in the INI path; and "/iPLANORA.EXE" as argument 0 is the program, never an
// option.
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
        PfadFall{
            "Option nur nach dem Programm", {"/iPLANORA.EXE"}, "", "iPLANORA.EXE", "/iPLANORA.INI"},
        PfadFall{"keine Argumente", {}, "", "", ""}),
    FallName());

// The settings option in the form of the system the tests run on.
std::vector<PfadFall> optionsFaelle() {
#ifdef _WIN32
    // In the Windows form the option is "/i" with the path glued to it.
    return {
        PfadFall{"Option i",
                 {"C:\\Prog\\PLANORA.EXE", "D:\\plan.mdb", "/iD:\\Ini\\mein.ini"},
                 "C:\\Prog",
                 "PLANORA.EXE",
                 "D:\\Ini\\mein.ini"},
    };
#else
    // In the other form the option is "-i" with the path as its own argument, and an absolute path
    // that starts with "/" must not be taken for the Windows option.
    return {
        PfadFall{"Option i",
                 {"C:\\Prog\\PLANORA.EXE", "D:\\plan.mdb", "-i", "D:\\Ini\\mein.ini"},
                 "C:\\Prog",
                 "PLANORA.EXE",
                 "D:\\Ini\\mein.ini"},
        PfadFall{"absoluter Pfad ist keine Option",
                 {"/opt/planora/planora", "/import/plan.mdb"},
                 "/opt/planora",
                 "planora",
                 "/opt/planora/planora.INI"},
    };
#endif
}

// The cases for the running system go through the same path test as the fixed ones above.
INSTANTIATE_TEST_SUITE_P(Optionen, INIStartPfade, ::testing::ValuesIn(optionsFaelle()), FallName());

// One option case: windowsForm picks the "/i" syntax over "-i" and "--ini"; ini is nullopt when no
// option is present and an empty string when the option has no path.
struct OptionsFall {
    const char* name;
    std::vector<std::string> argumente;
    bool windowsForm;
    std::optional<std::string> ini;
};

class INIOption : public ::testing::TestWithParam<OptionsFall> {};

TEST_P(INIOption, EinstellungsdateiAusDenArgumenten) {
    // iniOption takes the syntax as a parameter, so both forms are tested on every system.
    EXPECT_EQ(CINIStartDatei::iniOption(GetParam().argumente, GetParam().windowsForm), GetParam().ini);
}

// Traced cases: in the Windows form "/I" counts too and the first option wins, while "-i" is an
// ordinary argument. In the other form "-i" takes the next argument, "--ini" takes the next one or
// the text after "=", an option at the end gives "", "--" stops the search, and argument 0 is
// never read as an option.
INSTANTIATE_TEST_SUITE_P(
    Faelle, INIOption,
    ::testing::Values(
        OptionsFall{"Windows i", {"P.EXE", "D:\\plan.mdb", "/iD:\\Ini\\mein.ini"}, true, "D:\\Ini\\mein.ini"},
        OptionsFall{"Windows I gross, erste gilt", {"P.EXE", "/IX.INI", "/iY.INI"}, true, "X.INI"},
        OptionsFall{"Windows i ohne Pfad", {"P.EXE", "/i"}, true, ""},
        OptionsFall{"Windows Strich i ist keine Option", {"P.EXE", "-i", "X.INI"}, true, std::nullopt},
        OptionsFall{"sonst absoluter Pfad ist keine Option", {"planora", "/import/plan.mdb"}, false, std::nullopt},
        OptionsFall{"sonst Strich i", {"planora", "-i", "/etc/p.ini", "/import/plan.mdb"}, false, "/etc/p.ini"},
        OptionsFall{"sonst ini", {"planora", "plan.mdb", "--ini", "p.ini"}, false, "p.ini"},
        OptionsFall{"sonst ini mit Gleich", {"planora", "--ini=p.ini"}, false, "p.ini"},
        OptionsFall{"sonst Strich i am Ende", {"planora", "-i"}, false, ""},
        OptionsFall{"sonst nach Doppelstrich nichts mehr", {"planora", "--", "-i", "p.ini"}, false, std::nullopt},
        OptionsFall{"Programm selbst zaehlt nicht", {"-i", "p.ini"}, false, std::nullopt}),
    FallName());

// What is left for the program once the settings option is taken out: the files to open.
TEST(INIStartDatei, AndereArgumenteOhneEinstellungsoption) {
    struct Fall {
        std::vector<std::string> argumente;
        bool windowsForm;
        std::vector<std::string> andere;
    };
    const std::vector<Fall> faelle{
        {{"P.EXE", "D:\\plan.mdb", "/iD:\\mein.ini"}, true, {"D:\\plan.mdb"}},
        {{"P.EXE", "/IX.INI", "/p", "plan.mdb"}, true, {"/p", "plan.mdb"}},
        {{"planora", "/import/plan.mdb"}, false, {"/import/plan.mdb"}},
        {{"planora", "-i", "/etc/p.ini", "plan.mdb"}, false, {"plan.mdb"}},
        {{"planora", "--ini=p.ini", "plan.mdb"}, false, {"plan.mdb"}},
        {{"planora", "--", "-i", "p.ini"}, false, {"-i", "p.ini"}},
        {{"planora", "-i"}, false, {}},
    };
    for (const Fall& fall : faelle) {
        // andereArgumente drops argument 0, "--" and the option with its path: "/p" stays in the
        // Windows form since only "/i" is the option, a trailing "-i" leaves nothing, and after
        // "--" even "-i" stays. Argument 1 is streamed to name a failing case.
        EXPECT_EQ(CINIStartDatei::andereArgumente(fall.argumente, fall.windowsForm), fall.andere) << fall.argumente[1];
    }
}

TEST(INIStartDatei, OrdnerDesProgrammsNichtDesAufrufs) {
    // A program called by its bare name (found through PATH) knows its file from the system;
    // the folder may hold letters that Windows-1252 does not have.
    TempOrdner ordner;
    // The folder name holds letters outside Windows-1252, so it can only be handled as a native
    // path, not as byte text.
    const std::filesystem::path programmOrdner = ordner.pfad() / std::filesystem::path(u8"Planora \u4e2d\u56fd");
    std::filesystem::create_directory(programmOrdner);
    std::ofstream(programmOrdner / "planora.INI", std::ios::binary) << "[PLN-Format]\r\nFK12=255\r\n";
    // The program file is passed apart from the arguments, so the folder comes from it and not
    // from the bare name "planora" in argument 0.
    CINIStartDatei start(programmOrdner / "planora", {"planora", "plan.mdb"});
    EXPECT_EQ(start.programmOrdnerPfad(), programmOrdner);
    EXPECT_EQ(start.programmName(), "planora");
    // Reading FK12 shows that the INI beside the program file was found and loaded.
    EXPECT_EQ(start.iniDatei().text("[PLN-Format]", "FK12", ""), "255");
}

#ifdef __linux__
TEST(INIStartDatei, LaufendesProgrammKommtVomSystem) {
    // Even with a fallback name given, laufendesProgramm must return an absolute path to the
    // running executable, the same file as /proc/self/exe.
    const std::filesystem::path programm = laufendesProgramm("anderer-name");
    EXPECT_TRUE(programm.is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(programm, "/proc/self/exe"));
}
#endif

TEST(INIStartDatei, LaedtDieDateiNebenDemProgrammUndDieAnzeigewerte) {
    TempOrdner ordner;
    // FontName has spaces around its value and FontPKT an empty value, to check trimming and the
    // fall back to a default.
    ordner.schreibe("planora.INI",
                    "[PLN-Format]\r\nFK12=255\r\nFontName = Courier New \r\nFontPKT=\r\n");
    // Argument 0 is the full path of "planora" in the temporary folder, so the INI is
    // "planora.INI" there.
    CINIStartDatei start({ordner.datei("planora")});
    EXPECT_EQ(start.programmOrdner(), ordner.pfad().string());
    ASSERT_EQ(start.iniPfad(), ordner.datei("planora.INI"));

    const CFormatDaten standard;
    // Constructing reads nothing into format(): its values stay the CFormatDaten defaults until
    // ladeFormat is called.
    EXPECT_EQ(start.format().fk12, standard.fk12);  // filled only on request
    start.ladeFormat();
    EXPECT_EQ(start.format().fk12, 255);
    EXPECT_EQ(start.format().fontName, "Courier New");
    // An empty value counts as missing, so the default 120 is used.
    EXPECT_EQ(start.format().fontPkt, 120);  // empty value: the default
    EXPECT_EQ(start.format().fk13, standard.fk13);
}

TEST(FormatDaten, StandardwerteOhneDatei) {
    // An INI with nothing loaded stands for a missing file.
    CINIDatei leer;
    CFormatDaten format;
    // Fields are changed first, so the checks prove that laden sets every field to its default
    // instead of leaving the old values.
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
    // Every fkc entry gets the same default.
    for (int farbe : format.fkc) {
        EXPECT_EQ(farbe, 16777215);
    }
    EXPECT_EQ(format.fontPkt, 120);
    EXPECT_EQ(format.fontName, "Arial");
    EXPECT_EQ(format.druckFontPkt, 100);
    EXPECT_EQ(format.druckFontName, "Arial");
}

TEST(FormatDaten, JederSchluesselWirdGelesen) {
    // The keys get the values 1 to 8 in list order, so a key read into the wrong field shows up as
    // a wrong number.
    std::string inhalt = "[PLN-Format]\n";
    int wert = 1;
    for (const char* schluessel :
         {"FK12", "FK13", "FK1213", "FKAKTIV", "FKNORMAL", "FKKOPF", "FontPKT", "DruckFontPKT"}) {
        inhalt += std::string(schluessel) + "=" + std::to_string(wert++) + "\n";
    }
    for (int i = 0; i < 16; ++i) {
        // The FKC keys carry a two-digit index, FKC00 to FKC15, with the values 100 to 115.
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
    // Display values are saved before the print font, the order the checks below expect.
    format.speichereAnzeige(ini);
    format.speichereDruckSchrift(ini);

    // Each new key goes in front of the section's first one, so the walk runs backwards.
    std::vector<std::string> schluessel;
    for (const CPLN_O_INI* eintrag : ini.daten().eintraege()) {
        schluessel.insert(schluessel.begin(), eintrag->schluessel());
    }
    // 26 keys: FontName and FontPKT, the six FK keys, FKC00 to FKC15 at indexes 8 to 23, then
    // DruckFontName and DruckFontPKT.
    ASSERT_EQ(schluessel.size(), 26u);
    EXPECT_EQ((std::vector<std::string>(schluessel.begin(), schluessel.begin() + 9)),
              (std::vector<std::string>{"FontName", "FontPKT", "FK12", "FK13", "FK1213", "FKAKTIV",
                                        "FKNORMAL", "FKKOPF", "FKC00"}));
    EXPECT_EQ(schluessel[23], "FKC15");
    EXPECT_EQ(schluessel[24], "DruckFontName");
    EXPECT_EQ(schluessel[25], "DruckFontPKT");

    // Loading what was saved brings back the changed values.
    CFormatDaten gelesen;
    gelesen.laden(ini);
    EXPECT_EQ(gelesen.fk12, 255);
    EXPECT_EQ(gelesen.fontName, "Verdana");
    EXPECT_EQ(gelesen.druckFontPkt, 90);
}

TEST(INIZugriff, KeinerBisDieAnwendungIhnSetzt) {
    // The global start object is nullptr until one is set, and iniDatei follows it, giving nullptr
    // too.
    ASSERT_EQ(iniStart(), nullptr);
    EXPECT_EQ(iniDatei(), nullptr);
    CINIStartDatei start({"C:\\Prog\\PLANORA.EXE"});
    // iniStart returns exactly the address given and iniDatei the INI of that object; the pointer
    // is reset to nullptr before start goes out of scope.
    setzeIniStart(&start);
    EXPECT_EQ(iniStart(), &start);
    EXPECT_EQ(iniDatei(), &start.iniDatei());
    setzeIniStart(nullptr);
    EXPECT_EQ(iniDatei(), nullptr);
}

}  // namespace
