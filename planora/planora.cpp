#include "planora.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <string>
#include <vector>

#include "blockdb/zeichensatz.h"
#include "fenster/qttext.h"
#include "mainfrm.h"
#include "planoraview.h"
#include "tools/global.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"

namespace {

// The settings option as the start-up object reads it: "/i" or "/I" directly followed by the
// path. An existing file of that name is a file to open, not the option.
bool istIniOption(const QString& argument) {
    return argument.size() >= 2 && argument[0] == u'/' && (argument[1] == u'i' || argument[1] == u'I') &&
           !QFileInfo::exists(argument);
}

// The print switches: print the file and end.
bool istDruckOption(const QString& argument) {
    return argument.compare(QStringLiteral("/p"), Qt::CaseInsensitive) == 0 ||
           argument.compare(QStringLiteral("/pt"), Qt::CaseInsensitive) == 0;
}

std::string kernArgument(const QString& argument) { return zeichensatz::ausDateiPfad(qttext::inPfad(argument)); }

}  // namespace

CPlanoraApp::CPlanoraApp(const QStringList& argumente) : m_argumente(argumente) {
    std::vector<std::string> kern{kernArgument(QCoreApplication::applicationFilePath())};
    for (qsizetype nummer = 1; nummer < argumente.size(); ++nummer) {
        kern.push_back(kernArgument(argumente[nummer]));
    }
    m_einstellungen = std::make_unique<CINIStartDatei>(kern);
    setzeIniStart(m_einstellungen.get());
}

CPlanoraApp::~CPlanoraApp() {
    m_hauptfenster.reset();
    setzeIniStart(nullptr);
}

QString CPlanoraApp::dateiAufKommandozeile() const {
    for (qsizetype nummer = 1; nummer < m_argumente.size(); ++nummer) {
        const QString& argument = m_argumente[nummer];
        if (!istIniOption(argument) && !istDruckOption(argument)) {
            return argument;
        }
    }
    return {};
}

bool CPlanoraApp::starte(bool zeigen) {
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
    if (std::any_of(m_argumente.begin(), m_argumente.end(), istDruckOption)) {
        m_hauptfenster->ansicht().drucken();
        return false;
    }
    if (zeigen) {
        m_hauptfenster->showMaximized();
    }
    return true;
}
