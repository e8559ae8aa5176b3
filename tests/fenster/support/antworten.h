#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "fenster/dateiwahl.h"
#include "fenster/rueckfrage.h"

// Answers the message boxes and file dialogs of the windows under test, in the order they come,
// and keeps every question for the test to read. Installed for its lifetime.
class Antworten {
public:
    Antworten();
    ~Antworten();
    Antworten(const Antworten&) = delete;
    Antworten& operator=(const Antworten&) = delete;

    // The next message box gets this button; without queued answers a box gets its default
    // button (OK where it has one).
    void gibKnopf(QMessageBox::StandardButton knopf) { m_knoepfe.push_back(knopf); }
    // The next file dialog gets this path ("" = cancelled).
    void gibDatei(const QString& pfad) { m_dateien.push_back(pfad); }

    const std::vector<rueckfrage::Anfrage>& fragen() const { return m_fragen; }
    const std::vector<dateiwahl::Anfrage>& dateiFragen() const { return m_dateiFragen; }
    // The texts of all message boxes so far, for QCOMPARE.
    QStringList texte() const;
    void vergiss();

private:
    std::deque<QMessageBox::StandardButton> m_knoepfe;
    std::deque<QString> m_dateien;
    std::vector<rueckfrage::Anfrage> m_fragen;
    std::vector<dateiwahl::Anfrage> m_dateiFragen;
    rueckfrage::Antwortgeber m_alterAntwortgeber;
    dateiwahl::Waehler m_alterWaehler;
};
