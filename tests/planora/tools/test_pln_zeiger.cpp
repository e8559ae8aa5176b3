/*
 * Tests CPLN_Zeiger, a linked list whose head either owns its records or only refers to them. The
 * Liste helper builds a head, appends text records and keeps each node, so a walk can be reported
 * as 1-based list positions. The tests cover the walk sorted by text, unlinking the node under the
 * cursor, deleting heads and whole lists, typed access to records, insertion next to nodes and a
 * range loop that survives deletion of its current element.
 */
#include <gtest/gtest.h>

#include "support/fallname.h"

#include <memory>
#include <string>
#include <vector>

#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_text.h"
#include "tools/plnzeiger/pln_zeiger.h"

namespace {

// A text record that counts its deletions.
class ZaehlText : public CPLN_O_Text {
public:
    // The counter is held by reference, so the destructor can report a deletion to the test that
    // outlives the record.
    ZaehlText(std::string text, int& geloescht) : CPLN_O_Text(std::move(text)), m_geloescht(geloescht) {}
    ~ZaehlText() override { ++m_geloescht; }

private:
    int& m_geloescht;
};

struct Liste {
    explicit Liste(std::vector<std::string> texte, bool besitzt = true) {
        // besitzt is passed to macheKopf; with true the list deletes its records, with false they
        // stay with their owner.
        kopf.macheKopf(besitzt);
        for (auto& text : texte) {
            // anhaengen returns the node it made for the record, kept to identify positions in a
            // walk.
            knoten.push_back(kopf.anhaengen(new CPLN_O_Text(text)));
        }
    }
    // Returns the 1-based position of k among the appended nodes, or 0 for a node not made here.
    int position(const CPLN_Zeiger* k) const {
        for (size_t i = 0; i < knoten.size(); ++i) {
            if (knoten[i] == k) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    std::vector<int> sortiert() {
        std::vector<int> reihenfolge;
        // The head keeps the walk's place between calls, since sortiertNaechster is not given a
        // node.
        for (CPLN_Zeiger* k = kopf.sortiertErster(0); k != nullptr; k = kopf.sortiertNaechster(0)) {
            reihenfolge.push_back(position(k));
        }
        return reihenfolge;
    }
    CPLN_Zeiger kopf;
    std::vector<CPLN_Zeiger*> knoten;
};

struct SortFall {
    const char* name;
    std::vector<std::string> texte;
    std::vector<int> erwartet;  // positions in list order, from 1
};

class SortierterGang : public ::testing::TestWithParam<SortFall> {};

TEST_P(SortierterGang, BesuchtJedesElementAufsteigendGleicheInListenfolge) {
    Liste liste(GetParam().texte);
    EXPECT_EQ(liste.sortiert(), GetParam().erwartet);
    // Once the walk has passed the last element it keeps answering nullptr.
    EXPECT_EQ(liste.kopf.sortiertNaechster(0), nullptr);
}

// In "doppelte" the A records at positions 2 and 4 come before the B records at 1 and 3, equal
// texts in list order; in "praefix" "a" sorts before "ab" before "abc".
INSTANTIATE_TEST_SUITE_P(
    Faelle, SortierterGang,
    ::testing::Values(SortFall{"doppelte", {"B", "A", "B", "A"}, {2, 4, 1, 3}},
                      SortFall{"leer", {}, {}},
                      // "Ö" is 0xD6 in Windows-1252 and sorts after every ASCII letter.
                      SortFall{"umlaut", {"Özdemir", "zeh", "Adam", "Zorn"}, {3, 4, 2, 1}},
                      SortFall{"praefix", {"ab", "a", "abc", "a"}, {2, 4, 1, 3}},
                      SortFall{"alle gleich", {"x", "x", "x"}, {1, 2, 3}}),
    FallName());

TEST(PlnZeiger, AuskettenUnterDemCursorSetztBeimNachfolgerFort) {
    Liste liste({"1", "2", "3"});
    ASSERT_EQ(liste.kopf.erster(), liste.knoten[0]);
    ASSERT_EQ(liste.kopf.naechster(), liste.knoten[1]);
    // Unlinking the node under the cursor moves the cursor to its successor, so naechster goes on
    // with node 3.
    liste.knoten[1]->ausketten();
    EXPECT_FALSE(liste.knoten[1]->inListe());
    EXPECT_EQ(liste.kopf.naechster(), liste.knoten[2]);
    EXPECT_EQ(liste.kopf.naechster(), nullptr);
    EXPECT_EQ(liste.kopf.anzahl(), 2);
    // The unlinked node is in no list any more, so it has to be freed by hand.
    CPLN_Zeiger::loescheKnoten(liste.knoten[1], true);  // free node made by the list
}

TEST(PlnZeiger, KopfNurLeerLoeschbarListeLoeschtSaetzeUndKopf) {
    int geloescht = 0;
    auto* kopf = new CPLN_Zeiger();
    kopf->macheKopf(true);
    kopf->anhaengen(new ZaehlText("a", geloescht));
    kopf->anhaengen(new ZaehlText("b", geloescht));
    // A head that still has nodes cannot be deleted alone: loescheKnoten returns false and deletes
    // nothing.
    EXPECT_FALSE(CPLN_Zeiger::loescheKnoten(kopf, true));
    EXPECT_EQ(geloescht, 0);
    // loescheListe deletes both records and the head itself.
    CPLN_Zeiger::loescheListe(kopf, true);
    EXPECT_EQ(geloescht, 2);

    auto* leererKopf = new CPLN_Zeiger();
    leererKopf->macheKopf(false);
    EXPECT_TRUE(CPLN_Zeiger::loescheKnoten(leererKopf, false));
}

TEST(PlnZeiger, VerweisendeListeLaesstSaetzeLeben) {
    int geloescht = 0;
    ZaehlText satz("a", geloescht);
    {
        // This head only refers to its records, so leaving the scope leaves satz alive.
        CPLN_Zeiger kopf;
        kopf.macheKopf(false);
        kopf.anhaengen(&satz);
    }
    EXPECT_EQ(geloescht, 0);
}

TEST(PlnZeiger, TypisierterZugriffLiefertNichtsBeiFalschemTyp) {
    Liste liste({"a"});
    EXPECT_NE(liste.knoten[0]->satzAls<CPLN_O_Text>(), nullptr);
    EXPECT_EQ(liste.knoten[0]->satzAls<CPLN_O_Kurs>(), nullptr);
    int anzahl = 0;
    // saetze<T> skips records of another type, so the range is empty here.
    for ([[maybe_unused]] CPLN_O_Kurs* kurs : liste.kopf.saetze<CPLN_O_Kurs>()) {
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 0);
}

TEST(PlnZeiger, NachbarnUndEinfuegenAnPositionen) {
    Liste liste({"a", "c"});
    CPLN_O_Text b("b");
    CPLN_O_Text vorn("vorn");
    CPLN_Zeiger knotenB(&b);
    CPLN_Zeiger knotenVorn(&vorn);
    // Inserting before node c and after the head gives "vorn a b c"; the first node has no
    // neighbour before it, as the head does not count.
    liste.knoten[1]->einfuegenDavor(&knotenB);
    liste.kopf.einfuegenDanach(&knotenVorn);

    std::string folge;
    for (CPLN_O_Text* text : liste.kopf.saetze<CPLN_O_Text>()) {
        folge += text->text() + " ";
    }
    EXPECT_EQ(folge, "vorn a b c ");
    EXPECT_EQ(knotenB.nachbarDavor(), liste.knoten[0]);
    EXPECT_EQ(knotenB.nachbarDanach(), liste.knoten[1]);
    EXPECT_EQ(knotenVorn.nachbarDavor(), nullptr);
    EXPECT_EQ(liste.knoten[1]->nachbarDanach(), nullptr);
    EXPECT_EQ(liste.kopf.letzter(), liste.knoten[1]);
    EXPECT_EQ(liste.kopf.anzahl(), 4);
}

TEST(PlnZeiger, BereichVertraegtLoeschenDesAktuellenElements) {
    Liste liste({"a", "b", "c"});
    std::string gesehen;
    for (CPLN_O_Text* text : liste.kopf.saetze<CPLN_O_Text>()) {
        gesehen += text->text();
        if (text->text() == "a") {
            // Deleting the current node inside the range loop still lets the walk reach b and c.
            CPLN_Zeiger::loescheKnoten(liste.knoten[0], true);
        }
    }
    EXPECT_EQ(gesehen, "abc");
    EXPECT_EQ(liste.kopf.anzahl(), 2);
}

}  // namespace
