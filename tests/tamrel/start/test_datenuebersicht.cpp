/*
 * Checks the counts that LiesDatenUebersicht reads for one school year from a small Block database
 * whose rows are built by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/blockdatei.h"
#include "tamrel/glkub.h"
#include "tamrel/start/datenuebersicht.h"
#include "../tamrel_testdialoge.h"

namespace {

std::string s(const char* text) { return text; }
// A text starting with '-' becomes a null value, and any other text becomes a string value.
blockdb::Wert w(const char* text) { return text[0] == '-' ? blockdb::Wert() : blockdb::Wert(std::string(text)); }

// School year 2024/2025 ("00024"): two students of the first-year cohort, one of the second,
// one graduate; courses and blocks of this year and the one before.
TEST(DatenUebersicht, ZaehltDasSchuljahr) {
    TestBlockDatei datei;
    datei.erzeuge();
    using Felder = TestBlockDatei::Felder;
    std::vector<std::pair<std::string, Felder>> zeilen = {
        {"schjahr", {{"SJ_SCHJ", s("2024/2025")}, {"SJ_VFP_ID", s("00024")}}}};
    for (const auto& [id, phase] : {std::pair{"K1", "2024"}, {"K2", "2024"}, {"K3", "2023"}, {"K4", "2022"}}) {
        zeilen.emplace_back("kolleg", Felder{{"KO_VFP_ID", s(id)}, {"KO_KURSPH", s(phase)}});
    }
    // S2's year carries a trailing blank and is still counted, so the year is compared without it.
    for (const auto& [id, schuljahr] : {std::pair{"S1", "00024"}, {"S2", "00024 "}, {"S3", "00024"}, {"S4", "00023"}}) {
        zeilen.emplace_back("kurs", Felder{{"KS_VFP_ID", s(id)}, {"KS_SCHJ", s(schuljahr)}});
    }
    for (const auto& [id, schuljahr, bez] : {std::tuple{"     1", "00024", "GK1"}, {"     2", "00024", "GK2"},
                                            {"     3", "00023", "GK1"}}) {
        zeilen.emplace_back("block", Felder{{"BL_VFP_ID", s(id)}, {"BL_SCHJ", s(schuljahr)}, {"BL_BEZ", s(bez)}});
    }
    // Block 1 of this year holds S2, while block 3 belongs to the year before, so only one link
    // counts.
    zeilen.emplace_back("ckkurs", Felder{{"CK_BL_ID", s("     1")}, {"CK_KS_ID", s("S2")}});
    zeilen.emplace_back("ckkurs", Felder{{"CK_BL_ID", s("     3")}, {"CK_KS_ID", s("S4")}});
    for (const auto& [ko, art, k12, k13] : {std::tuple{"K1", "S", "S1", "-"},  // has its course
                                            {"K1", "B", "-", "-"},             // B: no course in year 1
                                            {"K2", "A", "-", "-"},             // missing
                                            {"K3", "S", "S4", "      "},       // blanks are empty: missing
                                            {"K3", "L", "S4", "S2"},
                                            {"K4", "S", "-", "-"}}) {           // graduate: not counted
        zeilen.emplace_back("belegung", Felder{{"BG_KO_ID", s(ko)}, {"BG_ART", s(art)}, {"BG_KS_ID_12", w(k12)},
                                               {"BG_KS_ID_13", w(k13)}});
    }
    datei.zeilen(zeilen);

    const DatenUebersicht uebersicht =
        LiesDatenUebersicht(tamreltest::zustandFuer(datei.pfad(), "2024/2025", "00024"));
    // Cohorts come newest first: K1 and K2 give 2024 with 2, K3 gives 2023 with 1, and K4 of 2022
    // is left out.
    EXPECT_EQ(uebersicht.kollegiaten, (std::vector<std::pair<std::string, int>>{{"2024", 2}, {"2023", 1}}));
    // S1, S2 and S3 belong to 00024, while S4 of 00023 is not counted.
    EXPECT_EQ(uebersicht.kurse, 3);
    EXPECT_EQ(uebersicht.kurseInBloecken, 1);
    EXPECT_EQ(uebersicht.bloecke, 2);
    // All six belegung rows except the graduate row of K4: two of K1, one of K2 and two of K3.
    EXPECT_EQ(uebersicht.belegungen, 5);
    // K2's A row has no first-year course, and K3's S row has only blanks in its second-year slot.
    EXPECT_EQ(uebersicht.ohneKurs, 2);
}

}  // namespace
