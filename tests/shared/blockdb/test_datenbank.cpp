/*
 * Tests blockdb::Datenbank on SQLite together with its record sets: creating and opening files,
 * refusing files that are not Block databases with their own error numbers, the lock rules between
 * two connections, read-only mode, transactions, table definitions with name checks, closing that
 * invalidates record sets, and recovery from a journal left by a killed writer. Testordner gives
 * each test a file path and helpers: fehlerVon runs a call and returns the error number and text
 * it raised, zeile adds a row and spalte reads a column. MitLayout starts each test from a
 * database with the full layout and two lehrer rows.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "support/fallname.h"
#include "testordner.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

class Datei : public Testordner {};

TEST_F(Datei, ErzeugenOeffnenSchliessen) {
    Datenbank datenbank;
    // erzeuge stamps the file with kAnwendungsKennung as SQLite application_id; a SQLite file
    // without it is refused further down.
    datenbank.erzeuge(pfad(), blockdb::kGebietsschema);
    EXPECT_TRUE(datenbank.istOffen());
    EXPECT_EQ(datenbank.pfad(), pfad());
    EXPECT_FALSE(datenbank.nurLesen());
    EXPECT_EQ(sqlText(datenbank, "PRAGMA application_id"),
              std::to_string(blockdb::kAnwendungsKennung));
    datenbank.schliesse();
    EXPECT_FALSE(datenbank.istOffen());
    EXPECT_EQ(datenbank.handle(), nullptr);

    // The flags after the path are exclusive and read-only, as the lock cases below use them.
    datenbank.oeffne(pfad(), true, true);
    EXPECT_TRUE(datenbank.istOffen());
    EXPECT_TRUE(datenbank.nurLesen());
    // The file made by erzeuge has no kurs table; MitLayout gets its tables from
    // erzeugeBlockDatenbank.
    EXPECT_FALSE(datenbank.hatTabelle("kurs"));
}

TEST_F(Datei, ErzeugenVerweigertVorhandeneDateiUndFehlendenOrdner) {
    schreibeDatei(pfad(), "wichtig");
    Datenbank datenbank;
    // An existing file is refused and its content stays untouched.
    EXPECT_EQ(fehlerVon([&] { datenbank.erzeuge(pfad(), blockdb::kGebietsschema); }).first,
              blockdb::kFehlerDateiExistiert);
    EXPECT_EQ(dateiInhalt(pfad()), "wichtig");
    EXPECT_FALSE(datenbank.istOffen());
    // A missing parent folder is refused, not created.
    EXPECT_EQ(fehlerVon([&] {
                  datenbank.erzeuge(pfad("fehlt/block.mdb"), blockdb::kGebietsschema);
              }).first,
              blockdb::kFehlerUngueltigerPfad);
}

// Files that are not Block databases, each refused with its own number.
struct FremdeDatei {
    const char* name;
    // "-" and "sqlite" are markers: no file at all, or a SQLite file with a table kurs but without
    // the Block identification.
    std::string inhalt;  // "-": no file at all
    int nummer;
    const char* textTeil;
};

std::string accessKopf(const char* kennung) {
    // Builds a file head from four fixed bytes, the given identifying text and 100 zero bytes.
    std::string kopf("\x00\x01\x00\x00", 4);
    kopf += kennung;
    kopf += std::string(100, '\0');
    return kopf;
}

class OeffnenVerweigert : public Testordner, public ::testing::WithParamInterface<FremdeDatei> {};

TEST_P(OeffnenVerweigert, MitEigenerNummer) {
    const FremdeDatei& fall = GetParam();
    if (fall.inhalt == "sqlite") {
        sqlite3* fremd = nullptr;
        ASSERT_EQ(sqlite3_open(pfad().c_str(), &fremd), SQLITE_OK);
        sqlite3_exec(fremd, "CREATE TABLE kurs (KS_BEZ TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(fremd);
    } else if (fall.inhalt != "-") {
        schreibeDatei(pfad(), fall.inhalt);
    }
    Datenbank datenbank;
    // The message must hold both the path and the case's text, and the object must stay closed.
    const auto [nummer, text] = fehlerVon([&] { datenbank.oeffne(pfad(), false, false); });
    EXPECT_EQ(nummer, fall.nummer);
    EXPECT_NE(text.find(pfad()), std::string::npos) << text;
    EXPECT_NE(text.find(fall.textTeil), std::string::npos) << text;
    EXPECT_FALSE(datenbank.istOffen());
}

INSTANTIATE_TEST_SUITE_P(
    Datei, OeffnenVerweigert,
    ::testing::Values(
        FremdeDatei{"fehlt", "-", blockdb::kFehlerDateiNichtGefunden, "nicht gefunden"},
        FremdeDatei{"leer", "", blockdb::kFehlerKeineBlockDatenbank, "ist keine Block-Datenbank"},
        FremdeDatei{"Text", "KS_BEZ;KS_STD\r\n", blockdb::kFehlerKeineBlockDatenbank,
                    "ist keine Block-Datenbank"},
        FremdeDatei{"SQLite ohne Kennung", "sqlite", blockdb::kFehlerKeineBlockDatenbank,
                    "ist keine Block-Datenbank"},
        FremdeDatei{"Jet", accessKopf("Standard Jet DB"), blockdb::kFehlerAccessFormat,
                    "muss erst in das neue Format umgewandelt werden"},
        FremdeDatei{"ACE", accessKopf("Standard ACE DB"), blockdb::kFehlerAccessFormat,
                    "muss erst in das neue Format umgewandelt werden"}),
    FallName());

// Opening with a connection text that is not empty fails with kFehlerKeinTreiber, even on a valid
// Block database.
TEST_F(Datei, NurDerLeereVerbindungstext) {
    blockdb::erzeugeBlockDatenbank(pfad());
    Datenbank datenbank;
    EXPECT_EQ(fehlerVon([&] { datenbank.oeffne(pfad(), false, false, "FoxPro DBC;"); }).first,
              blockdb::kFehlerKeinTreiber);
}

// Two connections on one file: which second open (and write) the first one's mode lets through.
struct Sperrfall {
    const char* name;
    // The first connection's exclusive and read-only flags, then those of the second.
    bool ersteExklusiv, ersteNurLesen;
    bool zweiteExklusiv, zweiteNurLesen;
    int oeffnenFehler;    // of the second open
    int schreibenFehler;  // of a write through the second connection, when it opened
};

class Sperren : public Testordner, public ::testing::WithParamInterface<Sperrfall> {};

TEST_P(Sperren, ZweiteVerbindung) {
    const Sperrfall& fall = GetParam();
    blockdb::erzeugeBlockDatenbank(pfad());
    Datenbank erste;
    erste.oeffne(pfad(), fall.ersteExklusiv, fall.ersteNurLesen);
    Datenbank zweite;
    const auto [nummer, text] =
        fehlerVon([&] { zweite.oeffne(pfad(), fall.zweiteExklusiv, fall.zweiteNurLesen); });
    EXPECT_EQ(nummer, fall.oeffnenFehler) << text;
    // A write is tried only when the second open succeeded and was not read-only.
    if (nummer == 0 && !fall.zweiteNurLesen) {
        EXPECT_EQ(fehlerVon([&] {
                      zeile(zweite, "lehrer", {{"LE_KUERZ", "Ma"}});
                  }).first,
                  fall.schreibenFehler);
    }
    // Closing the first connection frees the file.
    erste.schliesse();
    zweite.schliesse();
    // After both close, an exclusive writable open must succeed, so no lock is left behind.
    zweite.oeffne(pfad(), true, false);
    EXPECT_NO_THROW(zeile(zweite, "lehrer", {{"LE_KUERZ", "Hu"}}));
}

// Traced: an exclusive writer blocks every second open; an exclusive reader blocks a second
// exclusive open, lets a shared writer open but blocks its write, and lets a second exclusive
// reader in; two shared connections both open and write.
INSTANTIATE_TEST_SUITE_P(
    Datei, Sperren,
    ::testing::Values(
        Sperrfall{"exklusiv gegen exklusiv", true, false, true, false, blockdb::kFehlerGesperrt, 0},
        Sperrfall{"exklusiv gegen lesend", true, false, false, true, blockdb::kFehlerGesperrt, 0},
        Sperrfall{"exklusiv gegen gemeinsam", true, false, false, false, blockdb::kFehlerGesperrt,
                  0},
        Sperrfall{"exklusiv lesend gegen exklusiv", true, true, true, false,
                  blockdb::kFehlerGesperrt, 0},
        Sperrfall{"exklusiv lesend gegen gemeinsam schreibend", true, true, false, false, 0,
                  blockdb::kFehlerGesperrt},
        Sperrfall{"exklusiv lesend gegen exklusiv lesend", true, true, true, true, 0, 0},
        Sperrfall{"gemeinsam gegen gemeinsam", false, false, false, false, 0, 0}),
    FallName());

class MitLayout : public Testordner {
protected:
    void SetUp() override {
        blockdb::erzeugeBlockDatenbank(pfad());
        // Opens shared and writable and adds two lehrer rows, which the tests expect back in this
        // order.
        m_datenbank.oeffne(pfad(), false, false);
        zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Ma"}, {"LE_BEZ", "Maier"}});
        zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Hu"}, {"LE_BEZ", "Huber"}});
    }
    Datenbank m_datenbank;
};

TEST_F(MitLayout, NurLesenVerweigertJedesSchreiben) {
    m_datenbank.schliesse();
    const std::string vorher = dateiInhalt(pfad());
    Datenbank datenbank;
    datenbank.oeffne(pfad(), false, true);
    Datensatzgruppe saetze(datenbank);
    saetze.oeffne(Art::Tabelle, "lehrer");
    EXPECT_FALSE(saetze.aenderbar());
    saetze.moveFirst();
    // Each writing call through the engine must fail with kFehlerNurLesen.
    const std::vector<std::pair<const char*, std::function<void()>>> schreibende = {
        {"addNew", [&] { saetze.addNew(); }},
        {"edit", [&] { saetze.edit(); }},
        {"loesche", [&] { saetze.loesche(); }},
        {"definiereTabelle",
         [&] {
             datenbank.definiereTabelle(
                 {"neu", {{"N_TEXT", blockdb::FeldTyp::Text, 5, false}}, {}});
         }},
        {"loescheTabelle", [&] { datenbank.loescheTabelle("kurs"); }},
    };
    for (const auto& [name, aufruf] : schreibende) {
        EXPECT_EQ(fehlerVon(aufruf).first, blockdb::kFehlerNurLesen) << name;
    }
    // Writing around the engine is refused by SQLite as well.
    EXPECT_EQ(sqlite3_exec(datenbank.handle(), "DELETE FROM lehrer", nullptr, nullptr, nullptr),
              SQLITE_READONLY);
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (std::vector<std::string>{"Ma", "Hu"}));
    datenbank.schliesse();
    // The file bytes before and after prove that nothing was written.
    EXPECT_EQ(dateiInhalt(pfad()), vorher);
}

TEST_F(MitLayout, VerworfeneTransaktionLaesstDieDateiWieVorher) {
    m_datenbank.schliesse();
    const std::string vorher = dateiInhalt(pfad());
    // Opened exclusive and writable for the transaction.
    m_datenbank.oeffne(pfad(), true, false);
    Datensatzgruppe lehrer(m_datenbank);
    lehrer.oeffne(Art::Tabelle, "lehrer");

    m_datenbank.beginneTransaktion();
    EXPECT_TRUE(m_datenbank.inTransaktion());
    // Deletes every lehrer row, then adds rows to two tables and drops ckkurs, all of which the
    // rollback must undo.
    for (lehrer.moveFirst(); !lehrer.eof(); lehrer.moveNext()) {
        lehrer.loesche();
    }
    zeile(m_datenbank, "kurs", {{"KS_BEZ", "D1"}});
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Neu"}});
    m_datenbank.loescheTabelle("ckkurs");
    m_datenbank.verwerfeTransaktion();

    EXPECT_FALSE(m_datenbank.inTransaktion());
    // The open record set reads the rows again: they are back.
    EXPECT_EQ(spalte(lehrer, "LE_KUERZ"), (std::vector<std::string>{"Ma", "Hu"}));
    EXPECT_TRUE(m_datenbank.hatTabelle("ckkurs"));
    m_datenbank.schliesse();
    // Even the bytes of the file are as before.
    EXPECT_EQ(dateiInhalt(pfad()), vorher);
}

TEST_F(MitLayout, BestaetigteTransaktionBleibt) {
    m_datenbank.beginneTransaktion();
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Sch"}});
    m_datenbank.bestaetigeTransaktion();
    m_datenbank.schliesse();
    m_datenbank.oeffne(pfad(), false, true);
    EXPECT_EQ(spalte(m_datenbank, "lehrer", "LE_KUERZ"),
              (std::vector<std::string>{"Ma", "Hu", "Sch"}));
}

TEST_F(MitLayout, TransaktionsFehler) {
    // Commit or rollback without a transaction fails; a second begin fails with the general error
    // and leaves the first transaction open.
    EXPECT_EQ(fehlerVon([&] { m_datenbank.bestaetigeTransaktion(); }).first,
              blockdb::kFehlerKeineTransaktion);
    EXPECT_EQ(fehlerVon([&] { m_datenbank.verwerfeTransaktion(); }).first,
              blockdb::kFehlerKeineTransaktion);
    m_datenbank.beginneTransaktion();
    EXPECT_EQ(fehlerVon([&] { m_datenbank.beginneTransaktion(); }).first,
              blockdb::kFehlerAllgemein);
    EXPECT_TRUE(m_datenbank.inTransaktion());
    // Closing rolls an open transaction back.
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Sch"}});
    m_datenbank.schliesse();
    m_datenbank.oeffne(pfad(), false, true);
    EXPECT_EQ(spalte(m_datenbank, "lehrer", "LE_KUERZ"), (std::vector<std::string>{"Ma", "Hu"}));
}

TEST_F(MitLayout, TabelleDefinierenLesenLoeschen) {
    // Index entries hold name, fields, a primary flag and a unique flag, in the order the checks
    // below read them back.
    const blockdb::TabellenDef neu{
        "probe",
        {{"PR_ID", blockdb::FeldTyp::Long, 0, true},
         {"PR_TEXT", blockdb::FeldTyp::Text, 5, false},
         {"PR_ZAHL", blockdb::FeldTyp::Long, 0, false},
         {"PR_KLEIN", blockdb::FeldTyp::Byte, 0, false}},
        {{"PR_ID_I", {"PR_ID"}, true, true}, {"PR_TEXT_I", {"PR_TEXT", "PR_ZAHL"}, false, true}}};
    m_datenbank.definiereTabelle(neu);
    // The name is matched regardless of case: "PROBE" finds the table "probe".
    const blockdb::TabellenDef gelesen = m_datenbank.tabellenDef("PROBE");
    ASSERT_EQ(gelesen.felder.size(), neu.felder.size());
    for (std::size_t i = 0; i < neu.felder.size(); ++i) {
        EXPECT_EQ(gelesen.felder[i].name, neu.felder[i].name);
        EXPECT_EQ(gelesen.felder[i].typ, neu.felder[i].typ) << neu.felder[i].name;
        EXPECT_EQ(gelesen.felder[i].groesse, neu.felder[i].groesse) << neu.felder[i].name;
        EXPECT_EQ(gelesen.felder[i].autoWert, neu.felder[i].autoWert) << neu.felder[i].name;
    }
    ASSERT_EQ(gelesen.indexe.size(), 2u);
    EXPECT_EQ(gelesen.indexe[1].felder, (std::vector<std::string>{"PR_TEXT", "PR_ZAHL"}));
    EXPECT_TRUE(gelesen.indexe[0].primaer);
    EXPECT_FALSE(gelesen.indexe[1].primaer);
    EXPECT_TRUE(gelesen.indexe[1].eindeutig);

    // Defining a table that exists fails instead of replacing it.
    EXPECT_EQ(fehlerVon([&] { m_datenbank.definiereTabelle(neu); }).first,
              blockdb::kFehlerTabelleExistiert);

    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Dynaset, "probe");
    // A table with an open record set cannot be dropped until the set is closed.
    EXPECT_EQ(fehlerVon([&] { m_datenbank.loescheTabelle("probe"); }).first,
              blockdb::kFehlerTabelleInBenutzung);
    saetze.schliesse();
    m_datenbank.loescheTabelle("probe");
    EXPECT_FALSE(m_datenbank.hatTabelle("probe"));
    // Dropping or reading the definition of a missing table fails with kFehlerTabelleFehlt.
    EXPECT_EQ(fehlerVon([&] { m_datenbank.loescheTabelle("probe"); }).first,
              blockdb::kFehlerTabelleFehlt);
    EXPECT_EQ(fehlerVon([&] { m_datenbank.tabellenDef("probe"); }).first,
              blockdb::kFehlerTabelleFehlt);
}

TEST_F(MitLayout, NeuDefinierteTabelleNummeriertVonVorn) {
    // The course setting board deletes ckkurs and defines it again before each save.
    zeile(m_datenbank, "ckkurs", {{"CK_KS_ID", "004000"}});
    m_datenbank.loescheTabelle("ckkurs");
    m_datenbank.definiereTabelle(blockdb::tabelle("ckkurs"));
    // The returned 1 shows that the redefined table numbers its rows from 1 again.
    EXPECT_EQ(zeile(m_datenbank, "ckkurs", {{"CK_KS_ID", "004000"}}), 1);
}

TEST_F(MitLayout, NamenNurAusBuchstabenZiffernUnterstrich) {
    for (const char* name :
         {"x y", "lehrer\"; DROP TABLE kurs; --", "1abc", "", "fach-ang", "l\xe4nge"}) {
        // Each bad name is tried as table name, field name and index name; all three must be
        // refused before anything is created, so "ok" never appears.
        const std::vector<blockdb::TabellenDef> definitionen = {
            {name, {{"F", blockdb::FeldTyp::Text, 5, false}}, {}},
            {"ok", {{name, blockdb::FeldTyp::Text, 5, false}}, {}},
            {"ok", {{"F", blockdb::FeldTyp::Text, 5, false}}, {{name, {"F"}, false, false}}},
        };
        for (const blockdb::TabellenDef& definition : definitionen) {
            EXPECT_EQ(fehlerVon([&] { m_datenbank.definiereTabelle(definition); }).first,
                      blockdb::kFehlerUngueltigerName)
                << name;
        }
    }
    // Table names starting with "sqlite_" are refused as well.
    EXPECT_EQ(fehlerVon([&] {
                  m_datenbank.definiereTabelle(
                      {"sqlite_neu", {{"F", blockdb::FeldTyp::Text, 5, false}}, {}});
              }).first,
              blockdb::kFehlerUngueltigerName);
    // A name that is no table fails as missing, and both tables stay in place.
    EXPECT_EQ(fehlerVon([&] { m_datenbank.loescheTabelle("kurs; DROP TABLE lehrer"); }).first,
              blockdb::kFehlerTabelleFehlt);
    EXPECT_TRUE(m_datenbank.hatTabelle("kurs"));
    EXPECT_TRUE(m_datenbank.hatTabelle("lehrer"));
    EXPECT_FALSE(m_datenbank.hatTabelle("ok"));
}

TEST_F(MitLayout, SchliessenSchliesstDieDatensatzgruppen) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "lehrer");
    m_datenbank.schliesse();
    EXPECT_FALSE(saetze.istOffen());
    // Once the database is closed, calls on its record sets fail with kFehlerObjektUngueltig, and
    // so does reopening one.
    EXPECT_EQ(fehlerVon([&] { saetze.moveFirst(); }).first, blockdb::kFehlerObjektUngueltig);
    EXPECT_EQ(fehlerVon([&] { saetze.oeffne(Art::Tabelle, "lehrer"); }).first,
              blockdb::kFehlerObjektUngueltig);

    // A record set that outlives its database object stays usable as an object.
    auto kurzlebig = std::make_unique<Datenbank>();
    kurzlebig->oeffne(pfad(), false, false);
    Datensatzgruppe verwaist(*kurzlebig);
    verwaist.oeffne(Art::Tabelle, "lehrer");
    // Destroying the database closes its record sets; the set object can still be called and
    // reports the error.
    kurzlebig.reset();
    EXPECT_FALSE(verwaist.istOffen());
    EXPECT_EQ(fehlerVon([&] { verwaist.oeffne(Art::Tabelle, "lehrer"); }).first,
              blockdb::kFehlerObjektUngueltig);
}

// A writer killed in the middle of a change (kill -9, a power cut) leaves its journal beside
// the file. The next reader rolls the change back, also when it only wants to read.
TEST_F(MitLayout, JournalEinesGetoetetenSchreibersWirdZurueckgenommen) {
    m_datenbank.schliesse();
    // The writer runs in a child process so that SIGKILL ends only the child and not the test.
    const pid_t kind = ::fork();
    ASSERT_NE(kind, -1);
    if (kind == 0) {
        Datenbank schreiber;
        schreiber.oeffne(pfad(), false, false);
        schreiber.beginneTransaktion();
        // A small cache makes the engine write changed pages into the file before the end.
        const char* const sql =
            "PRAGMA cache_size = 10; DELETE FROM lehrer; CREATE TABLE ballast(x); "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO ballast SELECT hex(randomblob(100)) FROM n;";
        // The kill comes only after the SQL succeeded, with the transaction still open; on failure
        // _exit(1) makes WIFSIGNALED false, and neither path runs destructors that could finish
        // the change.
        if (sqlite3_exec(schreiber.handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
            ::raise(SIGKILL);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer did not get as far as the kill";
    // The journal left behind is the precondition for the recovery checked below.
    ASSERT_TRUE(std::filesystem::exists(pfad() + "-journal"));

    Datenbank leser;
    // Opened read-only, it still rolls the journal back: the old rows are there, ballast is gone
    // and so is the journal.
    leser.oeffne(pfad(), false, true);
    EXPECT_EQ(spalte(leser, "lehrer", "LE_BEZ"), (std::vector<std::string>{"Maier", "Huber"}));
    EXPECT_FALSE(leser.hatTabelle("ballast"));
    EXPECT_FALSE(std::filesystem::exists(pfad() + "-journal"));
}

}  // namespace
