/*
 * Answers whether an editing window may open: true when the plan allows editing; otherwise it
 * shows the notice to the planner and returns false.
 */
#include "bearbeitensperre.h"

#include "fenster/rueckfrage.h"
#include "plndaten/pln_daten.h"

bool bearbeitenMoeglich(QWidget* eltern, const CPLN_Daten& daten) {
    if (daten.bearbeitenErlaubt()) {
        return true;
    }
    rueckfrage::hinweis(eltern,
                        QStringLiteral("Solange die automatische Verteilung läuft, können Kurse und Kollegiaten "
                                       "nicht bearbeitet werden. Bitte zuerst „Automatik Ende“ wählen."),
                        QStringLiteral("Hinweis"));
    return false;
}
