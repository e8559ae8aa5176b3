#pragma once

#include <QString>

#include "bildregister.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/glkub.h"

// The preparation program's state on a scratch copy of the imported demo database, its school
// year read, as after a good start.
inline CTamrelZustand tamrelZustandAufKopie(const BildKontext& kontext, const QString& name) {
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(inKernPfad(kontext.kopie(kontext.tamrelDatei, name)));
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    LiesSchj(zustand);
    return zustand;
}
