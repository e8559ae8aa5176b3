#include <gtest/gtest.h>
#include <sys/stat.h>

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
#include "tools/inidatei/tclassk.h"

namespace {

struct StilleBox : CHinweisBox {
    void zeige(std::string_view text) override { texte.emplace_back(text); }
    std::vector<std::string> texte;
};

std::string dateiInhalt(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

class Dokument : public ::testing::Test {
protected:
    void SetUp() override {
        plan.global.hinweisBox = &box;
        plan.aufbau.schiene("S1", 3);
        CPLN_O_Fach& deutsch = plan.aufbau.fach("D");
        CPLN_O_Kurs& d1 = plan.aufbau.kurs("d1", deutsch, "G");
        plan.aufbau.lehrer("KÖ", "Köhler");
        plan.aufbau.belegung(plan.aufbau.kollegiat("Groß", "Jörg"), deutsch, "S", &d1);
        plan.aufbau.fertig();
    }
    std::string tclassk() const { return dateiInhalt(datei.imOrdner("TCLASSK")); }
    // Files a save leaves beside its target (temporary files, journals).
    int nebendateien() const {
        int anzahl = 0;
        for (const auto& eintrag : std::filesystem::directory_iterator(datei.imOrdner(""))) {
            const std::string name = eintrag.path().filename().string();
            anzahl += name.ends_with(".tmp") || name.ends_with("-journal") ? 1 : 0;
        }
        return anzahl;
    }

    TestBlockDatei datei{"QUELLE.MDB"};
    TestPlan plan;
    StilleBox box;
    CPLN_Dokument dokument{plan.daten, datei.imOrdner("")};
};

TEST_F(Dokument, SpeichernOhneDateiLegtEineAnUndSchreibtTclassk) {
    const std::string ziel = datei.imOrdner("NEU.MDB");
    ASSERT_TRUE(dokument.speichere(ziel));
    EXPECT_EQ(plan.meldungen().back(), "Datenpfad für Block: " + ziel);
    EXPECT_EQ(tclassk(), ziel);
    EXPECT_EQ(plan.daten.pfad, ziel);
    EXPECT_EQ(nebendateien(), 0);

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
    std::filesystem::remove(datei.imOrdner("TCLASSK"));

    plan.aufbau.lehrer("KÖ", "Zweiter Köhler");  // breaks the unique short sign
    plan.daten.pfad.clear();                      // force the way through a working copy
    EXPECT_FALSE(dokument.speichere(ziel));
    EXPECT_EQ(dateiInhalt(ziel), vorher);
    EXPECT_EQ(nebendateien(), 0);
    EXPECT_FALSE(std::filesystem::exists(datei.imOrdner("TCLASSK")));
    EXPECT_EQ(plan.meldungen().back(), "Probleme beim Schreiben der Lehrerdaten");
    EXPECT_EQ(box.texte.size(), 1u);
}

TEST_F(Dokument, OeffnenEinesVerwaltungsContainersLiestNichts) {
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
    plan.daten.anzeige.k12Da = true;
    plan.daten.anzeige.k13Da = true;
    ASSERT_TRUE(dokument.oeffne("/daten/MR.DBC"));
    EXPECT_FALSE(plan.daten.anzeige.k12Da);
    EXPECT_FALSE(plan.daten.anzeige.k13Da);
}

TEST_F(Dokument, LeererPfadAendertNichts) {
    const auto vorher = planAlsText(plan.daten);
    ASSERT_TRUE(dokument.oeffne(""));
    EXPECT_EQ(planAlsText(plan.daten), vorher);
}

TEST(GleicherPfad, GrossUndKleinschreibung) {
    EXPECT_TRUE(gleicherPfad("/a/plan.mdb", "/a/plan.mdb"));
    EXPECT_FALSE(gleicherPfad("/a/plan.mdb", "/a/plan2.mdb"));
    // Two names that differ in case are one file only where the file system says so.
    EXPECT_FALSE(gleicherPfad("/gibt/es/nicht.mdb", "/GIBT/ES/NICHT.MDB"));
}

TEST_F(Dokument, SpeichernUeberEinenVerweisSchreibtInSeinZiel) {
    const std::string echt = datei.imOrdner("ECHT.MDB");
    ASSERT_TRUE(dokument.speichere(echt));
    const std::string vorher = dateiInhalt(echt);
    std::filesystem::create_symlink("ECHT.MDB", datei.imOrdner("VERWEIS.MDB"));
    plan.aufbau.lehrer("NE", "Neumann");
    plan.daten.pfad.clear();  // through a new file, not in place
    ASSERT_TRUE(dokument.speichere(datei.imOrdner("VERWEIS.MDB")));
    EXPECT_TRUE(std::filesystem::is_symlink(datei.imOrdner("VERWEIS.MDB")));
    EXPECT_NE(dateiInhalt(echt), vorher);
    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(echt);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(plan.daten));
}

TEST_F(Dokument, ZielDasKeineDateiIstWirdAbgelehnt) {
    std::filesystem::create_directory(datei.imOrdner("ORDNER.MDB"));
    ASSERT_EQ(::mkfifo(datei.imOrdner("FIFO.MDB").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", datei.imOrdner("GERAET.MDB"));
    for (const char* name : {"ORDNER.MDB", "FIFO.MDB", "GERAET.MDB", "fehlt/X.MDB"}) {
        SCOPED_TRACE(name);
        box.texte.clear();
        EXPECT_FALSE(dokument.speichere(datei.imOrdner(name)));
        EXPECT_EQ(dokument.fehlschlag().art, CPLN_Dokument::Fehlschlag::Art::Ziel);
        ASSERT_EQ(box.texte.size(), 1u);
        EXPECT_EQ(plan.meldungen().back(), "Nicht gespeichert: " + box.texte.front());
    }
    EXPECT_TRUE(std::filesystem::is_directory(datei.imOrdner("ORDNER.MDB")));
    EXPECT_TRUE(std::filesystem::is_fifo(datei.imOrdner("FIFO.MDB")));
    EXPECT_TRUE(std::filesystem::is_symlink(datei.imOrdner("GERAET.MDB")));
    EXPECT_EQ(nebendateien(), 0);
    EXPECT_FALSE(std::filesystem::exists(datei.imOrdner("TCLASSK")));
}

TEST_F(Dokument, ErsetztesZielBehaeltSeineRechte) {
    const std::string ziel = datei.imOrdner("ZIEL.MDB");
    ASSERT_TRUE(dokument.speichere(ziel));
    std::filesystem::permissions(ziel, std::filesystem::perms(0640));
    plan.daten.pfad.clear();  // save from memory again: a new file made and renamed over it
    ASSERT_TRUE(dokument.speichere(ziel));
    EXPECT_EQ(std::filesystem::status(ziel).permissions(), std::filesystem::perms(0640));
}

TEST_F(Dokument, VorhandeneDateiBleibtWennSieBleibenSoll) {
    const std::string ziel = datei.imOrdner("ZIEL.MDB");
    std::ofstream(ziel) << "eine Datei des Benutzers";
    EXPECT_FALSE(dokument.speichereDatei(ziel, CPLN_Dokument::Vorhandene::Behalten));
    EXPECT_EQ(dokument.fehlschlag().art, CPLN_Dokument::Fehlschlag::Art::Vorhanden);
    EXPECT_EQ(dateiInhalt(ziel), "eine Datei des Benutzers");
    EXPECT_EQ(nebendateien(), 0);
    // The open file itself is always written in place.
    ASSERT_TRUE(dokument.speichere(datei.imOrdner("OFFEN.MDB")));
    EXPECT_TRUE(dokument.speichereDatei(datei.imOrdner("OFFEN.MDB"), CPLN_Dokument::Vorhandene::Behalten));
}

TEST_F(Dokument, TclasskHaeltDenVollenPfadAuchMitFremdenZeichen) {
    const std::filesystem::path ordner = std::filesystem::path(datei.imOrdner("")) / std::filesystem::path(u8"Pl\u00e4ne \u4e2d\u56fd");
    std::filesystem::create_directory(ordner);
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(ordner);
    const bool gespeichert = dokument.speichereDatei(u8"\u03a9mega.MDB");
    std::filesystem::current_path(vorher);
    ASSERT_TRUE(gespeichert);
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / std::filesystem::path(u8"\u03a9mega.MDB")));
    EXPECT_EQ(tclassk::lesePfad(datei.imOrdner("")), ordner / std::filesystem::path(u8"\u03a9mega.MDB"));

    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffneDatei(ordner / std::filesystem::path(u8"\u03a9mega.MDB"));
    EXPECT_EQ(gelesen.daten.leseErgebnis, 1);
    EXPECT_EQ(planAlsText(gelesen.daten), planAlsText(plan.daten));
}

}  // namespace
