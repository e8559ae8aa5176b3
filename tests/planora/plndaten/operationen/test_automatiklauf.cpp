#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "autoplan.h"
#include "plndaten/operationen/automatiklauf.h"
#include "support/fallname.h"
#include "support/plandump.h"

namespace {

// Records what the run reports, as a front end would receive it on the notifier thread.
class Mitschrift : public CAutomatikFortschritt {
public:
    explicit Mitschrift(bool abbrechen = false) : m_abbrechen(abbrechen) {}
    void meldeStand(const CAutomatikStand& stand) override {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_staende.push_back(stand);
    }
    bool abbrechen() override {
        m_gefragt = true;
        return m_abbrechen;
    }
    bool gefragt() const { return m_gefragt; }
    void laufBeendet(bool uebernommen) override {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_enden.push_back(uebernommen);
    }
    std::vector<CAutomatikStand> staende() {
        std::lock_guard<std::mutex> sperre(m_sperre);
        return m_staende;
    }
    std::vector<bool> enden() {
        std::lock_guard<std::mutex> sperre(m_sperre);
        return m_enden;
    }

private:
    bool m_abbrechen;
    std::atomic<bool> m_gefragt{false};
    std::mutex m_sperre;
    std::vector<CAutomatikStand> m_staende;
    std::vector<bool> m_enden;
};

CPLN_Daten::Optionen mitKollisionen(int grenze) { return {0, grenze, 2}; }

void erwarteGleich(const CAutomatikStand& a, const CAutomatikStand& b) {
    EXPECT_EQ(a.bewertungen, b.bewertungen);
    EXPECT_EQ(a.vorschlaege, b.vorschlaege);
    EXPECT_EQ(a.besteKollisionen, b.besteKollisionen);
    EXPECT_EQ(a.besterWert, b.besterWert);
    EXPECT_EQ(a.phase, b.phase);
    EXPECT_EQ(a.vollstaendig, b.vollstaendig);
}

// The command line's way in: lists of courses and rails replace the marks on the board, and
// the options given are the run's.
TEST(AutomatikLauf, StartMitListenMarkiertGenauDieseUndSetztDieOptionen) {
    AutoPlan f;
    f.markiere({&f.s1}, {&f.e2});
    const auto vorher = planAlsText(f.plan.daten);
    f.plan.global.auswahlModus = 0;
    CAutomatikLauf lauf(f.plan.daten);
    ASSERT_EQ(lauf.starte({&f.b1}, {&f.s2, &f.s3}, mitKollisionen(6)), CAutomatikLauf::Start::Gestartet);
    EXPECT_TRUE(f.b1.markiert());
    EXPECT_FALSE(f.e2.markiert());
    EXPECT_EQ(f.s1.markiert, 0);
    EXPECT_EQ(f.s2.markiert, 1);
    EXPECT_EQ(f.plan.global.auswahlModus, 1);
    EXPECT_EQ(f.plan.daten.optionen.keineKollisionen, 0);
    EXPECT_EQ(f.plan.daten.optionen.kollisionsGrenze, 6);

    ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
    const std::vector<CAutomatikLauf::Vorschlag> liste = lauf.vorschlaege();
    ASSERT_EQ(liste.size(), 2u);  // b1 in S2 or S3: the English students swap
    for (const CAutomatikLauf::Vorschlag& vorschlag : liste) {
        EXPECT_EQ(vorschlag.kollisionen, 0);
        ASSERT_EQ(vorschlag.platzierungen.size(), 1u);
        EXPECT_EQ(vorschlag.platzierungen[0].kurs, &f.b1);
        ASSERT_FALSE(vorschlag.bericht.empty());
        EXPECT_EQ(vorschlag.bericht[0].rfind("extreme Kursverteilungen! Kollisionen: 0", 0), 0u);
    }
    EXPECT_NE(liste[0].platzierungen[0].schiene, liste[1].platzierungen[0].schiene);
    EXPECT_LE(liste[0].wert, liste[1].wert);

    const CAutomatikStand ende = lauf.endStand();
    EXPECT_EQ(ende.bewertungen, 2);
    EXPECT_EQ(ende.vorschlaege, 2);
    EXPECT_EQ(ende.besteKollisionen, 0);
    EXPECT_EQ(ende.besterWert, liste[0].wert);
    EXPECT_EQ(ende.phase, kFertig);
    EXPECT_TRUE(ende.vollstaendig);

    lauf.beende();
    lauf.warteAufEnde();
    EXPECT_FALSE(lauf.aktiv());
    EXPECT_FALSE(lauf.uebernommen());
    EXPECT_TRUE(lauf.vorschlaege().empty());
    EXPECT_EQ(planAlsText(f.plan.daten), vorher);
}

struct StartFall {
    const char* name;
    std::function<void(AutoPlan&)> vorher;
    CAutomatikLauf::Start erwartet;
};

class AutomatikLaufStart : public ::testing::TestWithParam<StartFall> {};

TEST_P(AutomatikLaufStart, StartMitMarkierungen) {
    AutoPlan f;
    f.markiere({&f.s2, &f.s3}, {&f.b1});
    GetParam().vorher(f);
    CAutomatikLauf lauf(f.plan.daten);
    EXPECT_EQ(lauf.starteMitMarkierungen(), GetParam().erwartet);
    EXPECT_EQ(lauf.aktiv(), GetParam().erwartet == CAutomatikLauf::Start::Gestartet);
    f.plan.daten.hintergrund = kLeerlauf;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AutomatikLaufStart,
    ::testing::Values(StartFall{"markiert", [](AutoPlan&) {}, CAutomatikLauf::Start::Gestartet},
                      StartFall{"ohne_auswahlmodus", [](AutoPlan& f) { f.plan.global.auswahlModus = 0; },
                                CAutomatikLauf::Start::OhneAuswahlModus},
                      StartFall{"hintergrund_laeuft", [](AutoPlan& f) { f.plan.daten.hintergrund = kBeschaeftigt; },
                                CAutomatikLauf::Start::BearbeitenGesperrt},
                      StartFall{"anderer_lauf_aktiv",
                                [](AutoPlan& f) { ASSERT_TRUE(f.automatik().starte()); },
                                CAutomatikLauf::Start::LaeuftSchon}),
    FallName());

// The snapshots come on the notifier thread; each is one state of the run, and the last one
// is the state at the end of the search.
TEST(AutomatikLauf, FortschrittBekommtStimmigeStaendeUndDasEnde) {
    AutoPlan f;
    Mitschrift mitschrift;
    {
        CAutomatikLauf lauf(f.plan.daten, &mitschrift);
        ASSERT_EQ(lauf.starte({&f.b1}, {&f.s1, &f.s2, &f.s3}, mitKollisionen(6)), CAutomatikLauf::Start::Gestartet);
        ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
        // The final snapshot follows the end of the search at once, not at the next tick.
        for (int i = 0; i < 400 && (mitschrift.staende().empty() || mitschrift.staende().back().phase != kFertig); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(lauf.zeigeVorschlag(0));
        EXPECT_EQ(lauf.uebernimmAngezeigten(), CAutomatikLauf::Uebernahme::Beendet);
        lauf.warteAufEnde();
        EXPECT_TRUE(lauf.uebernommen());
        const std::vector<CAutomatikStand> staende = mitschrift.staende();
        ASSERT_FALSE(staende.empty());
        long long bisher = 0;
        for (const CAutomatikStand& stand : staende) {
            EXPECT_GE(stand.bewertungen, bisher);
            bisher = stand.bewertungen;
            EXPECT_EQ(stand.vorschlaege > 0, stand.besteKollisionen >= 0);
        }
        erwarteGleich(staende.back(), lauf.endStand());
        EXPECT_EQ(lauf.endStand().vorschlaege, 3);  // S1 too, with the maths LK students in collision
        // The take-over evaluates once more, after the end of the search.
        EXPECT_EQ(lauf.stand().bewertungen, lauf.endStand().bewertungen + 1);
    }
    EXPECT_EQ(mitschrift.enden(), std::vector<bool>{true});
    EXPECT_EQ(f.b1.anzahlPlatzierungen(), 1);
}

// A front end that asks to stop ends the search; the run stays until it is ended.
TEST(AutomatikLauf, AbbrechenHaeltDieSucheAn) {
    AutoPlan f;
    Mitschrift mitschrift(true);
    CAutomatikLauf lauf(f.plan.daten, &mitschrift);
    {
        // The search waits for this lock before its first step; the notifier asks at once.
        std::unique_lock<std::recursive_mutex> sperre(f.plan.global.verteilungsSperre());
        ASSERT_EQ(lauf.starte({&f.b1}, {&f.s1, &f.s2, &f.s3}, mitKollisionen(6)), CAutomatikLauf::Start::Gestartet);
        for (int i = 0; i < 60000 && !mitschrift.gefragt(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(mitschrift.gefragt());
    }
    ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
    EXPECT_TRUE(lauf.aktiv());
    EXPECT_FALSE(lauf.endStand().vollstaendig);
    EXPECT_EQ(lauf.endStand().bewertungen, 0);
    lauf.beende();
    lauf.warteAufEnde();
    EXPECT_FALSE(lauf.aktiv());
}

struct UebernahmeFall {
    const char* name;
    bool zeigen;
    int rang;
    CAutomatikLauf::Uebernahme erwartet;
};

class AutomatikLaufUebernahme : public ::testing::TestWithParam<UebernahmeFall> {};

TEST_P(AutomatikLaufUebernahme, NurDerAngezeigteOhneKollisionen) {
    AutoPlan f;
    const auto vorher = planAlsText(f.plan.daten);
    CAutomatikLauf lauf(f.plan.daten);
    ASSERT_EQ(lauf.starte({&f.b1}, {&f.s1, &f.s2, &f.s3}, mitKollisionen(6)), CAutomatikLauf::Start::Gestartet);
    ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
    if (GetParam().zeigen) {
        ASSERT_TRUE(lauf.zeigeVorschlag(GetParam().rang));
    }
    const CAutomatikLauf::Uebernahme antwort = lauf.uebernimmAngezeigten();
    EXPECT_EQ(antwort, GetParam().erwartet);
    if (antwort != CAutomatikLauf::Uebernahme::Beendet) {
        EXPECT_TRUE(lauf.aktiv());  // a refusal leaves the run for the planner
        lauf.beende();
    }
    lauf.warteAufEnde();
    EXPECT_EQ(lauf.uebernommen(), antwort == CAutomatikLauf::Uebernahme::Beendet);
    if (!lauf.uebernommen()) {
        EXPECT_EQ(planAlsText(f.plan.daten), vorher);
    }
    EXPECT_EQ(lauf.uebernimmAngezeigten(), CAutomatikLauf::Uebernahme::KeinLauf);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AutomatikLaufUebernahme,
    ::testing::Values(UebernahmeFall{"bester", true, 0, CAutomatikLauf::Uebernahme::Beendet},
                      UebernahmeFall{"nichts_angezeigt", false, 0, CAutomatikLauf::Uebernahme::KeinVorschlagAngezeigt},
                      // b1 in S1 leaves the maths LK students in collision: the last rank.
                      UebernahmeFall{"mit_kollisionen", true, 2, CAutomatikLauf::Uebernahme::MitKollisionen}),
    FallName());

// A better proposal that comes in after the board showed one moves the shown one down a rank.
// The take-over and its collision check concern the proposal on display, not whatever now
// holds the rank that was shown. (The late proposal is put into the store here directly, as
// the search would store it.)
TEST(AutomatikLauf, UebernimmtGenauDenAngezeigtenAuchNachEinemBesserenVorschlag) {
    AutoPlan f;
    CAutomatikLauf lauf(f.plan.daten);
    ASSERT_EQ(lauf.starte({&f.b1}, {&f.s2, &f.s3}, f.plan.daten.optionen), CAutomatikLauf::Start::Gestartet);
    ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
    ASSERT_TRUE(lauf.zeigeVorschlag(0));
    const CPLN_O_Schiene* gezeigt = lauf.angezeigterVorschlag()->platzierungen[0].schiene;
    ASSERT_NE(gezeigt, nullptr);

    ASSERT_GE(f.plan.daten.vorschlaege().einfuegen(0, -1), 0);  // rails: none
    ASSERT_EQ(f.plan.daten.vorschlagAngezeigt, 0);
    EXPECT_EQ(lauf.angezeigterVorschlag()->rang, 1);
    EXPECT_EQ(lauf.angezeigterVorschlag()->platzierungen[0].schiene, gezeigt);

    EXPECT_EQ(lauf.uebernimmAngezeigten(), CAutomatikLauf::Uebernahme::Beendet);
    lauf.warteAufEnde();
    EXPECT_TRUE(lauf.uebernommen());
    EXPECT_TRUE(f.b1.platziertIn(gezeigt));
}

TEST(AutomatikLauf, KollisionspruefungGiltDemAngezeigten) {
    AutoPlan f;
    CAutomatikLauf lauf(f.plan.daten);
    ASSERT_EQ(lauf.starte({&f.b1}, {&f.s1, &f.s2, &f.s3}, mitKollisionen(6)), CAutomatikLauf::Start::Gestartet);
    ASSERT_TRUE(lauf.warteAufSuchende(std::chrono::minutes(1)));
    ASSERT_TRUE(lauf.zeigeVorschlag(2));
    ASSERT_GT(lauf.angezeigterVorschlag()->kollisionen, 0);

    // Rank 2 now holds a proposal without collisions; the one on display still has them.
    ASSERT_GE(f.plan.daten.vorschlaege().einfuegen(0, -1), 0);
    ASSERT_EQ(f.plan.daten.vorschlaege().primaerAnRang(2), 0);
    EXPECT_FALSE(f.plan.daten.befehlsZustand(23));
    EXPECT_EQ(lauf.uebernimmAngezeigten(), CAutomatikLauf::Uebernahme::MitKollisionen);
    lauf.beende();
    lauf.warteAufEnde();
    EXPECT_EQ(f.b1.anzahlPlatzierungen(), 0);
}

}  // namespace
