// The course setting board on the demo school imported from the administration container: the
// courses still to place chosen, their students and collisions listed, an empty rail selected.
#include <QListWidget>
#include <QTreeWidget>

#include "tamrel/fenster/schienengitter.h"
#include "tamrel/fenster/setzenk.h"
#include "tamrelbild.h"

namespace {

const BildEintrag setzenkBilder("setzenk", [](BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustandAufKopie(kontext, QStringLiteral("SETZEN.MDB"));

    SetzenK brett(zustand, nullptr);
    brett.setWindowState(Qt::WindowNoState);
    brett.resize(1600, 1000);
    QTreeWidget* kurse = brett.nichtVerteilteListe();
    for (int i = 0; i < kurse->topLevelItemCount() && i < 4; ++i) {
        kurse->topLevelItem(i)->setSelected(true);
    }
    // The last rail (empty in the demo school) as the target of the next fill.
    CSchienenGitter* gitter = brett.gitter();
    gitter->waehleZelle(0, gitter->geometrie().spalten() - 1);
    brett.kollisionsListe()->setCurrentRow(0);
    kontext.speichere(brett, QStringLiteral("tamrel_setzenk"));

    // A course cell chosen: its students below.
    gitter->waehleZelle(1, 0);
    kontext.speichere(brett, QStringLiteral("tamrel_setzenk_kurs"));
});

}  // namespace
