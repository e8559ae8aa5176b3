/*
 * Tests CKurzNamen, which gives each reported name a short form no longer than a set length and
 * unique among all names. Names are announced with melde, vergib assigns every form at once, and
 * form, belegt and geaendert are queried afterwards. The cases cover the modes Anfang and
 * EndNummer, case-sensitive and case-insensitive comparison, and the error raised when no free
 * form is left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plndaten/csvimport/csv_fehler.h"
#include "plndaten/csvimport/kurznamen.h"
#include "support/fallname.h"

namespace {

using Kuerzung = CKurzNamen::Kuerzung;

struct KurzFall {
    std::string name;
    // Maximum form length in characters, so an umlaut counts as one.
    int laenge;
    Kuerzung kuerzung;
    std::vector<std::string> namen;
    std::vector<std::string> formen;  // per name, in the same order
    // Under OhneGrossKlein, forms that differ only in case collide.
    CKurzNamen::Vergleich vergleich = CKurzNamen::Vergleich::Genau;
};

class KurzNamen : public ::testing::TestWithParam<KurzFall> {};

TEST_P(KurzNamen, FormenPassenUndSindEindeutig) {
    const KurzFall& fall = GetParam();
    CKurzNamen kurz(fall.laenge, fall.kuerzung, fall.vergleich);
    for (const std::string& name : fall.namen) {
        kurz.melde(name);
    }
    kurz.vergib();
    std::vector<std::string> formen;
    for (const std::string& name : fall.namen) {
        formen.push_back(kurz.form(name));
    }
    EXPECT_EQ(formen, fall.formen);
}

// In "passender Name behaelt seine Form", PXS already fits length 3 and keeps it, so PXSP cannot
// be cut to PXS and becomes PX1. In "Kurse mit Nummer", names that fit stay, and longer ones drop
// the hyphen and are cut before the kept number: TRBB-GK1 becomes TRBBG1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KurzNamen,
    ::testing::Values(
        KurzFall{"Fach passt oder wird gekuerzt", 3, Kuerzung::Anfang, {"SWF", "PXSP", "D"}, {"SWF", "PXS", "D"}},
        KurzFall{"passender Name behaelt seine Form", 3, Kuerzung::Anfang, {"PXSP", "PXS"}, {"PX1", "PXS"}},
        KurzFall{"Nummer am Ende bleibt", 3, Kuerzung::Anfang, {"TRFU", "TRFU1", "TRLA", "TRLA1"},
                 {"TRF", "TR1", "TRL", "TR2"}},
        KurzFall{"Kurse mit Nummer", 6, Kuerzung::EndNummer, {"BI-GK1", "TRBB-GK1", "TRBB-GK2", "PXSP-PJK1", "GEF-GK1"},
                 {"BI-GK1", "TRBBG1", "TRBBG2", "PXSPP1", "GEFGK1"}},
        KurzFall{"Klassen vom Anfang", 2, Kuerzung::Anfang, {"K3_Q1", "K1_Q1", "Q1", "K3_Q2"}, {"K3", "K1", "Q1", "K2"}},
        KurzFall{"Zaehler wenn alles vergeben", 3, Kuerzung::Anfang, {"ABCD1", "ABCE1", "ABCF1"}, {"ABC", "AB1", "AB2"}},
        KurzFall{"gleicher Name eine Form, Leerzeichen zaehlen nicht", 4, Kuerzung::Anfang,
                 {" Lehrer ", "Lehrer", "L 1"}, {"Lehr", "Lehr", "L 1"}},
        KurzFall{"Umlaute sind ein Zeichen", 3, Kuerzung::Anfang, {"Ästh", "Öko"}, {"Äst", "Öko"}},
        // Teacher signs are unique without regard to case in the Block database.
        KurzFall{"Gross und klein sind eins", 4, Kuerzung::Anfang, {"Ab", "AB", "ab", "nn"}, {"Ab", "AB1", "ab2", "nn"},
                 CKurzNamen::Vergleich::OhneGrossKlein},
        KurzFall{"Gross und klein sind zwei", 4, Kuerzung::Anfang, {"Ab", "AB"}, {"Ab", "AB"}}),
    FallName());

// None of the 80 names fits, and they share long prefixes, so counters are forced. Every form must
// be non-empty, within the length and distinct, and every name must appear in geaendert.
TEST(KurzNamen, VieleAehnlicheNamenBleibenEindeutigUndKurz) {
    for (int laenge : {2, 3, 6}) {
        CKurzNamen kurz(laenge, laenge == 6 ? Kuerzung::EndNummer : Kuerzung::Anfang);
        std::vector<std::string> namen;
        for (int i = 0; i < 80; ++i) {
            namen.push_back("Kurs-" + std::to_string(i % 7) + "-GK" + std::to_string(i));
            kurz.melde(namen.back());
        }
        kurz.vergib();
        std::set<std::string> formen;
        for (const std::string& name : namen) {
            const std::string& form = kurz.form(name);
            EXPECT_FALSE(form.empty()) << name;
            EXPECT_LE(form.size(), static_cast<size_t>(laenge)) << name;
            formen.insert(form);
        }
        EXPECT_EQ(formen.size(), namen.size()) << "Länge " << laenge;
        EXPECT_EQ(kurz.geaendert().size(), namen.size());
    }
}

TEST(KurzNamen, BelegtUnterDemVergleich) {
    CKurzNamen kurz(4, Kuerzung::Anfang, CKurzNamen::Vergleich::OhneGrossKlein);
    kurz.melde("nn");
    kurz.vergib();
    // belegt tests a candidate against the assigned forms under the chosen comparison, so NN
    // counts as taken by nn.
    EXPECT_TRUE(kurz.belegt("NN"));
    EXPECT_FALSE(kurz.belegt("NX"));
}

// Ten names use up every one-character form. A further melde after vergib is accepted, and the
// next vergib reports the shortage by throwing.
TEST(KurzNamen, OhneFreieFormEinFehler) {
    CKurzNamen kurz(1, Kuerzung::Anfang);
    for (const char* name : {"AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ"}) {
        kurz.melde(name);
    }
    EXPECT_NO_THROW(kurz.vergib());  // "A" and the digits 1 to 9
    kurz.melde("AK");
    EXPECT_THROW(kurz.vergib(), CCsvFehler);
}

}  // namespace
