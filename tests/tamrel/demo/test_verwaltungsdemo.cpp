/*
 * Tests the generated demo data of the administration program. Writing it twice with the same
 * second argument must give byte-identical tables, and MERAT.INI must point at the absolute
 * MR.DBC. A demo with 60 students must survive Importiere and KurseVorbesetzen so that every
 * enrolment taking part in the year ends up with a course. The second test runs these steps in
 * order: write the demo, read the path from MERAT.INI, import into BB.MDB, read the school year,
 * preset, then query the Block database directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "tamrel/demo/verwaltungsdemo.h"
#include "tamrel/glkub.h"
#include "tamrel/import/erzkub.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "../tamrel_testdialoge.h"
#include "tools/utility.h"

namespace fs = std::filesystem;
using tamreltest::TestAnzeige;
using tamreltest::TestDialoge;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, which the
// caller rejects with ASSERT_FALSE.
std::string bytes(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

TEST(VerwaltungsDemo, GleicherStartwertGleicheDateien) {
    TestBlockDatei ordner;
    for (const char* name : {"a", "b", "c"}) {
        fs::create_directories(ordner.imOrdner(name));
    }
    schreibeVerwaltungsDemo(ordner.imOrdner("a"), 5, 30);
    schreibeVerwaltungsDemo(ordner.imOrdner("b"), 5, 30);
    // Only the second argument differs for c, so its kolleg.dbf must differ from a's while a and b
    // must match byte for byte in every table.
    schreibeVerwaltungsDemo(ordner.imOrdner("c"), 6, 30);
    for (const char* tabelle : {"MR.DBC", "schjahr.dbf", "schule.dbf", "lehrer.dbf", "fachang.dbf", "kurs.dbf",
                                "block.dbf", "ckkurs.dbf", "kolleg.dbf", "beleg_gk.dbf"}) {
        const std::string a = bytes(fs::path(ordner.imOrdner("a")) / tabelle);
        ASSERT_FALSE(a.empty()) << tabelle;
        EXPECT_EQ(a, bytes(fs::path(ordner.imOrdner("b")) / tabelle)) << tabelle;
    }
    EXPECT_NE(bytes(fs::path(ordner.imOrdner("a")) / "kolleg.dbf"),
              bytes(fs::path(ordner.imOrdner("c")) / "kolleg.dbf"));
    // The demo also writes MERAT.INI, whose stored path must be the absolute path of MR.DBC in the
    // same folder.
    EXPECT_EQ(LiesVerwaltungsPfad(ordner.imOrdner("a/MERAT.INI")),
              (fs::absolute(ordner.imOrdner("a")) / "MR.DBC").string());
}

// Import and presetting give every enrolment that takes part in the school year its course.
TEST(VerwaltungsDemo, ImportUndVorbesetzungBelegenAlles) {
    TestBlockDatei ordner;
    const VerwaltungsDemoUmfang umfang = schreibeVerwaltungsDemo(ordner.imOrdner(""), 3, 30);
    EXPECT_EQ(umfang.schueler, 60);
    // More than half of the enrolments start with an empty course slot, so the presetting below
    // has real work to do.
    EXPECT_GT(umfang.leereKursPlaetze, umfang.belegungen / 2);

    CTamrelZustand zustand;
    zustand.datenOrdner = ordner.imOrdner("");
    zustand.datenDatei = "BB.MDB";
    zustand.verwaltungsPfad = LiesVerwaltungsPfad(ordner.imOrdner("MERAT.INI"));
    ImportAuswahl auswahl{"2024/2025", "000002", "000001", {"2024", "2023"}};
    TestDialoge dialoge;
    TestAnzeige anzeige;
    const ImportErgebnis import = Importiere(zustand, auswahl, dialoge, anzeige);
    ASSERT_TRUE(import.erfolgreich) << ::testing::PrintToString(dialoge.hinweise);
    EXPECT_EQ(import.zeilen[5], (std::pair<std::string, int>{"Kolleg", 60}));
    // Row 5 of the import summary counts Kolleg and row 7 counts Belegung; both must equal what
    // the demo reported writing.
    EXPECT_EQ(import.zeilen[7], (std::pair<std::string, int>{"Belegung", umfang.belegungen}));

    ASSERT_TRUE(LiesSchj(zustand));
    const VorbesetzungsErgebnis vorbesetzung = KurseVorbesetzen(zustand, dialoge);
    EXPECT_EQ(vorbesetzung.meldungen, "");
    // Presetting must fill exactly the empty slots the demo left, and report no messages.
    EXPECT_EQ(vorbesetzung.gesetzt, umfang.leereKursPlaetze);

    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    blockdb::Datensatzgruppe belegungen(datenbank);
    belegungen.oeffne(blockdb::Datensatzgruppe::Art::Dynaset,
                      "SELECT b.BG_ART, b.BG_KS_ID_12, b.BG_KS_ID_13, k.KO_KURSPH FROM belegung b "
                      "JOIN kolleg k ON k.KO_VFP_ID = b.BG_KO_ID");
    ASSERT_EQ(belegungen.anzahl(), umfang.belegungen);
    for (belegungen.moveFirst(); !belegungen.eof(); belegungen.moveNext()) {
        // Cohort 2024 is in its first year and is checked in BG_KS_ID_12, other cohorts in
        // BG_KS_ID_13; type B in the first year and type A in the second are skipped as not taking
        // part.
        const bool erstesJahr = belegungen.text("KO_KURSPH") == "2024";
        const std::string art = belegungen.text("BG_ART");
        if (art == (erstesJahr ? "B" : "A")) {
            continue;
        }
        EXPECT_NE(ohneLeerzeichen(belegungen.text(erstesJahr ? "BG_KS_ID_12" : "BG_KS_ID_13")), "");
    }
}

}  // namespace
