/*
 * Checks that BereinigeBlCk gives each block its own row number as its BL_VFP_ID and rewrites the
 * placements to match. A placement that names no block, or a block id that does not exist, keeps
 * its value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/blockdatei.h"
#include "tamrel/import/kopierschritte.h"

namespace {

TEST(BereinigeBlCk, BloeckeUndPlatzierungenMitEigenerNummer) {
    TestBlockDatei datei;
    datei.erzeuge();
    // Index order (by BL_VFP_ID) differs from the order of adding.
    datei.zeile("block", {{"BL_BEZ", std::string("GK1")}, {"BL_VFP_ID", std::string("500002")}});
    // GK2 has the smaller old id, so it sorts first in the index but was added second.
    datei.zeile("block", {{"BL_BEZ", std::string("GK2")}, {"BL_VFP_ID", std::string("500001")}});
    int kurs = 0;
    // Four placements K1 to K4 point at 500001, at nothing, at the unknown 999999, and at 500002.
    for (const char* block : {"500001", "", "999999", "500002"}) {
        TestBlockDatei::Felder felder = {{"CK_KS_ID", "K" + std::to_string(++kurs)}};
        // An empty entry leaves CK_BL_ID unset.
        if (*block != '\0') {
            felder.emplace_back("CK_BL_ID", std::string(block));
        }
        datei.zeile("ckkurs", felder);
    }

    // Trace: the new numbers follow the order of adding, so GK1 (500002) becomes 1 and GK2
    // (500001) becomes 2, each right-aligned to six characters. K1 therefore moves to 2 and K4 to
    // 1.
    EXPECT_EQ(BereinigeBlCk(datei.pfad()), 2);
    EXPECT_EQ(datei.inhalt("block"),
              (std::vector<std::string>{"BL_SCHJ=|BL_BEZ=GK1|BL_NAME=|BL_SORT=|BL_STD=|BL_VFP_ID=     1|BL_FIX=|",
                                        "BL_SCHJ=|BL_BEZ=GK2|BL_NAME=|BL_SORT=|BL_STD=|BL_VFP_ID=     2|BL_FIX=|"}));
    EXPECT_EQ(datei.inhalt("ckkurs"), (std::vector<std::string>{"CK_BL_ID=     2|CK_KS_ID=K1|CK_VFP_ID=|CK_FIX=|",
                                                                "CK_BL_ID=|CK_KS_ID=K2|CK_VFP_ID=|CK_FIX=|",
                                                                "CK_BL_ID=999999|CK_KS_ID=K3|CK_VFP_ID=|CK_FIX=|",
                                                                "CK_BL_ID=     1|CK_KS_ID=K4|CK_VFP_ID=|CK_FIX=|"}));
}

}  // namespace
