/*
 * Exercises Datensatzgruppe, a record set over a block database, through table and dynaset access:
 * row order with and without an index, moving and its bounds, the addNew/edit/update/delete cycle,
 * checks and conversion of stored values, seek on an index, findFirst/findNext criteria, dynasets
 * over SELECT with parameters, text encoding, and requery. Each test gets a freshly created and
 * opened database from the Saetze fixture. Rows are written directly with zeile and read back with
 * spalte. fehlerVon runs a lambda and yields the raised error as a pair of number and message.
 * Suchen adds four block rows that the search tests depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "support/fallname.h"
#include "testordner.h"

using blockdb::Datenbank;
using blockdb::Datensatzgruppe;
using blockdb::Wert;
using Art = blockdb::Datensatzgruppe::Art;
using Liste = std::vector<std::string>;

namespace {

// The fixture creates the database at the test folder's path and then opens it, so each test
// starts on new tables; the tests rely on this, for example kurs has no rows and the first block
// row gets BL_ID 1.
class Saetze : public Testordner {
protected:
    void SetUp() override {
        // Creating must come before opening, because oeffne works on the file this call makes.
        blockdb::erzeugeBlockDatenbank(pfad());
        m_datenbank.oeffne(pfad(), true, false);
    }
    // One database is shared by every record set in a test, so a change made through one set or
    // through zeile is seen by the others, though an open set may need requery first.
    Datenbank m_datenbank;
};

// Without an index the rows follow insertion order (Zi, Ab, Mo). Index LE_KUERZ_I sorts them (Ab,
// Mo, Zi). An empty index name returns to insertion order.
TEST_F(Saetze, ZeilenInDerReihenfolgeDesHinzufuegensOderDesIndex) {
    for (const char* kuerzel : {"Zi", "Ab", "Mo"}) {
        zeile(m_datenbank, "lehrer", {{"LE_KUERZ", kuerzel}});
    }
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "lehrer");
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (Liste{"Zi", "Ab", "Mo"}));
    saetze.setzeIndex("LE_KUERZ_I");
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (Liste{"Ab", "Mo", "Zi"}));
    // A new row takes its place in the index order.
    saetze.addNew();
    // setzeFeld is only allowed between addNew (or edit) and update; update is what stores the
    // row.
    saetze.setzeFeld("LE_KUERZ", "Ba");
    saetze.update();
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (Liste{"Ab", "Ba", "Mo", "Zi"}));
    saetze.setzeIndex("");
    // Ba was added last, so without the index it is last.
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (Liste{"Zi", "Ab", "Mo", "Ba"}));

    // Deleting the first row and adding one: the new row comes last, not into the gap.
    saetze.moveFirst();
    // Without an index moveFirst lands on Zi, so Zi is the row deleted here.
    saetze.loesche();
    // zeile writes past the open set, so Ne is not seen until requery.
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Ne"}});
    saetze.requery();
    EXPECT_EQ(spalte(saetze, "LE_KUERZ"), (Liste{"Ab", "Mo", "Ba", "Ne"}));
    Datensatzgruppe dynaset(m_datenbank);
    // A dynaset opened on a table name gives the same order as the table read without an index.
    dynaset.oeffne(Art::Dynaset, "lehrer");
    EXPECT_EQ(spalte(dynaset, "LE_KUERZ"), (Liste{"Ab", "Mo", "Ba", "Ne"}));
}

TEST_F(Saetze, BewegenUndGrenzen) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "kurs");
    // On an empty set bof and eof are both true, and every move or read fails with
    // kFehlerKeinAktuellerDatensatz.
    EXPECT_EQ(saetze.anzahl(), 0);
    EXPECT_TRUE(saetze.bof());
    EXPECT_TRUE(saetze.eof());
    // The message text is checked once here; the later checks compare only the error number.
    EXPECT_EQ(fehlerVon([&] { saetze.moveFirst(); }),
              std::make_pair(blockdb::kFehlerKeinAktuellerDatensatz,
                             std::string("Kein aktueller Datensatz.")));
    EXPECT_EQ(fehlerVon([&] { saetze.moveLast(); }).first, blockdb::kFehlerKeinAktuellerDatensatz);
    EXPECT_EQ(fehlerVon([&] { saetze.text("KS_BEZ"); }).first,
              blockdb::kFehlerKeinAktuellerDatensatz);

    for (const char* name : {"D1", "E1", "M1"}) {
        zeile(m_datenbank, "kurs", {{"KS_BEZ", name}});
    }
    saetze.requery();
    EXPECT_EQ(saetze.anzahl(), 3);
    // Trace: moveLast gives M1, movePrevious gives E1, and two moveNext calls pass M1 and reach
    // eof.
    saetze.moveLast();
    EXPECT_EQ(saetze.text("KS_BEZ"), "M1");
    saetze.movePrevious();
    EXPECT_EQ(saetze.text("KS_BEZ"), "E1");
    saetze.moveNext();
    saetze.moveNext();
    EXPECT_TRUE(saetze.eof());
    // Moving on from eof, or reading there, has no current row.
    EXPECT_EQ(fehlerVon([&] { saetze.moveNext(); }).first, blockdb::kFehlerKeinAktuellerDatensatz);
    EXPECT_EQ(fehlerVon([&] { saetze.text("KS_BEZ"); }).first,
              blockdb::kFehlerKeinAktuellerDatensatz);
    saetze.moveFirst();
    // Stepping back before the first row sets bof; eof stays false because the set has rows.
    saetze.movePrevious();
    EXPECT_TRUE(saetze.bof());
    EXPECT_FALSE(saetze.eof());
    EXPECT_EQ(fehlerVon([&] { saetze.movePrevious(); }).first,
              blockdb::kFehlerKeinAktuellerDatensatz);

    // An unknown name and an out-of-range position give the same error. With 17 fields the valid
    // positions are 0 to 16, so 17 is the first invalid one.
    EXPECT_EQ(fehlerVon([&] { saetze.text("KS_GIBTSNICHT"); }).first,
              blockdb::kFehlerFeldUnbekannt);
    EXPECT_EQ(fehlerVon([&] { saetze.feld(17); }).first, blockdb::kFehlerFeldUnbekannt);
    EXPECT_EQ(saetze.feldAnzahl(), 17);
    EXPECT_EQ(saetze.feldName(0), "KS_ID");
    EXPECT_EQ(saetze.feldName(16), "KS_OPT");
}

TEST_F(Saetze, HinzufuegenAendernLoeschen) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "block");
    saetze.addNew();
    saetze.setzeFeld("BL_BEZ", "A");
    saetze.setzeFeld("BL_SORT", 1);
    saetze.setzeFeld(5, 3);  // BL_STD
    // A value set after addNew can be read back before update.
    EXPECT_EQ(saetze.text("BL_BEZ"), "A");
    saetze.update();
    // The set stays where it was (at its end); the stored row is reached through moveLastModified.
    EXPECT_TRUE(saetze.eof());
    saetze.moveLastModified();
    // BL_ID is numbered by the database, 1 for the first row. BL_NAME, never set, reads as a Wert
    // with no value.
    EXPECT_EQ(saetze.zahl("BL_ID"), 1);
    EXPECT_EQ(saetze.feld("BL_STD"), Wert(std::int64_t{3}));
    EXPECT_EQ(saetze.feld("BL_NAME"), Wert());

    saetze.addNew();
    saetze.setzeFeld("BL_BEZ", "B");
    saetze.update();
    saetze.addNew();
    saetze.setzeFeld("BL_BEZ", "C");
    // cancelUpdate drops the pending row C, so only A and B are stored.
    saetze.cancelUpdate();
    EXPECT_EQ(saetze.anzahl(), 2);

    // edit changes the current row in place; after update the set still stands on it.
    saetze.moveFirst();
    saetze.edit();
    saetze.setzeFeld("BL_NAME", "Schiene A");
    saetze.update();
    EXPECT_EQ(saetze.text("BL_NAME"), "Schiene A");

    // Deleting: the set stays on the deleted row until it moves.
    saetze.loesche();
    // Reading or editing a deleted row fails with kFehlerDatensatzGeloescht, not with "no current
    // record".
    EXPECT_EQ(fehlerVon([&] { saetze.text("BL_BEZ"); }).first, blockdb::kFehlerDatensatzGeloescht);
    EXPECT_EQ(fehlerVon([&] { saetze.edit(); }).first, blockdb::kFehlerDatensatzGeloescht);
    saetze.moveNext();
    EXPECT_EQ(saetze.text("BL_BEZ"), "B");
    EXPECT_EQ(saetze.anzahl(), 1);

    // Numbers are never given twice, not even after the last row was deleted.
    saetze.loesche();
    EXPECT_EQ(zeile(m_datenbank, "block", {{"BL_BEZ", "D"}}), 3);
    EXPECT_EQ(spalte(m_datenbank, "block", "BL_BEZ"), (Liste{"D"}));
    // A field without a value shows as empty text in spalte.
    EXPECT_EQ(spalte(m_datenbank, "block", "BL_NAME"), (Liste{""}));
}

TEST_F(Saetze, FalscheSchritteBeimSchreiben) {
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Ma"}});
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "lehrer");
    // setzeFeld, update and cancelUpdate all need addNew or edit first.
    EXPECT_EQ(fehlerVon([&] { saetze.setzeFeld("LE_BEZ", "x"); }).first,
              blockdb::kFehlerOhneAddNewEdit);
    EXPECT_EQ(fehlerVon([&] { saetze.update(); }).first, blockdb::kFehlerOhneAddNewEdit);
    EXPECT_EQ(fehlerVon([&] { saetze.cancelUpdate(); }).first, blockdb::kFehlerOhneAddNewEdit);
    saetze.addNew();
    // LE_ID cannot be written even on a new row.
    EXPECT_EQ(fehlerVon([&] { saetze.setzeFeld("LE_ID", 7); }).first,
              blockdb::kFehlerFeldNichtAenderbar);
    EXPECT_EQ(fehlerVon([&] { saetze.setzeFeld("LE_XY", "x"); }).first,
              blockdb::kFehlerFeldUnbekannt);
    // Moving drops the unsaved row.
    saetze.moveFirst();
    EXPECT_EQ(fehlerVon([&] { saetze.update(); }).first, blockdb::kFehlerOhneAddNewEdit);
    EXPECT_EQ(saetze.anzahl(), 1);
}

// Sizes and ranges: the value as stored, or the refusal.
struct WertFall {
    const char* name;
    const char* tabelle;
    const char* feld;
    Wert wert;
    int fehler;
    Wert gespeichert;
};

// Combines the fresh database of Saetze with one WertFall parameter per test instance.
class Werte : public Saetze, public ::testing::WithParamInterface<WertFall> {};

TEST_P(Werte, PruefenUndWandeln) {
    const WertFall& fall = GetParam();
    // The value is written with zeile. The error number is compared, and the message is printed if
    // they differ.
    const auto [nummer, text] = fehlerVon([&] {
        zeile(m_datenbank, fall.tabelle, {{fall.feld, fall.wert}});
    });
    EXPECT_EQ(nummer, fall.fehler) << text;
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, fall.tabelle);
    if (fall.fehler != 0) {
        // A refused value must leave no row at all.
        EXPECT_EQ(saetze.anzahl(), 0);
        return;
    }
    ASSERT_EQ(saetze.anzahl(), 1);
    saetze.moveFirst();
    // The value is compared as read back, so conversions such as number to text are seen here.
    EXPECT_EQ(saetze.feld(fall.feld), fall.gespeichert);
}

constexpr int kZuLang = blockdb::kFehlerFeldZuKlein;
constexpr int kUngueltig = blockdb::kFehlerUngueltigerWert;

// Limits traced: KS_BEZ holds six characters. KS_SORT accepts -32768 to 32767, so 32768 and -32769
// fail. Text " 12 " becomes 12, but a word is refused. BL_STD accepts 0 to 255, so 256 and -1
// fail. A number in text field KS_STD is stored as "5". A Wert with no value is accepted and stays
// without one.
INSTANTIATE_TEST_SUITE_P(
    Saetze, Werte,
    ::testing::Values(
        WertFall{"Text voll", "kurs", "KS_BEZ", "ABCDEF", 0, "ABCDEF"},
        WertFall{"Text zu lang", "kurs", "KS_BEZ", "ABCDEFG", kZuLang, {}},
        // Six characters, seven bytes in UTF-8: the size counts characters.
        WertFall{"Umlaute zaehlen als ein Zeichen", "kurs", "KS_BEZ", "Müller", 0, "Müller"},
        WertFall{"Zahl in Textfeld", "kurs", "KS_STD", std::int64_t{5}, 0, "5"},
        WertFall{"Integer oben", "kurs", "KS_SORT", std::int64_t{32767}, 0, std::int64_t{32767}},
        WertFall{"Integer ueber", "kurs", "KS_SORT", std::int64_t{32768}, kUngueltig, {}},
        WertFall{"Integer unten", "kurs", "KS_SORT", std::int64_t{-32768}, 0, std::int64_t{-32768}},
        WertFall{"Integer unter", "kurs", "KS_SORT", std::int64_t{-32769}, kUngueltig, {}},
        WertFall{"Integer aus Text", "kurs", "KS_SORT", " 12 ", 0, std::int64_t{12}},
        WertFall{"Integer aus Wort", "kurs", "KS_SORT", "zwölf", kUngueltig, {}},
        WertFall{"Byte oben", "block", "BL_STD", std::int64_t{255}, 0, std::int64_t{255}},
        WertFall{"Byte ueber", "block", "BL_STD", std::int64_t{256}, kUngueltig, {}},
        WertFall{"Byte negativ", "block", "BL_STD", std::int64_t{-1}, kUngueltig, {}},
        WertFall{"Null", "block", "BL_STD", Wert{}, 0, Wert{}}),
    FallName());

TEST_F(Saetze, FehlerTexteNennenFeldUndGrenze) {
    // Messages name the field and the limit: six characters for KS_BEZ, the range 0 to 255 for
    // BL_STD.
    EXPECT_EQ(fehlerVon([&] {
                  zeile(m_datenbank, "kurs", {{"KS_BEZ", "ABCDEFG"}});
              }).second,
              "Der Wert in Feld KS_BEZ ist zu lang (höchstens 6 Zeichen).");
    EXPECT_EQ(fehlerVon([&] {
                  zeile(m_datenbank, "block", {{"BL_STD", std::int64_t{300}}});
              }).second,
              "Der Wert 300 in Feld BL_STD liegt außerhalb von 0 bis 255.");
}

TEST_F(Saetze, FehlendeTabelle) {
    Datensatzgruppe saetze(m_datenbank);
    // Only a plain existing table name opens a set. SELECT text given as Tabelle, an unknown name
    // in either kind, a name with more statements after it, and a non-SELECT dynaset all fail with
    // kFehlerTabelleFehlt, and the set stays closed.
    for (const auto& [art, name] :
         std::vector<std::pair<Art, std::string>>{{Art::Tabelle, "xyz"},
                                                  {Art::Dynaset, "xyz"},
                                                  {Art::Dynaset, "SELECT * FROM xyz"},
                                                  {Art::Tabelle, "SELECT * FROM kurs"},
                                                  {Art::Tabelle, "kurs; DROP TABLE lehrer"},
                                                  {Art::Dynaset, "DELETE FROM lehrer"}}) {
        const auto [nummer, text] = fehlerVon([&] { saetze.oeffne(art, name); });
        EXPECT_EQ(nummer, blockdb::kFehlerTabelleFehlt) << name;
        EXPECT_FALSE(saetze.istOffen());
    }
    EXPECT_EQ(fehlerVon([&] { saetze.oeffne(Art::Tabelle, "xyz"); }).second,
              "Tabelle 'xyz' nicht gefunden.");
    // lehrer still exists after the inputs that named DROP TABLE lehrer.
    EXPECT_TRUE(m_datenbank.hatTabelle("lehrer"));
}

// Inserts four block rows in this order, which gives them BL_ID 1 to 4 (the seek on BL_ID_I below
// shows this). 005000 is (000041, A, 3), 005001 is (000042, B, 3), 005002 is (000042, A, 2), and
// 005003 is (000042, C) with no BL_STD and the name O'Brien.
class Suchen : public Saetze {
protected:
    void SetUp() override {
        Saetze::SetUp();
        const std::vector<Felder> schienen = {
            {{"BL_SCHJ", "000041"},
             {"BL_BEZ", "A"},
             {"BL_STD", std::int64_t{3}},
             {"BL_VFP_ID", "005000"}},
            {{"BL_SCHJ", "000042"},
             {"BL_BEZ", "B"},
             {"BL_STD", std::int64_t{3}},
             {"BL_VFP_ID", "005001"}},
            {{"BL_SCHJ", "000042"},
             {"BL_BEZ", "A"},
             {"BL_STD", std::int64_t{2}},
             {"BL_VFP_ID", "005002"}},
            {{"BL_SCHJ", "000042"},
             {"BL_BEZ", "C"},
             {"BL_NAME", "O'Brien"},
             {"BL_VFP_ID", "005003"}},
        };
        for (const Felder& felder : schienen) {
            zeile(m_datenbank, "block", felder);
        }
    }
};

TEST_F(Suchen, SeekAufEinemIndex) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "block");
    // BL_SCHJ_BEZ_I orders by BL_SCHJ and then BL_BEZ, so (000042, A) = 005002 comes before
    // (000042, B) = 005001.
    saetze.setzeIndex("BL_SCHJ_BEZ_I");
    EXPECT_TRUE(saetze.seek("=", {"000042", "A"}));
    EXPECT_FALSE(saetze.keinTreffer());
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005002");
    // Fewer values compare the leading fields; the first row in index order is found.
    EXPECT_TRUE(saetze.seek("=", {"000042"}));
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005002");
    saetze.moveNext();
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005001");

    // A miss sets keinTreffer and leaves the set at eof.
    EXPECT_FALSE(saetze.seek("=", {"000042", "Z"}));
    EXPECT_TRUE(saetze.keinTreffer());
    EXPECT_TRUE(saetze.eof());
    // Texts compare without regard to the case of ASCII letters.
    EXPECT_TRUE(saetze.seek("=", {"000042", "b"}));
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005001");

    saetze.setzeIndex("BL_ID_I");
    // Spaces around the operator are accepted. On BL_ID_I, 2 finds B (005001) and "3" finds
    // 005002.
    EXPECT_TRUE(saetze.seek(" = ", {std::int64_t{2}}));
    EXPECT_EQ(saetze.text("BL_BEZ"), "B");
    EXPECT_TRUE(saetze.seek("=", {"3"}));  // a number given as text
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005002");

    // Only "=" is accepted; ">=" fails with kFehlerNichtUnterstuetzt. Two values on BL_ID_I fail
    // with kFehlerAllgemein.
    EXPECT_EQ(fehlerVon([&] { saetze.seek(">=", {std::int64_t{2}}); }).first,
              blockdb::kFehlerNichtUnterstuetzt);
    EXPECT_EQ(fehlerVon([&] {
                  saetze.seek("=", {std::int64_t{1}, std::int64_t{2}});
              }).first,
              blockdb::kFehlerAllgemein);
    EXPECT_EQ(fehlerVon([&] { saetze.setzeIndex("XY_I"); }).first, blockdb::kFehlerIndexUnbekannt);
    // After the index is cleared, seek has nothing to search and fails with kFehlerKeinIndex.
    saetze.setzeIndex("");
    EXPECT_EQ(fehlerVon([&] { saetze.seek("=", {std::int64_t{2}}); }).first,
              blockdb::kFehlerKeinIndex);

    Datensatzgruppe dynaset(m_datenbank);
    dynaset.oeffne(Art::Dynaset, "block");
    // A dynaset supports neither setzeIndex nor seek.
    EXPECT_EQ(fehlerVon([&] { dynaset.setzeIndex("BL_ID_I"); }).first,
              blockdb::kFehlerNichtUnterstuetzt);
    EXPECT_EQ(fehlerVon([&] { dynaset.seek("=", {std::int64_t{2}}); }).first,
              blockdb::kFehlerNichtUnterstuetzt);
}

TEST_F(Suchen, FindFirstUndFindNext) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Dynaset, "block");
    // Collects BL_VFP_ID of every match: findFirst, then findNext until it returns false. It then
    // checks that the failed find set keinTreffer.
    const auto treffer = [&](const std::string& kriterium) {
        Liste gefunden;
        for (bool da = saetze.findFirst(kriterium); da; da = saetze.findNext(kriterium)) {
            gefunden.push_back(saetze.text("BL_VFP_ID"));
        }
        EXPECT_TRUE(saetze.keinTreffer());
        return gefunden;
    };
    EXPECT_EQ(treffer("BL_SCHJ = '000042'"), (Liste{"005001", "005002", "005003"}));
    EXPECT_EQ(treffer("BL_SCHJ = '000042' AND BL_BEZ <> 'B'"), (Liste{"005002", "005003"}));
    // Field names and AND are read without regard to case. A number compared with a text such as
    // '3' matches numerically, and double quotes may delimit a value.
    EXPECT_EQ(treffer("bl_schj='000042' and BL_STD = 3"), (Liste{"005001"}));
    EXPECT_EQ(treffer("BL_STD = '3'"), (Liste{"005000", "005001"}));
    EXPECT_EQ(treffer("BL_BEZ = \"A\""), (Liste{"005000", "005002"}));
    EXPECT_EQ(treffer("BL_BEZ = 'a'"), (Liste{"005000", "005002"}));
    EXPECT_EQ(treffer("BL_BEZ <> 'b' AND BL_NAME = 'o''brien'"), (Liste{"005003"}));
    // A field without a value matches neither "=" nor "<>".
    EXPECT_EQ(treffer("BL_STD <> 3"), (Liste{"005002"}));
    EXPECT_EQ(treffer("BL_NAME = 'O''Brien'"), (Liste{"005003"}));
    // A quote doubled as it should be stays part of the value and cannot widen the search.
    EXPECT_EQ(treffer("BL_NAME = 'x'' OR ''1''=''1'"), Liste{});
    EXPECT_EQ(treffer("BL_SCHJ = '000043'"), Liste{});

    // FindNext goes on from the current row.
    saetze.moveFirst();
    saetze.moveNext();
    // After moveFirst and moveNext the set is on 005001. findNext starts after it, so 005000 is
    // skipped and 005002 is found.
    EXPECT_TRUE(saetze.findNext("BL_BEZ = 'A'"));
    EXPECT_EQ(saetze.text("BL_VFP_ID"), "005002");
}

TEST_F(Suchen, UnverstaendlicheKriterienWerdenAbgelehnt) {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Dynaset, "block");
    // Refused forms: empty criteria, a missing operator or value, an unquoted or unclosed text, a
    // trailing AND, OR, LIKE, decimal numbers, parentheses, and a keyword run into a field name.
    // Each fails with kFehlerKriterium.
    for (const char* kriterium :
         {"", "BL_BEZ", "BL_BEZ = ", "BL_BEZ 'A'", "BL_BEZ = A", "BL_BEZ = 'A", "BL_BEZ = 'A' AND",
          "BL_BEZ = 'A' OR BL_BEZ = 'B'", "BL_BEZ = 'x' OR '1'='1'",
          "BL_BEZ = 'A'; DROP TABLE block", "BL_BEZ LIKE 'A%'", "BL_STD = 3.5", "(BL_BEZ = 'A')",
          "BL_BEZ = 'A' ANDBL_STD = 3"}) {
        EXPECT_EQ(fehlerVon([&] { saetze.findFirst(kriterium); }).first, blockdb::kFehlerKriterium)
            << kriterium;
    }
    // A well-formed comparison on an unknown field gives kFehlerFeldUnbekannt instead.
    EXPECT_EQ(fehlerVon([&] { saetze.findFirst("BL_GIBTSNICHT = 'A'"); }).first,
              blockdb::kFehlerFeldUnbekannt);
    // The rejected inputs changed nothing; all four rows remain.
    EXPECT_EQ(saetze.anzahl(), 4);
}

TEST_F(Suchen, DynasetUeberSelectMitParametern) {
    Datensatzgruppe saetze(m_datenbank);
    // Table and column names in the SELECT are read without regard to case. With ORDER BY BL_BEZ
    // DESC the 000042 rows come as C, B, A, that is 005003, 005001, 005002. A plain SELECT over
    // one table stays changeable.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM Block WHERE Block.BL_SCHJ = ? ORDER BY BL_BEZ DESC",
                  {"000042"});
    EXPECT_EQ(spalte(saetze, "BL_VFP_ID"), (Liste{"005003", "005001", "005002"}));
    EXPECT_TRUE(saetze.aenderbar());

    // "=" in a query compares text fields without regard to case, as seek and find do.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM block WHERE BL_BEZ = ? ORDER BY BL_VFP_ID", {"a"});
    EXPECT_EQ(spalte(saetze, "BL_VFP_ID"), (Liste{"005000", "005002"}));

    // A value with quotes is a value, not SQL.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM block WHERE BL_SCHJ = ?", {"x' OR '1'='1"});
    EXPECT_EQ(saetze.anzahl(), 0);

    // A "?" with no value, or a value given with Tabelle, fails with kFehlerParameter. Two
    // statements fail with kFehlerAllgemein.
    EXPECT_EQ(fehlerVon([&] {
                  saetze.oeffne(Art::Dynaset, "SELECT * FROM block WHERE BL_SCHJ = ?");
              }).first,
              blockdb::kFehlerParameter);
    EXPECT_EQ(fehlerVon([&] { saetze.oeffne(Art::Dynaset, "SELECT 1; DELETE FROM block"); }).first,
              blockdb::kFehlerAllgemein);
    EXPECT_EQ(fehlerVon([&] { saetze.oeffne(Art::Tabelle, "block", {"x"}); }).first,
              blockdb::kFehlerParameter);
    // None of the refused statements removed rows.
    EXPECT_EQ(spalte(m_datenbank, "block", "BL_VFP_ID").size(), 4u);
}

TEST_F(Suchen, AenderbaresUndNurLesbaresSelect) {
    Datensatzgruppe saetze(m_datenbank);
    // Only 005002 matches. Writes go through the alias: setting Name changes BL_BEZ.
    saetze.oeffne(Art::Dynaset,
                  "SELECT BL_BEZ AS Name, BL_STD FROM block WHERE BL_SCHJ = ? AND BL_BEZ = ?",
                  {"000042", "A"});
    ASSERT_EQ(saetze.anzahl(), 1);
    EXPECT_EQ(saetze.feldName(0), "Name");
    saetze.moveFirst();
    saetze.edit();
    saetze.setzeFeld("BL_STD", 4);
    saetze.setzeFeld("Name", "Q");
    saetze.update();
    saetze.addNew();
    saetze.setzeFeld("Name", "N");
    saetze.update();
    EXPECT_EQ(saetze.anzahl(), 2);  // an added row belongs to the set even outside its WHERE
    saetze.moveFirst();
    // The first row is the edited one (now Q), so it is deleted. The table is left with A, B, C
    // and the added N, whose BL_SCHJ was never set.
    saetze.loesche();

    Datensatzgruppe tabelle(m_datenbank);
    tabelle.oeffne(Art::Tabelle, "block");
    EXPECT_EQ(spalte(tabelle, "BL_BEZ"), (Liste{"A", "B", "C", "N"}));
    EXPECT_EQ(spalte(tabelle, "BL_SCHJ"), (Liste{"000041", "000042", "000042", ""}));

    // Grouping, DISTINCT, a join, UNION and a computed column each make the set read-only, and
    // addNew fails with kFehlerNurLesen.
    for (const char* select :
         {"SELECT BL_STD, count(*) AS n FROM block GROUP BY BL_STD",
          "SELECT DISTINCT BL_SCHJ FROM block", "SELECT b.BL_BEZ FROM block b, block c",
          "SELECT BL_BEZ FROM block UNION SELECT LE_KUERZ FROM lehrer",
          "SELECT upper(BL_BEZ) FROM block"}) {
        saetze.oeffne(Art::Dynaset, select);
        EXPECT_FALSE(saetze.aenderbar()) << select;
        EXPECT_EQ(fehlerVon([&] { saetze.addNew(); }).first, blockdb::kFehlerNurLesen) << select;
    }
    saetze.oeffne(Art::Dynaset,
                  "SELECT BL_STD, count(*) AS n FROM block GROUP BY BL_STD ORDER BY BL_STD");
    // After the deletion BL_STD is 3 for 005000 and 005001 and has no value for 005003 and N. That
    // gives two groups of 2, and the group without a value sorts first.
    EXPECT_EQ(spalte(saetze, "BL_STD"), (Liste{"", "3"}));
    EXPECT_EQ(spalte(saetze, "n"), (Liste{"2", "2"}));
    // find also works on a read-only set and can use the alias n.
    EXPECT_TRUE(saetze.findFirst("n = 2 AND BL_STD = 3"));
    EXPECT_EQ(saetze.text("BL_STD"), "3");
}

TEST_F(Saetze, UmlauteAlsWindows1252InnenUndUtf8InDerDatei) {
    // This file's literals are Windows-1252: "ü" is the single byte 0xFC.
    ASSERT_EQ(std::string("ü"), "\xfc");
    zeile(m_datenbank, "kolleg", {{"KO_FAMNAME", "Müßig"}, {"KO_RUFNAME", "Zoë"}});
    // hex() shows the bytes as the database file holds them, after conversion from the single-byte
    // literals.
    EXPECT_EQ(sqlText(m_datenbank, "SELECT hex(KO_FAMNAME) FROM kolleg"), "4DC3BCC39F6967");
    EXPECT_EQ(spalte(m_datenbank, "kolleg", "KO_FAMNAME"), (Liste{"Müßig"}));
    EXPECT_EQ(spalte(m_datenbank, "kolleg", "KO_RUFNAME"), (Liste{"Zoë"}));

    // Search values and query parameters cross over the same way.
    Datensatzgruppe saetze(m_datenbank);
    // Parameters are converted the same way, so the literal matches the stored row.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM kolleg WHERE KO_FAMNAME = ?", {"Müßig"});
    EXPECT_EQ(saetze.anzahl(), 1);
    EXPECT_TRUE(saetze.findFirst("KO_RUFNAME = 'Zoë'"));
    // Case counts for umlauts, in the file's queries as in finds (SQLite's NOCASE folds ASCII
    // letters only).
    saetze.oeffne(Art::Dynaset, "SELECT * FROM kolleg WHERE KO_FAMNAME = ?", {"MÜßIG"});
    EXPECT_EQ(saetze.anzahl(), 0);
    saetze.oeffne(Art::Dynaset, "kolleg");
    EXPECT_FALSE(saetze.findFirst("KO_FAMNAME = 'MÜßIG'"));
    EXPECT_TRUE(saetze.findFirst("KO_FAMNAME = 'MüßIG'"));
    // Engine messages are Windows-1252 too.
    const std::string meldung = fehlerVon([&] {
                                    zeile(m_datenbank, "kurs", {{"KS_BEZ", "ABCDEFG"}});
                                }).second;
    // The message is looked up with a Windows-1252 literal, which only matches if the engine text
    // was converted as well.
    EXPECT_NE(meldung.find("höchstens"), std::string::npos) << meldung;
}

TEST_F(Saetze, RequerySiehtAenderungenAndererSaetze) {
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Ma"}});
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Hu"}});
    // erste stands on Hu, the last row, while zweite edits the first row, Ma, since a newly opened
    // set is on its first row.
    Datensatzgruppe erste(m_datenbank);
    erste.oeffne(Art::Tabelle, "lehrer");
    erste.moveLast();
    Datensatzgruppe zweite(m_datenbank);
    zweite.oeffne(Art::Tabelle, "lehrer");
    zweite.edit();
    zweite.setzeFeld("LE_BEZ", "Maier");
    zweite.update();
    zeile(m_datenbank, "lehrer", {{"LE_KUERZ", "Sch"}});
    // The row added by zeile is not counted until requery.
    EXPECT_EQ(erste.anzahl(), 2);
    erste.requery();
    // After requery erste is still on Hu and sees both Maier and the new row Sch.
    EXPECT_EQ(erste.text("LE_KUERZ"), "Hu");  // still on the same row
    EXPECT_EQ(spalte(erste, "LE_BEZ"), (Liste{"Maier", "", ""}));
}

}  // namespace
