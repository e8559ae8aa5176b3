// The block data editor on the imported demo school: an unused block shown, and a new block
// being entered.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "bildregister.h"
#include "tamrelbild.h"
#include "tamrel/fenster/bldat.h"
#include "tamrel/fenster/fensterdialoge.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

namespace {

// Three pictures are taken in order from the same window: as opened, with the last block row
// selected, and after "Neu" with the fields filled in. The status line of the dialogs goes to the
// local label.
void blockdaten(BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustandAufKopie(kontext, QStringLiteral("TAMREL_BLOCK.MDB"));
    QLabel status;
    CFensterDialoge dialoge(nullptr, &status);
    CBlDat fenster(nullptr, zustand, dialoge);
    kontext.speichere(fenster, QStringLiteral("tamrel_blockdaten"));
    // count() - 1 selects the last row of the list.
    fenster.blockListe()->setCurrentRow(fenster.blockListe()->count() - 1);
    kontext.speichere(fenster, QStringLiteral("tamrel_blockdaten_frei"));
    fenster.neuKnopf()->click();
    fenster.bezeichnungFeld()->setText(QStringLiteral("GK12"));
    fenster.nameFeld()->setText(QStringLiteral("Grundkurse 12"));
    fenster.stundenFeld()->setText(QStringLiteral("3"));
    kontext.speichere(fenster, QStringLiteral("tamrel_blockdaten_neu"));
}

// Registers the picture function under its name when the program starts.
const BildEintrag eintrag("tamrel_blockdaten", blockdaten);

}  // namespace
