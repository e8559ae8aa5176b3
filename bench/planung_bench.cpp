// Speed of the planning operations: each benchmark runs the reference form and the fast
// engine side by side on the same plan, checks that both give the same result, and the table
// at the end reports the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <thread>
#include <vector>

#include "plndaten/csvimport/csv_import.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/operationen/automatik.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/global.h"

namespace {

// A plan held for the whole run, built once per plan name and engine.
struct Plan {
    CGlobal global;
    CPLN_Daten daten{global};
    bool vorbereitet = false;  // courses taken out for the automatic runs
};

constexpr int kEchteSchule = 0;   // plan number 0 stands for the imported real school
constexpr int kEinfuehrung = -1;  // and -1 for the introductory year of a demo school

std::string planName(int groesse) {
    if (groesse == kEchteSchule) {
        return "echte Schule";
    }
    return groesse == kEinfuehrung ? "Einfuehrung " + std::to_string(kDemoSchuelerEinfuehrungsphase)
                                   : "Demo " + std::to_string(groesse);
}

std::unique_ptr<Plan> bauePlan(int groesse) {
    auto plan = std::make_unique<Plan>();
    plan->global.auswahlModus = 1;
    plan->daten.wartezeitLangePhaseMs = 0;
    if (groesse == kEchteSchule) {
        CCsvImport(plan->daten).importiere(ECHTE_SCHULE, "2024/2025");
        plan->daten.nachDemLesen();
    } else if (groesse == kEinfuehrung) {
        erzeugeDemoEinfuehrungsphase(plan->daten, 1);
    } else {
        erzeugeLastDemoSchule(plan->daten, 1, groesse);
    }
    return plan;
}

// One plan per name, engine and variant (the automatic runs take different courses out).
Plan& plan(int groesse, Maschine maschine, int variante = 0) {
    static std::map<std::tuple<int, Maschine, int>, std::unique_ptr<Plan>> plaene;
    auto& eintrag = plaene[{groesse, maschine, variante}];
    if (!eintrag) {
        eintrag = bauePlan(groesse);
        eintrag->daten.maschine = maschine;
    }
    return *eintrag;
}

// The current course of every enrolment: what both engines must agree on.
std::vector<const CPLN_O_Kurs*> kurseDerBelegungen(CPLN_Daten& daten) {
    std::vector<const CPLN_O_Kurs*> kurse;
    for (const CPLN_O_Belegung* belegung : daten.belegungen().saetze<CPLN_O_Belegung>()) {
        kurse.push_back(belegung->aktuellerKurs());
    }
    return kurse;
}

std::vector<std::string> namen(const std::vector<const CPLN_O_Kurs*>& kurse) {
    std::vector<std::string> ergebnis;
    for (const CPLN_O_Kurs* kurs : kurse) {
        ergebnis.push_back(kurs == nullptr ? "-" : kurs->bez);
    }
    return ergebnis;
}

// What one operation gave: its answer and the courses afterwards, checked against the other
// engine's before anything is timed.
struct Ergebnis {
    long long antwort = 0;
    std::vector<std::string> kurse;
    bool operator==(const Ergebnis&) const = default;
};
std::map<std::string, Ergebnis>& ergebnisse() {
    static std::map<std::string, Ergebnis> liste;
    return liste;
}

bool pruefeGleich(benchmark::State& state, const std::string& name, const Ergebnis& ergebnis) {
    auto [stelle, neu] = ergebnisse().emplace(name, ergebnis);
    if (!neu && !(stelle->second == ergebnis)) {
        state.SkipWithError(("Referenz und schnelle Maschine weichen ab: " + name).c_str());
        return false;
    }
    return true;
}

std::string schluessel(const benchmark::State& state, const char* operation) {
    return std::string(operation) + "/" + planName(static_cast<int>(state.range(0))) + "/" +
           std::to_string(state.range(2));
}

Maschine maschine(const benchmark::State& state) {
    return state.range(1) == 0 ? Maschine::Referenz : Maschine::Schnell;
}

// "&Neu verteilen" of all students.
// The size of the choice problems of one pass: per enrolment with a subject, the courses of
// its subject at its level. Time per candidate tells whether a pass grows with the problem or
// faster.
long long kandidatenEinesDurchgangs(CPLN_Daten& daten) {
    long long kandidaten = 0;
    for (const CPLN_O_Belegung* belegung : daten.belegungen().saetze<CPLN_O_Belegung>()) {
        if (belegung->fach == nullptr) {
            continue;
        }
        for (int platz = 0; platz < kMaxKursPlaetzeJeFach; ++platz) {
            kandidaten += belegung->fach->kurs(belegung->niveau(), platz) != nullptr ? 1 : 0;
        }
    }
    return kandidaten;
}

void NeuVerteilen(benchmark::State& state) {
    CPLN_Daten& daten = plan(static_cast<int>(state.range(0)), maschine(state)).daten;
    const long long kandidaten = kandidatenEinesDurchgangs(daten);
    CPLN_Umverteilung umverteilung(daten);
    bool erstes = true;
    for (auto _ : state) {
        umverteilung.verteilungsArbeiter(nullptr);
        state.PauseTiming();
        if (erstes && !pruefeGleich(state, schluessel(state, "NeuVerteilen"),
                                    {daten.hintergrundErgebnis, namen(kurseDerBelegungen(daten))})) {
            break;
        }
        erstes = false;
        daten.stelleAlleKurseWiederHer();
        state.ResumeTiming();
    }
    state.counters["Kandidaten"] = benchmark::Counter(static_cast<double>(kandidaten));
}

// The course to move and its new rail: the first GK course placed in exactly one rail, with
// the first other rail in which the automatic distribution accepts it (a rejected placement
// would measure only the first collision).
std::pair<CPLN_O_Kurs*, CPLN_O_Schiene*> verschiebeProbe(CPLN_Daten& daten) {
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        if (kurs->art != "G" || kurs->anzahlPlatzierungen() != 1 || kurs->teilnehmer() == 0) {
            continue;
        }
        for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
            if (kurs->platziertIn(schiene)) {
                continue;
            }
            daten.sichereAlleKurse();
            kurs->geraeumteSchiene = kurs->platzierungsSchiene(0);
            const int wert = daten.automatik().bewerteProbe(*kurs, *schiene);
            kurs->geraeumteSchiene = nullptr;
            daten.stelleAlleKurseWiederHer();
            if (wert != -1) {
                return {kurs, schiene};
            }
        }
    }
    return {nullptr, nullptr};
}

// One move check of a placed course into the next rail, in swap mode "all".
void Verschieben(benchmark::State& state) {
    CPLN_Daten& daten = plan(static_cast<int>(state.range(0)), maschine(state)).daten;
    auto [kurs, ziel] = verschiebeProbe(daten);
    if (kurs == nullptr) {
        state.SkipWithError("kein Kurs zum Verschieben");
        return;
    }
    CPLN_Verschieben verschieben(daten);
    bool erstes = true;
    for (auto _ : state) {
        kurs->probeSchiene = ziel;
        kurs->geraeumteSchiene = kurs->platzierungsSchiene(0);
        verschieben.pruefArbeiter(*kurs, nullptr);
        state.PauseTiming();
        kurs->probeSchiene = nullptr;
        kurs->geraeumteSchiene = nullptr;
        if (erstes && !pruefeGleich(state, schluessel(state, "Verschieben"),
                                    {daten.hintergrundErgebnis, namen(kurseDerBelegungen(daten))})) {
            break;
        }
        erstes = false;
        daten.stelleAlleKurseWiederHer();
        state.ResumeTiming();
    }
}

// One placement evaluation of the automatic distribution (the move of the course above).
void Bewertung(benchmark::State& state) {
    CPLN_Daten& daten = plan(static_cast<int>(state.range(0)), maschine(state)).daten;
    auto [kurs, ziel] = verschiebeProbe(daten);
    if (kurs == nullptr) {
        state.SkipWithError("kein Kurs zum Bewerten");
        return;
    }
    bool erstes = true;
    for (auto _ : state) {
        state.PauseTiming();
        daten.sichereAlleKurse();
        kurs->geraeumteSchiene = kurs->platzierungsSchiene(0);
        state.ResumeTiming();
        const int wert = daten.automatik().bewerteProbe(*kurs, *ziel);
        state.PauseTiming();
        kurs->geraeumteSchiene = nullptr;
        if (erstes && !pruefeGleich(state, schluessel(state, "Bewertung"), {wert, namen(kurseDerBelegungen(daten))})) {
            break;
        }
        erstes = false;
        daten.stelleAlleKurseWiederHer();
        state.ResumeTiming();
    }
    state.counters["Bewertungen"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The real school and the introductory year: `kurse` courses of as many different rails taken
// out of the finished plan and marked with their rails (in the introductory year also of as
// many different subjects); a demo school of both cohorts: its unplaced courses and four GK
// rails marked.
void bereiteAutomatikVor(CPLN_Daten& daten, int groesse, int kurse) {
    if (groesse == kEchteSchule || groesse == kEinfuehrung) {
        nimmDemoKurseHeraus(daten, kurse, groesse == kEinfuehrung);
        return;
    }
    for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
        kurs->setzeMarkiert(kurs->brauchtPlatzierung());
    }
    int schienen = 0;
    for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->markiert = schiene->stunden() == 3 && schienen++ < 4 ? 1 : 0;
    }
}

// A complete automatic run to its end with the options at their defaults.
void Automatik(benchmark::State& state) {
    const int groesse = static_cast<int>(state.range(0));
    const int kurse = static_cast<int>(state.range(2));
    Plan& eigenerPlan = plan(groesse, maschine(state), kurse);
    CPLN_Daten& daten = eigenerPlan.daten;
    if (!eigenerPlan.vorbereitet) {
        bereiteAutomatikVor(daten, groesse, kurse);
        eigenerPlan.vorbereitet = true;
    }
    CPLN_Automatik& automatik = daten.automatik();
    long long bewertungen = 0;
    double prozessorMs = 0;
    bool erstes = true;
    for (auto _ : state) {
        // The search runs on a thread of its own: the processor time of the whole process
        // counts it, however busy the machine is.
        const std::clock_t start = std::clock();
        automatik.starte();
        while (daten.autoPhase == kSucht) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        prozessorMs += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        bewertungen += automatik.bewertungen();
        Ergebnis ergebnis{automatik.bewertungen(), {}};
        for (int rang = 0; rang < daten.vorschlaege().anzahl(); ++rang) {
            ergebnis.kurse.push_back(std::to_string(daten.vorschlaege().primaerAnRang(rang)) + "/" +
                                     std::to_string(daten.vorschlaege().sekundaerAnRang(rang)));
        }
        automatik.beende(false);
        automatik.warteAufEnde();
        if (erstes && !pruefeGleich(state, schluessel(state, "Automatik"), ergebnis)) {
            break;
        }
        erstes = false;
        state.ResumeTiming();
    }
    state.counters["Bewertungen"] = benchmark::Counter(static_cast<double>(bewertungen), benchmark::Counter::kIsRate);
    state.counters["Prozessor_ms"] = benchmark::Counter(prozessorMs, benchmark::Counter::kAvgIterations);
}

// Both engines on each plan; on the plans from `nurSchnellAb` on (in the order given) the
// fast engine alone: the reference form's search grows with the product of parallel courses,
// 400 students per cohort would take it hours. `kurse`: the courses an automatic run
// distributes (0 for the other operations).
constexpr int kAlleMitReferenz = INT_MIN;

void Argumente(benchmark::internal::Benchmark* bench, std::initializer_list<int> groessen,
               int nurSchnellAb = kAlleMitReferenz, int kurse = 0) {
    bool nurSchnell = false;
    for (int groesse : groessen) {
        nurSchnell = nurSchnell || groesse == nurSchnellAb;
        if (!nurSchnell) {
            bench->Args({groesse, 0, kurse});
        }
        bench->Args({groesse, 1, kurse});
    }
    bench->ArgNames({"plan", "schnell", "kurse"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The cost of yielding the processor at every search step (the old single-processor habit):
// "Referenz" is the fast engine with the yield, "schnell" without it.
void Ertragen(benchmark::State& state) {
    CPLN_Daten& daten = plan(static_cast<int>(state.range(0)), Maschine::Schnell).daten;
    daten.ertragenJeSchritt = state.range(1) == 0;
    CPLN_Umverteilung umverteilung(daten);
    for (auto _ : state) {
        umverteilung.verteilungsArbeiter(nullptr);
        state.PauseTiming();
        daten.stelleAlleKurseWiederHer();
        state.ResumeTiming();
    }
    daten.ertragenJeSchritt = false;
}

BENCHMARK(NeuVerteilen)->Apply([](auto* b) { Argumente(b, {kEchteSchule, kEinfuehrung, 50, 100, 200, 400, 800}, 400); });
BENCHMARK(Ertragen)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 100}); });
BENCHMARK(Verschieben)->Apply([](auto* b) { Argumente(b, {kEchteSchule, kEinfuehrung, 110}); });
BENCHMARK(Bewertung)->Apply([](auto* b) { Argumente(b, {kEchteSchule, kEinfuehrung, 110}); });
BENCHMARK(Automatik)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 110}, kAlleMitReferenz, 6); });
// The introductory year: six courses over six rails by the fast engine alone (the reference
// form needs hours), two over two side by side.
BENCHMARK(Automatik)->Apply([](auto* b) { Argumente(b, {kEinfuehrung}, kEinfuehrung, 6); });
BENCHMARK(Automatik)->Apply([](auto* b) { Argumente(b, {kEinfuehrung}, kAlleMitReferenz, 2); });

// Collects the runs and prints the comparison table after Google Benchmark's own output.
class Tabelle : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            // "Operation/plan:P/schnell:S/kurse:K/real_time": one line per operation, plan and K.
            const std::string name = run.benchmark_name();
            const auto trenner = name.find("/schnell:");
            const auto kurse = name.find("/kurse:");
            if (trenner == std::string::npos || kurse == std::string::npos) {
                continue;
            }
            Messung& messung = m_messungen[name.substr(0, trenner) + name.substr(kurse, name.find('/', kurse + 1) - kurse)];
            const bool schnell = name.compare(trenner + 9, 1, "1") == 0;
            (schnell ? messung.schnell : messung.referenz) = run.GetAdjustedRealTime();
            // Processor time: of the benchmark's thread, or of the whole process for the
            // automatic run, whose search has a thread of its own.
            const auto prozessor = run.counters.find("Prozessor_ms");
            (schnell ? messung.schnellCpu : messung.referenzCpu) =
                prozessor != run.counters.end() ? prozessor->second.value : run.GetAdjustedCPUTime();
            const auto kandidaten = run.counters.find("Kandidaten");
            if (schnell && kandidaten != run.counters.end() && kandidaten->second.value > 0) {
                messung.nsJeKandidat = run.GetAdjustedRealTime() * 1e6 / kandidaten->second.value;
            }
            const auto zaehler = run.counters.find("Bewertungen");
            if (schnell && zaehler != run.counters.end()) {
                messung.bewertungenJeSekunde = zaehler->second.value;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nWall-clock time (ms) and processor time (ms) per run; the factors are reference / fast.\n");
        std::printf("Neu verteilen: ns/Kandidat is the fast engine's time per candidate course of a pass.\n");
        std::printf("%-13s %-22s %12s %11s %8s %12s %11s %8s %14s %12s\n", "Operation", "Plan", "Referenz", "schnell",
                    "Faktor", "Ref. CPU", "schn. CPU", "Faktor", "Bewertungen/s", "ns/Kandidat");
        for (const auto& [name, messung] : m_messungen) {
            const auto trenner = name.find("/plan:");
            const int groesse = std::stoi(name.substr(trenner + 6));
            const int kurse = std::stoi(name.substr(name.find("/kurse:") + 7));
            const std::string plan = planName(groesse) + (kurse > 0 ? " " + std::to_string(kurse) + "x" + std::to_string(kurse) : "");
            std::printf("%-13s %-22s %12s %11.3f %8s %12s %11.3f %8s %14s %12s\n", name.substr(0, trenner).c_str(),
                        plan.c_str(), zahl(messung.referenz).c_str(), messung.schnell,
                        faktor(messung.referenz, messung.schnell).c_str(), zahl(messung.referenzCpu).c_str(),
                        messung.schnellCpu, faktor(messung.referenzCpu, messung.schnellCpu).c_str(),
                        messung.bewertungenJeSekunde > 0
                            ? std::to_string(static_cast<long long>(messung.bewertungenJeSekunde)).c_str()
                            : "",
                        messung.nsJeKandidat > 0 ? std::to_string(static_cast<long long>(messung.nsJeKandidat)).c_str() : "");
        }
    }

private:
    struct Messung {
        double referenz = 0;
        double schnell = 0;
        double referenzCpu = 0;
        double schnellCpu = 0;
        double bewertungenJeSekunde = 0;
        double nsJeKandidat = 0;
    };
    static std::string zahl(double ms) {
        if (ms <= 0) {
            return "-";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", ms);
        return text;
    }
    static std::string faktor(double referenz, double schnell) {
        if (referenz <= 0 || schnell <= 0) {
            return "-";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", referenz / schnell);
        return text;
    }
    std::map<std::string, Messung> m_messungen;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Tabelle tabelle;
    benchmark::RunSpecifiedBenchmarks(&tabelle);
    benchmark::Shutdown();
    return 0;
}
