/*
 * Checks that CCsvLeser turns semicolon-separated export text into a header and data rows. Each
 * test builds a reader from text and a file name, finds columns by header name and reads values by
 * row and column index. The parameterised cases cover quoting, doubled quotes, the "--" empty
 * marker, byte order marks, Windows-1252 input, CR LF, blank lines and surplus empty fields. The
 * single tests cover alternative column names, rows skipped for a wrong field count, files refused
 * as a whole, transliterated names and finding a file in a folder regardless of case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "plndaten/csvimport/csv_fehler.h"
#include "plndaten/csvimport/csv_leser.h"
#include "support/blockdatei.h"
#include "support/fallname.h"

namespace {

// Every text holds the columns A and B (in either order); the rows are expected as (A, B).
struct LeseFall {
    std::string name;
    std::string text;  // bytes of the file
    // Expected rows as (A, B) pairs in reader order; rows the reader skips are not listed.
    std::vector<std::vector<std::string>> zeilen;
    std::vector<int> zeilenNummern;
};

class CsvLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(CsvLesen, WerteNachSpaltenname) {
    const LeseFall& fall = GetParam();
    // Parsing and every check happen in the constructor, as the throwing cases below show; the
    // name given appears in the reader's messages.
    const CCsvLeser leser(fall.text, "Test.txt");
    const int a = leser.spalte({"A"});
    const int b = leser.spalte({"B"});
    // The counts must match before fall.zeilen is indexed, so ASSERT stops the test instead of
    // reading past the expected rows.
    ASSERT_EQ(leser.zeilen(), static_cast<int>(fall.zeilen.size()));
    for (int z = 0; z < leser.zeilen(); ++z) {
        const std::vector<std::string>& erwartet = fall.zeilen[static_cast<size_t>(z)];
        // Columns are found by name, so with header B;C;A the case "Spalten vertauscht" still
        // yields (1, x).
        EXPECT_EQ((std::vector<std::string>{leser.wert(z, a), leser.wert(z, b)}), erwartet) << "Zeile " << z;
        if (!fall.zeilenNummern.empty()) {
            EXPECT_EQ(leser.zeilenNummer(z), fall.zeilenNummern[static_cast<size_t>(z)]) << "Zeile " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvLesen,
    ::testing::Values(
        LeseFall{"ohne Anfuehrung", "A;B\n1;x\n2;y\n", {{"1", "x"}, {"2", "y"}}, {2, 3}},
        LeseFall{"mit Anfuehrung", "\"A\";\"B\"\n\"1\";\"x y\"\n", {{"1", "x y"}}, {}},
        LeseFall{"gemischt und Leerzeichen um Werte", "A ; B\n  1 ;\"x\"\n", {{"1", "x"}}, {}},
        LeseFall{"verdoppelte Anfuehrung", "A;B\n\"sagt \"\"ja\"\"\";\"\"\"\"\n", {{"sagt \"ja\"", "\""}}, {}},
        LeseFall{"Strichpunkt in Anfuehrung", "A;B\n\"x;y\";z\n", {{"x;y", "z"}}, {}},
        LeseFall{"zwei Striche sind leer", "A;B\n--;\"--\"\n-;\"---\"\n", {{"", ""}, {"-", "---"}}, {}},
        LeseFall{"BOM und Umlaute", "\xEF\xBB\xBF" "A;B\nM\xC3\xBCller;\xE2\x82\xAC\n", {{"Müller", "€"}}, {}},
        LeseFall{"schon Windows-1252", "A;B\nM\xFCller;x\n", {{"Müller", "x"}}, {}},
        LeseFall{"CR LF", "A;B\r\n1;\"x\"\r\n2;y\r\n", {{"1", "x"}, {"2", "y"}}, {2, 3}},
        LeseFall{"Spalten vertauscht", "B;C;A\nx;-;1\n", {{"1", "x"}}, {}},
        LeseFall{"leere Zeilen", "A;B\n\n1;\n  \n2;y", {{"1", ""}, {"2", "y"}}, {3, 5}},
        LeseFall{"leere Spalte am Ende der Kopfzeile", "A;B;\n1;x\n2;y;\n", {{"1", "x"}, {"2", "y"}}, {2, 3}},
        LeseFall{"leere Felder am Zeilenende", "A;B\n1;x;;\n", {{"1", "x"}}, {2}},
        LeseFall{"Zeilenumbruch in Anfuehrung", "A;B\n\"eins\r\nzwei\";x\n3;y\n", {{"eins\nzwei", "x"}, {"3", "y"}},
                 {2, 4}},
        LeseFall{"ohne Zeilen", "A;B\n", {}, {}}),
    FallName());

TEST(CsvLesen, SpaltenOhneGrossKleinUndMitErsatznamen) {
    const CCsvLeser leser("Name;\" fach \";Kurs\nx;D;--\n", "Fachwahlen.txt");
    // Header names match without regard to case or surrounding blanks, so " fach " is found at
    // index 1 under the second alternative, because FACHKRZ is absent.
    EXPECT_EQ(leser.spalte({"FACHKRZ", "Fach"}), 1);
    EXPECT_EQ(leser.spalteWennDa({"kurs"}), 2);
    // spalteWennDa gives nullopt for a missing column where spalte throws.
    EXPECT_EQ(leser.spalteWennDa({"Lehrer"}), std::nullopt);
    // A column index beyond the row yields an empty value rather than an error.
    EXPECT_EQ(leser.wert(0, 7), "");
}

TEST(CsvLesen, FehlendeSpalteNenntDateiUndSpalte) {
    const CCsvLeser leser("Name;Vorname\nx;y\n", "Fachwahlen.txt");
    try {
        leser.spalte({"Fachkrz", "Fach"});
        FAIL() << "keine Ausnahme";
    } catch (const CCsvFehler& fehler) {
        // The message lists every alternative in the order given.
        EXPECT_EQ(std::string(fehler.what()),
                  "In der Datei Fachwahlen.txt fehlt die Spalte \"Fachkrz\" oder \"Fach\".");
    }
}

// Rows that do not fit the header are left out, each named with its file and line.
TEST(CsvLesen, ZeilenMitFalscherFeldanzahlWerdenGemeldet) {
    const CCsvLeser leser("A;B;C\n1;2;3\n4;5\n6;7;8;9\n\"x\";\"y\";\"z\"\n", "Kurse.txt");
    ASSERT_EQ(leser.zeilen(), 2);
    EXPECT_EQ(leser.zeilenNummer(1), 5);
    // Skipped rows are collected in line order as notes while reading goes on.
    EXPECT_EQ(leser.hinweise(), (std::vector<std::string>{
                                    "Kurse.txt, Zeile 3: die Zeile hat nur 2 von 3 Feldern; sie ist übersprungen",
                                    "Kurse.txt, Zeile 4: die Zeile hat 4 Felder, die Kopfzeile nur 3; sie ist "
                                    "übersprungen"}));
}

// A file that cannot be what the school exported is refused as a whole, with file and line.
TEST(CsvLesen, OffeneAnfuehrungUndAbgeschnitteneDatei) {
    struct Fall {
        const char* text;
        const char* meldung;
    };
    for (const Fall& fall :
         {Fall{"A;B\n1;\"x\n2;y\n3;z\n", "In der Datei Blockplan.txt wird das Anführungszeichen in Zeile 2 nicht "
                                         "geschlossen."},
          Fall{"\"A\";\"B\n", "In der Datei Blockplan.txt wird das Anführungszeichen in Zeile 1 nicht geschlossen."},
          Fall{"A;B;C\n1;2;3\n4;5", "Die Datei Blockplan.txt endet mitten in Zeile 3 (2 von 3 Feldern): sie ist "
                                  "unvollständig."}}) {
        try {
            CCsvLeser(fall.text, "Blockplan.txt");
            ADD_FAILURE() << "keine Ausnahme: " << fall.text;
        } catch (const CCsvFehler& fehler) {
            EXPECT_EQ(std::string(fehler.what()), fall.meldung);
        }
    }
    // The last line may end without a line break when it is whole.
    EXPECT_EQ(CCsvLeser("A;B;C\n1;2;3", "Blockplan.txt").zeilen(), 1);
}

// Characters outside Windows-1252 are transliterated, and each changed field is recorded with its
// file line, its UTF-8 original and its result.
TEST(CsvLesen, NamenAusserhalbVonWindows1252WerdenUmgeschrieben) {
    const CCsvLeser leser("Name;Vorname\nY\xC4\xB1ld\xC4\xB1r\xC4\xB1m;\xC5\x9E\xC3\xBCkr\xC3\xBC\nM\xC3\xBCller;Zo\xC3\xAB\n"
                          "W\xC3\xB3jcik;\xC5\x81ukasz\n",
                          "Schueler.txt");
    EXPECT_EQ(leser.wert(0, 0), "Yildirim");
    EXPECT_EQ(leser.wert(0, 1), "Sükrü");
    EXPECT_EQ(leser.wert(1, 0), "Müller");
    EXPECT_EQ(leser.wert(2, 1), "Lukasz");
    ASSERT_EQ(leser.umschriften().size(), 3U);
    EXPECT_EQ(leser.umschriften()[0].zeile, 2);
    EXPECT_EQ(leser.umschriften()[0].vorherUtf8, "Y\xC4\xB1ld\xC4\xB1r\xC4\xB1m");
    EXPECT_EQ(leser.umschriften()[0].nachher, "Yildirim");
    EXPECT_EQ(leser.umschriften()[2].zeile, 4);
    EXPECT_EQ(leser.umschriften()[2].nachher, "Lukasz");
}

TEST(CsvLesen, LeereDateiHatKeineKopfzeile) {
    // Only a byte order mark and blank lines leave no header, so the file is refused.
    EXPECT_THROW(CCsvLeser("\xEF\xBB\xBF\r\n\r\n", "Kurse.txt"), CCsvFehler);
}

TEST(CsvLesen, DateiImOrdnerOhneGrossKlein) {
    TestBlockDatei ordner;
    std::ofstream(ordner.imOrdner("KURSE.TXT")) << "A;B\n1;2\n";
    // A folder whose name matches must not be taken for the file.
    std::filesystem::create_directory(ordner.imOrdner("schueler.txt"));  // a folder is no file

    const auto kurse = CCsvLeser::findeDatei(ordner.imOrdner(""), "Kurse.txt");
    ASSERT_TRUE(kurse.has_value());
    // findeDatei matches names regardless of case and returns the name as found on disk, which
    // ausDatei then reports.
    EXPECT_EQ(kurse->filename(), "KURSE.TXT");
    const CCsvLeser leser = CCsvLeser::ausDatei(*kurse);
    EXPECT_EQ(leser.dateiName(), "KURSE.TXT");
    EXPECT_EQ(leser.wert(0, leser.spalte({"B"})), "2");
    EXPECT_EQ(CCsvLeser::findeDatei(ordner.imOrdner(""), "Schueler.txt"), std::nullopt);
    // A missing path throws CCsvFehler rather than giving an empty reader.
    EXPECT_THROW(CCsvLeser::ausDatei(ordner.imOrdner("Fehlt.txt")), CCsvFehler);
}

}  // namespace
