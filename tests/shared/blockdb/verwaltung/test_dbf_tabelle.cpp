/*
 * Checks how DbfTabelle reads tables. It covers round trips through blockdb::schreibeDbf and
 * DbfTabelle::lade, the exact bytes the writer produces, and hand-built RohTabelle bytes read
 * through DbfTabelle::ausSpeicher. The helpers turn a table into rows of Wert and its fields into
 * "NAME T(len,dec) " text, so a whole table compares in one assertion. Parameter cases cover
 * header layouts, Visual FoxPro null bits, how each field type's stored content reads, and code
 * page conversion. A last test covers row and field lookups outside the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "rohtabelle.h"
#include "shared/blockdb/testordner.h"
#include "support/fallname.h"

using blockdb::DbfFeld;
using blockdb::DbfTabelle;
using blockdb::Wert;

namespace {

using Zeile = std::vector<Wert>;
// These are shorthands for text and integer values, and the default Wert in kNull stands for null.
Wert tx(const char* text) {
    return std::string(text);
}
Wert nr(std::int64_t zahl) {
    return zahl;
}
const Wert kNull;

// Collects every cell through wert(zeile, feld), with rows in order and fields in the order of
// felder().
std::vector<std::vector<Wert>> alleWerte(const DbfTabelle& tabelle) {
    std::vector<std::vector<Wert>> werte;
    for (int zeile = 0; zeile < tabelle.zeilen(); ++zeile) {
        Zeile eine;
        for (int feld = 0; feld < static_cast<int>(tabelle.felder().size()); ++feld) {
            eine.push_back(tabelle.wert(zeile, feld));
        }
        werte.push_back(eine);
    }
    return werte;
}

// Renders each field as name, type letter and (length,decimals) followed by a blank, for example
// "A C(3,0) ".
std::string felderText(const std::vector<DbfFeld>& felder) {
    std::string text;
    for (const DbfFeld& feld : felder) {
        text += feld.name + " " + feld.typ + "(" + std::to_string(feld.laenge) + "," +
                std::to_string(feld.dezimalen) + ") ";
    }
    return text;
}

class DbfLesen : public Testordner {};

TEST_F(DbfLesen, WasDerSchreiberSchreibtKommtGenauZurueck) {
    const std::vector<DbfFeld> felder = {{"KO_ID", 'C', 6, 0},   {"ko_famname", 'C', 12, 0},
                                         {"KO_ANZ", 'N', 4, 0},  {"KS_STD", 'N', 6, 2},
                                         {"KO_NR", 'I', 0, 0},   {"KO_GEB", 'D', 8, 0},
                                         {"KO_AKTIV", 'L', 0, 0}};
    // Row 2 passes numbers as text (" 7", "-1.5", "123456") and a null date. Row 3 is null almost
    // everywhere but gives the date as all blanks.
    blockdb::schreibeDbf(
        pfad("KOLLEG.DBF"), felder,
        {{tx("K00001"), tx("Müller  "), nr(42), nr(3), nr(-5), tx("20240131"), tx("T")},
         {tx("K2"), tx("Ærøskøbing"), tx(" 7"), tx("-1.5"), tx("123456"), kNull, tx("n")},
         {kNull, kNull, kNull, kNull, kNull, tx("        "), kNull}});

    const auto tabelle = DbfTabelle::lade(pfad("KOLLEG.DBF"));
    ASSERT_NE(tabelle, nullptr);
    // The table name is the file name, lower-cased and without its extension.
    EXPECT_EQ(tabelle->name(), "kolleg");
    EXPECT_EQ(felderText(tabelle->felder()),
              "KO_ID C(6,0) KO_FAMNAME C(12,0) KO_ANZ N(4,0) KS_STD N(6,2) KO_NR I(4,0) "
              "KO_GEB D(8,0) KO_AKTIV L(1,0) ");
    // Character fields keep their blanks; an I field has no null; a blank date stays blank.
    const std::vector<Zeile> erwartet = {
        {tx("K00001"), tx("Müller      "), nr(42), tx("3.00"), nr(-5), tx("20240131"), tx("T")},
        {tx("K2    "), tx("Ærøskøbing  "), nr(7), tx("-1.5"), nr(123456), tx("        "), tx("F")},
        {tx("      "), tx("            "), kNull, kNull, nr(0), tx("        "), tx("?")}};
    EXPECT_EQ(alleWerte(*tabelle), erwartet);
    // Lookup by field name ignores case.
    EXPECT_EQ(tabelle->wert(1, "ko_famname"), tx("Ærøskøbing  "));
}

TEST_F(DbfLesen, DateiformatDesSchreibers) {
    blockdb::schreibeDbf(pfad("a.dbf"), {{"A", 'C', 3, 0}, {"B", 'I', 4, 0}}, {{tx("x"), nr(1)}});
    const std::string bytes = dateiInhalt(pfad("a.dbf"));
    // The header is 32 + two descriptors + the terminator + 263 = 360 bytes. One record is flag +
    // C(3) + I(4) = 8 bytes, and one closing byte follows.
    const std::size_t kopfLaenge = 32 + 2 * 32 + 1 + 263;
    ASSERT_EQ(bytes.size(), kopfLaenge + 8 + 1);
    EXPECT_EQ(bytes[0], '\x30');
    EXPECT_EQ(bytes[29], '\x03');
    // The header length is read from bytes 8 and 9, low byte first.
    EXPECT_EQ(static_cast<std::size_t>(static_cast<unsigned char>(bytes[8]) +
                                       256 * static_cast<unsigned char>(bytes[9])),
              kopfLaenge);
    EXPECT_EQ(bytes[32 + 2 * 32], '\x0D');
    EXPECT_EQ(bytes.substr(kopfLaenge), std::string(" x  \x01\0\0\0\x1A", 9));
}

TEST_F(DbfLesen, GeloeschteZeilenFehlen) {
    blockdb::schreibeDbf(pfad("t.dbf"), {{"ID", 'C', 2, 0}},
                         {{tx("a")}, {tx("b")}, {tx("c")}, {tx("d")}});
    std::string bytes = dateiInhalt(pfad("t.dbf"));
    // The record length is 3 (flag + C(2)), so the deletion flag of row i sits at daten + 3 * i.
    const std::size_t daten = 32 + 32 + 1 + 263;
    bytes[daten + 3 * 1] = '*';  // "b"
    bytes[daten + 3 * 3] = '*';  // "d", the last row
    const auto tabelle = DbfTabelle::ausSpeicher(pfad("t.dbf"), bytes);
    // Rows 1 and 3 drop out and the remaining rows are renumbered 0 and 1. The C(2) values keep
    // their padding blank.
    EXPECT_EQ(alleWerte(*tabelle), (std::vector<Zeile>{{tx("a ")}, {tx("c ")}}));
}

// The same two rows in the layouts of several programs: the header length alone says where
// the records start.
struct Aufbau {
    std::string name;
    std::uint8_t version;
    std::size_t nachKopfEnde;
    bool endeMarke;
    bool nullFlags;  // a hidden _NullFlags column at the end
};

class DbfAufbau : public ::testing::TestWithParam<Aufbau> {};

TEST_P(DbfAufbau, ZeilenAbKopfLaenge) {
    const Aufbau& aufbau = GetParam();
    RohTabelle roh;
    roh.version = aufbau.version;
    roh.nachKopfEnde = aufbau.nachKopfEnde;
    roh.endeMarke = aufbau.endeMarke;
    roh.felder = {{"FA_ID", 'C', 3}, {"FA_STD", 'N', 2}};
    // Each record is flag + C(3) + N(2) = 6 bytes.
    roh.saetze = {" F01 4", " F02 2"};
    if (aufbau.nullFlags) {
        roh.felder.push_back({"_NullFlags", '0', 1, 0, 0x05});
        // The hidden column adds one zero byte to each record, yet felder() below still lists only
        // the two visible fields.
        for (std::string& satz : roh.saetze) {
            satz += '\0';
        }
    }
    const auto tabelle = DbfTabelle::ausSpeicher("fachang.dbf", roh.bytes());
    EXPECT_EQ(felderText(tabelle->felder()), "FA_ID C(3,0) FA_STD N(2,0) ");
    EXPECT_EQ(alleWerte(*tabelle), (std::vector<Zeile>{{tx("F01"), nr(4)}, {tx("F02"), nr(2)}}));
}

INSTANTIATE_TEST_SUITE_P(
    DbfLesen, DbfAufbau,
    ::testing::Values(Aufbau{"VisualFoxPro mit Rueckverweis", 0x30, 263, true, false},
                      Aufbau{"VisualFoxPro mit NullFlags", 0x31, 263, true, true},
                      Aufbau{"FoxPro2 ohne Rueckverweis", 0xF5, 0, true, false},
                      Aufbau{"dBase III ohne Endemarke", 0x03, 0, false, false},
                      Aufbau{"Kopf mit Fuellbyte", 0x03, 1, true, false}),
    FallName());

// Visual FoxPro marks nulls in the hidden _NullFlags field: one bit per nullable field, after
// one bit per varying-length field, counted from the lowest bit.
struct NullFall {
    std::string name;
    char bits;
    Zeile erwartet;
};

class DbfNull : public ::testing::TestWithParam<NullFall> {};

TEST_P(DbfNull, NullKennzeichenWerdenNull) {
    const NullFall& fall = GetParam();
    RohTabelle roh;
    roh.felder = {{"LE_KUERZ", 'C', 3, 0, 0x02},
                  {"LE_TEXT", 'V', 4, 0, 0x00},
                  {"LE_BEZ", 'C', 3, 0, 0x02},
                  {"LE_ID", 'C', 2, 0, 0x00},
                  {"_NullFlags", '0', 1, 0, 0x05}};
    // The record is the flag, "AB " for LE_KUERZ, four V bytes, "Hu ", "L1" and then the flags
    // byte, 14 bytes in all.
    roh.saetze = {" AB " + std::string("xy\0\x02", 4) + "Hu " + "L1" + fall.bits};
    const auto tabelle = DbfTabelle::ausSpeicher("lehrer.dbf", roh.bytes());
    // The hidden _NullFlags column is left out of the field list.
    EXPECT_EQ(felderText(tabelle->felder()), "LE_KUERZ C(3,0) LE_TEXT V(4,0) LE_BEZ C(3,0) LE_ID C(2,0) ");
    EXPECT_TRUE(tabelle->felder()[0].nullbar);
    EXPECT_FALSE(tabelle->felder()[3].nullbar);
    EXPECT_EQ(alleWerte(*tabelle), std::vector<Zeile>{fall.erwartet});
}

// Bits are taken in field order: bit 0 is LE_KUERZ, bit 1 is LE_TEXT's length bit and bit 2 is
// LE_BEZ. So 0x04 nulls LE_BEZ and 0x07 sets all three. LE_TEXT reads null in every case, and
// LE_ID, which is not nullable, reads "L1" in every case.
INSTANTIATE_TEST_SUITE_P(
    DbfLesen, DbfNull,
    ::testing::Values(NullFall{"keine", '\x02', {tx("AB "), kNull, tx("Hu "), tx("L1")}},
                      NullFall{"erstes Feld", '\x01', {kNull, kNull, tx("Hu "), tx("L1")}},
                      NullFall{"nach dem Laengenbit", '\x04', {tx("AB "), kNull, kNull, tx("L1")}},
                      NullFall{"beide", '\x07', {kNull, kNull, kNull, tx("L1")}}),
    FallName());

TEST_F(DbfLesen, GeschriebeneNullsKommenZurueck) {
    // The fifth member marks the field as nullable.
    DbfFeld kuerzel{"LE_KUERZ", 'C', 4, 0, true};
    DbfFeld anzahl{"LE_ANZ", 'N', 3, 0, true};
    blockdb::schreibeDbf(pfad("lehrer.dbf"), {{"LE_ID", 'C', 6, 0}, kuerzel, anzahl},
                         {{tx("L1"), tx("AB"), nr(3)}, {tx("L2"), kNull, kNull}, {kNull, tx(""), nr(0)}});
    const auto tabelle = DbfTabelle::lade(pfad("lehrer.dbf"));
    EXPECT_EQ(felderText(tabelle->felder()), "LE_ID C(6,0) LE_KUERZ C(4,0) LE_ANZ N(3,0) ");
    // Null only where the field can hold it; an empty text is blanks, not null.
    EXPECT_EQ(alleWerte(*tabelle), (std::vector<Zeile>{{tx("L1    "), tx("AB  "), nr(3)},
                                                       {tx("L2    "), kNull, kNull},
                                                       {tx("      "), tx("    "), nr(0)}}));
}

// Field contents as stored, and what they read as.
struct Inhalt {
    std::string name;
    RohFeld feld;
    std::string roh;
    Wert wert;
};

class DbfFeldInhalt : public ::testing::TestWithParam<Inhalt> {};

TEST_P(DbfFeldInhalt, WertAusGespeichertemText) {
    const Inhalt& inhalt = GetParam();
    RohTabelle roh;
    roh.felder = {inhalt.feld};
    // A one-field table whose single undeleted record holds the raw content.
    roh.saetze = {" " + inhalt.roh};
    const auto tabelle = DbfTabelle::ausSpeicher("t.dbf", roh.bytes());
    ASSERT_EQ(tabelle->zeilen(), 1);
    EXPECT_EQ(tabelle->wert(0, 0), inhalt.wert);
}

INSTANTIATE_TEST_SUITE_P(
    DbfLesen, DbfFeldInhalt,
    ::testing::Values(
        Inhalt{"Zahl mit Vorzeichen", {"N", 'N', 5}, "  -12", nr(-12)},
        Inhalt{"Zahl linksbuendig", {"N", 'N', 5}, "12   ", nr(12)},
        Inhalt{"Zahl leer", {"N", 'N', 5}, "     ", kNull},
        Inhalt{"Zahl ueberlaufen", {"N", 'N', 5}, "*****", tx("*****")},
        Inhalt{"Zahl groesser als 64 Bit",
               {"N", 'N', 20},
               "99999999999999999999",
               tx("99999999999999999999")},
        Inhalt{"Zahl mit Dezimalen", {"N", 'N', 6, 2}, "  1.50", tx("1.50")},
        Inhalt{"Gleitkomma", {"F", 'F', 8, 3}, "   1.500", tx("1.500")},
        Inhalt{"Gleitkomma leer", {"F", 'F', 8, 3}, "        ", kNull},
        Inhalt{"Ganzzahl negativ", {"I", 'I', 4}, std::string("\xfe\xff\xff\xff", 4), nr(-2)},
        Inhalt{"Ganzzahl gross", {"I", 'I', 4}, std::string("\x00\x00\x00\x40", 4), nr(0x40000000)},
        Inhalt{"Logisch ja", {"L", 'L', 1}, "y", tx("T")},
        Inhalt{"Logisch leer", {"L", 'L', 1}, " ", tx("?")},
        Inhalt{"Datum", {"D", 'D', 8}, "20070801", tx("20070801")},
        Inhalt{"Text mit Nullbytes",
               {"C", 'C', 3},
               std::string("a\0 ", 3),
               Wert(std::string("a\0 ", 3))},
        Inhalt{"Memo", {"M", 'M', 10}, "         1", kNull},
        Inhalt{"Memo VisualFoxPro", {"M", 'M', 4}, std::string("\x01\0\0\0", 4), kNull},
        Inhalt{"Waehrung unbekannt", {"Y", 'Y', 8}, std::string(8, '\0'), kNull}),
    FallName());

// Texts come out in Windows-1252 whatever code page the table names.
struct Seite {
    std::string name;
    std::uint8_t kennung;
    std::string roh;
    std::string text;
};

class DbfCodeSeite : public ::testing::TestWithParam<Seite> {};

TEST_P(DbfCodeSeite, TexteInWindows1252) {
    const Seite& seite = GetParam();
    RohTabelle roh;
    // Same layout as the FoxPro2 case above, with no bytes after the terminator.
    roh.version = 0xF5;
    roh.nachKopfEnde = 0;
    roh.codeSeite = seite.kennung;
    // The field is exactly as long as the raw bytes, so no padding appears in the result.
    roh.felder = {{"NAME", 'C', static_cast<int>(seite.roh.size())}};
    roh.saetze = {" " + seite.roh};
    const auto tabelle = DbfTabelle::ausSpeicher("kolleg.dbf", roh.bytes());
    EXPECT_EQ(tabelle->wert(0, 0), Wert(seite.text));
}

// Characters that have no Windows-1252 form become '?'. Tables marked 0x03 or 0x57, and tables
// without a mark, return their bytes unchanged.
INSTANTIATE_TEST_SUITE_P(DbfLesen, DbfCodeSeite,
                         ::testing::Values(
                             // 437: ü ä ß Ä, then a box-drawing line without a Windows-1252 form.
                             Seite{"DOS 437", 0x01, "M\x81\x84\xe1\x8e \xb3", "MüäßÄ ?"},
                             Seite{"DOS 850", 0x02, "\x9d\x81\xd5\x99 ", "Øü?Ö "},
                             Seite{"DOS 852", 0x64, "\x8e\x85\x9a", "Ä?Ü"},
                             Seite{"Windows 1250", 0xC8, "\x8a\xe8\xfc", "Š?ü"},
                             Seite{"Windows 1252", 0x03, "\x80\xe4\xfc", "\x80\xe4\xfc"},
                             Seite{"Windows 1252 Kennung 57", 0x57, "\xe4", "\xe4"},
                             Seite{"ohne Kennung", 0x00, "\xdf\xe4", "\xdf\xe4"}),
                         FallName());

TEST(DbfZugriff, ZeileOderFeldAusserhalb) {
    // The table is built directly from fields and rows, with no file involved.
    const DbfTabelle tabelle("t", {{"A", 'C', 1, 0}}, {{tx("x")}});
    EXPECT_EQ(tabelle.feldIndex("a"), 0);
    EXPECT_EQ(tabelle.feldIndex("B"), -1);
    // Row 1 is one past the only row. Out-of-range rows at either end give
    // kFehlerKeinAktuellerDatensatz, while a bad field index or field name gives
    // kFehlerFeldUnbekannt.
    EXPECT_EQ(fehlerVon([&] { tabelle.wert(1, 0); }).first, blockdb::kFehlerKeinAktuellerDatensatz);
    EXPECT_EQ(fehlerVon([&] { tabelle.wert(-1, 0); }).first,
              blockdb::kFehlerKeinAktuellerDatensatz);
    EXPECT_EQ(fehlerVon([&] { tabelle.wert(0, 1); }).first, blockdb::kFehlerFeldUnbekannt);
    EXPECT_EQ(fehlerVon([&] { tabelle.wert(0, "B"); }).first, blockdb::kFehlerFeldUnbekannt);
    EXPECT_EQ(fehlerVon([&] {
                  // A row with fewer values than there are fields is refused when the table is
                  // built.
                  DbfTabelle("t", {{"A", 'C', 1, 0}}, {{}});
              }).first,
              blockdb::kFehlerAllgemein);
}

}  // namespace
