/*
 * Opens the print preview with a rail overview that the lambda builds from the state and a
 * StandText of the current time.
 */
#include "schienendruck.h"

#include <ctime>

#include "tamrel/druck/schienenuebersicht.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/glkub.h"
#include "tamreldruck.h"

void druckeSchienen(QWidget* eltern, CTamrelZustand& zustand) {
    zeigeTamrelDruck(
        eltern, [&] { return SchienenUebersicht(zustand, StandText(std::time(nullptr))); },
        QStringLiteral("Schienen.pdf"));
}
