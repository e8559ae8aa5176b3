#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "plndaten/operationen/wahlbestaetigung.h"

// The exchanges from a student's present courses against every collision-free choice written
// out: from any start (also with rows on one column or without a course) they reach the
// cheapest choice, and among equal ones the last in the order of trials, or say that there is
// no collision-free choice; with no step allowed they say whether the start is it.
namespace {

struct Kandidat {
    int spalte;
    long long kosten;
    int nummer = -1;  // its place in the row's order of trials; -1: its index
};
using Problem = std::vector<std::vector<Kandidat>>;

// The cheapest collision-free choice, the last of equal ones in the order of trials.
class Aufzaehlung {
public:
    explicit Aufzaehlung(const Problem& problem, int spalten)
        : m_p(problem), m_belegt(static_cast<size_t>(spalten), 0), m_jetzt(problem.size(), 0) {
        gehe(0, 0);
    }
    const std::vector<int>& beste() const { return m_beste; }

private:
    void gehe(size_t zeile, long long summe) {
        if (zeile == m_p.size()) {
            if (summe <= m_besteSumme) {
                m_besteSumme = summe;
                m_beste = m_jetzt;
            }
            return;
        }
        for (size_t k = 0; k < m_p[zeile].size(); ++k) {
            char& belegt = m_belegt[static_cast<size_t>(m_p[zeile][k].spalte)];
            if (belegt != 0) {
                continue;
            }
            belegt = 1;
            m_jetzt[zeile] = static_cast<int>(k);
            gehe(zeile + 1, summe + m_p[zeile][k].kosten);
            belegt = 0;
        }
    }

    const Problem& m_p;
    std::vector<char> m_belegt;
    std::vector<int> m_jetzt;
    std::vector<int> m_beste;
    long long m_besteSumme = LLONG_MAX;
};

int zahl(std::mt19937& zufall, int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

// Rows on a few rails, some candidates on the row's own "no rail" column (numbered after the
// rails), amounts from a small range so that ties are common.
Problem zufallsProblem(std::mt19937& zufall, int& spalten) {
    const int schienen = zahl(zufall, 1, 8);
    const int zeilen = zahl(zufall, 1, 7);
    spalten = schienen + zeilen;
    Problem problem;
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        std::vector<Kandidat> kandidaten;
        const int anzahl = zahl(zufall, 1, 6);
        for (int k = 0; k < anzahl; ++k) {
            const int spalte = zahl(zufall, 0, 7) == 0 ? schienen + zeile : zahl(zufall, 0, schienen - 1);
            kandidaten.push_back({spalte, static_cast<long long>(zahl(zufall, -3, 4))});
        }
        problem.push_back(kandidaten);
    }
    return problem;
}

// A start picked at random: mostly collision-free, sometimes with rows on one column or rows
// without a course (-1).
std::vector<int> zufallsStart(std::mt19937& zufall, const Problem& problem, int spalten) {
    const bool beliebig = zahl(zufall, 0, 3) == 0;
    for (int versuch = 0; versuch < 40; ++versuch) {
        std::vector<int> wahl;
        std::vector<char> belegt(static_cast<size_t>(spalten), 0);
        bool frei = true;
        for (const auto& zeile : problem) {
            const int k = zahl(zufall, beliebig ? -1 : 0, static_cast<int>(zeile.size()) - 1);
            wahl.push_back(k);
            if (k >= 0) {
                char& b = belegt[static_cast<size_t>(zeile[static_cast<size_t>(k)].spalte)];
                frei = frei && b == 0;
                b = 1;
            }
        }
        if (frei || beliebig) {
            return wahl;
        }
    }
    return {};
}

// `laengen`: each row's whole order of trials, when only some of its candidates are given;
// `gesperrt`: columns no row may take.
std::vector<int> verbessert(CWahlBestaetigung& pruefung, const Problem& problem, const std::vector<int>& start,
                            int spalten, int schritte, CWahlBestaetigung::Ergebnis& ergebnis,
                            const std::vector<int>& laengen = {}, const std::vector<int>& gesperrt = {}) {
    int laengste = 1;
    int kandidaten = 0;
    for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
        laengste = std::max(laengste, laengen.empty() ? static_cast<int>(problem[zeile].size()) : laengen[zeile]);
        kandidaten += static_cast<int>(problem[zeile].size());
    }
    pruefung.leere(static_cast<int>(problem.size()), laengste, kandidaten);
    for (const int spalte : gesperrt) {
        pruefung.sperreSpalte(spalte);
    }
    std::vector<int> anfang;
    int anzahl = 0;
    for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
        CWahlBestaetigung::Kandidat* platz =
            pruefung.neueZeile(laengen.empty() ? static_cast<int>(problem[zeile].size()) : laengen[zeile]);
        anfang.push_back(anzahl);
        for (size_t k = 0; k < problem[zeile].size(); ++k) {
            const Kandidat& kandidat = problem[zeile][k];
            platz[k].spalte = kandidat.spalte;
            platz[k].nummer = kandidat.nummer >= 0 ? kandidat.nummer : static_cast<int>(k);
            platz[k].kosten = kandidat.kosten;
            ++anzahl;
        }
        pruefung.schliesseZeile(static_cast<int>(problem[zeile].size()), start[zeile]);
    }
    ergebnis = pruefung.verbessere(spalten, schritte);
    std::vector<int> wahl;
    for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
        wahl.push_back(pruefung.gewaehlt(static_cast<int>(zeile)) - anfang[zeile]);
    }
    return wahl;
}

std::string beschreibe(const Problem& problem, const std::vector<int>& start) {
    std::string text;
    for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
        text += "zeile (start " + std::to_string(start[zeile]) + "):";
        for (const Kandidat& k : problem[zeile]) {
            text += " " + std::to_string(k.spalte) + "/" + std::to_string(k.kosten);
        }
        text += "\n";
    }
    return text;
}

}  // namespace

TEST(WahlBestaetigung, ErreichtDieLetzteBilligsteWahlAufZufallsproblemen) {
    std::mt19937 zufall(20261213);
    CWahlBestaetigung pruefung;
    int schonBeste = 0;
    int verbessertZahl = 0;
    int ohneWahl = 0;
    for (int fall = 0; fall < 20000; ++fall) {
        int spalten = 0;
        const Problem problem = zufallsProblem(zufall, spalten);
        const std::vector<int> start = zufallsStart(zufall, problem, spalten);
        if (start.empty()) {
            continue;
        }
        const std::vector<int> erwartet = Aufzaehlung(problem, spalten).beste();
        SCOPED_TRACE("Fall " + std::to_string(fall) + "\n" + beschreibe(problem, start));
        using Ergebnis = CWahlBestaetigung::Ergebnis;
        Ergebnis ergebnis = Ergebnis::Aufgegeben;
        const std::vector<int> wahl = verbessert(pruefung, problem, start, spalten, 1000, ergebnis);
        if (erwartet.empty()) {
            ++ohneWahl;
            EXPECT_EQ(ergebnis, Ergebnis::KeineWahl);
            continue;
        }
        EXPECT_EQ(ergebnis, Ergebnis::Erreicht);
        EXPECT_EQ(wahl, erwartet);
        // Without a step it proves the start, and only the right one.
        verbessert(pruefung, problem, start, spalten, 0, ergebnis);
        EXPECT_EQ(ergebnis == Ergebnis::Erreicht, start == erwartet);
        ++(start == erwartet ? schonBeste : verbessertZahl);
    }
    EXPECT_GT(schonBeste, 1000);
    EXPECT_GT(verbessertZahl, 5000);
    EXPECT_GT(ohneWahl, 500);
}

// A blocked column (a rail a kept course holds): its candidates are never chosen, a row starting
// on one starts without a course, and the answer is that of the problem without them, in the
// same order of trials.
TEST(WahlBestaetigung, GesperrteSpalteGleichOhneIhreKandidaten) {
    std::mt19937 zufall(20261214);
    CWahlBestaetigung pruefung;
    int mitWahl = 0;
    int ohneWahl = 0;
    for (int fall = 0; fall < 5000; ++fall) {
        int spalten = 0;
        const Problem problem = zufallsProblem(zufall, spalten);
        const std::vector<int> start = zufallsStart(zufall, problem, spalten);
        if (start.empty()) {
            continue;
        }
        std::vector<int> gesperrt{zahl(zufall, 0, spalten - 1)};
        if (zahl(zufall, 0, 2) == 0) {
            gesperrt.push_back(zahl(zufall, 0, spalten - 1));
        }
        Problem ohne;
        std::vector<int> laengen;
        for (const auto& zeile : problem) {
            std::vector<Kandidat> bleiben;
            for (size_t k = 0; k < zeile.size(); ++k) {
                if (std::find(gesperrt.begin(), gesperrt.end(), zeile[k].spalte) == gesperrt.end()) {
                    bleiben.push_back({zeile[k].spalte, zeile[k].kosten, static_cast<int>(k)});
                }
            }
            ohne.push_back(bleiben);
            laengen.push_back(static_cast<int>(zeile.size()));
        }
        std::vector<int> erwartet = Aufzaehlung(ohne, spalten).beste();
        for (size_t zeile = 0; zeile < erwartet.size(); ++zeile) {
            erwartet[zeile] = ohne[zeile][static_cast<size_t>(erwartet[zeile])].nummer;
        }
        SCOPED_TRACE("Fall " + std::to_string(fall) + "\n" + beschreibe(problem, start));
        using Ergebnis = CWahlBestaetigung::Ergebnis;
        Ergebnis ergebnis = Ergebnis::Aufgegeben;
        const std::vector<int> wahl = verbessert(pruefung, problem, start, spalten, 1000, ergebnis, laengen, gesperrt);
        if (erwartet.empty()) {
            ++ohneWahl;
            EXPECT_EQ(ergebnis, Ergebnis::KeineWahl);
            continue;
        }
        ++mitWahl;
        EXPECT_EQ(ergebnis, Ergebnis::Erreicht);
        EXPECT_EQ(wahl, erwartet);
    }
    EXPECT_GT(mitWahl, 1000);
    EXPECT_GT(ohneWahl, 500);
}

// Large amounts: scaled by a common factor the cheapest choice and the order of ties stay the
// same. The path sums hold a cost and a rank in one number; where they would not fit, the
// problem is given up, never answered wrongly. Up to 2^12 these small problems always fit; at
// 2^26 many fit only with the scale for their actual columns. Problems made anew, and kept ones
// given new amounts and present candidates (as a student's next visit gives them) after a
// first answer with small amounts.
TEST(WahlBestaetigung, GrosseBetraegeGebenDieGleicheWahlOderAuf) {
    using Ergebnis = CWahlBestaetigung::Ergebnis;
    struct Fall {
        long long faktor;
        bool immerGeloest;
    };
    // The kept problem once more: each candidate its own course, the present one by its course.
    auto erneuert = [](CWahlBestaetigung& pruefung, Problem& problem, const std::vector<int>& start, int spalten,
                       std::mt19937& zufall, long long faktor, Ergebnis& ergebnis) {
        std::vector<int> kurse;
        std::vector<long long> betrag;
        std::vector<int> aktuell;
        std::vector<int> anfang;
        for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
            anfang.push_back(static_cast<int>(kurse.size()));
            aktuell.push_back(start[zeile] < 0 ? -1 : anfang.back() + start[zeile]);
            for (Kandidat& kandidat : problem[zeile]) {
                kandidat.kosten = static_cast<long long>(zahl(zufall, -3, 4)) * faktor;
                kurse.push_back(static_cast<int>(kurse.size()));
                betrag.push_back(kandidat.kosten);
            }
        }
        pruefung.erneuere(kurse.data(), betrag.data(), aktuell.data());
        ergebnis = pruefung.verbessere(spalten, 1000);
        std::vector<int> wahl;
        for (size_t zeile = 0; zeile < problem.size(); ++zeile) {
            wahl.push_back(pruefung.gewaehlt(static_cast<int>(zeile)) - anfang[zeile]);
        }
        return wahl;
    };
    for (const bool behalten : {false, true}) {
        for (const Fall& fall : {Fall{1, true}, Fall{1LL << 12, true}, Fall{1LL << 26, false}, Fall{1LL << 34, false}}) {
            std::mt19937 zufall(static_cast<unsigned>(fall.faktor % (behalten ? 1000033 : 1000003)));
            CWahlBestaetigung pruefung;
            int geloest = 0;
            for (int nummer = 0; nummer < 3000; ++nummer) {
                int spalten = 0;
                Problem problem = zufallsProblem(zufall, spalten);
                const std::vector<int> start = zufallsStart(zufall, problem, spalten);
                const std::vector<int> zweiterStart = behalten ? zufallsStart(zufall, problem, spalten) : start;
                if (start.empty() || zweiterStart.empty()) {
                    continue;
                }
                Ergebnis ergebnis = Ergebnis::Aufgegeben;
                std::vector<int> erwartet;
                std::vector<int> wahl;
                if (behalten) {
                    verbessert(pruefung, problem, start, spalten, 1000, ergebnis);
                    wahl = erneuert(pruefung, problem, zweiterStart, spalten, zufall, fall.faktor, ergebnis);
                    erwartet = Aufzaehlung(problem, spalten).beste();
                } else {
                    erwartet = Aufzaehlung(problem, spalten).beste();
                    for (auto& zeile : problem) {
                        for (Kandidat& kandidat : zeile) {
                            kandidat.kosten *= fall.faktor;
                        }
                    }
                    wahl = verbessert(pruefung, problem, start, spalten, 1000, ergebnis);
                }
                SCOPED_TRACE(std::string(behalten ? "behalten" : "neu") + ", Faktor " + std::to_string(fall.faktor) +
                             ", Fall " + std::to_string(nummer) + "\n" + beschreibe(problem, zweiterStart));
                if (ergebnis == Ergebnis::Aufgegeben) {
                    EXPECT_FALSE(fall.immerGeloest);
                    continue;
                }
                ++geloest;
                EXPECT_EQ(ergebnis, erwartet.empty() ? Ergebnis::KeineWahl : Ergebnis::Erreicht);
                if (!erwartet.empty()) {
                    EXPECT_EQ(wahl, erwartet);
                }
            }
            EXPECT_GT(geloest, fall.faktor < (1LL << 30) ? 1000 : -1) << "Faktor " << fall.faktor;
        }
    }
}

// Beyond what 64-bit sums hold exactly: so many rows of ten candidates that their weights would
// not fit, or an amount beyond any course-size value. Left to the full solution.
TEST(WahlBestaetigung, JenseitsDerGrenzenLoestDerAufrufer) {
    struct Fall {
        int zeilen;
        long long kosten;
    };
    for (const Fall& fall : {Fall{14, 0}, Fall{2, 1LL << 41}, Fall{2, -(1LL << 41)}}) {
        CWahlBestaetigung pruefung;
        Problem problem;
        std::vector<int> start;
        for (int zeile = 0; zeile < fall.zeilen; ++zeile) {
            std::vector<Kandidat> kandidaten;
            for (int k = 0; k < 10; ++k) {
                kandidaten.push_back({zeile * 10 + k, k == 3 ? fall.kosten : 0});
            }
            problem.push_back(kandidaten);
            start.push_back(9);
        }
        CWahlBestaetigung::Ergebnis ergebnis = CWahlBestaetigung::Ergebnis::Erreicht;
        verbessert(pruefung, problem, start, fall.zeilen * 10, 10, ergebnis);
        EXPECT_EQ(ergebnis, CWahlBestaetigung::Ergebnis::Aufgegeben) << fall.zeilen << " Zeilen, Betrag " << fall.kosten;
    }
}

// A row the exchanges cannot model (a course of several rails) is tried candidate by candidate:
// the row alone on one candidate, given at its place in the whole order. The answers of these
// problems compared by cost, then by rank (the larger the later), give the answer of the whole.
TEST(WahlBestaetigung, ZeileKandidatFuerKandidatErgibtDieLetzteBilligsteWahl) {
    std::mt19937 zufall(4711);
    using Ergebnis = CWahlBestaetigung::Ergebnis;
    CWahlBestaetigung pruefung;
    int verglichen = 0;
    for (int fall = 0; fall < 5000; ++fall) {
        int spalten = 0;
        const Problem problem = zufallsProblem(zufall, spalten);
        const std::vector<int> erwartet = Aufzaehlung(problem, spalten).beste();
        const auto zeile = static_cast<size_t>(zahl(zufall, 0, static_cast<int>(problem.size()) - 1));
        std::vector<int> laengen;
        for (const auto& z : problem) {
            laengen.push_back(static_cast<int>(z.size()));
        }
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Zeile " + std::to_string(zeile) + "\n" +
                     beschreibe(problem, std::vector<int>(problem.size(), -1)));
        std::vector<int> beste;
        std::pair<long long, long long> besteSumme{0, 0};
        for (size_t k = 0; k < problem[zeile].size(); ++k) {
            Problem zweig = problem;
            zweig[zeile] = {{problem[zeile][k].spalte, problem[zeile][k].kosten, static_cast<int>(k)}};
            // Every row starts without a course: the exchanges find the whole choice.
            Ergebnis ergebnis = Ergebnis::Aufgegeben;
            std::vector<int> wahl =
                verbessert(pruefung, zweig, std::vector<int>(problem.size(), -1), spalten, 1000, ergebnis, laengen);
            ASSERT_NE(ergebnis, Ergebnis::Aufgegeben);
            if (ergebnis == Ergebnis::KeineWahl) {
                continue;
            }
            const auto summe = pruefung.summe();
            if (beste.empty() || summe.first < besteSumme.first ||
                (summe.first == besteSumme.first && summe.second > besteSumme.second)) {
                wahl[zeile] = static_cast<int>(k);
                beste = wahl;
                besteSumme = summe;
            }
        }
        EXPECT_EQ(beste, erwartet);
        verglichen += erwartet.empty() ? 0 : 1;
    }
    EXPECT_GT(verglichen, 3000);
}
