// Pictures of the planning program on the demo school: the board plain, in selection mode,
// during an automatic run, after "Neu verteilen", and its dialogs.
#include <QApplication>
#include <QTimer>

#include "bildregister.h"
#include "fenster/programmstart.h"
#include "mainfrm.h"
#include "planora.h"

namespace {

constexpr QSize kFenster(1600, 1000);

// The planning program on a copy of the demo school, its window at the size of the pictures.
struct Programm {
    explicit Programm(const BildKontext& kontext, const QString& name)
        : app(QStringList{QStringLiteral("planora"), kontext.kopie(kontext.demoDatei, name)}) {
        programmstart::setzeStarter([](const QString&, const QStringList&) { return true; });
        app.starte(false);
        fenster().resize(kFenster);
        fenster().show();
    }
    CMainFrame& fenster() { return *app.hauptfenster(); }
    CPlanoraApp app;
};

const BildEintrag tafel("planora", [](BildKontext& kontext) {
    Programm programm(kontext, QStringLiteral("TAFEL.MDB"));
    kontext.speichere(programm.fenster(), QStringLiteral("planora_tafel"));
});

}  // namespace
