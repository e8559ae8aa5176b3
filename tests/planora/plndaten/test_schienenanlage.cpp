/*
 * Tests legeSchieneAn, which adds a rail to a finished plan. The new rail gets the next free id,
 * the given name and hours, and the plan's school year, and the rail count goes up. A rail made
 * this way, along with a course placed in it, survives saving through CPLN_Dokument and reopening
 * into a fresh plan.
 */
#include <gtest/gtest.h>

#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_schienenanlage.h"
#include "support/blockdatei.h"
#include "support/plan.h"

namespace {

// A linear search by name returns the first matching rail, or nullptr if none matches.
CPLN_O_Schiene* schieneNamens(CPLN_Daten& daten, const std::string& bez) {
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (schiene->bez == bez) {
            return schiene;
        }
    }
    return nullptr;
}

TEST(Schienenanlage, NeueSchieneBekommtEineFreieKennungUndDasSchuljahr) {
    TestPlan plan;
    CPLN_O_Schiene& vorhanden = plan.aufbau.schiene("S1", 3);
    // With "005000" taken, the new rail gets "005001". fertig counts the existing rail, so the
    // total becomes 2.
    vorhanden.blId = "005000";
    plan.aufbau.fertig();

    CPLN_O_Schiene& neu = legeSchieneAn(plan.daten, "NEU", 2);
    EXPECT_EQ(neu.blId, "005001");
    EXPECT_EQ(neu.bez, "NEU");
    EXPECT_EQ(neu.stunden(), 2);
    EXPECT_EQ(neu.schj, plan.daten.schuljahrId);
    EXPECT_EQ(plan.daten.schienenAnzahl, 2);
}

// A rail made on the board and the course placed in it are still there after a save and a
// new open (the reader skips rails of another school year).
TEST(Schienenanlage, NeueSchieneUeberstehtSpeichernUndOeffnen) {
    TestBlockDatei datei{"PLAN.MDB"};
    TestPlan plan;
    CPLN_O_Fach& deutsch = plan.aufbau.fach("D");
    CPLN_O_Kurs& d1 = plan.aufbau.kurs("d1", deutsch, "G");
    plan.aufbau.lehrer("KÖ", "Köhler");
    plan.aufbau.belegung(plan.aufbau.kollegiat("Groß", "Jörg"), deutsch, "S", &d1);
    plan.aufbau.fertig();
    // The rail is added after fertig, as it would be during editing, and d1 is then placed in it.
    CPLN_O_Schiene& neu = legeSchieneAn(plan.daten, "GK12", 3);
    ASSERT_NE(plan.daten.platziereKurs(d1, neu), nullptr);
    ASSERT_TRUE(CPLN_Dokument(plan.daten, datei.imOrdner("")).speichere(datei.pfad()));

    TestPlan gelesen;
    CPLN_Dokument(gelesen.daten, datei.imOrdner("")).oeffne(datei.pfad());
    // In this test, a successful open sets leseErgebnis to 1.
    ASSERT_EQ(gelesen.daten.leseErgebnis, 1);
    CPLN_O_Schiene* wieder = schieneNamens(gelesen.daten, "GK12");
    ASSERT_NE(wieder, nullptr);
    // The reopened rail still holds d1 in its course list.
    EXPECT_EQ(wieder->kursListe().anzahl(), 1);
}

}  // namespace
