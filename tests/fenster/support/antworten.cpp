/*
 * Installs, for this object's lifetime, a message-box answerer and a file chooser that record
 * every request and answer from queues the test fills; the destructor puts the previous handlers
 * back.
 */
#include "antworten.h"

Antworten::Antworten() {
    // Answer order: a queued button first, else the box's default button, else OK if the box
    // offers it, else NoButton.
    m_alterAntwortgeber = rueckfrage::setzeAntwortgeber([this](const rueckfrage::Anfrage& anfrage) {
        m_fragen.push_back(anfrage);
        if (!m_knoepfe.empty()) {
            const QMessageBox::StandardButton knopf = m_knoepfe.front();
            m_knoepfe.pop_front();
            return knopf;
        }
        if (anfrage.standard != QMessageBox::NoButton) {
            return anfrage.standard;
        }
        return anfrage.knoepfe.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
    });
    m_alterWaehler = dateiwahl::setzeWaehler([this](const dateiwahl::Anfrage& anfrage) {
        m_dateiFragen.push_back(anfrage);
        // An empty queue gives an empty path, the same as a queued cancel.
        if (m_dateien.empty()) {
            return QString();
        }
        const QString pfad = m_dateien.front();
        m_dateien.pop_front();
        return pfad;
    });
}

// Restoring the saved handlers means nested instances must end in reverse order of creation.
Antworten::~Antworten() {
    rueckfrage::setzeAntwortgeber(std::move(m_alterAntwortgeber));
    dateiwahl::setzeWaehler(std::move(m_alterWaehler));
}

QStringList Antworten::texte() const {
    QStringList liste;
    for (const auto& frage : m_fragen) {
        liste << frage.text;
    }
    return liste;
}

// Clears only the recorded questions; queued answers not yet used stay.
void Antworten::vergiss() {
    m_fragen.clear();
    m_dateiFragen.clear();
}
