#pragma once

#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class CINIStartDatei;
class CMainFrame;

// The planning program as a whole: the settings file found from the program's own path
// (another one named on the command line), the main window, and the command line: a path opens
// that file; no path shows the open dialog (and marks that the preparation program is not to
// be started at the end), and cancelling it ends the program.
class CPlanoraApp {
public:
    // `argumente`: the program's own path first, as QCoreApplication::arguments() gives them.
    explicit CPlanoraApp(const QStringList& argumente);
    ~CPlanoraApp();
    CPlanoraApp(const CPlanoraApp&) = delete;
    CPlanoraApp& operator=(const CPlanoraApp&) = delete;

    // The start-up steps; false when the program is to end (the open dialog was cancelled).
    // The main window is shown maximised, or not at all with `zeigen` false (tests).
    bool starte(bool zeigen = true);
    CMainFrame* hauptfenster() { return m_hauptfenster.get(); }
    CINIStartDatei& einstellungen() { return *m_einstellungen; }
    // The path the command line names, empty when none.
    QString dateiAufKommandozeile() const;

private:
    QStringList m_argumente;
    std::unique_ptr<CINIStartDatei> m_einstellungen;
    std::vector<std::string> m_dateiArgumente;  // the arguments that are no settings option
    std::unique_ptr<CMainFrame> m_hauptfenster;
};
