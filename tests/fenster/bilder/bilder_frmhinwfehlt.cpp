// The missing-pointer window of the preparation program.
#include "bildregister.h"
#include "tamrel/fenster/frmhinwfehlt.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

namespace {

void tclasskFehlt(BildKontext& kontext) {
    CTamrelZustand zustand;
    // The window gets no parent and a fresh state; its only data is the scratch folder's path,
    // passed through kernOrdner.
    CFrmHinwFehlt fenster(nullptr, zustand, kernOrdner(kontext.arbeit.path()));
    fenster.adjustSize();
    kontext.speichere(fenster, QStringLiteral("tamrel_tclassk_fehlt"));
}

// The group name given on the command line selects this picture.
const BildEintrag eintrag("tamrel_tclassk_fehlt", tclasskFehlt);

}  // namespace
