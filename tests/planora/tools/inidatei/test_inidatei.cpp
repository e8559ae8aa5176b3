/*
 * Tests CINIDatei: how it parses section, key and value lines, what it returns when keys or the
 * file are missing, how it reads numbers, and how it writes byte-exact CRLF output ending with an
 * [ENDE] block. Further tests cover a Windows-1252 path, a file that cannot be created, and
 * redirection through an INIDATEI entry to a second file that is loaded and written on exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "blockdb/zeichensatz.h"
#include "support/fallname.h"
#include "tempordner.h"
#include "tools/inidatei/inidatei.h"

namespace {

using Eintrag = std::tuple<std::string, std::string, std::string>;

// Flattens the stored entries into (section, key, value) tuples in storage order.
std::vector<Eintrag> eintraege(const CINIDatei& datei) {
    std::vector<Eintrag> liste;
    for (const CPLN_O_INI* ini : datei.daten().eintraege()) {
        liste.emplace_back(ini->sektion(), ini->schluessel(), ini->wert());
    }
    return liste;
}

// --- Reading ----------------------------------------------------------------------------------

struct LeseFall {
    const char* name;
    std::string inhalt;
    std::vector<Eintrag> erwartet;
};

class INIDateiLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(INIDateiLesen, Eintraege) {
    TempOrdner ordner;
    // Each case's content is written to a fresh temporary file and loaded from there.
    ordner.schreibe("a.ini", GetParam().inhalt);
    CINIDatei datei;
    datei.laden(ordner.datei("a.ini"));
    EXPECT_EQ(eintraege(datei), GetParam().erwartet);
}

// In the stored order, a key read later comes before the keys read earlier in its section.
// Sections keep the order of their first appearance, and a repeated section is merged into the
// first.
INSTANTIATE_TEST_SUITE_P(
    Faelle, INIDateiLesen,
    ::testing::Values(
        LeseFall{"CRLF",
                 "[PLN-Format]\r\nFK12=255\r\nFontName=Arial\r\n",
                 {{"[PLN-Format]", "FontName", "Arial"}, {"[PLN-Format]", "FK12", "255"}}},
        LeseFall{"nur LF ohne letztes Zeilenende",
                 "[S]\nk=v\nl=w",
                 {{"[S]", "l", "w"}, {"[S]", "k", "v"}}},
        LeseFall{"Leerzeichen um das Gleichheitszeichen",
                 "  [S]  \r\n  Font Name  =  Times New Roman \t\r\n",
                 {{"[S]", "Font Name", "Times New Roman"}}},
        LeseFall{"Leerzeilen werden uebersprungen",
                 "\r\n\r\n[S]\r\n   \r\n\tk=v\r\n\r\n",
                 {{"[S]", "k", "v"}}},
        LeseFall{"vor dem ersten Abschnitt",
                 "a=1\r\n[S]\r\nb=2\r\n",
                 {{"", "a", "1"}, {"[S]", "b", "2"}}},
        LeseFall{"Zeile ohne Gleichheitszeichen", "[S]\r\n; nur Text\r\n", {{"[S]", "", ""}}},
        LeseFall{"geteilt am ersten Gleichheitszeichen",
                 "[S]\r\npfad=a=b\r\n",
                 {{"[S]", "pfad", "a=b"}}},
        LeseFall{"doppelter Schluessel ersetzt den Wert",
                 "[S]\r\nk=1\r\nl=2\r\nk=3\r\n",
                 {{"[S]", "l", "2"}, {"[S]", "k", "3"}}},
        LeseFall{"Abschnitt zweimal bleibt beisammen",
                 "[A]\r\na=1\r\n[B]\r\nb=1\r\n[A]\r\nc=1\r\n",
                 {{"[A]", "c", "1"}, {"[A]", "a", "1"}, {"[B]", "b", "1"}}},
        LeseFall{"Windows-1252 Bytes bleiben",
                 "[S]\r\nSchl\xfc"
                 "ssel=Gr\xf6\xdf"
                 "e\r\n",
                 {{"[S]",
                   "Schl\xfc"
                   "ssel",
                   "Gr\xf6\xdf"
                   "e"}}}),
    FallName());

// Loading a missing file keeps the path but adds no entries, and the text and number lookups
// return their defaults.
TEST(INIDatei, OhneDateiStandardwerteUndNichtsGeschrieben) {
    TempOrdner ordner;
    {
        CINIDatei datei;
        datei.laden(ordner.datei("PLANORA.INI"));
        EXPECT_EQ(datei.pfad(), ordner.datei("PLANORA.INI"));
        EXPECT_EQ(datei.daten().anzahl(), 0);
        EXPECT_EQ(datei.text("[PLN-Format]", "FontName", "Arial"), "Arial");
        EXPECT_EQ(datei.zahl("[PLN-Format]", "FontPKT", 120), 120);
        datei.setzeZahl("[PLN-Format]", "FontPKT", 80);  // stays in memory
    }
    // Nothing is written when the object goes out of scope, so the folder stays empty.
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(INIDatei, Zahlen) {
    struct Fall {
        const char* wert;  // none: key missing
        int erwartet;
    };
    // Leading digits are read ("12pkt" gives 12) and a minus sign is accepted. Text with no digits
    // gives 0, while an empty value or a missing key gives the default 77.
    for (const Fall& fall : {Fall{"120", 120}, Fall{"16777215", 16777215}, Fall{"12pkt", 12},
                             Fall{"-5", -5}, Fall{"Arial", 0}, Fall{"", 77}, Fall{nullptr, 77}}) {
        CINIDatei datei;
        if (fall.wert != nullptr) {
            datei.setzeText("[S]", "k", fall.wert);
        }
        EXPECT_EQ(datei.zahl("[S]", "k", 77), fall.erwartet) << (fall.wert ? fall.wert : "(fehlt)");
    }
    CINIDatei datei;
    // setzeZahl stores the number as decimal text.
    datei.setzeZahl("[S]", "k", -42);
    EXPECT_EQ(datei.text("[S]", "k", ""), "-42");
}

// --- Writing ----------------------------------------------------------------------------------

struct SchreibFall {
    const char* name;
    std::string gelesen;
    std::vector<Eintrag> gesetzt;
    std::string erwartet;
};

class INIDateiSchreiben : public ::testing::TestWithParam<SchreibFall> {};

TEST_P(INIDateiSchreiben, BytesGenau) {
    TempOrdner ordner;
    ordner.schreibe("ein.ini", GetParam().gelesen);
    // The output file already has content, so the test shows that schreiben replaces it rather
    // than appending.
    ordner.schreibe("aus.ini", "alter Inhalt, der verschwinden muss\r\n");
    CINIDatei datei;
    datei.laden(ordner.datei("ein.ini"));
    for (const auto& [sektion, schluessel, wert] : GetParam().gesetzt) {
        datei.setzeText(sektion, schluessel, wert);
    }
    ASSERT_TRUE(datei.schreiben(ordner.datei("aus.ini")));
    EXPECT_EQ(ordner.lies("aus.ini"), GetParam().erwartet);
}

// The output uses CRLF. Each section is preceded by a blank line and its entries are followed by
// one, while entries with no section come first without a blank line. An [ENDE] block with
// "Bestätigung=---" is appended, or rewritten where it already stands, and an empty store writes
// only that block.
INSTANTIATE_TEST_SUITE_P(
    Faelle, INIDateiSchreiben,
    ::testing::Values(SchreibFall{"neuer Schluessel wird erster seiner Sektion",
                                  "[PLN-Format]\nFK12=1\n[X]\ny=2\n",
                                  {{"[PLN-Format]", "FontPKT", "80"}},
                                  "\r\n[PLN-Format]\r\nFontPKT=80\r\nFK12=1\r\n\r\n[X]\r\ny=2\r\n"
                                  "\r\n[ENDE]\r\nBestätigung=---\r\n\r\n"},
                      SchreibFall{"Eintraege ohne Abschnitt stehen vorn ohne Leerzeile",
                                  "a=1\n[S]\nb=2\n",
                                  {},
                                  "a=1\r\n\r\n[S]\r\nb=2\r\n\r\n[ENDE]\r\nBestätigung=---\r\n\r\n"},
                      SchreibFall{"vorhandenes ENDE bleibt an seinem Platz",
                                  "[ENDE]\r\nBestätigung=alt\r\n[S]\r\nk=v\r\n",
                                  {},
                                  "\r\n[ENDE]\r\nBestätigung=---\r\n\r\n[S]\r\nk=v\r\n\r\n"},
                      SchreibFall{
                          "leerer Speicher", "", {}, "\r\n[ENDE]\r\nBestätigung=---\r\n\r\n"}),
    FallName());

TEST(INIDatei, PfadIstWindows1252Text) {
    TempOrdner ordner;
    const std::filesystem::path nativ =
        ordner.pfad() / std::filesystem::path(u8"Einstellungen für Ida.ini");
    {
        std::ofstream aus(nativ, std::ios::binary);
        aus << "[S]\r\nk=v\r\n";
    }
    // The path is passed to the class as Windows-1252 text made from the native path, and both
    // load and write reach the same file.
    const std::string pfad = zeichensatz::ausDateiPfad(nativ);
    CINIDatei datei;
    datei.laden(pfad);
    EXPECT_EQ(datei.text("[S]", "k", ""), "v");
    ASSERT_TRUE(datei.schreiben(pfad));
    EXPECT_EQ(TempOrdner::liesDatei(nativ),
              "\r\n[S]\r\nk=v\r\n\r\n[ENDE]\r\nBestätigung=---\r\n\r\n");
}

TEST(INIDatei, NichtErzeugbareDateiWirdUebergangen) {
    TempOrdner ordner;
    ordner.schreibe("datei", "");
    CINIDatei datei;
    // Writing below a regular file and writing to an empty path both return false.
    EXPECT_FALSE(datei.schreiben(ordner.datei("datei") + "/unter/x.ini"));
    EXPECT_FALSE(datei.schreiben(""));
    // The failed write still sets the [ENDE] entry in memory to "---".
    EXPECT_EQ(datei.text("[ENDE]", "Bestätigung", ""), "---");
}

// --- The second file named by INIDATEI ---------------------------------------------------------

TEST(INIDatei, ZweiteDateiWirdGeladenUndAmEndeGeschrieben) {
    TempOrdner ordner;
    const std::string zweite = ordner.datei("zweite.ini");
    // The first file's INIDATEI key, written with spaces around '=', names the second file as the
    // target.
    const std::string ersteInhalt = "[INIDATEI]\r\nINIDATEI = " + zweite + "\r\n";
    ordner.schreibe("PLANORA.INI", ersteInhalt);
    ordner.schreibe("zweite.ini", "[PLN-Format]\nFontPKT=80\nFK12=255\n");
    {
        CINIDatei datei;
        datei.laden(ordner.datei("PLANORA.INI"));
        // Values are read from the target file, and at the end of the scope only the target is
        // written. That output includes the INIDATEI section from the first file without the
        // spaces, and the new FK13 key placed before the keys that were read.
        EXPECT_EQ(datei.zielDatei(), zweite);
        EXPECT_EQ(datei.zahl("[PLN-Format]", "FontPKT", 120), 80);
        datei.setzeZahl("[PLN-Format]", "FK13", 7);
    }
    EXPECT_EQ(ordner.lies("PLANORA.INI"), ersteInhalt);
    EXPECT_EQ(ordner.lies("zweite.ini"),
              "\r\n[INIDATEI]\r\nINIDATEI=" + zweite +
                  "\r\n\r\n[PLN-Format]\r\nFK13=7\r\nFK12=255\r\nFontPKT=80\r\n"
                  "\r\n[ENDE]\r\nBestätigung=---\r\n\r\n");
}

TEST(INIDatei, BeendenSchreibtNurEinmal) {
    TempOrdner ordner;
    ordner.schreibe("PLANORA.INI", "[INIDATEI]\r\nINIDATEI=" + ordner.datei("ziel.ini") + "\r\n");
    {
        CINIDatei datei;
        datei.laden(ordner.datei("PLANORA.INI"));  // the target does not exist yet
        // Only the INIDATEI entry is loaded, because the target file does not exist yet.
        EXPECT_EQ(datei.daten().anzahl(), 1);
        // beenden writes the target now and returns true, so the destructor has nothing left to
        // write.
        EXPECT_TRUE(datei.beenden());
        ASSERT_TRUE(ordner.lies("ziel.ini").has_value());
        std::filesystem::remove(ordner.datei("ziel.ini"));
    }
    EXPECT_FALSE(ordner.lies("ziel.ini").has_value());  // the destructor did not write again
}

}  // namespace
