/*
 * Sets the program up from its command line. The constructor finds the settings file and registers
 * it for the whole program. starte builds the main window and opens the named file or asks for
 * one. The destructor removes the main window before the registration is dropped.
 */
#include "planora.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <string>
#include <vector>

#include "blockdb/zeichensatz.h"
#include "fenster/kernpfad.h"
#include "mainfrm.h"
#include "planoraview.h"
#include "tools/global.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"

namespace {

// The print switches: print the file and end.
bool istDruckOption(const QString& argument) {
    // Case is ignored, so "/P" and "/PT" count as well.
    return argument.compare(QStringLiteral("/p"), Qt::CaseInsensitive) == 0 ||
           argument.compare(QStringLiteral("/pt"), Qt::CaseInsensitive) == 0;
}

}  // namespace

CPlanoraApp::CPlanoraApp(const QStringList& argumente) : m_argumente(argumente) {
    // The settings file beside the program's real file (not where a link or PATH found it).
    const QString programm = QCoreApplication::applicationFilePath();
    // The engine path list keeps the order of the command line, with the program path first.
    std::vector<std::string> kern{inKernPfad(programm)};
    for (qsizetype nummer = 1; nummer < argumente.size(); ++nummer) {
        kern.push_back(inKernPfad(argumente[nummer]));
    }
    m_einstellungen = std::make_unique<CINIStartDatei>(
        programm.isEmpty() ? std::filesystem::path() : zeichensatz::dateiPfad(kern.front()), kern);
    // Only the remaining arguments are searched for a file to open.
    m_dateiArgumente = CINIStartDatei::andereArgumente(kern);
    setzeIniStart(m_einstellungen.get());
}

CPlanoraApp::~CPlanoraApp() {
    m_hauptfenster.reset();
    // The main window goes first, while the settings are still registered.
    setzeIniStart(nullptr);
}

QString CPlanoraApp::dateiAufKommandozeile() const {
    // The first argument that is no print switch is the file, e.g. "/p plan.mdb" gives "plan.mdb".
    for (const std::string& argument : m_dateiArgumente) {
        const QString text = ausKernPfad(argument);
        if (!istDruckOption(text)) {
            return text;
        }
    }
    return {};
}

bool CPlanoraApp::starte(bool zeigen) {
    // The window is built before any file is opened, since opening runs through it.
    m_hauptfenster = std::make_unique<CMainFrame>();
    const QString pfad = dateiAufKommandozeile();
    if (pfad.isEmpty()) {
        // As the new command does: the open dialog, and no restart of the preparation program.
        neustartUnterdrueckt(1);
        if (!m_hauptfenster->oeffneMitDialog()) {
            return false;
        }
    } else {
        m_hauptfenster->oeffne(QFileInfo(pfad).absoluteFilePath());
    }
    // A print switch anywhere on the line prints the opened plan and ends the program without
    // showing the window.
    if (std::any_of(m_argumente.begin(), m_argumente.end(), istDruckOption)) {
        m_hauptfenster->ansicht().drucken();
        return false;
    }
    if (zeigen) {
        m_hauptfenster->showMaximized();
    }
    return true;
}
