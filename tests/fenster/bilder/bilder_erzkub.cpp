// The import window on the demo administration container: school year 2024/2025 and both
// cohorts chosen.
#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "bildregister.h"
#include "tamrel/fenster/erzkub.h"
#include "tamrel/fenster/fensterdialoge.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

namespace {

void import(BildKontext& kontext) {
    CTamrelZustand zustand;
    // The MERAT.INI of the administration folder is given to the window as a core path.
    zustand.meratIni = inKernPfad(QDir(kontext.verwaltungsOrdner).filePath(QStringLiteral("MERAT.INI")));
    QLabel status;
    CFensterDialoge dialoge(nullptr, &status);
    CErzKuB fenster(nullptr, zustand, dialoge, kernOrdner(kontext.arbeit.path()));
    const QList<QListWidgetItem*> jahr =
        fenster.schuljahrListe()->findItems(QStringLiteral("2024/2025"), Qt::MatchStartsWith);
    if (!jahr.isEmpty()) {
        fenster.schuljahrListe()->setCurrentItem(jahr.first());
    }
    // Selects all cohorts, which are both cohorts of the demo data.
    fenster.kohortenListe()->selectAll();
    kontext.speichere(fenster, QStringLiteral("tamrel_import"));
}

const BildEintrag eintrag("tamrel_import", import);

}  // namespace
