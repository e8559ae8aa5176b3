/*
 * Tests the TCLASSK file that holds a data path: writing and reading it as Windows-1252 text or as
 * native paths, taking only its first line, and choosing the folder it goes in. tclassk::ordner
 * keeps the program folder when something can be written there, otherwise it falls back to
 * "blockplanung" under a configuration folder taken from XDG_CONFIG_HOME or HOME, and with neither
 * known it keeps the program folder. The tests set those variables through UmgebungsVariable.
 */
#include <gtest/gtest.h>

#include <string>

#include "blockdb/zeichensatz.h"
#include "tempordner.h"
#include "tools/inidatei/tclassk.h"

namespace {

TEST(TClassK, HaeltGenauDenPfadOhneZeilenende) {
    TempOrdner ordner;
    // The old content is longer and has a second line, so the write must replace the whole file,
    // not overwrite only its start.
    ordner.schreibe("TCLASSK",
                    "C:\\ein\\viel\\laengerer\\alter\\Pfad\\ALT.MDB\r\nzweite Zeile\r\n");
    const std::string pfad = "C:\\Daten\\Kürse 2025.MDB";
    ASSERT_TRUE(tclassk::schreiben(ordner.pfad().string(), pfad));
#ifdef _WIN32
    EXPECT_EQ(ordner.lies("TCLASSK"), pfad);
#else
    // Elsewhere the file holds the path converted to UTF-8, and lesen converts it back to the text
    // that was written.
    EXPECT_EQ(ordner.lies("TCLASSK"), zeichensatz::cp1252NachUtf8(pfad));  // as the system names files
#endif
    EXPECT_EQ(tclassk::lesen(ordner.pfad().string()), pfad);
    EXPECT_EQ(tclassk::meldung(pfad), "Datenpfad für Block: " + pfad);
}

TEST(TClassK, PfadMitZeichenAusserhalbVonWindows1252) {
    TempOrdner ordner;
    const std::filesystem::path datei = ordner.pfad() / std::filesystem::path(u8"demo \u4e2d\u56fd.MDB");
    // schreibePfad and lesePfad take filesystem paths, so letters with no Windows-1252 byte still
    // come back unchanged.
    ASSERT_TRUE(tclassk::schreibePfad(ordner.pfad(), datei));
    EXPECT_EQ(tclassk::lesePfad(ordner.pfad()), datei);
    // What older versions wrote (Windows-1252 bytes) still names the same file.
    ordner.schreibe("TCLASSK", "/daten/K\xfcrse.MDB");
    // A file of Windows-1252 bytes is decoded into the matching native path, while lesen returns
    // the raw bytes as they are.
    EXPECT_EQ(tclassk::lesePfad(ordner.pfad()), std::filesystem::path(u8"/daten/K\u00fcrse.MDB"));
    EXPECT_EQ(tclassk::lesen(ordner.pfad().string()), "/daten/K\xfcrse.MDB");
}

TEST(TClassK, OrdnerMitUmlautImNamen) {
    TempOrdner basis;
    const std::filesystem::path nativ = basis.pfad() / std::filesystem::path(u8"Planora Ü");
    std::filesystem::create_directory(nativ);
    // The folder is passed as Windows-1252 text, ending in one byte for the Ü, and must still map
    // back to the native folder for the write.
    const std::string ordner = zeichensatz::ausDateiPfad(nativ);  // Windows-1252 text
    ASSERT_EQ(ordner.back(), '\xdc');
    ASSERT_EQ(tclassk::ordner(ordner), ordner);
    ASSERT_TRUE(tclassk::schreiben(ordner, "D:\\A.MDB"));
    EXPECT_EQ(TempOrdner::liesDatei(nativ / "TCLASSK"), "D:\\A.MDB");
}

TEST(TClassK, LiestDieErsteZeile) {
    struct Fall {
        std::string inhalt;
        std::string erwartet;
    };
    TempOrdner ordner;
    for (const Fall& fall :
         {Fall{"D:\\A.MDB\r\nrest", "D:\\A.MDB"}, Fall{"D:\\A.MDB\nrest", "D:\\A.MDB"},
          Fall{"D:\\A.MDB", "D:\\A.MDB"}, Fall{"", ""}}) {
        ordner.schreibe("TCLASSK", fall.inhalt);
        EXPECT_EQ(tclassk::lesen(ordner.pfad().string()), fall.erwartet);
    }
    std::filesystem::remove(ordner.datei("TCLASSK"));
    EXPECT_EQ(tclassk::lesen(ordner.pfad().string()), std::nullopt);
}

TEST(TClassK, BeschreibbarerProgrammordnerWirdBenutzt) {
    TempOrdner ordner;
    EXPECT_EQ(tclassk::ordner(ordner.pfad().string()), ordner.pfad().string());
    // Checking that the folder can be written must not leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));  // the probe leaves nothing behind
}

TEST(TClassK, NichtBeschreibbarerProgrammordnerNimmtDenKonfigurationsordner) {
    TempOrdner ordner;
    // A plain file where the folder should be makes every write below that path fail.
    ordner.schreibe("programm", "");  // a file where the folder should be: nothing can go in it
    const std::string programmOrdner = ordner.datei("programm");
    const std::string konfig = ordner.datei("konfig");
    UmgebungsVariable xdg("XDG_CONFIG_HOME", konfig);

    // The fallback is "blockplanung" under XDG_CONFIG_HOME, and ordner creates it.
    const std::string ziel = tclassk::ordner(programmOrdner);
    EXPECT_EQ(ziel, (std::filesystem::path(konfig) / "blockplanung").string());
    // A failed write into the unusable program folder is reported as false.
    EXPECT_FALSE(tclassk::schreiben(programmOrdner, "D:\\A.MDB"));
    ASSERT_TRUE(std::filesystem::is_directory(ziel));  // made by the answer
    ASSERT_TRUE(tclassk::schreiben(ziel, "D:\\A.MDB"));
    EXPECT_EQ(TempOrdner::liesDatei(std::filesystem::path(ziel) / "TCLASSK"), "D:\\A.MDB");
    EXPECT_EQ(tclassk::lesen(ziel), "D:\\A.MDB");
}

TEST(TClassK, KonfigurationsordnerAusDerUmgebung) {
    struct Fall {
        std::optional<std::string> xdg;
        std::optional<std::string> heim;
        std::string erwartet;
    };
    // An empty or relative XDG_CONFIG_HOME is passed over for HOME plus ".config"; with neither
    // variable the answer is empty.
    for (const Fall& fall : {Fall{"/x/konfig", "/home/ida", "/x/konfig/blockplanung"},
                             Fall{"", "/home/ida", "/home/ida/.config/blockplanung"},
                             Fall{"relativ", "/home/ida", "/home/ida/.config/blockplanung"},
                             Fall{std::nullopt, "/home/ida", "/home/ida/.config/blockplanung"},
                             Fall{std::nullopt, std::nullopt, ""}}) {
        UmgebungsVariable xdg("XDG_CONFIG_HOME", fall.xdg);
        UmgebungsVariable heim("HOME", fall.heim);
        EXPECT_EQ(tclassk::benutzerOrdner(), fall.erwartet) << fall.xdg.value_or("(keins)");
    }
    UmgebungsVariable xdg("XDG_CONFIG_HOME", std::nullopt);
    UmgebungsVariable heim("HOME", std::nullopt);
    // With no configuration folder known, ordner returns the program folder even though it does
    // not exist.
    EXPECT_EQ(tclassk::ordner("/gibt/es/nicht"), "/gibt/es/nicht");  // nothing better known
}

}  // namespace
