/*
 * Three line edits in the title dialog's form carry a student's family name, first name and class
 * to and from a CKollegiatAnlage::Eingabe, converted with qttext in both directions.
 */
#include "neuerkollegiat.h"

#include <QFormLayout>
#include <QLineEdit>

#include "fenster/qttext.h"
#include "tools/numedit/numedit.h"

CNeuerKollegiat::CNeuerKollegiat(QWidget* eltern)
    : CTitelDialog(QStringLiteral("Neuer Kollegiat"), Knoepfe::BeideRechts, eltern) {
    m_famName = new QLineEdit();
    m_rufName = new QLineEdit();
    m_klasse = new QLineEdit();
    // The class field is held to the width of four wide letters, enough for the two characters
    // accept lets through.
    m_klasse->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    felder()->addRow(QStringLiteral("Familienname:"), m_famName);
    felder()->addRow(QStringLiteral("Rufname:"), m_rufName);
    felder()->addRow(QStringLiteral("Parallelklasse:"), m_klasse);
    setMinimumWidth(420);
}

void CNeuerKollegiat::setzeEingabe(const CKollegiatAnlage::Eingabe& eingabe) {
    m_famName->setText(qttext::ausKern(eingabe.famName));
    m_rufName->setText(qttext::ausKern(eingabe.rufName));
    m_klasse->setText(qttext::ausKern(eingabe.klasse));
}

CKollegiatAnlage::Eingabe CNeuerKollegiat::eingabe() const {
    return {qttext::inKern(m_famName->text()), qttext::inKern(m_rufName->text()), qttext::inKern(m_klasse->text())};
}

// The checks run in order and stop at the first field that fails, so the dialog closes only when
// all three pass and otherwise stays open with the input kept.
void CNeuerKollegiat::accept() {
    // The Block database holds no more than these; a longer text is refused, not cut.
    if (pruefeLaenge(*m_famName, 30) && pruefeLaenge(*m_rufName, 20) && pruefeLaenge(*m_klasse, 2)) {
        QDialog::accept();
    }
}
