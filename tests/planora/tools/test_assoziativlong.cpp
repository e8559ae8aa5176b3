/*
 * Tests CAssoziativLongText, a bounded store ranked first by a primary and then by a secondary
 * key, lower first, that keeps at most kMaxEintraege entries. Each insertion returns a slot number
 * that stays with its entry while ranks shift, or -1 when refused, and text lines are attached per
 * slot. The fixture hands the store a mutex at construction and can fill it to capacity with
 * rising keys.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "plndaten/pln_o_text.h"
#include "tools/assoziativ/assoziativlongtext.h"

namespace {

class Rangspeicher : public ::testing::Test {
protected:
    // Fills the store with 99 entries of keys (0, 10), (0, 20), ..., (0, 990).
    void fuelle() {
        // The keys rise by 10, so the last rank, 98, holds the worst, (0, 990).
        for (int i = 1; i <= CAssoziativLong::kMaxEintraege; ++i) {
            ASSERT_GE(speicher.einfuegen(0, i * 10), 0);
        }
        ASSERT_TRUE(speicher.voll());
    }
    std::mutex sperre;
    CAssoziativLongText speicher{sperre};
};

TEST_F(Rangspeicher, OrdnetNachPrimaerDannSekundaerGleicheHintenan) {
    const int a = speicher.einfuegen(1, 5);
    const int b = speicher.einfuegen(0, 9);
    const int c = speicher.einfuegen(0, 3);
    const int d = speicher.einfuegen(0, 9);
    EXPECT_EQ(speicher.anzahl(), 4);
    EXPECT_EQ(speicher.slotAnRang(0), c);
    EXPECT_EQ(speicher.slotAnRang(1), b);
    // b and d both have (0, 9); b came first and stays ahead.
    EXPECT_EQ(speicher.slotAnRang(2), d);  // equal keys go behind the earlier entry
    EXPECT_EQ(speicher.slotAnRang(3), a);
    EXPECT_EQ(speicher.primaerAnRang(3), 1);
    EXPECT_EQ(speicher.sekundaerAnRang(0), 3);
    EXPECT_EQ(speicher.primaerAnRang(4), -1);
    // The worst keys are those of the last rank, here (1, 5).
    EXPECT_EQ(speicher.schlechtesterPrimaer(), 1);
    EXPECT_EQ(speicher.schlechtesterSekundaer(), 5);
}

TEST_F(Rangspeicher, LeererSpeicher) {
    EXPECT_EQ(speicher.letzterRang(), -1);
    EXPECT_EQ(speicher.slotAnRang(0), -1);
    // An empty store reports kMaxWert as its worst primary key.
    EXPECT_EQ(speicher.schlechtesterPrimaer(), kMaxWert);
    EXPECT_EQ(speicher.einfuegen(7), 0);  // secondary key only: primary 0
    EXPECT_EQ(speicher.primaerAnRang(0), 0);
}

TEST_F(Rangspeicher, VollerSpeicherNimmtSchlechterenNichtGleichenSchon) {
    fuelle();
    // When full, a candidate worse than the worst entry, by secondary key (991) or by primary key
    // (1, 0), is refused with -1.
    EXPECT_EQ(speicher.einfuegen(0, 991), -1);
    EXPECT_EQ(speicher.einfuegen(1, 0), -1);
    EXPECT_EQ(speicher.sekundaerAnRang(98), 990);

    const int schlechtesterSlot = speicher.slotAnRang(98);
    // A candidate equal to the worst one takes the worst one's slot, so the count stays 99.
    EXPECT_EQ(speicher.einfuegen(0, 990), schlechtesterSlot);  // equal to the worst replaces it
    EXPECT_EQ(speicher.anzahl(), 99);
}

TEST_F(Rangspeicher, AngezeigterSchlechtesterBleibtBesserNeuerErsetztZweitschlechtesten) {
    fuelle();
    // waehleRang marks an entry as shown, which keeps it from being replaced.
    const int angezeigt = speicher.waehleRang(98);
    const int zweitschlechtester = speicher.slotAnRang(97);
    // The new best, (0, 5), takes the slot of the second worst at rank 97 and moves to rank 0,
    // while the shown worst stays at rank 98.
    EXPECT_EQ(speicher.einfuegen(0, 5), zweitschlechtester);
    EXPECT_EQ(speicher.slotAnRang(0), zweitschlechtester);
    EXPECT_EQ(speicher.slotAnRang(98), angezeigt);
    EXPECT_EQ(speicher.sekundaerAnRang(98), 990);
    EXPECT_EQ(speicher.angezeigterSlot(), angezeigt);
    // A candidate worse than the second-worst is refused even though the shown one is worse.
    EXPECT_EQ(speicher.einfuegen(0, 985), -1);
}

TEST_F(Rangspeicher, ZeilenJeSlotUndZuruecksetzen) {
    const int slot = speicher.einfuegen(0, 1);
    speicher.zeileHinzu(slot, "Zeile 1");
    speicher.zeileHinzu(slot, "Zeile 2");
    ASSERT_NE(speicher.zeilenVonRang(0), nullptr);
    EXPECT_EQ(speicher.zeilenVonRang(0)->anzahl(), 2);

    // zuruecksetzen clears the ranks, the shown slot and the lines of each slot.
    speicher.zuruecksetzen();
    EXPECT_EQ(speicher.anzahl(), 0);
    EXPECT_EQ(speicher.angezeigterSlot(), -1);
    EXPECT_EQ(speicher.zeilenVonSlot(slot), nullptr);
    EXPECT_EQ(speicher.slotAnRang(0), -1);
}

}  // namespace
