/*
 * Compares the four MERAT files that CMeratExport writes for a course phase byte for byte with
 * stored expected files, along with the counts it returns. Setting BLOCKPLAN_ERWARTET_NEU
 * refreshes those expected files. Further tests check three things: how CMeratText lays out a
 * record when a value holds line breaks, the sequence of status lines during an export, and which
 * course phases are offered for each school year. The last test checks an export into a folder
 * whose name lies outside Windows-1252, passed to exportiereInOrdner as a path object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exportschule.h"
#include "support/fallname.h"
#include "tamrel/export/meratexport.h"
#include "tamrel/export/merattext.h"

namespace fs = std::filesystem;

namespace {

struct GoldenFall {
    std::string name;  // also the folder of the expected files
    std::string kursphase;
    // Passed to baueExportSchule; with false the export counts 0 courses in blocks.
    bool mitKursenInBloecken;
    // Expected counts, compared field by field with what exportiere returns.
    MeratAnzahlen anzahlen;
};

// Lets gtest print only the case name for a parameter.
void PrintTo(const GoldenFall& fall, std::ostream* aus) { *aus << fall.name; }

class MeratDateien : public ::testing::TestWithParam<GoldenFall> {};

// The four files byte for byte: Windows-1252, CR LF, "*SYNC*" records. With
// BLOCKPLAN_ERWARTET_NEU=1 the test writes the expected files instead (to be read before
// they are committed).
TEST_P(MeratDateien, GleichDenErwartetenDateien) {
    const GoldenFall& fall = GetParam();
    TestBlockDatei datei;
    baueExportSchule(datei, fall.mitKursenInBloecken);
    const fs::path ziel = fs::path(datei.imOrdner("ziel"));
    fs::create_directories(ziel);
    TestDialoge dialoge;

    const CMeratExport merat(datei.pfad(), "2024/2025", "000042");
    // The target is given as a string ending in "/".
    const MeratAnzahlen anzahlen = merat.exportiere(fall.kursphase, ziel.string() + "/", dialoge);

    EXPECT_EQ(anzahlen.kollegiaten, fall.anzahlen.kollegiaten);
    EXPECT_EQ(anzahlen.grundkurse, fall.anzahlen.grundkurse);
    EXPECT_EQ(anzahlen.bloecke, fall.anzahlen.bloecke);
    EXPECT_EQ(anzahlen.kurseInBloecken, fall.anzahlen.kurseInBloecken);
    // No file error may have been reported during the export.
    EXPECT_TRUE(dialoge.dateiFehlerTexte.empty());
    const fs::path erwartet = erwartetOrdner(fall.name);
    // Only whether the variable exists counts, so any value, even an empty one, switches to
    // rewriting.
    const bool neuSchreiben = std::getenv("BLOCKPLAN_ERWARTET_NEU") != nullptr;
    for (const char* name : CMeratExport::kDateiNamen) {
        SCOPED_TRACE(name);
        // ASSERT ends the whole test at the first missing file.
        ASSERT_TRUE(fs::is_regular_file(ziel / name));
        if (neuSchreiben) {
            fs::create_directories(erwartet);
            // In rewrite mode the comparison below checks a file against its own copy and cannot
            // fail, so the new expected files must be read by eye.
            fs::copy_file(ziel / name, erwartet / name, fs::copy_options::overwrite_existing);
        }
        ASSERT_TRUE(fs::is_regular_file(erwartet / name)) << erwartet / name;
        EXPECT_EQ(dateiInhalt(ziel / name), dateiInhalt(erwartet / name));
    }
    std::vector<std::string> uebrige;
    // Every entry in the target folder is counted; anything beyond the export files, such as a
    // leftover temporary file, raises the count above 4.
    for (const auto& eintrag : fs::directory_iterator(ziel)) {
        uebrige.push_back(eintrag.path().filename().string());
    }
    EXPECT_EQ(uebrige.size(), 4u) << "temporary files left behind";
    // The status line ends cleared.
    EXPECT_EQ(dialoge.status.back(), "");
}

// Phase "2023" has one more basic course than "2024"; without courses in blocks, the last count
// drops to 0 while the others stay.
INSTANTIATE_TEST_SUITE_P(Export, MeratDateien,
                         ::testing::Values(GoldenFall{"kursphase_2024", "2024", true, {2, 4, 3, 7}},
                                           GoldenFall{"kursphase_2023", "2023", true, {2, 5, 3, 7}},
                                           GoldenFall{"ohne_kurse_in_bloecken", "2024", false, {2, 4, 3, 0}}),
                         FallName{});

// A line break inside a value would shift every following line of the file.
TEST(MeratText, ZeilenumbruchImWertVerschiebtKeineZeilen) {
    CMeratText text("06_BL_05");
    // Each pair is a line position and its value. Trace: "*SYNC*" comes first, unset positions 1,
    // 3 and 4 print "*", and CR and LF each become a blank, so "A\r\nB" gives "A  B" and "x\n"
    // gives "x ".
    text.satz({{2, "A\r\nB"}, {5, "x\n"}});
    EXPECT_EQ(text.text(), "*SYNC*\r\n*\r\nA  B\r\n*\r\n*\r\nx \r\n");
}

TEST(MeratExport, StatuszeileNenntKollegiatenUndGrundkurse) {
    TestBlockDatei datei;
    baueExportSchule(datei);
    TestDialoge dialoge;
    // Exports straight into the temporary folder itself.
    CMeratExport(datei.pfad(), "2024/2025", "000042").exportiere("2024", datei.imOrdner("") + "/", dialoge);
    // Expected sequence: one "Kollegiatentabelle" line for the first student followed by four
    // "Grundkurse" lines, then the second student's line with none, then "Block", and finally ""
    // to clear the line.
    EXPECT_EQ(dialoge.status, (std::vector<std::string>{"Kollegiatentabelle: Müßig", "Grundkurse: Müßig",
                                                        "Grundkurse: Müßig", "Grundkurse: Müßig",
                                                        "Grundkurse: Müßig", "Kollegiatentabelle: Bauer", "Block",
                                                        ""}));
}

TEST(MeratExport, KursphasenMitKollegiatenAusBeidenJahrgaengen) {
    TestBlockDatei datei;
    baueExportSchule(datei);
    // A school year offers its own first year and the year before, newest first. 2025/2026 offers
    // only 2024 because no 2025 cohort exists, and an unknown or empty school year gives an empty
    // list rather than an error.
    const struct {
        const char* schuljahr;
        std::vector<std::string> kursphasen;
    } faelle[] = {
        {"2024/2025", {"2024", "2023"}},
        {"2023/2024", {"2023", "2022"}},
        {"2025/2026", {"2024"}},  // no first-year students yet
        {"2030/2031", {}},
        {"", {}},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(CMeratExport(datei.pfad(), fall.schuljahr, "000042").kursphasen(), fall.kursphasen)
            << fall.schuljahr;
    }
}

// Folders may hold letters Windows-1252 does not have ("Ordner_ş"); the path reaches the
// system as it is.
TEST(MeratExport, OrdnerMitZeichenAusserhalbVonWindows1252) {
    TestBlockDatei datei;
    baueExportSchule(datei);
    // The folder name is built from a UTF-8 literal as a path object.
    const fs::path ziel = fs::path(datei.imOrdner("")) / fs::path(u8"Ordner_\u015f");
    fs::create_directories(ziel);
    TestDialoge dialoge;
    const CMeratExport merat(fs::path(datei.pfad()), "2024/2025", "000042");
    // exportiereInOrdner takes the folder as a path without a trailing separator, unlike
    // exportiere's string.
    EXPECT_EQ(merat.exportiereInOrdner("2024", ziel, dialoge).kollegiaten, 2);
    for (const char* name : CMeratExport::kDateiNamen) {
        EXPECT_TRUE(fs::is_regular_file(ziel / name)) << name;
    }
}

}  // namespace
