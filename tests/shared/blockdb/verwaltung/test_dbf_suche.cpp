/*
 * Checks DbfTabelle::zeilenWo on a small in-memory table. The outer list of groups is an OR, and
 * each group is an AND of field and value conditions. The result lists matching row indices in
 * ascending order, each only once. Texts compare without regard to case or trailing blanks, though
 * leading blanks count, and numbers match by their trimmed stored text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "rohtabelle.h"
#include "shared/blockdb/testordner.h"
#include "support/fallname.h"

using blockdb::DbfTabelle;
using Gruppen = std::vector<std::vector<DbfTabelle::Bedingung>>;

namespace {

// kolleg as the administration stores it: ids and years in padded character fields, a number
// with and one without decimals, a blank number in the last row.
std::shared_ptr<const DbfTabelle> kolleg() {
    RohTabelle roh;
    roh.felder = {{"KO_ID", 'C', 6},
                  {"KO_KURSPH", 'C', 4},
                  {"KO_FAMNAME", 'C', 8},
                  {"KO_JAHR", 'N', 4},
                  {"KO_SCHNITT", 'N', 5, 2}};
    // Each record is flag + 6 + 4 + 8 + 4 + 5 = 28 bytes. Row 3 leaves KO_JAHR blank, and row 2
    // holds a lower-case "k1".
    roh.saetze = {" K1    2009Meier   2009 1.50", " K2    2010Huber   2010 2.00",
                  " k1    2009Meier   2009 3.25", " K4    2010Meier       10.00"};
    return DbfTabelle::ausSpeicher("kolleg.dbf", roh.bytes());
}

struct Suche {
    std::string name;
    Gruppen gruppen;
    std::vector<int> zeilen;
};

class DbfSuche : public ::testing::TestWithParam<Suche> {};

TEST_P(DbfSuche, ZeilenWo) {
    EXPECT_EQ(kolleg()->zeilenWo(GetParam().gruppen), GetParam().zeilen);
}

// Worked case "Oder zweier Und": the first group matches only row 3 (2010 and Meier, since row 1
// is Huber), and the second matches only row 2 (2009 and 3.25), which gives {2, 3}. An empty list
// of groups matches nothing, while an empty group matches every row.
INSTANTIATE_TEST_SUITE_P(
    DbfLesen, DbfSuche,
    ::testing::Values(
        Suche{"Id ohne Fuellblanks", {{{"KO_ID", "K2"}}}, {1}},
        Suche{"Id aufgefuellt", {{{"KO_ID", "K2    "}}}, {1}},
        Suche{"Id laenger aufgefuellt als das Feld", {{{"KO_ID", "K2          "}}}, {1}},
        Suche{"Gross und klein gleich", {{{"ko_id", "k1"}}}, {0, 2}},
        Suche{"Name in Grossbuchstaben", {{{"KO_FAMNAME", "MEIER"}}}, {0, 2, 3}},
        Suche{"fuehrende Blanks zaehlen im Text", {{{"KO_ID", " K1"}}}, {}},
        Suche{"Zahl als Text", {{{"KO_JAHR", "2010"}}}, {1}},
        Suche{"Zahl mit Blanks", {{{"KO_JAHR", " 2009 "}}}, {0, 2}},
        Suche{"Zahl nur nach ihrem Text", {{{"KO_JAHR", "2009.0"}}}, {}},
        Suche{"Dezimalen wie gespeichert", {{{"KO_SCHNITT", "1.50"}}}, {0}},
        Suche{"andere Dezimalen", {{{"KO_SCHNITT", "1.5"}}}, {}},
        Suche{"leere Zahl gleicht nichts", {{{"KO_JAHR", ""}}}, {}},
        Suche{"Oder", {{{"KO_KURSPH", "2009"}}, {{"KO_ID", "K4"}}}, {0, 2, 3}},
        Suche{"Und", {{{"KO_KURSPH", "2010"}, {"KO_FAMNAME", "Meier"}}}, {3}},
        Suche{"Oder zweier Und",
              {{{"KO_KURSPH", "2010"}, {"KO_FAMNAME", "Meier"}},
               {{"KO_KURSPH", "2009"}, {"KO_SCHNITT", "3.25"}}},
              {2, 3}},
        Suche{"Zeile nur einmal", {{{"KO_KURSPH", "2009"}}, {{"KO_FAMNAME", "Meier"}}}, {0, 2, 3}},
        Suche{"keine Gruppe", {}, {}}, Suche{"leere Gruppe gilt immer", {{}}, {0, 1, 2, 3}}),
    FallName());

TEST(DbfSucheFehler, UnbekanntesFeld) {
    EXPECT_EQ(fehlerVon([] {
                  // The unknown field follows a condition that does match, yet the whole query
                  // fails rather than skipping the unknown field.
                  kolleg()->zeilenWo({{{"KO_ID", "K1"}, {"KO_GIBTSNICHT", "x"}}});
              }).first,
              blockdb::kFehlerFeldUnbekannt);
}

}  // namespace
