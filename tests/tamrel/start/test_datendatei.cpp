/*
 * Checks how UebernimmDatendatei takes a chosen data file into the program state, how
 * PruefeDatendatei judges that state, and how LiesTclasskMitWiederholung reads TCLASSK. Each test
 * works in a fresh folder from TestBlockDatei. SetUp fills that folder with a non-empty BB.MDB and
 * an empty LEER.MDB, and the same folder also serves as the place of TCLASSK.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/glkub.h"
#include "tamrel/start/datendatei.h"
#include "../tamrel_testdialoge.h"

namespace fs = std::filesystem;
using tamreltest::TestDialoge;

namespace {

// Opens in binary mode and truncates, so each call replaces the whole file and keeps the written
// line ends byte for byte.
void schreibe(const std::string& datei, const std::string& text) { std::ofstream(datei, std::ios::binary) << text; }

std::string inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

class Datendatei : public ::testing::Test {
protected:
    void SetUp() override {
        m_ordner = fs::path(m_platz.imOrdner("")).string();
        // The two files tell a usable data file apart from one of zero bytes, which both functions
        // report as empty.
        schreibe(m_ordner + "BB.MDB", "Inhalt");
        schreibe(m_ordner + "LEER.MDB", "");
    }
    TestBlockDatei m_platz;
    std::string m_ordner;  // ends in "/"
};

struct WahlFall {
    std::string name;
    std::string gewaehlt;  // "@" stands for the test folder
    DatendateiWahl ergebnis;
};

class Wahl : public Datendatei, public ::testing::WithParamInterface<WahlFall> {};

TEST_P(Wahl, SetztNurBeiErfolg) {
    std::string gewaehlt = GetParam().gewaehlt;
    // Only the first '@' is replaced, so "  @BB.MDB " becomes the folder path with its outer
    // blanks kept for UebernimmDatendatei to drop.
    if (const auto stelle = gewaehlt.find('@'); stelle != std::string::npos) {
        gewaehlt.replace(stelle, 1, m_ordner);
    }
    CTamrelZustand zustand;
    EXPECT_EQ(UebernimmDatendatei(zustand, gewaehlt, m_ordner), GetParam().ergebnis);
    if (GetParam().ergebnis == DatendateiWahl::Gesetzt) {
        EXPECT_EQ(zustand.datenOrdner, m_ordner);
        EXPECT_EQ(zustand.datenDatei, "BB.MDB");
        // TCLASSK holds the full path, folder and name joined, followed by CR LF.
        EXPECT_EQ(inhalt(m_ordner + "TCLASSK"), m_ordner + "BB.MDB\r\n");
        EXPECT_EQ(LiesTclassk(m_ordner), m_ordner + "BB.MDB");
    } else {
        // A rejected choice leaves the state as it was constructed, which the test expects to hold
        // "D:\\bb\\" as its folder, and writes no TCLASSK.
        EXPECT_EQ(zustand.datenOrdner, "D:\\bb\\");
        EXPECT_FALSE(TclasskVorhanden(m_ordner));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wahl,
                         ::testing::Values(WahlFall{"Gut", "@BB.MDB", DatendateiWahl::Gesetzt},
                                           WahlFall{"Mit Leerzeichen", "  @BB.MDB ", DatendateiWahl::Gesetzt},
                                           WahlFall{"Ohne Ordner", "BB.MDB", DatendateiWahl::Ungueltig},
                                           WahlFall{"Nur Ordner", "@", DatendateiWahl::Ungueltig},
                                           WahlFall{"Leer", "", DatendateiWahl::Ungueltig},
                                           WahlFall{"Leere Datei", "@LEER.MDB", DatendateiWahl::Leer},
                                           WahlFall{"Fehlende Datei", "@FEHLT.MDB", DatendateiWahl::Leer}),
                         FallName());

TEST_F(Datendatei, TclasskNichtSchreibbar) {
    CTamrelZustand zustand;
    // The folder given for TCLASSK does not exist, so writing fails and the data file is not taken
    // over.
    EXPECT_EQ(UebernimmDatendatei(zustand, m_ordner + "BB.MDB", m_ordner + "fehlt/"),
              DatendateiWahl::TclasskSchreibgeschuetzt);
    EXPECT_EQ(zustand.datenDatei, "");
}

TEST_F(Datendatei, ZustandDerDatendatei) {
    CTamrelZustand zustand;
    zustand.datenOrdner = m_ordner;
    zustand.datenDatei = "BB.MDB";
    EXPECT_EQ(PruefeDatendatei(zustand), DatendateiZustand::Vorhanden);
    zustand.datenDatei = "LEER.MDB";
    EXPECT_EQ(PruefeDatendatei(zustand), DatendateiZustand::DateiLeer);
    zustand.datenDatei = "FEHLT.MDB";
    EXPECT_EQ(PruefeDatendatei(zustand), DatendateiZustand::DateiFehlt);
    // The folder is checked before the file, so FEHLT.MDB in a missing folder reports OrdnerFehlt
    // rather than DateiFehlt.
    zustand.datenOrdner = m_ordner + "fehlt/";
    EXPECT_EQ(PruefeDatendatei(zustand), DatendateiZustand::OrdnerFehlt);
}

TEST_F(Datendatei, TclasskLesenMitWiederholung) {
    TestDialoge dialoge;
    // Without any TCLASSK the result is empty and no box is shown, which the empty list checked
    // below confirms.
    EXPECT_EQ(LiesTclasskMitWiederholung(m_ordner, dialoge), std::nullopt);
    schreibe(m_ordner + "TCLASSK", "/daten/BB.MDB,2024\r\n");
    EXPECT_EQ(LiesTclasskMitWiederholung(m_ordner, dialoge), "/daten/BB.MDB");
    EXPECT_TRUE(dialoge.dateiFehlerTexte.empty());
    // File permissions don't stop root from opening the file, so the unreadable case cannot be
    // made.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root liest jede Datei";
    }
    // A TCLASSK that cannot be opened: the box, then cancelled.
    fs::permissions(m_ordner + "TCLASSK", fs::perms::none);
    // The box shows the access error with the file path and no retry default; the recorder answers
    // 2 by default, and the read ends with no result.
    EXPECT_EQ(LiesTclasskMitWiederholung(m_ordner, dialoge), std::nullopt);
    EXPECT_EQ(dialoge.dateiFehlerTexte,
              (std::vector<std::string>{m_ordner + "TCLASSK: Pfad/Datei-Zugriffsfehler!\r\nNur zum Lesen gesetzt!|Abbrechen"}));
}

}  // namespace
