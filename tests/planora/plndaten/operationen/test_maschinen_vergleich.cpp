#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "plndaten/csvimport/csv_import.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/operationen/automatik.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kurseautomatischverteilen.h"
#include "plndaten/pln_o_schiene.h"
#include "support/plan.h"
#include "tools/utility.h"
#include "support/plandump.h"
#include "support/testansicht.h"

// The fast engine must give exactly the reference's results: the same current course for every
// enrolment, participant lists in the same order, the same values, messages and proposals.
namespace {

struct Fall {
    std::uint32_t saat;
    int schueler;
    int modus;
    bool amDeckel = false;        // some limits in the tens of thousands: the value at its cap
    bool vieleSchienen = false;   // more than 64 rails, courses placed in the last ones
    bool einfuehrung = false;     // the introductory year: every student fills every rail,
                                  // two courses taken out of their rails
};

// One plan per engine, built the same way.
struct Seite {
    explicit Seite(const Fall& fall, Maschine maschine) {
        plan.global.ansicht = &ansicht;
        plan.global.auswahlModus = 1;
        plan.daten.leeren();
        plan.daten.maschine = maschine;
        plan.daten.wartezeitLangePhaseMs = 0;
        if (fall.einfuehrung) {
            erzeugeDemoEinfuehrungsphase(plan.daten, fall.saat, fall.schueler);
            nimmDemoKurseHeraus(plan.daten, 2, true);
        } else {
            erzeugeDemoSchule(plan.daten, fall.saat, fall.schueler);
        }
        plan.daten.setzeTauschModus(fall.modus);
        verschaerfe(fall.saat);
        if (fall.amDeckel) {
            setzeAnDenDeckel();
        }
        if (fall.vieleSchienen) {
            verlegeInSpaeteSchienen();
        }
    }

    // The GK courses of the first subject with parallel ones get limits of 32767: each adds
    // about a thousand million to the value, which then stays at its cap.
    void setzeAnDenDeckel() {
        for (CPLN_O_Fach* fach : plan.daten.faecher().saetze<CPLN_O_Fach>()) {
            if (fach->kurs(Niveau::GK, 1) == nullptr) {
                continue;
            }
            for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
                if (CPLN_O_Kurs* kurs = fach->kurs(Niveau::GK, platz)) {
                    kurs->min = kurs->opt = kurs->max = 32767;
                }
            }
            break;
        }
    }

    // Sixty more rails; every third placed GK course moves from its rail into one of them
    // (an empty rail takes any course without a collision).
    void verlegeInSpaeteSchienen() {
        std::vector<CPLN_O_Schiene*> neue;
        for (int i = 0; i < 60; ++i) {
            neue.push_back(&plan.aufbau.schiene("Z" + std::to_string(i), 3));
        }
        size_t naechste = 0;
        int nummer = 0;
        for (CPLN_O_Kurs* kurs : plan.daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->art == "G" && kurs->anzahlPlatzierungen() == 1 && nummer++ % 3 == 0 && naechste < neue.size()) {
                plan.daten.entferneKursAusSchiene(kurs->platzierung(0));
                plan.daten.platziereKurs(*kurs, *neue[naechste++]);
            }
        }
        plan.daten.zaehlePlatzierungen();
    }

    // Fixed marks, an enrolment without a subject and, for some seeds, a student whose fixed
    // enrolments collide: the paths that are easy to get wrong.
    void verschaerfe(std::uint32_t saat) {
        int nummer = 0;
        for (CPLN_O_Kollegiat* kollegiat : plan.daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            ++nummer;
            if (nummer % 11 == 3) {
                if (CPLN_O_Belegung* erste = kollegiat->ersteAktiveBelegung()) {
                    erste->setzeFixiert(true);
                }
            }
            if (nummer == 5) {
                CPLN_O_Belegung* ohneFach = plan.daten.neueBelegung(*kollegiat);
                ohneFach->art = "S";
                ohneFach->aktiv = true;
            }
            if (nummer == 9 && saat % 2 == 1) {
                zwingeKollision(*kollegiat);
            }
        }
    }

    // Puts the student's first and last placed enrolments on courses of one rail and fixes
    // both: every search of the student fails at its end, after trials of the ones between.
    void zwingeKollision(CPLN_O_Kollegiat& kollegiat) {
        CPLN_O_Belegung* erste = nullptr;
        CPLN_O_Belegung* letzte = nullptr;
        for (CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
            CPLN_O_Kurs* kurs = belegung->aktiv ? belegung->aktuellerKurs() : nullptr;
            if (kurs != nullptr && kurs->anzahlPlatzierungen() > 0) {
                (erste == nullptr ? erste : letzte) = belegung;
            }
        }
        if (erste == nullptr || letzte == nullptr || erste->aktuellerKurs() == letzte->aktuellerKurs()) {
            return;
        }
        plan.daten.platziereKurs(*letzte->aktuellerKurs(), *erste->aktuellerKurs()->platzierungsSchiene(0));
        erste->setzeFixiert(true);
        letzte->setzeFixiert(true);
        gezwungen = &kollegiat;
    }
    CPLN_O_Kollegiat* gezwungen = nullptr;

    // Places or moves the course with the board's check: the answer and the message area.
    std::string platziere(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene, CPLN_O_Schiene* von) {
        const bool ja = CPLN_Verschieben(plan.daten).platziere(kurs, schiene, von);
        return kurs.bez + "->" + schiene.bez + (ja ? " ja " : " nein ") + ansicht.text();
    }

    std::vector<std::string> zustand() {
        std::vector<std::string> zeilen = planAlsText(plan.daten);
        for (CPLN_O_Kurs* kurs : plan.daten.kurse().saetze<CPLN_O_Kurs>()) {
            std::string liste = "Teilnehmer " + kurs->bez + ":";
            for (const CPLN_O_Belegung* belegung : kurs->teilnehmerListe().saetze<CPLN_O_Belegung>()) {
                liste += " " + belegung->kollegiatIdText() + "/" + belegung->bgId;
            }
            zeilen.push_back(liste + " #" + std::to_string(kurs->teilnehmer()));
        }
        for (const CPLN_O_Kollegiat* kollegiat : plan.daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            zeilen.push_back("Wert " + kollegiat->koId + " " + std::to_string(kollegiat->wert));
        }
        for (const std::string& zeile : plan.meldungen()) {
            zeilen.push_back("Meldung " + zeile);
        }
        zeilen.push_back("Bereich " + ansicht.text());
        return zeilen;
    }

    TestPlan plan;
    TestAnsicht ansicht;
};

class Maschinenvergleich : public ::testing::TestWithParam<Fall> {
protected:
    // The same steps on both sides: the same answers, and the same plan afterwards.
    void vergleiche(const std::function<void(Seite&, std::vector<std::string>&)>& schritte) {
        std::vector<std::string> antworten[2];
        referenz.plan.daten.leereMeldungen();
        schnell.plan.daten.leereMeldungen();
        schritte(referenz, antworten[0]);
        schritte(schnell, antworten[1]);
        EXPECT_EQ(antworten[0], antworten[1]);
        EXPECT_EQ(referenz.zustand(), schnell.zustand());
    }

    Seite referenz{GetParam(), Maschine::Referenz};
    Seite schnell{GetParam(), Maschine::Schnell};
};

TEST_P(Maschinenvergleich, NeuVerteilen) {
    const int a = CPLN_Umverteilung(referenz.plan.daten).neuVerteilen();
    const int b = CPLN_Umverteilung(schnell.plan.daten).neuVerteilen();
    EXPECT_EQ(a, b);
    EXPECT_EQ(referenz.zustand(), schnell.zustand());
}

// A student without a collision-free choice keeps the courses of the engine's last trial.
TEST_P(Maschinenvergleich, KollegiatOhneAuswegBehaeltDieLetzteProbe) {
    if (referenz.gezwungen == nullptr) {
        GTEST_SKIP() << "this plan has no student made to collide";
    }
    int ergebnisse[2] = {0, 0};
    int i = 0;
    for (Seite* seite : {&referenz, &schnell}) {
        CPLN_Daten& daten = seite->plan.daten;
        daten.setzeTauschModus(kTauschAlle);
        daten.zaehleAlleTeilnehmer();
        daten.zaehlePlatzierungen();
        daten.setzeEingefroren(nullptr);
        seite->gezwungen->aktiv = true;
        ergebnisse[i++] = erzeugeUmverteiler(daten, daten.maschine)->verteileKollegiat(*seite->gezwungen);
    }
    EXPECT_EQ(ergebnisse[0], -1);
    EXPECT_EQ(ergebnisse[1], -1);
    EXPECT_EQ(referenz.zustand(), schnell.zustand());
}

TEST_P(Maschinenvergleich, VerschiebenUndSetzen) {
    // Every course that still needs rails, tried in the first three rails.
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (!kurs->brauchtPlatzierung()) {
                continue;
            }
            int versuche = 0;
            for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
                if (versuche++ == 3) {
                    break;
                }
                if (!kurs->platziertIn(schiene)) {
                    antworten.push_back(seite.platziere(*kurs, *schiene, nullptr));
                }
            }
        }
    });
}

// Moving placed courses out of their rails (the vacated rail is free during the check).
TEST_P(Maschinenvergleich, UmzugInAndereSchienen) {
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        int kurse = 0;
        for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->art != "G" || kurs->anzahlPlatzierungen() != 1 || kurse++ % 4 != 0) {
                continue;
            }
            int versuche = 0;
            for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
                CPLN_O_Schiene* von = kurs->platzierungsSchiene(0);
                if (!kurs->platziertIn(schiene) && schiene->stunden() == von->stunden() && versuche++ < 3) {
                    antworten.push_back(seite.platziere(*kurs, *schiene, von));
                }
            }
        }
    });
}

// A whole automatic run over the courses and rails marked, the best proposal taken over when
// allowed: the same proposals in the same ranks with the same rails and lines.
std::vector<std::string> automatikLauf(CPLN_Daten& daten, bool kollisionenErlaubt) {
    if (kollisionenErlaubt) {
        daten.optionen.keineKollisionen = 0;
        daten.optionen.kollisionsGrenze = 3;
    }
    CPLN_Automatik& automatik = daten.automatik();
    EXPECT_TRUE(automatik.starte());
    while (daten.autoPhase == kSucht) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<std::string> ergebnis{"Bewertungen " + std::to_string(automatik.bewertungen())};
    CAssoziativLongText& vorschlaege = daten.vorschlaege();
    for (int rang = 0; rang < vorschlaege.anzahl(); ++rang) {
        const int slot = vorschlaege.slotAnRang(rang);
        std::string zeile = std::to_string(vorschlaege.primaerAnRang(rang)) + "/" +
                            std::to_string(vorschlaege.sekundaerAnRang(rang));
        for (const auto* eintrag : daten.kurseVerteilen().saetze<CPLN_O_KurseAutomatischVerteilen>()) {
            const CPLN_O_Schiene* schiene = eintrag->schieneJeSlot[static_cast<size_t>(slot)];
            zeile += " " + eintrag->kurs->bez + "=" + (schiene ? schiene->bez : "-");
        }
        for (const CPLN_O_Text* text : vorschlaege.zeilenVonSlot(slot)->saetze<CPLN_O_Text>()) {
            zeile += " | " + text->text();
        }
        ergebnis.push_back(zeile);
    }
    // Take the best proposal over when that is allowed.
    daten.vorschlagAngezeigt = 0;
    automatik.zeigeVorschlag();
    automatik.beende(daten.befehlsZustand(23));
    automatik.warteAufEnde();
    return ergebnis;
}

// Three courses that still need rails, over four rails of three hours.
std::vector<std::string> automatikLauf(Seite& seite, bool kollisionenErlaubt) {
    CPLN_Daten& daten = seite.plan.daten;
    int kurse = 0;
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->brauchtPlatzierung() && kurse < 3) {
            kurs->setzeMarkiert(true);
            ++kurse;
        }
    }
    int schienen = 0;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        if (schiene->stunden() == 3 && schienen++ < 4) {
            schiene->markiert = 1;
        }
    }
    return automatikLauf(daten, kollisionenErlaubt);
}

// Placed courses, first those with parallel ones, each of another subject: their students have
// a choice, also when the swap mode frees only the subject under test.
std::vector<CPLN_O_Kurs*> kurseMitWahl(CPLN_Daten& daten) {
    std::vector<CPLN_O_Kurs*> kurse;
    std::vector<CPLN_O_Kurs*> uebrige;
    std::vector<const CPLN_O_Fach*> faecher;
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        const CPLN_O_Fach* fach = kurs->fach[0];
        if (kurs->anzahlPlatzierungen() != 1 || fach == nullptr) {
            continue;
        }
        const bool parallel = fach->kurs(niveauVonKursArt(kurs->art), 1) != nullptr;
        const bool neuesFach = std::find(faecher.begin(), faecher.end(), fach) == faecher.end();
        (parallel && neuesFach ? kurse : uebrige).push_back(kurs);
        faecher.push_back(fach);
    }
    kurse.insert(kurse.end(), uebrige.begin(), uebrige.end());
    return kurse;
}

// One engine for a series of passes over all students, read anew before each, as an automatic
// run uses it; each student's answer is noted.
struct Durchgaenge {
    CPLN_Daten& daten;
    std::vector<std::string>& antworten;
    std::unique_ptr<CUmverteiler> umverteiler;

    void verteileAlle(const CPLN_O_Kurs* kursImTest) {
        CUmverteiler& maschine = bereiteVerteilungVor(daten, kursImTest, umverteiler);
        for (CPLN_O_Kollegiat* kollegiat : daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            kollegiat->aktiv = true;
            antworten.push_back(kollegiat->koId + " " + std::to_string(maschine.verteileKollegiat(*kollegiat)));
        }
    }
};

// One engine for a series of redistributions, the plan changed between them as an automatic run
// or the planner changes it (tentative and vacated rails, the course under test, limits, a
// course fixed): read anew, it answers as the reference does.
TEST_P(Maschinenvergleich, MaschineLiestDenPlanNeu) {
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        Durchgaenge durchgaenge{daten, antworten, nullptr};
        std::vector<CPLN_O_Kurs*> kurse = kurseMitWahl(daten);
        ASSERT_GE(kurse.size(), 2U);
        CPLN_O_Kurs& verlegt = *kurse[0];
        durchgaenge.verteileAlle(nullptr);
        for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
            if (!verlegt.platziertIn(schiene)) {
                verlegt.probeSchiene = schiene;
                break;
            }
        }
        durchgaenge.verteileAlle(&verlegt);
        verlegt.geraeumteSchiene = verlegt.platzierungsSchiene(0);
        durchgaenge.verteileAlle(&verlegt);
        verlegt.probeSchiene = nullptr;
        verlegt.geraeumteSchiene = nullptr;
        kurse[1]->opt += 4;
        kurse[1]->max += 4;
        durchgaenge.verteileAlle(kurse[1]);
        kurse[1]->setzeFixiert(true);
        durchgaenge.verteileAlle(nullptr);
    });
}

// A course under test moved out of its rail into every other one in turn, as the automatic run
// tries it: its students' choices follow it, also onto rails where the other subjects (frozen by
// the swap mode) keep courses, and back.
TEST_P(Maschinenvergleich, KursWandertDurchAlleSchienen) {
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        Durchgaenge durchgaenge{daten, antworten, nullptr};
        std::vector<CPLN_O_Kurs*> kurse = kurseMitWahl(daten);
        ASSERT_FALSE(kurse.empty());
        CPLN_O_Kurs& wandernd = *kurse[0];
        wandernd.geraeumteSchiene = wandernd.platzierungsSchiene(0);
        for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
            wandernd.probeSchiene = schiene;
            durchgaenge.verteileAlle(&wandernd);
        }
        wandernd.probeSchiene = nullptr;
        wandernd.geraeumteSchiene = nullptr;
        durchgaenge.verteileAlle(&wandernd);
    });
}

// Courses set back from outside between two readings of the plan, as the end of an automatic
// run restores them: one engine for all passes takes the restored courses, not its own.
TEST_P(Maschinenvergleich, KurseVonAussenZurueckgesetzt) {
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        Durchgaenge durchgaenge{daten, antworten, nullptr};
        std::vector<CPLN_O_Kurs*> kurse = kurseMitWahl(daten);
        ASSERT_FALSE(kurse.empty());
        CPLN_O_Kurs& verlegt = *kurse[0];
        daten.sichereAlleKurse();
        durchgaenge.verteileAlle(nullptr);
        verlegt.geraeumteSchiene = verlegt.platzierungsSchiene(0);
        durchgaenge.verteileAlle(&verlegt);
        durchgaenge.verteileAlle(&verlegt);
        daten.stelleAlleKurseWiederHer();
        verlegt.geraeumteSchiene = nullptr;
        durchgaenge.verteileAlle(&verlegt);
        durchgaenge.verteileAlle(&verlegt);
    });
}

// A student enrolled twice in a subject with parallel courses, one of which then leaves its rail
// between passes of one engine: a course without rails that two enrolments may both take is not
// priced per enrolment, also not in a problem the engine kept from an earlier pass.
TEST_P(Maschinenvergleich, KursOhneSchieneInZweiBelegungen) {
    vergleiche([](Seite& seite, std::vector<std::string>& antworten) {
        CPLN_Daten& daten = seite.plan.daten;
        std::vector<CPLN_O_Kurs*> kurse = kurseMitWahl(daten);
        ASSERT_FALSE(kurse.empty());
        CPLN_O_Kurs& kurs = *kurse[0];
        CPLN_O_Belegung* vorbild = nullptr;
        for (CPLN_O_Belegung* belegung : kurs.teilnehmerListe().saetze<CPLN_O_Belegung>()) {
            if (!belegung->istFixiert()) {
                vorbild = belegung;
                break;
            }
        }
        ASSERT_NE(vorbild, nullptr);
        CPLN_O_Belegung* zweite = daten.neueBelegung(*vorbild->kollegiat);
        zweite->fach = vorbild->fach;
        zweite->art = vorbild->art;
        zweite->bgId = vorbild->bgId + "b";
        zweite->aktiv = true;
        Durchgaenge durchgaenge{daten, antworten, nullptr};
        durchgaenge.verteileAlle(nullptr);
        durchgaenge.verteileAlle(nullptr);
        kurs.geraeumteSchiene = kurs.platzierungsSchiene(0);
        durchgaenge.verteileAlle(&kurs);
        durchgaenge.verteileAlle(&kurs);
        kurs.geraeumteSchiene = nullptr;
        durchgaenge.verteileAlle(&kurs);
    });
}

TEST_P(Maschinenvergleich, AutomatikOhneKollisionen) {
    EXPECT_EQ(automatikLauf(referenz, false), automatikLauf(schnell, false));
    EXPECT_EQ(referenz.zustand(), schnell.zustand());
}

TEST_P(Maschinenvergleich, AutomatikMitKollisionen) {
    EXPECT_EQ(automatikLauf(referenz, true), automatikLauf(schnell, true));
    EXPECT_EQ(referenz.zustand(), schnell.zustand());
}

// The real school with both chemistry GK courses at limits of 32767 ("Neu verteilen"): the
// value stays at its cap, and every student keeps a course in every enrolment.
TEST(MaschinenvergleichEchteSchule, NeuVerteilenAmDeckel) {
    std::vector<std::string> zustaende[2];
    int nummer = 0;
    for (Maschine maschine : {Maschine::Referenz, Maschine::Schnell}) {
        TestPlan plan;
        plan.daten.maschine = maschine;
        CCsvImport(plan.daten).importiere(ECHTE_SCHULE, "2024/2025");
        plan.daten.nachDemLesen();
        auto ohneKurs = [&] {
            int anzahl = 0;
            for (const CPLN_O_Belegung* belegung : plan.daten.belegungen().saetze<CPLN_O_Belegung>()) {
                anzahl += belegung->aktiv && belegung->aktuellerKurs() == nullptr ? 1 : 0;
            }
            return anzahl;
        };
        const int vorher = ohneKurs();
        int amDeckel = 0;
        for (CPLN_O_Kurs* kurs : plan.daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->bez == "CH-GK1" || kurs->bez == "CH-GK2") {
                kurs->min = kurs->opt = kurs->max = 32767;
                ++amDeckel;
            }
        }
        ASSERT_EQ(amDeckel, 2);
        CPLN_Umverteilung(plan.daten).verteilungsArbeiter(nullptr);
        EXPECT_EQ(plan.daten.hintergrundErgebnis, 1);
        EXPECT_EQ(ohneKurs(), vorher);
        plan.daten.zaehlePlatzierungen();
        EXPECT_EQ(plan.daten.kurswert(), kMaxWert - 1);
        zustaende[nummer++] = planAlsText(plan.daten);
    }
    EXPECT_EQ(zustaende[0], zustaende[1]);
}

// The real school, with courses of two rails among few parallel ones: "Neu verteilen", then an
// automatic run of four courses taken out over their rails, the best proposal taken over.
TEST(MaschinenvergleichEchteSchule, AutomatikMitUebernahme) {
    std::vector<std::string> laeufe[2];
    std::vector<std::string> zustaende[2];
    int nummer = 0;
    for (Maschine maschine : {Maschine::Referenz, Maschine::Schnell}) {
        TestPlan plan;
        plan.global.auswahlModus = 1;
        plan.daten.maschine = maschine;
        plan.daten.wartezeitLangePhaseMs = 0;
        CCsvImport(plan.daten).importiere(ECHTE_SCHULE, "2024/2025");
        plan.daten.nachDemLesen();
        CPLN_Umverteilung(plan.daten).verteilungsArbeiter(nullptr);
        nimmDemoKurseHeraus(plan.daten, 4, false);
        laeufe[nummer] = automatikLauf(plan.daten, false);
        zustaende[nummer++] = planAlsText(plan.daten);
    }
    EXPECT_GT(laeufe[0].size(), 1U) << "no proposal";
    EXPECT_EQ(laeufe[0], laeufe[1]);
    EXPECT_EQ(zustaende[0], zustaende[1]);
}

INSTANTIATE_TEST_SUITE_P(Plaene, Maschinenvergleich,
                         ::testing::Values(Fall{1, 20, kTauschAlle}, Fall{2, 30, kTauschAlle},
                                           Fall{3, 25, kTauschNurImFach}, Fall{4, 40, kTauschAlle},
                                           Fall{5, 20, kTauschVerschieben}, Fall{6, 35, kTauschAlle},
                                           Fall{7, 30, kTauschNurImFach}, Fall{9, 45, kTauschAlle},
                                           Fall{11, 30, kTauschAlle, true, false},
                                           Fall{12, 30, kTauschAlle, false, true},
                                           Fall{13, 25, kTauschNurImFach, true, true},
                                           Fall{21, 40, kTauschAlle, false, false, true},
                                           Fall{22, 60, kTauschAlle, false, false, true},
                                           Fall{23, 95, kTauschAlle, false, false, true}));

}  // namespace
