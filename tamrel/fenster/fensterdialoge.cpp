/*
 * Routes the core's message boxes and status text to Qt. Texts are converted and their CR LF line
 * ends become LF, and boxes belong to whichever parent setzeEltern last set. A status update
 * repaints the label and runs pending non-input events at most once per 100 ms.
 */
#include "fensterdialoge.h"

#include <QCoreApplication>
#include <QLabel>

#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"

namespace {

// Core texts end their lines in CR LF; a box wants LF.
QString boxText(std::string_view text) {
    QString ergebnis = qttext::ausKern(text);
    ergebnis.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return ergebnis;
}

// How often the whole window is brought up to date during long work.
constexpr qint64 kFensterTakt = 100;  // ms

}  // namespace

CFensterDialoge::CFensterDialoge(QWidget* eltern, QLabel* statusZeile) : m_eltern(eltern), m_statusZeile(statusZeile) {
    m_seitFenster.start();
}

void CFensterDialoge::hinweis(std::string_view titel, std::string_view text) {
    rueckfrage::hinweis(m_eltern, boxText(text), qttext::ausKern(titel));
}

int CFensterDialoge::dateiFehler(std::string_view text, bool wiederholenVorgabe) {
    const QMessageBox::StandardButton antwort =
        rueckfrage::stelle(m_eltern, {QMessageBox::Critical, QStringLiteral("Disk Error"), boxText(text),
                                      QMessageBox::Retry | QMessageBox::Cancel,
                                      wiederholenVorgabe ? QMessageBox::Retry : QMessageBox::Cancel});
    // Retry is returned as 0 and Cancel as 2, the numbers the core receives.
    return antwort == QMessageBox::Retry ? 0 : 2;
}

void CFensterDialoge::statusZeile(std::string_view text) {
    // Without a status label the text is dropped.
    if (m_statusZeile == nullptr) {
        return;
    }
    m_statusZeile->setText(boxText(text));
    m_statusZeile->repaint();
    // The timer started in the constructor keeps processEvents to one call per 100 ms, however
    // often the status changes.
    if (m_seitFenster.elapsed() >= kFensterTakt) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_seitFenster.restart();
    }
}
