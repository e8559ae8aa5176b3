/*
 * Tests that each failure of CMeratExport::exportiere surfaces as a CExportFehler naming the
 * failing file and its cause. After a failure the target folder keeps the old content of every
 * MERAT file, and no .tmp or .alt file remains. Each parameter case spoils either the Block
 * database or the target folder, after baueExportSchule has built the school and every export file
 * has been filled with kAlt. A second test has the file error box's retry answer restore write
 * access and checks that the export then writes every file as expected.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/systemfehler.h"
#include "blockdb/zeichensatz.h"
#include "exportschule.h"
#include "support/fallname.h"
#include "tamrel/export/exportfehler.h"
#include "tamrel/export/meratexport.h"

namespace fs = std::filesystem;

namespace {

// Old content written to every export file and compared afterwards to prove none was replaced.
const std::string kAlt = "ALT\r\n";

struct FehlerFall {
    std::string name;
    // Spoils the export: gets the Block database and the target folder (which holds an old
    // version of every file).
    std::function<void(TestBlockDatei&, const fs::path&)> vorbereiten;
    std::string zielUnterordner;  // export into this subfolder of the target folder ("" = itself)
    std::string fehlerDatei;      // "DB" for the Block database, else a name in the export folder
    int systemFehler;             // the cause is this system error's text, or
    std::string ursacheTeil;      // (systemFehler 0) the engine's cause contains this
    std::vector<std::string> dateiFehlerBoxen;  // file error boxes, each the file's name + text
};

// Lets gtest print a case by its name alone.
void PrintTo(const FehlerFall& fall, std::ostream* aus) { *aus << fall.name; }

// Leaves only read bits, so the read-only cases expect opening the file for writing to fail with
// EACCES.
void schreibschutz(const fs::path& datei) { fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read); }

class ExportFehler : public ::testing::TestWithParam<FehlerFall> {};

// Every failure stops the export with the two known lines and the real cause; all four files
// keep their old content (the administration program reads them as one set) and no temporary
// file is left.
TEST_P(ExportFehler, NenntDieUrsacheUndLaesstKeineHalbenDateien) {
    const FehlerFall& fall = GetParam();
    TestBlockDatei datei;
    baueExportSchule(datei);
    const fs::path ziel = fs::path(datei.imOrdner("ziel"));
    fs::create_directories(ziel);
    for (const char* name : CMeratExport::kDateiNamen) {
        schreibeDatei(ziel / name, kAlt);
    }
    fall.vorbereiten(datei, ziel);
    // The missing-folder and file-as-folder cases export into a subfolder that is absent or is a
    // plain file.
    const fs::path ordner = fall.zielUnterordner.empty() ? ziel : ziel / fall.zielUnterordner;
    TestDialoge dialoge;

    std::string meldung;
    std::string fehlerDatei;
    std::string ursache;
    try {
        // The folder is passed with a trailing slash; the expected file names in the error and the
        // boxes are built the same way.
        CMeratExport(datei.pfad(), "2024/2025", "000042").exportiere("2024", ordner.string() + "/", dialoge);
    } catch (const CExportFehler& fehler) {
        meldung = fehler.meldung();
        fehlerDatei = fehler.datei();
        ursache = fehler.ursache();
    }
    // Database errors name the Block database's own path; file errors name the export folder plus
    // the file name.
    const std::string erwarteteDatei =
        fall.fehlerDatei == "DB" ? datei.pfad() : ordner.string() + "/" + fall.fehlerDatei;
    ASSERT_EQ(fehlerDatei, erwarteteDatei);
    if (fall.systemFehler != 0) {
        EXPECT_EQ(ursache, blockdb::systemFehlerText(fall.systemFehler));
    } else {
        EXPECT_NE(ursache.find(fall.ursacheTeil), std::string::npos) << ursache;
    }
    // The first two lines are the same for every case, database errors included; the path and
    // cause follow them.
    EXPECT_EQ(meldung, "Tabelle beleg_lk ist schreibgeschützt!\nExport nicht möglich!\n" + erwarteteDatei + ": " + ursache);

    std::vector<std::string> boxen;
    for (const std::string& name : fall.dateiFehlerBoxen) {
        boxen.push_back(ordner.string() + "/" + name);
    }
    // Each failing file shows one box; TestDialoge answers 2, so the export stops after it.
    // Database errors show no box.
    EXPECT_EQ(dialoge.dateiFehlerTexte, boxen);

    for (const char* name : CMeratExport::kDateiNamen) {
        EXPECT_EQ(dateiInhalt(ziel / name), kAlt) << name;
    }
    // Searches subfolders too, so a leftover temporary file anywhere under ziel fails the test.
    for (const auto& eintrag : fs::recursive_directory_iterator(ziel)) {
        EXPECT_TRUE(eintrag.path().extension() != ".tmp" && eintrag.path().extension() != ".alt") << eintrag.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportFehler,
    ::testing::Values(
        FehlerFall{"Zielordner fehlt", [](TestBlockDatei&, const fs::path&) {}, "fehlt", "MERAT.KO", ENOENT, "",
                   {"MERAT.KO: Pfad nicht gefunden!"}},
        FehlerFall{"Zielordner ist eine Datei", [](TestBlockDatei&, const fs::path& ziel) {
                       schreibeDatei(ziel / "datei", "x");
                   },
                   "datei", "MERAT.KO", ENOTDIR, "", {"MERAT.KO: Pfad nicht gefunden!"}},
        FehlerFall{"MERAT.KO schreibgeschuetzt",
                   [](TestBlockDatei&, const fs::path& ziel) { schreibschutz(ziel / "MERAT.KO"); }, "", "MERAT.KO",
                   EACCES, "", {"MERAT.KO: Pfad/Datei-Zugriffsfehler!\r\nNur zum Lesen gesetzt!"}},
        FehlerFall{"MERAT.BL schreibgeschuetzt",
                   [](TestBlockDatei&, const fs::path& ziel) { schreibschutz(ziel / "MERAT.BL"); }, "", "MERAT.BL",
                   EACCES, "", {"MERAT.BL: Pfad/Datei-Zugriffsfehler!\r\nNur zum Lesen gesetzt!"}},
        FehlerFall{"Tabelle ckkurs fehlt",
                   [](TestBlockDatei& datei, const fs::path&) {
                       blockdb::Datenbank datenbank;
                       datenbank.oeffne(datei.pfad(), false, false);
                       // Without ckkurs the engine's cause must contain (3078).
                       datenbank.loescheTabelle("ckkurs");
                   },
                   "", "DB", 0, "(3078)", {}},
        FehlerFall{"keine Block-Datenbank",
                   [](TestBlockDatei& datei, const fs::path&) { schreibeDatei(datei.pfad(), "kein Datenbankinhalt"); },
                   "", "DB", 0, "(3343)", {}}),
    FallName{});

TEST(ExportFehler, WiederholenNachDemBehebenSchreibtAlles) {
    TestBlockDatei datei;
    baueExportSchule(datei);
    const fs::path ziel = fs::path(datei.imOrdner("ziel"));
    fs::create_directories(ziel);
    schreibeDatei(ziel / "MERAT.GK", kAlt);
    schreibschutz(ziel / "MERAT.GK");
    TestDialoge dialoge;
    // The box's answer restores write access and returns 0, after which the export goes on and
    // writes MERAT.GK.
    dialoge.antwort = [&] {
        fs::permissions(ziel / "MERAT.GK", fs::perms::owner_write, fs::perm_options::add);
        return 0;
    };
    CMeratExport(datei.pfad(), "2024/2025", "000042").exportiere("2024", ziel.string() + "/", dialoge);
    EXPECT_EQ(dialoge.dateiFehlerTexte.size(), 1u);
    for (const char* name : CMeratExport::kDateiNamen) {
        // After exactly one box, every file matches the kursphase_2024 reference output.
        EXPECT_EQ(dateiInhalt(ziel / name), dateiInhalt(erwartetOrdner("kursphase_2024") / name)) << name;
    }
}

}  // namespace
