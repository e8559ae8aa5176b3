// The export's course-phase window with the demo school's two cohorts.
#include <QListWidget>

#include "bildregister.h"
#include "tamrel/fenster/frmakursph.h"

namespace {

void kursphase(BildKontext& kontext) {
    CFrmAKursPh fenster(nullptr, {QStringLiteral("2024"), QStringLiteral("2023")});
    fenster.liste()->setCurrentRow(0);
    kontext.speichere(fenster, QStringLiteral("tamrel_export_kursphase"));
}

const BildEintrag eintrag("tamrel_export_kursphase", kursphase);

}  // namespace
