// Speed of the planning operations: each benchmark runs the reference form and the fast
// engine side by side on the same plan, checks that both give the same result, and the table
// at the end reports the ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "plndaten/csvimport/csv_import.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/operationen/automatik.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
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
};

constexpr int kEchteSchule = 0;  // plan size 0 stands for the imported real school

std::string planName(int groesse) {
    return groesse == kEchteSchule ? "echte Schule" : "Demo " + std::to_string(groesse);
}

std::unique_ptr<Plan> bauePlan(int groesse) {
    auto plan = std::make_unique<Plan>();
    plan->global.auswahlModus = 1;
    plan->daten.wartezeitLangePhaseMs = 0;
    if (groesse == kEchteSchule) {
        CCsvImport(plan->daten).importiere(ECHTE_SCHULE, "2024/2025");
        plan->daten.nachDemLesen();
    } else {
        erzeugeDemoSchule(plan->daten, 1, groesse);
    }
    return plan;
}

Plan& plan(int groesse, Maschine maschine) {
    static std::map<std::pair<int, Maschine>, std::unique_ptr<Plan>> plaene;
    auto& eintrag = plaene[{groesse, maschine}];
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
    return std::string(operation) + "/" + planName(static_cast<int>(state.range(0)));
}

Maschine maschine(const benchmark::State& state) {
    return state.range(1) == 0 ? Maschine::Referenz : Maschine::Schnell;
}

// "&Neu verteilen" of all students.
void NeuVerteilen(benchmark::State& state) {
    CPLN_Daten& daten = plan(static_cast<int>(state.range(0)), maschine(state)).daten;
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

// Takes the six courses of six different rails out of the plan and marks them with their
// rails (the real school); on a demo school marks its unplaced courses and four GK rails.
void bereiteAutomatikVor(CPLN_Daten& daten, bool echteSchule) {
    if (daten.kurseVerteilen().anzahl() > 0 || daten.befehlsZustand(24) == false) {
        return;
    }
    static std::map<CPLN_Daten*, bool> vorbereitet;
    if (vorbereitet[&daten]) {
        return;
    }
    vorbereitet[&daten] = true;
    if (echteSchule) {
        std::vector<CPLN_O_Schiene*> genommen;
        for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (genommen.size() == 6 || kurs->art != "G" || kurs->anzahlPlatzierungen() != 1) {
                continue;
            }
            CPLN_O_Schiene* schiene = kurs->platzierungsSchiene(0);
            if (std::find(genommen.begin(), genommen.end(), schiene) != genommen.end()) {
                continue;
            }
            genommen.push_back(schiene);
            daten.entferneKursAusSchiene(kurs->platzierung(0));
            kurs->setzeMarkiert(true);
            schiene->markiert = 1;
        }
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
    CPLN_Daten& daten = plan(groesse, maschine(state)).daten;
    bereiteAutomatikVor(daten, groesse == kEchteSchule);
    CPLN_Automatik& automatik = daten.automatik();
    long long bewertungen = 0;
    bool erstes = true;
    for (auto _ : state) {
        automatik.starte();
        while (daten.autoPhase == kSucht) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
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
}

// Both engines on each plan; on the plans after `nurSchnellAb` the fast engine alone (the
// reference form's search grows with the product of parallel courses: 400 students per cohort
// would take it hours).
void Argumente(benchmark::internal::Benchmark* bench, std::initializer_list<int> groessen,
               int nurSchnellAb = 100000) {
    for (int groesse : groessen) {
        if (groesse < nurSchnellAb) {
            bench->Args({groesse, 0});
        }
        bench->Args({groesse, 1});
    }
    bench->ArgNames({"plan", "schnell"})->Unit(benchmark::kMillisecond)->UseRealTime();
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

BENCHMARK(NeuVerteilen)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 50, 100, 200, 400, 800}, 400); });
BENCHMARK(Ertragen)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 100}); });
BENCHMARK(Verschieben)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 110}); });
BENCHMARK(Bewertung)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 110}); });
BENCHMARK(Automatik)->Apply([](auto* b) { Argumente(b, {kEchteSchule, 110}); });

// Collects the runs and prints the comparison table after Google Benchmark's own output.
class Tabelle : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string name = run.benchmark_name();
            const auto trenner = name.find("/schnell:");
            if (trenner == std::string::npos) {
                continue;
            }
            Messung& messung = m_messungen[name.substr(0, trenner)];
            const bool schnell = name.compare(trenner + 9, 1, "1") == 0;
            (schnell ? messung.schnell : messung.referenz) = run.GetAdjustedRealTime();
            const auto zaehler = run.counters.find("Bewertungen");
            if (schnell && zaehler != run.counters.end()) {
                messung.bewertungenJeSekunde = zaehler->second.value;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-14s %-14s %14s %14s %9s %18s\n", "Operation", "Plan", "Referenz ms", "schnell ms",
                    "Faktor", "Bewertungen/s");
        for (const auto& [name, messung] : m_messungen) {
            const auto trenner = name.find("/plan:");
            const int groesse = std::stoi(name.substr(trenner + 6));
            const std::string referenz = messung.referenz > 0 ? std::to_string(messung.referenz) : "-";
            const std::string faktor =
                messung.referenz > 0 && messung.schnell > 0 ? std::to_string(messung.referenz / messung.schnell) : "-";
            std::printf("%-14s %-14s %14.14s %14.3f %9.5s %18s\n", name.substr(0, trenner).c_str(),
                        planName(groesse).c_str(), referenz.c_str(), messung.schnell, faktor.c_str(),
                        messung.bewertungenJeSekunde > 0 ? std::to_string(static_cast<long long>(messung.bewertungenJeSekunde)).c_str()
                                                         : "");
        }
    }

private:
    struct Messung {
        double referenz = 0;
        double schnell = 0;
        double bewertungenJeSekunde = 0;
    };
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
