/*
 * Checks the in-memory INI store: how setzeText places new and existing keys, and how text looks
 * values up with trimmed but case-sensitive names.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tools/inidatei/inidaten.h"

namespace {

using Eintrag = std::tuple<std::string, std::string, std::string>;

// Flattens the store into (section, key, value) triples in the order eintraege() walks them, so a
// whole layout can be compared at once.
std::vector<Eintrag> eintraege(const CINIDaten& daten) {
    std::vector<Eintrag> liste;
    for (const CPLN_O_INI* ini : daten.eintraege()) {
        liste.emplace_back(ini->sektion(), ini->schluessel(), ini->wert());
    }
    return liste;
}

TEST(INIDaten, NeuerSchluesselStehtVorDemErstenDerSektion) {
    CINIDaten daten;
    daten.setzeText("[A]", "a", "1");
    daten.setzeText("[B]", "b", "1");
    daten.setzeText("[A]", "c", "2");
    daten.setzeText("[C]", "x", "3");
    daten.setzeText("[A]", "d", "4");
    // A new key of section [A] goes in front of that section's first entry, so adding a, c and d
    // gives the order d, c, a, while [B] and [C] keep their places behind it.
    EXPECT_EQ(eintraege(daten), (std::vector<Eintrag>{{"[A]", "d", "4"},
                                                      {"[A]", "c", "2"},
                                                      {"[A]", "a", "1"},
                                                      {"[B]", "b", "1"},
                                                      {"[C]", "x", "3"}}));
}

TEST(INIDaten, VorhandenerSchluesselBehaeltSeinenPlatz) {
    CINIDaten daten;
    daten.setzeText("[A]", "a", "1");
    daten.setzeText("[A]", "b", "2");
    // Section, key and value are trimmed before matching, so this overwrites a where it stands
    // instead of adding a second key, and the value is stored as "neu".
    daten.setzeText(" [A]\t", " a ", " neu ");
    EXPECT_EQ(eintraege(daten), (std::vector<Eintrag>{{"[A]", "b", "2"}, {"[A]", "a", "neu"}}));
}

TEST(INIDaten, LesenVergleichtGetrimmtUndKennt_Standard) {
    CINIDaten daten;
    daten.setzeText("  [PLN-Format]  ", "  FontName ", "  Times New Roman  ");
    EXPECT_EQ(daten.text("[PLN-Format]", "FontName", "x"), "Times New Roman");
    EXPECT_EQ(daten.text(" [PLN-Format] ", " FontName", "x"), "Times New Roman");
    EXPECT_EQ(daten.text("[PLN-Format]", "fontname", "x"), "x");  // case counts
    EXPECT_EQ(daten.text("[Andere]", "FontName", "x"), "x");
    // A missing key yields the default passed in, here the empty string.
    EXPECT_EQ(daten.text("[PLN-Format]", "FontPKT", ""), "");
}

}  // namespace
