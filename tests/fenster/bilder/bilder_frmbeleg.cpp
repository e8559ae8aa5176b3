// The enrolment window on the imported demo school's first student.
#include "bildregister.h"
#include "tamrelbild.h"
#include "tamrel/fenster/frmbeleg.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

namespace {

void belegung(BildKontext& kontext) {
    CTamrelZustand zustand = tamrelZustandAufKopie(kontext, QStringLiteral("TAMREL_BELEG.MDB"));
    CFrmBeleg fenster(nullptr, zustand);
    kontext.speichere(fenster, QStringLiteral("tamrel_belegung"));
}

const BildEintrag eintrag("tamrel_belegung", belegung);

}  // namespace
