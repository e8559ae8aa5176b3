/*
 * Passes progress reports of the automatic run from worker threads to the thread this object lives
 * on, and formats a report as a status bar line.
 */
#include "automatikbruecke.h"

CAutomatikBruecke::CAutomatikBruecke(QObject* eltern) : QObject(eltern) {}

void CAutomatikBruecke::meldeStand(const CAutomatikStand& stand) {
    // The report is captured by value, so the emitted copy no longer depends on the caller's
    // object. The queued lambda runs and emits on this object's thread.
    QMetaObject::invokeMethod(this, [this, stand] { emit standGemeldet(stand); }, Qt::QueuedConnection);
}

void CAutomatikBruecke::laufBeendet(bool uebernommen) {
    QMetaObject::invokeMethod(this, [this, uebernommen] { emit beendet(uebernommen); }, Qt::QueuedConnection);
}

QString CAutomatikBruecke::text(const CAutomatikStand& stand) {
    QString zeile = stand.phase == kFertig
                        ? (stand.vollstaendig ? QStringLiteral("Automatik fertig, alle Platzierungen geprüft")
                                              : QStringLiteral("Automatik angehalten"))
                        : QStringLiteral("Automatik läuft");
    zeile += QStringLiteral(": %L1 Platzierungen bewertet, %2 Vorschläge").arg(stand.bewertungen).arg(stand.vorschlaege);
    // When the collision count is negative, the best-proposal part is left out of the line.
    if (stand.besteKollisionen >= 0) {
        zeile += QStringLiteral(", bester mit %1 Kollisionen, Wert %L2").arg(stand.besteKollisionen).arg(stand.besterWert);
    }
    return zeile;
}
