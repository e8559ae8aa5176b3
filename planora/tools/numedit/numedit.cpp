/*
 * Line edits that check their input on demand. CNumEdit reads its trimmed text as an integer and
 * checks it against its range, and pruefeLaenge checks a text length. On failure both warn, then
 * focus and select the field so the user can type over it.
 */
#include "numedit.h"

#include "fenster/rueckfrage.h"

CNumEdit::CNumEdit(int minimum, int maximum, QWidget* eltern)
    : QLineEdit(eltern), m_minimum(minimum), m_maximum(maximum) {
    setAlignment(Qt::AlignRight);
}

void CNumEdit::setzeWert(int wert) { setText(QString::number(wert)); }

// QString::toInt gives 0 for text that is no number, so a 0 here cannot tell a typed 0 from bad
// input.
int CNumEdit::wert() const { return text().trimmed().toInt(); }

bool CNumEdit::pruefe() {
    bool zahl = false;
    // Example with range 1 to 12: " 13" trims to 13, parses, and fails the range check; empty text
    // already fails parsing.
    const int gelesen = text().trimmed().toInt(&zahl);
    QString meldung;
    if (!zahl) {
        meldung = QStringLiteral("Please enter an integer.");
    } else if (gelesen < m_minimum || gelesen > m_maximum) {
        meldung = QStringLiteral("Please enter an integer between %1 and %2.").arg(m_minimum).arg(m_maximum);
    }
    if (meldung.isEmpty()) {
        return true;
    }
    rueckfrage::warnung(this, meldung);
    setFocus();
    selectAll();
    return false;
}

bool pruefeLaenge(QLineEdit& feld, int hoechstens) {
    if (feld.text().size() <= hoechstens) {
        return true;
    }
    rueckfrage::warnung(&feld, QStringLiteral("Please enter no more than %1 characters.").arg(hoechstens));
    feld.setFocus();
    feld.selectAll();
    return false;
}
