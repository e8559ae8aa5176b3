/*
 * Tests the import from an administration container into a new block database named BB.MDB. The
 * fixture writes a KleinerContainer into a temporary folder, points the state at it, and picks
 * 2024/2025 along with the chosen cohorts; bereite must run before importiere. The checks cover
 * the row counts per table, the progress and status lines, and field values read back with spalte.
 * They also cover the failure paths: a missing course table, nulls in unique fields, a duplicate
 * key, a missing table, and a missing container path. Further tests check the lists of the import
 * window, naming the new database together with the TCLASSK file, and copying to a floppy target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "kleinercontainer.h"
#include "support/blockdatei.h"
#include "support/fallname.h"
#include "tamrel/glkub.h"
#include "tamrel/import/erzkub.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/verwaltungslisten.h"
#include "../tamrel_testdialoge.h"
#include "tools/utility.h"

namespace fs = std::filesystem;
using tamreltest::KleinerContainer;
using tamreltest::TestAnzeige;
using tamreltest::TestDialoge;

namespace {

using Zeilen = std::vector<std::pair<std::string, int>>;

// One field of every row, trailing blanks removed.
std::vector<std::string> spalte(const std::string& datei, const std::string& tabelle, const std::string& feld) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(datei, false, true);
    blockdb::Datensatzgruppe saetze(datenbank);
    saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
    std::vector<std::string> werte;
    // The loop runs only when the table has rows.
    if (saetze.anzahl() > 0) {
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            // Only trailing blanks go, so right-aligned numbers such as "     1" keep their
            // leading blanks.
            werte.push_back(ohneEndLeer(saetze.text(feld)));
        }
    }
    return werte;
}

std::string dateiText(const std::string& datei) {
    // Read in binary so that "\r\n" stays exactly as written.
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A container in a temporary folder and the state of an import into "BB.MDB" beside it.
class Import : public ::testing::Test {
protected:
    // The school year is fixed at 2024/2025 ("000024"). The previous year's id is looked up in the
    // container's school year list, which gives "000023" here.
    void bereite(const KleinerContainer& container, std::vector<std::string> kohorten) {
        container.schreibe(m_ordner.imOrdner(""));
        zustand.datenOrdner = m_ordner.imOrdner("");
        zustand.datenDatei = "BB.MDB";
        zustand.verwaltungsPfad = m_ordner.imOrdner("MR.DBC");
        const blockdb::VerwaltungsContainer quelle(zustand.verwaltungsPfad);
        const std::vector<std::string> schuljahre = VerwaltungsSchuljahre(quelle);
        auswahl.schuljahrText = "2024/2025";
        auswahl.schuljahrId = "000024";
        auswahl.vorjahrId = VorjahrId(schuljahre, auswahl.schuljahrText);
        auswahl.kohorten = std::move(kohorten);
    }
    ImportErgebnis importiere() { return Importiere(zustand, auswahl, dialoge, anzeige); }
    // Full path of the new database, built from the data folder and BB.MDB.
    std::string datei() const { return zustand.datenPfad(); }

    TestBlockDatei m_ordner;
    CTamrelZustand zustand;
    ImportAuswahl auswahl;
    TestDialoge dialoge;
    TestAnzeige anzeige;
};

TEST_F(Import, BeideJahrgaenge) {
    bereite({}, {"2024", "2023"});
    const ImportErgebnis ergebnis = importiere();
    ASSERT_TRUE(ergebnis.erfolgreich) << ::testing::PrintToString(dialoge.hinweise);
    // Only 2024/2025 data of the chosen cohorts comes over. The counts are KS0001 to KS0004
    // without KS0005, blocks BL0001, BL0002 and BL0004 without last year's BL0003, and no 2022
    // student. Belegung drops the 2022 student and KO9999, and Ckkurs drops CK0005 of KS0005.
    EXPECT_EQ(ergebnis.zeilen, (Zeilen{{"Schule", 1}, {"Lehrer", 2}, {"Schuljahr", 1}, {"Kurse", 4}, {"Block", 3},
                                       {"Kolleg", 2}, {"Fachangebot", 2}, {"Belegung", 3}, {"Ckkurs", 4}}));
    EXPECT_EQ(anzeige.zeilen,
              (std::vector<std::string>{"Datenpfad: " + datei(), "Erzeuge Tabelle: Schule", "Erzeuge Tabelle: Lehrer",
                                        "Erzeuge Tabelle: Schuljahr", "Erzeuge Tabelle: Kurse",
                                        "Erzeuge Tabelle: Block", "Erzeuge Tabelle: Kolleg",
                                        "Erzeuge Tabelle: Fachangebot", "Erzeuge Tabelle: Belegung",
                                        "Erzeuge Tabelle: Ckkurs"}));
    // A single status line names the new database, and the final "" clears it.
    EXPECT_EQ(dialoge.status, (std::vector<std::string>{"Datenbank " + datei() + " wurde erstellt!", ""}));
    EXPECT_TRUE(dialoge.hinweise.empty());

    // The school's name by column position; umlauts as they were.
    EXPECT_EQ(spalte(datei(), "schule", "SH_AMTLBEZ1"), (std::vector<std::string>{"Gymnasium Großmühlheim"}));
    EXPECT_EQ(spalte(datei(), "schule", "SH_AMTLBEZ2"), (std::vector<std::string>{"Zweig für Sprachen"}));
    EXPECT_EQ(spalte(datei(), "lehrer", "LE_BEZ"), (std::vector<std::string>{"Jörg Kästner", "Dr. Sabine Weiß"}));
    // Teachers keep their administration ids.
    EXPECT_EQ(spalte(datei(), "lehrer", "LE_VFP_ID"), (std::vector<std::string>{"LE0001", "LE0002"}));
    EXPECT_EQ(spalte(datei(), "schjahr", "SJ_VFP_ID"), (std::vector<std::string>{"000024"}));
    // The value comes from the 000024 row, the only school year imported.
    EXPECT_EQ(spalte(datei(), "schjahr", "SJ_AA_13"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(spalte(datei(), "kolleg", "KO_FAMNAME"), (std::vector<std::string>{"Müller", "Özdemir"}));
    EXPECT_EQ(spalte(datei(), "kolleg", "KO_RUFNAME"), (std::vector<std::string>{"Jürgen", "Zoë"}));
    // Filled from the container's KO_PARALLE.
    EXPECT_EQ(spalte(datei(), "kolleg", "KO_PARLLKL"), (std::vector<std::string>{"a", "b"}));

    EXPECT_EQ(spalte(datei(), "kurs", "KS_VFP_ID"), (std::vector<std::string>{"KS0001", "KS0002", "KS0003", "KS0004"}));
    EXPECT_EQ(spalte(datei(), "kurs", "KS_STDVL"), (std::vector<std::string>{"", "F", "", ""}));
    // Fields the source tables do not have, such as KS_MAX, FA_MERK1, BL_FIX and CK_FIX, come out
    // as 0.
    EXPECT_EQ(spalte(datei(), "kurs", "KS_MAX"), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(spalte(datei(), "fachang", "FA_BEZGK"), (std::vector<std::string>{"D", "D"}));
    EXPECT_EQ(spalte(datei(), "fachang", "FA_MERK1"), (std::vector<std::string>{"0", "0"}));

    // Enrolments: own row numbers right-aligned; the course ids of the third and fourth column.
    EXPECT_EQ(spalte(datei(), "belegung", "BG_VFP_ID"), (std::vector<std::string>{"     1", "     2", "     3"}));
    // Trace: GK0001 has no courses, GK0002 has KS0001 in the first year, and GK0003 has KS0004 and
    // then KS0003.
    EXPECT_EQ(spalte(datei(), "belegung", "BG_KS_ID_12"), (std::vector<std::string>{"", "KS0001", "KS0004"}));
    EXPECT_EQ(spalte(datei(), "belegung", "BG_KS_ID_13"), (std::vector<std::string>{"", "", "KS0003"}));
    EXPECT_EQ(spalte(datei(), "belegung", "BG_ART"), (std::vector<std::string>{"L", "S", "X"}));

    // Blocks keyed by their own row numbers, and the placements follow; last year's block was
    // not imported, so its placement keeps the administration id.
    EXPECT_EQ(spalte(datei(), "block", "BL_VFP_ID"), (std::vector<std::string>{"     1", "     2", "     3"}));
    EXPECT_EQ(spalte(datei(), "block", "BL_BEZ"), (std::vector<std::string>{"GK1", "LK1", "GK2"}));
    EXPECT_EQ(spalte(datei(), "block", "BL_STD"), (std::vector<std::string>{"3", "5", "3"}));
    EXPECT_EQ(spalte(datei(), "block", "BL_FIX"), (std::vector<std::string>{"0", "0", "0"}));
    // Trace: BL0001 became 1 and BL0002 became 2, so CK0001 and CK0003 read 1 and CK0002 reads 2.
    // BL0004 took 3 although no course is placed in it.
    EXPECT_EQ(spalte(datei(), "ckkurs", "CK_BL_ID"), (std::vector<std::string>{"     1", "     2", "     1", "BL0003"}));
    EXPECT_EQ(spalte(datei(), "ckkurs", "CK_KS_ID"), (std::vector<std::string>{"KS0001", "KS0002", "KS0003", "KS0004"}));
    EXPECT_EQ(spalte(datei(), "ckkurs", "CK_FIX"), (std::vector<std::string>{"0", "0", "0", "0"}));
    // The placement's own id stays empty.
    EXPECT_EQ(spalte(datei(), "ckkurs", "CK_VFP_ID"), (std::vector<std::string>{"", "", "", ""}));
}

struct JahrgangsFall {
    std::string name;
    std::vector<std::string> kohorten;
    // Expected row count per table, in the order the import reports them.
    Zeilen zeilen;
    // Expected KS_VFP_ID values of the new kurs table.
    std::vector<std::string> kurse;
};

class ImportJahrgaenge : public Import, public ::testing::WithParamInterface<JahrgangsFall> {};

TEST_P(ImportJahrgaenge, ZeilenJeTabelle) {
    const JahrgangsFall& fall = GetParam();
    bereite({}, fall.kohorten);
    const ImportErgebnis ergebnis = importiere();
    ASSERT_TRUE(ergebnis.erfolgreich);
    EXPECT_EQ(ergebnis.zeilen, fall.zeilen);
    EXPECT_EQ(spalte(datei(), "kurs", "KS_VFP_ID"), fall.kurse);
}

// The block count stays 3 for either cohort. Courses, students, subject offers, enrolments and
// placements follow the chosen cohort.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ImportJahrgaenge,
    ::testing::Values(JahrgangsFall{"Erstes Jahr",
                                    {"2024"},
                                    {{"Schule", 1}, {"Lehrer", 2}, {"Schuljahr", 1}, {"Kurse", 1}, {"Block", 3},
                                     {"Kolleg", 1}, {"Fachangebot", 1}, {"Belegung", 2}, {"Ckkurs", 1}},
                                    {"KS0001"}},
                      JahrgangsFall{"Zweites Jahr",
                                    {"2023"},
                                    {{"Schule", 1}, {"Lehrer", 2}, {"Schuljahr", 1}, {"Kurse", 2}, {"Block", 3},
                                     {"Kolleg", 1}, {"Fachangebot", 1}, {"Belegung", 1}, {"Ckkurs", 2}},
                                    {"KS0003", "KS0004"}}),
    FallName());

TEST_F(Import, OhneKurseGehtWeiter) {
    KleinerContainer container;
    container.ohneKurse = true;
    bereite(container, {"2024", "2023"});
    const ImportErgebnis ergebnis = importiere();
    ASSERT_TRUE(ergebnis.erfolgreich);
    // The missing courses are reported, yet the import goes on and reports success.
    EXPECT_EQ(dialoge.hinweise,
              (std::vector<std::string>{"Kurs- und Blockbildung|Kursdatei fehlt für Schuljahr: 2024/2025!\r\n"
                                        "Erstellen Sie die Kursdatei in Sekura! Importieren Sie aufs Neue!"}));
    // With no courses, no placement comes over either; all other tables keep the counts of the
    // full import.
    EXPECT_EQ(ergebnis.zeilen, (Zeilen{{"Schule", 1}, {"Lehrer", 2}, {"Schuljahr", 1}, {"Kurse", 0}, {"Block", 3},
                                       {"Kolleg", 2}, {"Fachangebot", 2}, {"Belegung", 3}, {"Ckkurs", 0}}));
}

// Teachers without short sign and blocks without short name are nulls in the administration
// tables; they stay nulls, which the unique indexes LE_KUERZ_I and BL_SCHJ_BEZ_I allow.
TEST_F(Import, NullsInEindeutigenFeldernBleibenNull) {
    KleinerContainer container;
    container.mitNulls = true;
    bereite(container, {"2024", "2023"});
    const ImportErgebnis ergebnis = importiere();
    ASSERT_TRUE(ergebnis.erfolgreich) << ::testing::PrintToString(dialoge.hinweise);
    EXPECT_EQ(spalte(datei(), "lehrer", "LE_VFP_ID"), (std::vector<std::string>{"LE0001", "LE0002", "LE0003", "LE0004"}));
    // Three ordinary blocks plus BL0005 and BL0006.
    EXPECT_EQ(spalte(datei(), "block", "BL_NAME").size(), 5U);

    blockdb::Datenbank datenbank;
    datenbank.oeffne(datei(), false, true);
    for (const auto& [tabelle, feld, nulls] : {std::tuple{"lehrer", "LE_KUERZ", 2}, {"block", "BL_BEZ", 2}}) {
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
        int gezaehlt = 0;
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            // A null field reads back as std::monostate.
            gezaehlt += std::holds_alternative<std::monostate>(saetze.feld(feld)) ? 1 : 0;
        }
        EXPECT_EQ(gezaehlt, nulls) << feld;
    }
}

// Short signs are one when they differ only in case; the refusal says where and what.
TEST_F(Import, DoppelterSchluesselNenntTabelleIndexUndWert) {
    KleinerContainer container;
    container.doppeltesKuerzel = true;
    bereite(container, {"2024", "2023"});
    EXPECT_FALSE(importiere().erfolgreich);
    // "wei" collides with "WEI", and the message quotes the value padded to the field's length of
    // 4.
    EXPECT_EQ(dialoge.hinweise,
              (std::vector<std::string>{"Kurs- und Blockbildung|Fehler beim Import (Lehrer): Doppelter Wert im "
                                        "eindeutigen Index LE_KUERZ_I der Tabelle lehrer: LE_KUERZ = \"wei \"."}));
    // Nothing of the teacher step remains after the refusal.
    EXPECT_TRUE(spalte(datei(), "lehrer", "LE_VFP_ID").empty());
}

TEST_F(Import, FehlendeTabelleBeendetDenImport) {
    KleinerContainer container;
    container.ohneDatei = {"beleg_gk"};
    bereite(container, {"2024", "2023"});
    const ImportErgebnis ergebnis = importiere();
    EXPECT_FALSE(ergebnis.erfolgreich);
    ASSERT_EQ(dialoge.hinweise.size(), 1U);
    // rfind from position 0 checks that the message starts with this text.
    EXPECT_EQ(dialoge.hinweise[0].rfind("Kurs- und Blockbildung|Fehler beim Import (Belegung): ", 0), 0U)
        << dialoge.hinweise[0];
    // The steps before it stay in the file; its own table is empty.
    EXPECT_EQ(spalte(datei(), "kolleg", "KO_VFP_ID").size(), 2U);
    EXPECT_TRUE(spalte(datei(), "belegung", "BG_ID").empty());
}

TEST_F(Import, VerwaltungsPfadAusMeratIni) {
    bereite({}, {"2024"});
    const std::string ini = m_ordner.imOrdner("MERAT.INI");
    // With verwaltungsPfad cleared below, the container path must come from the [Pfad] "Daten"
    // entry.
    std::ofstream(ini, std::ios::binary) << "[Pfad]\r\nDaten = " << zustand.verwaltungsPfad << "\r\n";
    zustand.meratIni = ini;
    zustand.verwaltungsPfad.clear();
    ASSERT_TRUE(importiere().erfolgreich);
    EXPECT_EQ(spalte(datei(), "kolleg", "KO_VFP_ID"), (std::vector<std::string>{"KO0001"}));

    // Without a path anywhere the new, empty database stays and nothing is copied.
    fs::remove(zeichensatz::dateiPfad(datei()));
    zustand.meratIni = m_ordner.imOrdner("FEHLT.INI");
    zustand.verwaltungsPfad.clear();
    // Neither an INI file nor a path is available, so the import fails.
    EXPECT_FALSE(importiere().erfolgreich);
    EXPECT_TRUE(spalte(datei(), "kolleg", "KO_VFP_ID").empty());
}

// --- The lists of the import window ---

TEST(Verwaltungslisten, SchuljahreJahrgaengeVorjahr) {
    TestBlockDatei ordner;
    KleinerContainer().schreibe(ordner.imOrdner(""));
    const blockdb::VerwaltungsContainer quelle(ordner.imOrdner("MR.DBC"));
    const std::vector<std::string> schuljahre = VerwaltungsSchuljahre(quelle);
    // Each entry is the school year text, five blanks and its id.
    EXPECT_EQ(schuljahre, (std::vector<std::string>{"2023/2024     000023", "2024/2025     000024"}));

    // Returns the index of the school year starting in the given year; 2030 matches none and falls
    // back to 0, and an empty list gives -1.
    EXPECT_EQ(SchuljahrVorauswahl(schuljahre, 2024), 1);
    EXPECT_EQ(SchuljahrVorauswahl(schuljahre, 2030), 0);
    EXPECT_EQ(SchuljahrVorauswahl({}, 2024), -1);

    EXPECT_EQ(Kursphasen(quelle, "2024/2025"), (std::vector<std::string>{"2024", "2023"}));
    EXPECT_EQ(Kursphasen(quelle, "2023/2024"), (std::vector<std::string>{"2023", "2022"}));
    EXPECT_EQ(Kursphasen(quelle, "2026/2027"), (std::vector<std::string>{}));

    EXPECT_EQ(VorjahrId(schuljahre, "2024/2025"), "000023");
    // The first school year has no previous one, so the id is empty.
    EXPECT_EQ(VorjahrId(schuljahre, "2023/2024"), "");
}

// --- The name of the new database and TCLASSK ---

TEST(BlockbildungsDatenbankName, UeberschreibtUndSchreibtTclassk) {
    TestBlockDatei ordner;
    const std::string tclassk = ordner.imOrdner("start/");
    fs::create_directories(tclassk);
    const std::string ziel = ordner.imOrdner("NEU.MDB");
    std::ofstream(ziel) << "alte Blockdaten";
    CTamrelZustand zustand;
    TestDialoge dialoge;
    // Blanks around the name are dropped, and the existing file at that path is deleted.
    ASSERT_EQ(BlockbildungsDatenbankName(zustand, "  " + ziel + " ", tclassk, dialoge),
              DatenbankNamensErgebnis::Gesetzt);
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_EQ(zustand.datenPfad(), ziel);
    EXPECT_EQ(zustand.datenDatei, "NEU.MDB");
    // TCLASSK names the database as soon as the name is chosen, before the file exists.
    EXPECT_EQ(dateiText(tclassk + "TCLASSK"), ziel + "\r\n");
}

TEST(BlockbildungsDatenbankName, UngueltigOderTclasskSchreibgeschuetzt) {
    TestBlockDatei ordner;
    CTamrelZustand zustand;
    TestDialoge dialoge;
    // A name without a folder is refused, and datenOrdner takes the given text.
    EXPECT_EQ(BlockbildungsDatenbankName(zustand, "NEU.MDB", ordner.imOrdner(""), dialoge),
              DatenbankNamensErgebnis::Ungueltig);
    EXPECT_EQ(zustand.datenOrdner, "NEU.MDB");  // the dialog opens again there
    EXPECT_FALSE(fs::exists(ordner.imOrdner("TCLASSK")));

    const std::string ziel = ordner.imOrdner("NEU.MDB");
    // The TCLASSK folder does not exist, so the name is refused with a message and datenDatei
    // stays empty.
    EXPECT_EQ(BlockbildungsDatenbankName(zustand, ziel, ordner.imOrdner("fehlt/"), dialoge),
              DatenbankNamensErgebnis::TclasskSchreibgeschuetzt);
    EXPECT_EQ(dialoge.hinweise, (std::vector<std::string>{
                                    "Externes Zeugnisprogramm|Datei Tclassk ist schreibgeschützt. Datendatei "
                                    "wechseln nicht möglich."}));
    EXPECT_EQ(zustand.datenDatei, "");

    fs::create_directories(ordner.imOrdner("ORDNER.MDB"));
    // A folder with that name cannot be removed, so it is refused and stays in place.
    EXPECT_EQ(BlockbildungsDatenbankName(zustand, ordner.imOrdner("ORDNER.MDB"), ordner.imOrdner(""), dialoge),
              DatenbankNamensErgebnis::NichtLoeschbar);
    EXPECT_TRUE(fs::is_directory(ordner.imOrdner("ORDNER.MDB")));
}

// --- Floppy target ---

TEST(Diskette, ZielLaufwerk) {
    // The cases show that only a drive A: or B: at the very start counts, in either case and with
    // or without a backslash.
    const std::pair<const char*, bool> faelle[] = {{"A:\\", true}, {"B:", true},        {"a:\\BLOCK\\", true},
                                                   {"C:\\", false}, {"/tmp/A:", false}, {"", false}};
    for (const auto& [ordner, diskette] : faelle) {
        EXPECT_EQ(IstDiskettenZiel(ordner), diskette) << ordner;
    }
}

TEST(Diskette, KopDatenDat) {
    TestBlockDatei ordner;
    const std::string temp = ordner.imOrdner("temp/");
    const std::string ziel = ordner.imOrdner("ziel/");
    fs::create_directories(temp);
    fs::create_directories(ziel);
    TestDialoge dialoge;
    TestAnzeige anzeige;

    std::ofstream(temp + "BB.MDB", std::ios::binary) << "Blockdaten";
    // Copies temp + name to ziel + name, removes the temporary file, and shows the source and
    // target.
    KopDatenDat(temp, ziel, "BB.MDB", dialoge, anzeige);
    EXPECT_EQ(dateiText(ziel + "BB.MDB"), "Blockdaten");
    EXPECT_FALSE(fs::exists(temp + "BB.MDB"));
    EXPECT_EQ(anzeige.zeilen, (std::vector<std::string>{"Quelle : " + temp + "BB.MDB", "Ziel   : " + ziel + "BB.MDB"}));

    // A file of length 0 is only deleted.
    std::ofstream(temp + "LEER.MDB", std::ios::binary).close();
    // An empty file is deleted without a copy and without a message.
    KopDatenDat(temp, ziel, "LEER.MDB", dialoge, anzeige);
    EXPECT_FALSE(fs::exists(temp + "LEER.MDB"));
    EXPECT_FALSE(fs::exists(ziel + "LEER.MDB"));
    EXPECT_TRUE(dialoge.hinweise.empty());

    // A target that cannot be written: the message, and the temporary file is still removed.
    std::ofstream(temp + "BB.MDB", std::ios::binary) << "Blockdaten";
    // The target folder does not exist, so the copy fails with a message.
    KopDatenDat(temp, ordner.imOrdner("fehlt/"), "BB.MDB", dialoge, anzeige);
    EXPECT_EQ(dialoge.hinweise,
              (std::vector<std::string>{"Kurs- und Blockbildung|Datei BB.MDB konnte nicht kopiert werden!"}));
    EXPECT_FALSE(fs::exists(temp + "BB.MDB"));
}

}  // namespace
