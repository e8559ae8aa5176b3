/*
 * Checks that DbfTabelle::ausSpeicher refuses damaged table bytes with kFehlerTabelleBeschaedigt
 * and a message that names the file and the fault. Each parameter case starts from the valid bytes
 * of gueltig(), damages them in place and gives a message fragment to look for. A second test cuts
 * the valid file at every length. A third test loads a missing file, a folder and a truncated file
 * from disk through DbfTabelle::lade.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "rohtabelle.h"
#include "shared/blockdb/testordner.h"
#include "support/fallname.h"

using blockdb::DbfTabelle;

namespace {

// A valid table (VFP layout): fields C(4), I, N(3); header length 32 + 3 * 32 + 1 + 263 = 392,
// record length 12, three records.
std::string gueltig() {
    // The record length of 12 is the deletion flag plus 4 + 4 + 3. The third record begins with
    // '*' and so is deleted, which is why an intact read yields 2 rows.
    RohTabelle roh;
    roh.felder = {{"KS_ID", 'C', 4}, {"KS_NR", 'I', 4}, {"KS_STD", 'N', 3}};
    roh.saetze = {std::string(" K001\x01\0\0\0  4", 12), std::string(" K002\x02\0\0\0  2", 12),
                  std::string("*K003\x03\0\0\0  3", 12)};
    return roh.bytes();
}
constexpr std::size_t kKopfLaenge = 392;
// Descriptors follow the 32-byte header at 32 bytes each, and byte 16 of a descriptor is the field
// length, as the length cases below show.
constexpr std::size_t kFeld2 = 32 + 32;  // descriptor of KS_NR

struct Defekt {
    std::string name;
    std::function<void(std::string&)> verderben;
    std::string grund;  // part of the message
};

// Writes wert into anzahl bytes at position. The cases use offset 4 for the record count (4
// bytes), offset 8 for the header length (2 bytes) and offset 10 for the record length (2 bytes),
// as their expected messages show.
void setze(std::string& bytes, std::size_t position, std::uint64_t wert, int anzahl) {
    RohTabelle::setze(bytes, position, wert, anzahl);
}

class DbfDefekt : public ::testing::TestWithParam<Defekt> {};

TEST_P(DbfDefekt, WirdMitMeldungAbgelehnt) {
    std::string bytes = gueltig();
    GetParam().verderben(bytes);
    const auto [nummer, text] =
        fehlerVon([&] { DbfTabelle::ausSpeicher("C:\\sekura\\kurs.dbf", bytes); });
    EXPECT_EQ(nummer, blockdb::kFehlerTabelleBeschaedigt) << text;
    // The path must appear exactly as it was passed, backslashes included.
    EXPECT_NE(text.find("Die Datei C:\\sekura\\kurs.dbf "), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().grund), std::string::npos) << text;
}

// Header length 128 ends exactly at the terminator byte, so the terminator lies outside the
// header, while 72 ends inside the second descriptor. The cut 392 + 12 + 5 keeps one whole record
// of three. A count of 0xFFFFFFFF must appear in full in the message.
INSTANTIATE_TEST_SUITE_P(
    DbfLesen, DbfDefekt,
    ::testing::Values(
        Defekt{"leer", [](std::string& b) { b.clear(); }, "kürzer als 32 Byte"},
        Defekt{"Kopf abgeschnitten", [](std::string& b) { b.resize(31); }, "kürzer als 32 Byte"},
        Defekt{"keine Tabelle", [](std::string& b) { b[0] = 'P'; }, "Tabellenkennung 0x50"},
        Defekt{"Kopflaenge ueber Dateiende", [](std::string& b) { setze(b, 8, 0xFFFF, 2); },
               "Kopflänge (65535 Byte) reicht über das Dateiende"},
        Defekt{"Kopflaenge vor Kopfende", [](std::string& b) { setze(b, 8, 32 + 3 * 32, 2); },
               "Ende der Feldbeschreibungen fehlt"},
        Defekt{"Kopflaenge mitten in Feldbeschreibung",
               [](std::string& b) { setze(b, 8, 32 + 40, 2); }, "reichen über die Kopflänge"},
        Defekt{"Kopfende fehlt", [](std::string& b) { b[32 + 3 * 32] = 'X'; }, "Länge 0"},
        Defekt{"keine Felder",
               [](std::string& b) {
                   // The terminator now sits where the first descriptor began, so no fields
                   // remain.
                   b[32] = '\x0D';
                   // A record length of 1 (the deletion flag only) fits an empty field list, which
                   // leaves the missing fields as the only fault.
                   setze(b, 10, 1, 2);
               },
               "keine Felder"},
        Defekt{"Feldlaenge 0", [](std::string& b) { b[32 + 16] = 0; },
               "Feld KS_ID hat die Länge 0"},
        Defekt{"Ganzzahl mit falscher Laenge",
               [](std::string& b) {
                   b[kFeld2 + 16] = 3;
                   setze(b, 10, 11, 2);
               },
               "Feld KS_NR vom Typ I hat die Länge 3 statt 4"},
        Defekt{"Satzlaenge 0", [](std::string& b) { setze(b, 10, 0, 2); }, "Satzlänge ist 0"},
        Defekt{"Satzlaenge passt nicht", [](std::string& b) { setze(b, 10, 13, 2); },
               "Satzlänge (13 Byte) passt nicht"},
        Defekt{"ein Satz zu viel", [](std::string& b) { setze(b, 4, 4, 4); },
               "enthält nur 3 von 4 Sätzen"},
        Defekt{"riesige Satzanzahl", [](std::string& b) { setze(b, 4, 0xFFFFFFFF, 4); },
               "von 4294967295 Sätzen"},
        Defekt{"Saetze abgeschnitten", [](std::string& b) { b.resize(kKopfLaenge + 12 + 5); },
               "enthält nur 1 von 3 Sätzen"},
        Defekt{"NullFlags zu kurz",
               [](std::string& b) {
                   // Nine nullable fields need two bytes; a table with one byte is damaged.
                   RohTabelle roh;
                   for (char name = 'A'; name <= 'I'; ++name) {
                       roh.felder.push_back({std::string("F") + name, 'C', 1, 0, 0x02});
                   }
                   roh.felder.push_back({"_NullFlags", '0', 1, 0, 0x05});
                   // The record is the deletion flag, nine one-byte fields and the single
                   // _NullFlags byte, 11 bytes in all.
                   roh.saetze = {std::string(" abcdefghi\0", 11)};
                   b = roh.bytes();
               },
               "Feld _NullFlags hat 1 Byte für 9 Kennzeichen"}),
    FallName());

// Every cut of a valid file is refused (the end marker alone may go).
TEST(DbfKuerzung, JedeWirdAbgelehnt) {
    const std::string bytes = gueltig();
    // Lengths run from 0 to size - 2, which covers every cut except dropping only the final byte,
    // and that case is accepted below.
    for (std::size_t laenge = 0; laenge + 1 < bytes.size(); ++laenge) {
        const auto [nummer, text] =
            fehlerVon([&] { DbfTabelle::ausSpeicher("kurs.dbf", bytes.substr(0, laenge)); });
        EXPECT_EQ(nummer, blockdb::kFehlerTabelleBeschaedigt) << laenge << ": " << text;
    }
    // All three records are still present, but the third is deleted, so 2 rows remain.
    EXPECT_EQ(DbfTabelle::ausSpeicher("kurs.dbf", bytes.substr(0, bytes.size() - 1))->zeilen(), 2);
}

class DbfDatei : public Testordner {};

TEST_F(DbfDatei, FehlendeUndBeschaedigteDatei) {
    EXPECT_EQ(fehlerVon([&] { DbfTabelle::lade(pfad("fehlt.dbf")); }).first,
              blockdb::kFehlerDateiNichtGefunden);
    // A folder given as the path yields kFehlerKeinZugriff, not the not-found error.
    EXPECT_EQ(fehlerVon([&] { DbfTabelle::lade(m_ordner.pfad().string()); }).first,
              blockdb::kFehlerKeinZugriff);
    // 100 bytes end inside the 392-byte header.
    schreibeDatei(pfad("kaputt.dbf"), gueltig().substr(0, 100));
    const auto [nummer, text] = fehlerVon([&] { DbfTabelle::lade(pfad("kaputt.dbf")); });
    EXPECT_EQ(nummer, blockdb::kFehlerTabelleBeschaedigt);
    // Loading from disk puts the full path into the message.
    EXPECT_NE(text.find(pfad("kaputt.dbf")), std::string::npos) << text;
}

}  // namespace
