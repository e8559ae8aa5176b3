/*
 * Shows a modal cancel window for a long operation from any thread, and lets other threads close
 * it or change its button text. The window lives on zeigeHier's stack, and m_fenster points to it,
 * under m_sperre, only while exec runs. Other threads therefore reach the window only through
 * queued calls. Closing before the window appears makes zeigeHier return at once. Any result other
 * than Accepted sets the shared abort flag to 1.
 */
#include "abbruchdlg.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>

#include "abbruchfenster.h"
#include "fenster/qttext.h"

CAbbruchDlg::CAbbruchDlg(std::atomic<int>& abbruch, QWidget* eltern) : m_abbruch(abbruch), m_eltern(eltern) {}

void CAbbruchDlg::zeigeModal() {
    // On the main thread the window is shown directly. From any other thread the call blocks until
    // the main thread has run the window to its end, because widgets belong on the main thread.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        zeigeHier();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { zeigeHier(); }, Qt::BlockingQueuedConnection);
}

void CAbbruchDlg::zeigeHier() {
    CAbbruchFenster fenster(m_eltern);
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        if (m_geschlossen) {
            return;
        }
        m_fenster = &fenster;
        // Applying the stored text under the lock means a setzeKnopfText call made before the
        // window existed is not lost.
        fenster.knopf().setText(m_knopfText);
    }
    const int ergebnis = fenster.exec();
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_fenster = nullptr;
    }
    // An accept, as queued by schliessen, ends quietly. Every other end of exec counts as a cancel
    // and is reported through the shared flag.
    if (ergebnis != QDialog::Accepted) {
        m_abgebrochen = true;
        m_abbruch = 1;
    }
}

void CAbbruchDlg::schliessen() {
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_geschlossen = true;
    if (m_fenster != nullptr) {
        // Queued also on the main thread: the window may not have entered its loop yet.
        QMetaObject::invokeMethod(m_fenster, &QDialog::accept, Qt::QueuedConnection);
    }
}

void CAbbruchDlg::setzeKnopfText(std::string_view text) {
    const QString neu = qttext::ausKern(text);
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_knopfText = neu;
    if (m_fenster != nullptr) {
        CAbbruchFenster* fenster = m_fenster;
        // The window pointer and the text are captured by value, so the queued lambda never reads
        // m_fenster or m_knopfText without the lock.
        QMetaObject::invokeMethod(fenster, [fenster, neu] { fenster->knopf().setText(neu); }, Qt::QueuedConnection);
    }
}
