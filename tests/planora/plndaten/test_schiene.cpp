/*
 * Tests rails and rail sets: hour texts above 6 collapse to 1, visibility depends on the courses
 * placed, CPLN_SchienenBelegung keeps its entries unique and can roll back to savepoints, and
 * dissolving or deleting rails also removes their placements from the courses and from the plan's
 * course-in-rail list.
 */
#include <gtest/gtest.h>

#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_schienenbelegung.h"
#include "support/plan.h"

namespace {

TEST(Schiene, StundenUeberSechsWerdenEins) {
    CPLN_O_Schiene schiene;
    schiene.stdText = "8";
    // Reading the hours of "8" returns 1 and also rewrites stdText to "1", whereas "6" is kept as
    // it is.
    EXPECT_EQ(schiene.stunden(), 1);
    EXPECT_EQ(schiene.stdText, "1");
    schiene.stdText = "6";
    EXPECT_EQ(schiene.stunden(), 6);
}

TEST(Schiene, LeereSchieneIstImmerSichtbar) {
    TestPlan plan;
    CPLN_O_Schiene& leer = plan.aufbau.schiene("S1", 3);
    CPLN_O_Schiene& k13 = plan.aufbau.schiene("S2", 3);
    // Placing a grade-13 course on S2 sets that rail's k13Kurse flag.
    plan.aufbau.platziere(plan.aufbau.kurs("ph1", plan.aufbau.fach("PH", 13), "G"), {&k13});
    // An empty rail is visible with both arguments false. The rail holding a grade-13 course is
    // hidden when the first argument is true and shown when the second is true.
    EXPECT_TRUE(leer.sichtbar(false, false));
    EXPECT_FALSE(k13.sichtbar(true, false));
    EXPECT_TRUE(k13.sichtbar(false, true));
    EXPECT_TRUE(k13.k13Kurse);
}

TEST(SchienenBelegung, EindeutigUndSicherungspunkte) {
    CPLN_O_Schiene a;
    CPLN_O_Schiene b;
    CPLN_O_Schiene c;
    CPLN_SchienenBelegung menge;
    // Adding nullptr reports true but is not counted, so after a is added the count is 1.
    EXPECT_TRUE(menge.fuegeEindeutigHinzu(nullptr));
    EXPECT_TRUE(menge.fuegeEindeutigHinzu(&a));
    // A rail that is already in the set is rejected and the call returns false.
    EXPECT_FALSE(menge.fuegeEindeutigHinzu(&a));
    EXPECT_EQ(menge.anzahl(), 1);

    // sicherungspunkt pushes a savepoint and returns the stack depth, not the entry count.
    const int tiefe = menge.sicherungspunkt();
    EXPECT_EQ(tiefe, 1);
    menge.fuegeEindeutigHinzu(&b);
    menge.fuegeEindeutigHinzu(&c);
    // Rolling back removes b and c, which were added after the savepoint, and pops that savepoint.
    menge.zurueckZu(tiefe);
    ASSERT_EQ(menge.anzahl(), 1);
    EXPECT_EQ(menge.erste(), &a);
    EXPECT_EQ(menge.naechste(), nullptr);
    EXPECT_TRUE(menge.fuegeEindeutigHinzu(&b));  // b is free again
    EXPECT_EQ(menge.sicherungspunkt(), 1);       // the stack was popped
}

TEST(Schiene, AlleSchienenAufloesenAuchFixierte) {
    TestPlan plan;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 3);
    CPLN_O_Schiene& s2 = plan.aufbau.schiene("S2", 3);
    CPLN_O_Kurs& fixiert = plan.aufbau.kurs("sp1", plan.aufbau.fach("SP"), "G");
    fixiert.setzeFixiert(true);
    // Both the course and the rail S1 are marked fixed, yet loeseAlleSchienen still removes all
    // three placements.
    s1.fix = 1;
    CPLN_O_Kurs& frei = plan.aufbau.kurs("e1", plan.aufbau.fach("E"), "G");
    plan.aufbau.platziere(fixiert, {&s1, &s2});
    plan.aufbau.platziere(frei, {&s1});
    ASSERT_EQ(plan.daten.kursInSchienen().anzahl(), 3);

    plan.daten.loeseAlleSchienen();
    EXPECT_EQ(fixiert.anzahlPlatzierungen(), 0);
    EXPECT_EQ(frei.anzahlPlatzierungen(), 0);
    EXPECT_TRUE(s1.istLeer());
    EXPECT_TRUE(s2.istLeer());
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 0);
}

TEST(Schiene, LoeschenEntferntPlatzierungen) {
    TestPlan plan;
    CPLN_O_Schiene& s1 = plan.aufbau.schiene("S1", 3);
    CPLN_O_Kurs& kurs = plan.aufbau.kurs("e1", plan.aufbau.fach("E"), "G");
    plan.aufbau.platziere(kurs, {&s1});
    // Deleting the rail also clears the course's placement and its kursInSchienen record.
    plan.daten.loescheSchiene(&s1);
    EXPECT_EQ(plan.daten.schienen().anzahl(), 0);
    EXPECT_EQ(kurs.anzahlPlatzierungen(), 0);
    EXPECT_EQ(plan.daten.kursInSchienen().anzahl(), 0);
}

}  // namespace
