/*
 * Tests saving and opening a plan file through CPLN_Dokument in a temporary folder. The fixture
 * routes notices into StilleBox, builds a small plan with non-ASCII names and binds the document
 * to the plan data and the folder. The tests check that a save records the path in TCLASSK and
 * daten.pfad and reopens to the same dump. They also check that saving under a new name carries
 * foreign tables over, and that a failed save leaves the target untouched. Others cover
 * administration containers, empty paths and path comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plndaten/blockdb/cblock_schreiben.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_lehrer.h"
#include "support/blockdatei.h"
#include "support/plan.h"
#include "support/plandump.h"
#include "tools/global.h"

namespace {

// Collects each notice text instead of showing it, so a test can count how many notices the
// document raised.
struct StilleBox : CHinweisBox {
    void zeige(std::string_view text) override { texte.emplace_back(text); }
    std::vector<std::string> texte;
};

// Reads a whole file as raw bytes. It is used to compare a target before and after a save and to
// read the path stored in TCLASSK.
std::string dateiInhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

class Dokument : public ::testing::Test {
protected:
    void SetUp() override {
        // The umlauts and ß in these names make the save-and-reopen round trip carry non-ASCII
        // text.
        plan.global.hinweisBox = &box;
        plan.aufbau.schiene("S1", 3);
        CPLN_O_Fach& deutsch = plan.aufbau.fach("D");
        CPLN_O_Kurs& d1 = plan.aufbau.kurs("d1", deutsch, "G");
        plan.aufbau.lehrer("KÖ", "Köhler");
        plan.aufbau.belegung(plan.aufbau.kollegiat("Groß", "Jörg"), deutsch, "S", &d1);
        plan.aufbau.fertig();
    }
    std::string tclassk() const { return dateiInhalt(datei.imOrdner("TCLASSK")); }

    TestBlockDatei datei{"QUELLE.MDB"};
    TestPlan plan;
    StilleBox box;
    // dokument is declared last so that plan.daten and the temporary folder exist when it is
    // constructed.
    CPLN_Dokument dokument{plan.daten, datei.imOrdner("")};
};

TEST_F(Dokument, SpeichernOhneDateiLegtEineAnUndSchreibtTclassk) {
    const std::string ziel = datei.imOrdner("NEU.MDB");
    // Saving to a path that does not exist creates the file, logs the path, stores it in TCLASSK
    // and in daten.pfad, and leaves no ".speichern" working copy. A fresh plan that reads the file
    // must dump to the same text.
    ASSERT_TRUE(dokument.speichere(ziel));
    EXPECT_EQ(plan.meldungen().back(), "Datenpfad für Block: " + ziel);
    EXPECT_EQ(tclassk(), ziel);
    EXPECT_EQ(plan.daten.pfad, ziel);
    EXPECT_FALSE(std::filesystem::exists(ziel + ".speichern"));

    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(ziel);
    EXPECT_EQ(gelesen.daten.leseErgebnis, 1);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(plan.daten));
}

TEST_F(Dokument, UnterAnderemNamenWirdDieOffeneDateiKopiert) {
    datei.erzeuge();
    {
        blockdb::Datenbank datenbank;
        datenbank.oeffne(datei.pfad(), false, false);
        datenbank.definiereTabelle({"eigene", {{"EI_TEXT", blockdb::FeldTyp::Text, 10, false}}, {}});
    }
    ASSERT_EQ(CBLOCK_Schreiben(plan.daten).schreibe(datei.pfad()), 1);
    ASSERT_TRUE(dokument.oeffne(datei.pfad()));
    ASSERT_EQ(plan.daten.leseErgebnis, 1);

    const std::string ziel = datei.imOrdner("KOPIE.MDB");
    // Saving under a different name copies the open file first, so the foreign table survives in
    // the copy.
    ASSERT_TRUE(dokument.speichere(ziel));
    blockdb::Datenbank kopie;
    kopie.oeffne(ziel, false, true);
    EXPECT_TRUE(kopie.hatTabelle("eigene"));  // tables the planning program does not write come along
    EXPECT_EQ(tclassk(), ziel);

    ASSERT_TRUE(dokument.speichere(ziel));  // now the open name: written in place
    EXPECT_EQ(tclassk(), ziel);
}

TEST_F(Dokument, FehlgeschlagenesSpeichernLaesstDasZielUnveraendert) {
    const std::string ziel = datei.imOrdner("ZIEL.MDB");
    ASSERT_TRUE(dokument.speichere(ziel));
    const std::string vorher = dateiInhalt(ziel);
    // TCLASSK is removed so the test can see whether the failed save writes it again.
    std::filesystem::remove(datei.imOrdner("TCLASSK"));

    plan.aufbau.lehrer("KÖ", "Zweiter Köhler");  // breaks the unique short sign
    plan.daten.pfad.clear();                      // force the way through a working copy
    // The failed save must leave the target's bytes unchanged, remove its working copy, skip
    // TCLASSK, log the teacher-data problem and raise exactly one notice.
    EXPECT_FALSE(dokument.speichere(ziel));
    EXPECT_EQ(dateiInhalt(ziel), vorher);
    EXPECT_FALSE(std::filesystem::exists(ziel + ".speichern"));
    EXPECT_FALSE(std::filesystem::exists(datei.imOrdner("TCLASSK")));
    EXPECT_EQ(plan.meldungen().back(), "Probleme beim Schreiben der Lehrerdaten");
    EXPECT_EQ(box.texte.size(), 1u);
}

TEST_F(Dokument, OeffnenEinesVerwaltungsContainersLiestNichts) {
    // Opening a .dbc path, with either kind of separator, reads nothing and logs nothing.
    // verwaltungsOrdner takes the part of the path before the MERAT.SH folder, here "/daten/" from
    // the second path.
    for (const char* name : {"C:\\SEKURA\\MERAT.SH\\DATEN\\mr.dbc", "/daten/MERAT.SH/MR.DBC"}) {
        ASSERT_TRUE(dokument.oeffne(name));
        EXPECT_TRUE(plan.daten.kurse().leer());
        EXPECT_TRUE(plan.daten.meldungen().leer());
        EXPECT_EQ(neustartUnterdrueckt(0), 1);
    }
    EXPECT_EQ(plan.daten.verwaltungsOrdner, "/daten/");
    dokument.oeffne("/daten/merat.sh/x.mdb");  // the search for the folder is case-sensitive
    EXPECT_EQ(plan.daten.verwaltungsOrdner, "");
}

TEST_F(Dokument, DieJahrgaengeDerLetztenDateiGeltenNichtMehr) {
    // Opening resets both year flags, even when no data is read.
    plan.daten.anzeige.k12Da = true;
    plan.daten.anzeige.k13Da = true;
    ASSERT_TRUE(dokument.oeffne("/daten/MR.DBC"));
    EXPECT_FALSE(plan.daten.anzeige.k12Da);
    EXPECT_FALSE(plan.daten.anzeige.k13Da);
}

TEST_F(Dokument, LeererPfadAendertNichts) {
    const auto vorher = planAlsText(plan.daten);
    // An empty path counts as success and leaves the plan exactly as it was.
    ASSERT_TRUE(dokument.oeffne(""));
    EXPECT_EQ(planAlsText(plan.daten), vorher);
}

TEST(GleicherPfad, GrossUndKleinschreibung) {
    EXPECT_TRUE(gleicherPfad("/a/plan.mdb", "/a/plan.mdb"));
    EXPECT_FALSE(gleicherPfad("/a/plan.mdb", "/a/plan2.mdb"));
    // Two names that differ in case are one file only where the file system says so.
    EXPECT_FALSE(gleicherPfad("/gibt/es/nicht.mdb", "/GIBT/ES/NICHT.MDB"));
}

}  // namespace
