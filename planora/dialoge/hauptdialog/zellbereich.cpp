/*
 * Holds what both board panes share. Cells are refilled from the plan under the distribution lock.
 * Repaint requests from worker threads collapse into one queued viewport update. Mouse presses and
 * double clicks on a cell go to the subclass, while releases and drags go to the main dialog.
 */
#include "zellbereich.h"

#include <QMouseEvent>
#include <QThread>

#include "hauptdialog.h"
#include "plndaten/pln_daten.h"
#include "tafelzelle.h"
#include "tools/global.h"

CZellBereich::CZellBereich(CHauptDialog& tafel) : QAbstractScrollArea(&tafel), m_tafel(tafel) {
    setFrameShape(QFrame::NoFrame);
}

CPLN_Daten& CZellBereich::daten() { return m_tafel.daten(); }

void CZellBereich::zellenGeaendert() {
    if (QThread::currentThread() == thread()) {
        viewport()->update();
        return;
    }
    // exchange returns the old flag, so of many worker calls made before the queued lambda runs,
    // only the first posts one. The lambda clears the flag before updating, so a later change
    // schedules a repaint again.
    if (!m_neuZeichnenGeplant.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_neuZeichnenGeplant = false;
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
}

void CZellBereich::aktualisiere() {
    if (m_beschaeftigt) {
        return;
    }
    CPLN_Daten& plan = daten();
    if (plan.hintergrund == kBeschaeftigt) {
        return;
    }
    // Set before fuelle runs, so a refresh started from inside the fill returns at once instead of
    // refilling recursively.
    m_beschaeftigt = true;
    {
        std::lock_guard<std::recursive_mutex> verteilung(plan.global().verteilungsSperre());
        fuelle(plan);
    }
    m_beschaeftigt = false;
    viewport()->update();
}

void CZellBereich::mousePressEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    if (zelle == nullptr || ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    // The press point is passed in the cell's own coordinates: point (120,45) on a cell whose
    // corner is at (100,40) gives (20,5).
    druecke(*zelle, ereignis->position().toPoint() - zelle->rechteck().topLeft());
}

void CZellBereich::mouseReleaseEvent(QMouseEvent* ereignis) {
    viewport()->unsetCursor();
    if (ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    m_tafel.loslassen(ereignis->globalPosition().toPoint(), ereignis->modifiers());
}

void CZellBereich::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    if (zelle != nullptr && ereignis->button() == Qt::LeftButton) {
        doppelklicke(*zelle);
    }
}

void CZellBereich::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() & Qt::LeftButton) {
        m_tafel.zeigeZiehCursor(*viewport(), ereignis->globalPosition().toPoint());
    }
}
