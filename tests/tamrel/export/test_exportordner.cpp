/*
 * Tests how the export finds its target folder and how the whole menu export behaves. ExportOrdner
 * turns a container path ending in MR.DBC into the folder that holds it, and OrdnerMitTrenner
 * makes sure a folder ends with a separator. The parameterized test builds a test school and
 * writes a MERAT.INI when the case asks for one. It answers the file dialog and the course-phase
 * window through the two ExportAuswahl lambdas and then runs Exportieren. Afterwards it checks the
 * result, the single message box, and whether every export file appeared beside the container.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exportschule.h"
#include "support/fallname.h"
#include "tamrel/export/exportablauf.h"
#include "tamrel/export/exportordner.h"
#include "tamrel/export/meratexport.h"

namespace fs = std::filesystem;

namespace {

// The cases show the rules: either separator is accepted, the file name's case does not matter,
// blanks around the path are dropped, and the returned folder keeps the text up to and including
// the last separator. A suffix, a prefix, another extension, MR.DBC used as a folder, a bare name
// with no separator, and the empty string all give nullopt.
TEST(ExportOrdner, NebenDemContainerMrDbc) {
    const struct {
        const char* pfad;
        std::optional<std::string> ordner;
    } faelle[] = {
        {"C:\\SEKURA\\DATEN\\MR.DBC", "C:\\SEKURA\\DATEN\\"},
        {"/srv/sekura/daten/MR.DBC", "/srv/sekura/daten/"},
        {"/srv/Sekura/mr.dbc", "/srv/Sekura/"},  // this system tells case apart: the folder keeps it
        {"  /srv/sekura/MR.DBC  ", "/srv/sekura/"},
        {"\\MR.DBC", "\\"},  // the container in the root: the files go there too
        {"/MR.DBC", "/"},
        {"C:\\SEKURA\\DATEN\\MR.DBC.ALT", std::nullopt},
        {"C:\\SEKURA\\DATEN\\XMR.DBC", std::nullopt},
        {"C:\\SEKURA\\DATEN\\MR.DBF", std::nullopt},
        {"C:\\SEKURA\\MR.DBC\\DATEN.DBC", std::nullopt},
        {"MR.DBC", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& fall : faelle) {
        // Streaming the path makes a failing case name its own input.
        EXPECT_EQ(ExportOrdner(fall.pfad), fall.ordner) << fall.pfad;
    }
    // A separator is added only when none ends the text, and a trailing backslash counts as one,
    // so "C:\AUS\" comes back unchanged.
    EXPECT_EQ(OrdnerMitTrenner("/tmp/aus"), "/tmp/aus/");
    EXPECT_EQ(OrdnerMitTrenner("/tmp/aus/"), "/tmp/aus/");
    EXPECT_EQ(OrdnerMitTrenner("C:\\AUS\\"), "C:\\AUS\\");
}

// The menu's export: the container from MERAT.INI or the dialog, the files beside it, the
// cohort from the window; every refusal as a message box.
struct AblaufFall {
    std::string name;
    std::string meratIniDaten;  // value of "Daten =" ("" = no MERAT.INI); "<>" stands for the test folder
    std::string containerDialog;  // answer of the file dialog
    std::string schuljahr;
    std::string kursphase;  // answer of the course-phase window
    // Expected return value of Exportieren.
    bool ergebnis;
    std::string hinweis;  // start of the one message box, "" for none
    // Whether the export files must exist in the test folder's sekura subfolder afterwards; when
    // true, it also switches on the checks of the offered phases and of verwaltungsPfad.
    bool dateienNebenContainer;
};

// Makes gtest print only the case name when it shows a parameter.
void PrintTo(const AblaufFall& fall, std::ostream* aus) { *aus << fall.name; }

class ExportAblauf : public ::testing::TestWithParam<AblaufFall> {};

TEST_P(ExportAblauf, WieDasMenue) {
    const AblaufFall& fall = GetParam();
    TestBlockDatei datei;
    baueExportSchule(datei);
    const std::string ordner = datei.imOrdner("");
    // Only sekura is created, so the case pointing at "<>/fehlt/MR.DBC" names a folder that does
    // not exist, which leads to the read-only refusal.
    fs::create_directories(ordner + "/sekura");
    // Replaces the first "<>" only; for example "<>/sekura/MR.DBC" becomes ordner +
    // "/sekura/MR.DBC".
    const auto mitOrdner = [&](std::string text) {
        if (const auto stelle = text.find("<>"); stelle != std::string::npos) {
            text.replace(stelle, 2, ordner);
        }
        return text;
    };
    CTamrelZustand zustand;
    zustand.datenOrdner = ordner + "/";
    zustand.datenDatei = "test.mdb";
    // The school year comes from the case; "2030/2031" has no cohorts in the test school and so
    // yields no course phases.
    zustand.schuljahrText = fall.schuljahr;
    zustand.schuljahrId = "000042";
    zustand.meratIni = ordner + "/MERAT.INI";
    if (!fall.meratIniDaten.empty()) {
        // A "Daten" key with a wrong value stands under [Allgemein] before the real one under
        // [Pfad]. The "aus MERAT.INI" case can only put its files beside the container if the
        // value is taken from the [Pfad] section.
        schreibeDatei(zustand.meratIni, "[Allgemein]\r\nDaten = falsch\r\n[Pfad]\r\nDaten = " +
                                            mitOrdner(fall.meratIniDaten) + "\r\n");
    }
    TestDialoge dialoge;
    std::vector<std::string> angeboten;
    // The first lambda answers the file dialog (an empty answer in "Dialog abgebrochen"). The
    // second records the phases offered and answers the window, where "" means none was chosen.
    const ExportAuswahl auswahl{[&] { return mitOrdner(fall.containerDialog); },
                                [&](const std::vector<std::string>& kursphasen) {
                                    angeboten = kursphasen;
                                    return fall.kursphase;
                                }};

    EXPECT_EQ(Exportieren(zustand, dialoge, auswahl), fall.ergebnis);
    if (fall.hinweis.empty()) {
        EXPECT_EQ(dialoge.hinweise, std::vector<std::string>{});
    } else {
        // ASSERT stops here, so hinweise[0] is never read when no message was shown.
        ASSERT_EQ(dialoge.hinweise.size(), 1u);
        // Only the start is compared, because a message may go on after it, for example with the
        // path after the colon.
        EXPECT_EQ(dialoge.hinweise[0].substr(0, fall.hinweis.size()), fall.hinweis);
    }
    // In every refused case none of the export files may exist in sekura.
    for (const char* name : CMeratExport::kDateiNamen) {
        EXPECT_EQ(fs::exists(ordner + "/sekura/" + name), fall.dateienNebenContainer) << name;
    }
    if (fall.dateienNebenContainer) {
        // For 2024/2025 both cohorts are offered, newest first.
        EXPECT_EQ(angeboten, (std::vector<std::string>{"2024", "2023"}));
        // Exportieren keeps the container path it used, whether it came from MERAT.INI or from the
        // dialog.
        EXPECT_EQ(zustand.verwaltungsPfad, ordner + "/sekura/MR.DBC");
    }
}

// The last argument is the name generator, so each case runs under its own name.
INSTANTIATE_TEST_SUITE_P(
    Export, ExportAblauf,
    ::testing::Values(
        AblaufFall{"aus MERAT.INI", "<>/sekura/MR.DBC", "", "2024/2025", "2023", true, "", true},
        AblaufFall{"ohne MERAT.INI aus dem Dialog", "", "<>/sekura/MR.DBC", "2024/2025", "2024", true, "", true},
        AblaufFall{"Dialog abgebrochen", "", "", "2024/2025", "2024", false, "", false},
        AblaufFall{"Kursphase nicht gewaehlt", "<>/sekura/MR.DBC", "", "2024/2025", "", false, "", false},
        AblaufFall{"Container nicht MR.DBC", "<>/sekura/ANDERS.DBC", "", "2024/2025", "2024", false,
                   "Kurs- und Blockbildung: Der Pfad der Verwaltungsdatenbank nennt keine Datei MR.DBC:", false},
        AblaufFall{"keine Kursphasen", "<>/sekura/MR.DBC", "", "2030/2031", "2030", false,
                   "Kurs- und Blockbildung: Zum ausgewählten Schuljahr gibt es keine Kursphasen!", false},
        AblaufFall{"Ordner des Containers fehlt", "<>/fehlt/MR.DBC", "", "2024/2025", "2024", false,
                   "Kurs- und Blockbildung: Tabelle beleg_lk ist schreibgeschützt!\nExport nicht möglich!\n", false}),
    FallName{});

}  // namespace
