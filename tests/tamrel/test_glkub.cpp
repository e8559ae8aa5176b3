/*
 * Tests the shared helpers of the preparation program on paths, settings files, file error boxes,
 * the TCLASSK file and Block databases. Most tests are parameterised with named cases and read
 * their expectations from the case structs. Files are made in fresh folders from TestBlockDatei,
 * and boxes are recorded by TestDialoge instead of being shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/glkub.h"
#include "tamrel_testdialoge.h"

namespace fs = std::filesystem;
using tamreltest::TestDialoge;

namespace {

// Reads the whole file in binary mode, so CR LF comes back unchanged.
std::string inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, and binary mode keeps the line ends exactly as given.
void schreibe(const std::string& datei, const std::string& text) {
    std::ofstream(datei, std::ios::binary) << text;
}

// --- TrennePfad ---

struct PfadFall {
    std::string name;
    std::string pfad;
    std::string ordner;
    std::string datei;
};

class TrennePfadFaelle : public ::testing::TestWithParam<PfadFall> {};

TEST_P(TrennePfadFaelle, OrdnerUndDatei) {
    const PfadFall& fall = GetParam();
    // The folder keeps its trailing separator except when the folder part is three characters
    // ending in a backslash, as in "C:\\" or "ab\\", and a path with neither a separator nor a
    // drive colon gives two empty parts.
    const PfadTeile teile = TrennePfad(fall.pfad);
    EXPECT_EQ(teile.ordner, fall.ordner);
    EXPECT_EQ(teile.datei, fall.datei);
}

// Windows paths: the same on every system.
INSTANTIATE_TEST_SUITE_P(
    Windows, TrennePfadFaelle,
    ::testing::Values(PfadFall{"Ordner und Datei", "C:\\BB\\DATEN\\BB.MDB", "C:\\BB\\DATEN\\", "BB.MDB"},
                      PfadFall{"Leerzeichen aussen", "  C:\\BB\\BB.MDB   ", "C:\\BB\\", "BB.MDB"},
                      PfadFall{"Leerzeichen innen bleiben", "C:\\MEINE DATEN\\B B.MDB", "C:\\MEINE DATEN\\", "B B.MDB"},
                      PfadFall{"Laufwerkswurzel", "C:\\BB.MDB", "C:", "BB.MDB"},
                      PfadFall{"Drei Zeichen mit Backslash", "ab\\BB.MDB", "ab", "BB.MDB"},
                      PfadFall{"Laufwerk ohne Backslash", "C:BB.MDB", "C:", "BB.MDB"},
                      PfadFall{"Nur Laufwerk", "C:", "C:", ""},
                      PfadFall{"Nur Ordner", "C:\\BB\\", "C:\\BB\\", ""},
                      PfadFall{"Netzwerkpfad", "\\\\SERVER\\BB\\BB.MDB", "\\\\SERVER\\BB\\", "BB.MDB"},
                      PfadFall{"Name ohne Ordner", "BB.MDB", "", ""},
                      PfadFall{"Ein Zeichen", "C", "", ""},
                      PfadFall{"Leer", "", "", ""},
                      PfadFall{"Nur Leerzeichen", "   ", "", ""}),
    FallName());

#ifndef _WIN32
// Elsewhere "/" separates folders like "\"; a three-character folder is only a drive root
// when it has the colon.
INSTANTIATE_TEST_SUITE_P(
    Schraegstrich, TrennePfadFaelle,
    ::testing::Values(PfadFall{"Absoluter Pfad", "/tmp/block/BB.MDB", "/tmp/block/", "BB.MDB"},
                      PfadFall{"Kurzer Ordner", "/a/BB.MDB", "/a/", "BB.MDB"},
                      PfadFall{"Wurzel", "/BB.MDB", "/", "BB.MDB"},
                      PfadFall{"Laufwerk mit Schraegstrich", "C:/BB.MDB", "C:", "BB.MDB"},
                      PfadFall{"Gemischt", "C:\\daten/BB.MDB", "C:\\daten/", "BB.MDB"}),
    FallName());
#endif

// --- LiesVerwaltungsPfad ---

struct IniFall {
    std::string name;
    std::string inhalt;  // "-": no file
    std::string pfad;
};

class VerwaltungsPfadFaelle : public ::testing::TestWithParam<IniFall> {};

TEST_P(VerwaltungsPfadFaelle, AusMeratIni) {
    const IniFall& fall = GetParam();
    TestBlockDatei ordner;
    const std::string ini = ordner.imOrdner("MERAT.INI");
    if (fall.inhalt != "-") {
        schreibe(ini, fall.inhalt);
    }
    EXPECT_EQ(LiesVerwaltungsPfad(ini), fall.pfad);
}

// Together the cases fix the rules. Only "Daten" entries after a "[Pfad]" line count, even under
// later sections. The section name must match in case, and the first entry wins. A blank is needed
// before "=". Outer blanks and CR LF or LF line ends are dropped. An empty value or a missing file
// gives an empty path.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VerwaltungsPfadFaelle,
    ::testing::Values(
        IniFall{"Eintrag", "[Pfad]\r\nDaten = C:\\SEKURA\\DATEN\\MR.DBC\r\n", "C:\\SEKURA\\DATEN\\MR.DBC"},
        IniFall{"Leerzeichen ueberall", "  [Pfad]  \r\n   Daten =    C:\\S\\MR.DBC   \r\n", "C:\\S\\MR.DBC"},
        IniFall{"Ohne Zeilenende", "[Pfad]\r\nDaten = C:\\S\\MR.DBC", "C:\\S\\MR.DBC"},
        IniFall{"Nur LF", "[Allgemein]\nX = 1\n[Pfad]\nDaten = D:\\MR.DBC\n", "D:\\MR.DBC"},
        IniFall{"Vor dem Abschnitt zaehlt nicht", "Daten = A\\MR.DBC\r\n[Pfad]\r\nDaten = B\\MR.DBC\r\n", "B\\MR.DBC"},
        IniFall{"Spaeterer Abschnitt endet nicht",
                "[Pfad]\r\nExport = C:\\X\r\n[Drucker]\r\nDaten = C:\\Y\\MR.DBC\r\n", "C:\\Y\\MR.DBC"},
        IniFall{"Erster Eintrag gilt", "[Pfad]\r\nDaten = 1\r\nDaten = 2\r\n", "1"},
        IniFall{"Ohne Leerzeichen vor dem Gleichheitszeichen", "[Pfad]\r\nDaten=C:\\MR.DBC\r\n", ""},
        IniFall{"Gross und klein zaehlt", "[pfad]\r\nDaten = C:\\MR.DBC\r\n", ""},
        IniFall{"Kein Eintrag", "[Pfad]\r\nExport = C:\\X\r\n", ""},
        IniFall{"Kein Abschnitt", "Daten = C:\\MR.DBC\r\n", ""},
        IniFall{"Leerer Wert", "[Pfad]\r\nDaten =   \r\n", ""},
        IniFall{"Keine Datei", "-", ""}),
    FallName());

// --- DateiFehlerMeldung ---

struct FehlerFall {
    std::string name;
    int nummer;
    std::string text;  // empty: not handled here
    bool wiederholen;
};

class DateiFehlerFaelle : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(DateiFehlerFaelle, TextUndVorgabe) {
    const FehlerFall& fall = GetParam();
    // Numbers 53, 55, 75 and 76 put the given file name in front of the text, and 71 is the only
    // listed number whose box defaults to retry.
    const DateiFehlerText meldung = DateiFehlerMeldungsText(fall.nummer, "A:\\TCLASSK");
    EXPECT_EQ(meldung.text, fall.text);
    EXPECT_EQ(meldung.wiederholenVorgabe, fall.wiederholen);

    // The box shows exactly that text; without a text there is no box and the answer is 3.
    TestDialoge dialoge;
    // Answer 0 is passed through, so a shown box returns 0, while a number with no text shows
    // nothing and returns 3.
    dialoge.antwort = 0;
    EXPECT_EQ(DateiFehlerMeldung(dialoge, fall.nummer, "A:\\TCLASSK"), fall.text.empty() ? 3 : 0);
    EXPECT_EQ(dialoge.dateiFehlerTexte.size(), fall.text.empty() ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DateiFehlerFaelle,
    ::testing::Values(FehlerFall{"52", 52, "Unerlaubter Dateiname oder Nummer!", false},
                      FehlerFall{"64", 64, "Unerlaubter Dateiname oder Nummer!", false},
                      FehlerFall{"53", 53, "A:\\TCLASSK: Datei nicht gefunden!", false},
                      FehlerFall{"54", 54, "Dateizugriffsmodus falsch!", false},
                      FehlerFall{"55", 55, "A:\\TCLASSK: Datei bereits geoeffnet!", false},
                      FehlerFall{"68", 68, "Laufwerk nicht vorhanden!", false},
                      FehlerFall{"70", 70, "Diskette/Datei schreibgeschützt!", false},
                      FehlerFall{"71", 71, "Laufwerk ist nicht bereit!", true},
                      FehlerFall{"72", 72, "Datentraegerfehler!", false},
                      FehlerFall{"75", 75, "A:\\TCLASSK: Pfad/Datei-Zugriffsfehler!\r\nNur zum Lesen gesetzt!", false},
                      FehlerFall{"76", 76, "A:\\TCLASSK: Pfad nicht gefunden!", false},
                      FehlerFall{"Andere", 61, "", false}),
    FallName());

TEST(DateiFehlerMeldung, AntwortenDesFensters) {
    TestDialoge dialoge;
    // Answers 0 to 2 come back unchanged, while 7 and -1 both fall outside that range and give 3.
    for (const auto& [antwort, ergebnis] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 3}, {-1, 3}}) {
        dialoge.antwort = antwort;
        EXPECT_EQ(DateiFehlerMeldung(dialoge, 53, "X"), ergebnis) << "Antwort " << antwort;
    }
}

// --- TCLASSK ---

TEST(Tclassk, SchreibtPfadMitCrLfUndLiestErstesFeld) {
    TestBlockDatei ordner;
    const std::string tclassk = ordner.imOrdner("");
    // The folder from imOrdner("") ends in a separator, so TCLASSK is created inside it.
    ASSERT_TRUE(SchreibeTclassk(tclassk, "C:\\BB\\BLOCK 2024.MDB"));
    EXPECT_EQ(inhalt(ordner.imOrdner("TCLASSK")), "C:\\BB\\BLOCK 2024.MDB\r\n");
    // Blanks inside the path survive reading, since only a comma or line end ends the field.
    EXPECT_EQ(LiesTclassk(tclassk), "C:\\BB\\BLOCK 2024.MDB");

    // Written again: replaced, not appended.
    ASSERT_TRUE(SchreibeTclassk(tclassk, "D:\\X.MDB"));
    EXPECT_EQ(inhalt(ordner.imOrdner("TCLASSK")), "D:\\X.MDB\r\n");
}

TEST(Tclassk, LesenNimmtDasErsteFeldDerErstenZeile) {
    TestBlockDatei ordner;
    const std::string tclassk = ordner.imOrdner("");
    // Reading stops at the first comma or line end with no quote handling, so "C:\\A,B\\BB.MDB"
    // yields "C:\\A", and an empty first line yields an empty path even when a path follows it.
    const std::pair<std::string, std::string> faelle[] = {
        {"C:\\A,B\\BB.MDB\r\n", "C:\\A"},
        {"C:\\BB.MDB,\"zweites Feld\"\r\n", "C:\\BB.MDB"},
        {"C:\\ERSTE.MDB\r\nC:\\ZWEITE.MDB\r\n", "C:\\ERSTE.MDB"},
        {"/home/block/BB.MDB", "/home/block/BB.MDB"},  // the planning program writes no line end
        {"\nC:\\BB.MDB\n", ""},
        {"", ""},
    };
    for (const auto& [text, feld] : faelle) {
        schreibe(ordner.imOrdner("TCLASSK"), text);
        EXPECT_EQ(LiesTclassk(tclassk), feld) << text;
    }
}

TEST(Tclassk, OrdnerWirdDirektDavorGesetzt) {
    // A folder without its separator names a file "<last folder name>TCLASSK" beside it.
    TestBlockDatei ordner;
    ASSERT_TRUE(SchreibeTclassk(ordner.imOrdner("start"), "C:\\BB.MDB"));
    EXPECT_EQ(inhalt(ordner.imOrdner("startTCLASSK")), "C:\\BB.MDB\r\n");
    EXPECT_EQ(LiesTclassk(ordner.imOrdner("start")), "C:\\BB.MDB");
    // A missing folder gives an empty path on reading and false on writing, with no exception.
    EXPECT_EQ(LiesTclassk(ordner.imOrdner("fehlt/")), "");
    EXPECT_FALSE(SchreibeTclassk(ordner.imOrdner("fehlt/"), "C:\\BB.MDB"));
}

// --- DatenPfadOK ---

TEST(DatenPfadOK, NurEinLesbarerOrdner) {
    TestBlockDatei ordner;
    schreibe(ordner.imOrdner("datei"), "x");
    CTamrelZustand zustand;
    // Only a path naming an existing folder passes, and a regular file at that path fails just
    // like a missing folder.
    const std::pair<std::string, bool> faelle[] = {
        {ordner.imOrdner(""), true},
        {ordner.imOrdner("fehlt/"), false},
        {ordner.imOrdner("datei"), false},
        {"", true},  // the current folder
    };
    for (const auto& [datenOrdner, ok] : faelle) {
        zustand.datenOrdner = datenOrdner;
        EXPECT_EQ(DatenPfadOK(zustand), ok) << datenOrdner;
    }
}

// --- TestBBOk and LiesSchj ---

struct BlockDateiFall {
    std::string name;
    int schuljahre;      // rows in schjahr; -1: no table schjahr; -2: no database at all
    std::string meldung;  // of TestBBOk
};

class BlockDateiFaelle : public ::testing::TestWithParam<BlockDateiFall> {};

TEST_P(BlockDateiFaelle, TestBBOkUndLiesSchj) {
    const BlockDateiFall& fall = GetParam();
    TestBlockDatei datei;
    if (fall.schuljahre >= 0) {
        datei.erzeuge();
        for (int i = 0; i < fall.schuljahre; ++i) {
            // LiesSchj is expected to take its values from the first schjahr row.
            datei.zeile("schjahr", {{"SJ_SCHJ", std::string(i == 0 ? "2024/2025" : "2023/2024")},
                                    {"SJ_VFP_ID", std::string(i == 0 ? "000042" : "000041")}});
        }
    } else if (fall.schuljahre == -1) {
        blockdb::Datenbank datenbank;
        datenbank.erzeuge(datei.pfad(), blockdb::kGebietsschema);
        datenbank.definiereTabelle(blockdb::tabelle("kurs"));
        datenbank.schliesse();
    } else {
        schreibe(datei.pfad(), "Kein Datenbankinhalt, nur Text.");
    }
    EXPECT_EQ(TestBBOk(datei.pfad()), fall.meldung);

    // LiesSchj is only tried on a real Block database, while TestBBOk alone covers the file
    // without a schjahr table and the file without database content.
    if (fall.schuljahre < 0) {
        return;
    }
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(datei.pfad());
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    // Old values are set first so that the empty-table case shows LiesSchj clearing both fields
    // instead of leaving them.
    zustand.schuljahrText = "alt";
    zustand.schuljahrId = "alt";
    EXPECT_EQ(LiesSchj(zustand), fall.schuljahre > 0);
    EXPECT_EQ(zustand.schuljahrText, fall.schuljahre > 0 ? "2024/2025" : "");
    EXPECT_EQ(zustand.schuljahrId, fall.schuljahre > 0 ? "000042" : "");

    // The windows' form shows the warning for an empty table.
    TestDialoge dialoge;
    // The overload with dialogs shows TestBBOk's message in a box titled "Kurs- und Blockbildung"
    // when no school year is found, and shows no box otherwise.
    EXPECT_EQ(LiesSchj(zustand, dialoge), fall.schuljahre > 0);
    EXPECT_EQ(dialoge.hinweise, fall.schuljahre > 0 ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"Kurs- und Blockbildung|" +
                                                                               fall.meldung});
}

// An empty schjahr table means a database without data, while a missing table and a plain text
// file both count as no Block file at all.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BlockDateiFaelle,
    ::testing::Values(BlockDateiFall{"Ein Schuljahr", 1, ""},
                      BlockDateiFall{"Das erste von zweien", 2, ""},
                      BlockDateiFall{"Leeres schjahr", 0, "Blockbildungsdateien enthalten noch keine Daten!"},
                      BlockDateiFall{"Ohne schjahr", -1, "Keine Blockbildungsdatei!"},
                      BlockDateiFall{"Keine Datenbank", -2, "Keine Blockbildungsdatei!"}),
    FallName());

TEST(SchuljahrListe, EintragMitFuenfLeerzeichen) {
    TestBlockDatei datei;
    datei.erzeuge();
    // An entry is the school year, five blanks and the unchanged id, so "2024/2025" and "    42"
    // give nine blanks before 42, and both entries are 20 characters long.
    datei.zeile("schjahr", {{"SJ_SCHJ", std::string("2024/2025")}, {"SJ_VFP_ID", std::string("    42")}});
    datei.zeile("schjahr", {{"SJ_SCHJ", std::string("2025/2026")}, {"SJ_VFP_ID", std::string("000043")}});
    EXPECT_EQ(SchuljahrListe(datei.pfad()),
              (std::vector<std::string>{"2024/2025         42", "2025/2026     000043"}));
}

TEST(TestBBOk, AndererFehlerWirdWeitergegeben) {
    TestBlockDatei datei;
    // A missing file is not answered with a message but raises the database error, unlike a text
    // file, which gives "Keine Blockbildungsdatei!".
    EXPECT_THROW(TestBBOk(datei.imOrdner("fehlt.mdb")), blockdb::DbFehler);
}

// --- Settings and small helpers ---

#ifndef _WIN32
TEST(StandardMeratIni, ImKonfigurationsordner) {
    const char* vorher = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer returned by getenv, and it is
    // restored at the end so that later tests see the original environment.
    const std::string gemerkt = vorher != nullptr ? vorher : "";
    ::setenv("XDG_CONFIG_HOME", "/etc/xdg-test", 1);
    EXPECT_EQ(standardMeratIni(), "/etc/xdg-test/sekura/vx/MERAT.INI");
    // A default-constructed state takes the same path, so the setting is read when the state is
    // made.
    EXPECT_EQ(CTamrelZustand().meratIni, "/etc/xdg-test/sekura/vx/MERAT.INI");
    ::setenv("XDG_CONFIG_HOME", "relativ", 1);  // only an absolute folder counts
    // A relative value is ignored, and the path falls back to a .config folder, which is checked
    // only by its ending.
    EXPECT_NE(standardMeratIni().find("/.config/sekura/vx/MERAT.INI"), std::string::npos);
    if (vorher != nullptr) {
        ::setenv("XDG_CONFIG_HOME", gemerkt.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}
#endif

}  // namespace
