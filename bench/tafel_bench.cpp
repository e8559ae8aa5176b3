// Speed of the planning board on the large demo school (800 students per cohort), widgets on
// the offscreen platform: a full board refresh (sorted course list, message area, both panes,
// layout, and the paint the planner waits for) and one scroll step of the rail pane. The
// 110-student demo runs beside it, so the table shows how the work grows with the school.
// The machine is shared: the CPU column is the time the board's own work takes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <map>
#include <memory>

#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/schiene/fschiene.h"
#include "mainfrm.h"
#include "planoraview.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/pln_daten.h"
#include "tools/global.h"

namespace {

// The main window at the size of a full-screen window, on a demo school built in memory.
struct Tafel {
    explicit Tafel(int schueler) {
        erzeugeLastDemoSchule(*fenster.global().planungsdaten(1), 1, schueler);
        fenster.resize(1600, 1000);
        fenster.show();
        fenster.ansicht().vollAktualisieren();
        QApplication::processEvents();
    }
    CHauptDialog& tafel() { return fenster.ansicht().tafel(); }
    CMainFrame fenster;
};

// The windows go before the application object at the end of main().
std::map<int, std::unique_ptr<Tafel>>& tafeln() {
    static std::map<int, std::unique_ptr<Tafel>> alle;
    return alle;
}

Tafel& tafel(int schueler) {
    auto& eintrag = tafeln()[schueler];
    if (!eintrag) {
        eintrag = std::make_unique<Tafel>(schueler);
    }
    return *eintrag;
}

void vollAktualisieren(benchmark::State& zustand) {
    Tafel& t = tafel(static_cast<int>(zustand.range(0)));
    for (auto _ : zustand) {
        t.fenster.ansicht().vollAktualisieren();
        // The event loop's turn: the board paints what the refresh changed, once.
        QApplication::processEvents();
    }
}
BENCHMARK(vollAktualisieren)->Arg(110)->Arg(800)->Unit(benchmark::kMillisecond);

// One line down (or back up at the end) in the rail pane, as a click on the scroll bar's
// arrow: the columns are refilled and repainted.
void rollSchritt(benchmark::State& zustand) {
    Tafel& t = tafel(static_cast<int>(zustand.range(0)));
    CFSchiene& schienen = t.tafel().schienen();
    QScrollBar& balken = *schienen.verticalScrollBar();
    if (balken.maximum() <= balken.minimum()) {
        zustand.SkipWithError("Die Schienen haben nicht mehr Kurse als Zeilen.");
        return;
    }
    for (auto _ : zustand) {
        balken.triggerAction(balken.value() < balken.maximum() ? QAbstractSlider::SliderSingleStepAdd
                                                               : QAbstractSlider::SliderToMinimum);
        QApplication::processEvents();
    }
}
BENCHMARK(rollSchritt)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tafeln().clear();
    return 0;
}
