#pragma once

#include <QObject>

#include "plndaten/operationen/automatikfortschritt.h"

// The progress of an automatic run for the windows: the core reports on its notifier and
// search threads, the bridge passes each report on as a signal on the main thread.
class CAutomatikBruecke : public QObject, public CAutomatikFortschritt {
    Q_OBJECT
public:
    explicit CAutomatikBruecke(QObject* eltern = nullptr);

    // Notifier thread.
    void meldeStand(const CAutomatikStand& stand) override;
    // Search thread.
    void laufBeendet(bool uebernommen) override;

    // The progress as a line for the status bar.
    static QString text(const CAutomatikStand& stand);

signals:
    void standGemeldet(const CAutomatikStand& stand);
    void beendet(bool uebernommen);
};
