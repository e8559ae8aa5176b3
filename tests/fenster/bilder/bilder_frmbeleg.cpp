// The enrolment window on the imported demo school's first student.
#include "bildregister.h"
#include "tamrel/fenster/frmbeleg.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

namespace {

void belegung(BildKontext& kontext) {
    const QString datei = kontext.kopie(kontext.tamrelDatei, QStringLiteral("TAMREL_BELEG.MDB"));
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(inKernPfad(datei));
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    LiesSchj(zustand);
    CFrmBeleg fenster(nullptr, zustand);
    kontext.speichere(fenster, QStringLiteral("tamrel_belegung"));
}

const BildEintrag eintrag("tamrel_belegung", belegung);

}  // namespace
