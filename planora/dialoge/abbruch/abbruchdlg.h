#pragma once

#include <QPointer>
#include <QString>
#include <atomic>
#include <mutex>

#include "plndaten/oberflaeche.h"

class CAbbruchFenster;
class QWidget;

// The abort dialog of the planning core, shown as CAbbruchFenster. The core may show it from
// a thread that is not the main thread (taking over a proposal redistributes on the search
// thread): the window is then shown on the main thread and the caller waits. The worker may
// close it or change its text from its own thread; a close that comes before the window is
// shown ends it at once.
class CAbbruchDlg : public CAbbruchDialog {
public:
    CAbbruchDlg(std::atomic<int>& abbruch, QWidget* eltern);

    void zeigeModal() override;
    void schliessen() override;
    void setzeKnopfText(std::string_view text) override;
    bool abgebrochen() const override { return m_abgebrochen; }

private:
    void zeigeHier();

    std::atomic<int>& m_abbruch;
    QPointer<QWidget> m_eltern;
    std::mutex m_sperre;
    bool m_geschlossen = false;
    QString m_knopfText = QStringLiteral("Abbrechen");
    CAbbruchFenster* m_fenster = nullptr;
    std::atomic<bool> m_abgebrochen{false};
};
