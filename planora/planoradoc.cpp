/*
 * Opens and saves the plan through a CPLN_Dokument made for each call on the shared planning data.
 * It keeps path, title and flags for the main window, which hears of changes through
 * titelGeaendert. The destructor may start the preparation program, then lets the view drop its
 * run before the data is deleted.
 */
#include "planoradoc.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "blockdb/zeichensatz.h"
#include "fenster/programmstart.h"
#include "fenster/qttext.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "tools/global.h"
#include "tools/inidatei/tclassk.h"
#include "tools/splash/startbild.h"

namespace {

std::string kernPfad(const QString& pfad) { return zeichensatz::ausDateiPfad(qttext::inPfad(pfad)); }

}  // namespace

CPlanoraDoc::CPlanoraDoc(CGlobal& global, CPlanoraView& ansicht, QWidget* hauptfenster)
    : m_global(global), m_ansicht(ansicht), m_hauptfenster(hauptfenster) {}

CPlanoraDoc::~CPlanoraDoc() {
    if (neustartUnterdrueckt(0) == 0) {
        // A preparation program that is missing or does not start is not the planner's concern.
        programmstart::starte(programmstart::nebenan(QStringLiteral("tamrel")), {});
    }
    // The view gives up its run and its link to the data first, so nothing uses the data after it
    // is deleted.
    m_ansicht.planWirdGeloescht();
    delete m_global.vorhandenePlanungsdaten();
}

std::string CPlanoraDoc::tclasskOrdner() {
    return tclassk::ordner(kernPfad(QCoreApplication::applicationDirPath()));
}

bool CPlanoraDoc::oeffne(const QString& pfad) {
    // The splash picture is made on every call; an empty path then answers true without reading
    // anything.
    auto* bild = new CStartBild(m_hauptfenster);
    m_startbild = bild;
    bild->show();
    bild->raise();
    // The picture is on screen before the reading holds the main thread.
    QCoreApplication::processEvents();
    if (pfad.isEmpty()) {
        return true;
    }
    m_titel = pfad;
    CPLN_Daten& daten = *m_global.planungsdaten(1);
    CPLN_Dokument(daten, tclasskOrdner()).oeffne(kernPfad(pfad));
    // Every open with a path answers true and leaves the document marked as changed and not
    // loaded.
    m_geaendert = true;
    m_ansicht.vollAktualisieren();
    m_geladen = false;
    m_pfad = pfad;
    m_titel = QFileInfo(pfad).fileName();
    emit titelGeaendert();
    return true;
}

bool CPlanoraDoc::speichere(const QString& pfad) {
    CPLN_Daten& daten = *m_global.planungsdaten(1);
    const bool gespeichert = CPLN_Dokument(daten, tclasskOrdner()).speichere(kernPfad(pfad));
    // Messages of the save reach the board whether it worked or not; path and title change only on
    // success.
    m_ansicht.meldungenAusListe();
    if (gespeichert) {
        m_pfad = pfad;
        m_titel = QFileInfo(pfad).fileName();
        emit titelGeaendert();
    }
    return gespeichert;
}
