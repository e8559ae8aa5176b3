/*
 * Adds a live length check to the rail dialog. An edit that makes the name longer than
 * kHoechstLaenge is rolled back to the last valid text, and an error is shown.
 */
#include "neueschiene.h"

#include <QLineEdit>

#include "fenster/rueckfrage.h"
#include "tools/numedit/numedit.h"

CNeueSchiene::CNeueSchiene(QWidget* eltern, const QString& name, int stunden)
    : CSchienenDialog(eltern, QStringLiteral("Schiene einfügen"), name, stunden), m_letzterGueltiger(name) {
    // textEdited fires only for typing, not for the setText that rolls back, so the rollback does
    // not re-enter pruefeEingabe.
    connect(&nameFeld(), &QLineEdit::textEdited, this, &CNeueSchiene::pruefeEingabe);
}

void CNeueSchiene::pruefeEingabe(const QString& text) {
    if (text.size() <= kHoechstLaenge) {
        m_letzterGueltiger = text;
        return;
    }
    // Typing beyond the limit is refused on the spot; the field keeps what it held.
    nameFeld().setText(m_letzterGueltiger);
    rueckfrage::fehler(this, QStringLiteral("Bezeichnungen darf höchstens 6 Zeichen haben!"),
                       QStringLiteral("Zu lange Bezeichnung!"));
}

// On OK the length is checked again. This catches a preset name that was already too long, which
// typing never checked.
bool CNeueSchiene::pruefeFelder() { return pruefeLaenge(nameFeld(), kHoechstLaenge); }
