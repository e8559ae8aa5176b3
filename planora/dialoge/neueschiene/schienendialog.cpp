/*
 * Lays out the shared rail dialog: an enlarged bold heading, the name and hours fields, and a
 * button row that subclasses extend with fuegeKnopfHinzu. OK runs accept, which checks the hours
 * and then the subclass's pruefeFelder before the dialog closes.
 */
#include "schienendialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tools/numedit/numedit.h"

CSchienenDialog::CSchienenDialog(QWidget* eltern, const QString& titel, const QString& name, int stunden)
    : QDialog(eltern) {
    setWindowTitle(titel);
    auto* ueberschrift = new QLabel(titel, this);
    QFont gross = ueberschrift->font();
    // The heading uses the dialog font at 1.3 times its point size, in bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    gross.setBold(true);
    ueberschrift->setFont(gross);
    ueberschrift->setAlignment(Qt::AlignCenter);

    m_name = new QLineEdit(name, this);
    m_name->setObjectName(QStringLiteral("bezeichnung"));
    m_stunden = new CNumEdit(0, 6, this);
    m_stunden->setObjectName(QStringLiteral("stunden"));
    m_stunden->setzeWert(stunden);
    // The hours field is only as wide as five zeros plus 12 px.
    m_stunden->setMaximumWidth(m_stunden->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* felder = new QFormLayout;
    felder->setLabelAlignment(Qt::AlignRight);
    felder->addRow(QStringLiteral("Bezeichnung:"), m_name);
    felder->addRow(QStringLiteral("Stunden:"), m_stunden);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // The stretch comes first, so the buttons sit at the right, with Abbrechen to the left of OK.
    m_knoepfe = new QHBoxLayout;
    m_knoepfe->addStretch();
    m_knoepfe->addWidget(abbrechen);
    m_knoepfe->addWidget(ok);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(ueberschrift);
    aufbau->addSpacing(8);
    aufbau->addLayout(felder);
    aufbau->addSpacing(12);
    aufbau->addLayout(m_knoepfe);
    // The name field gets the focus and its text is selected, so typing replaces the preset name.
    m_name->setFocus();
    m_name->selectAll();
}

// Index 0 lies before the stretch, so added buttons sit at the far left.
void CSchienenDialog::fuegeKnopfHinzu(QWidget* knopf) { m_knoepfe->insertWidget(0, knopf); }

QString CSchienenDialog::name() const { return m_name->text(); }

int CSchienenDialog::stunden() const { return m_stunden->wert(); }

// The base accepts any name. Subclasses add their own checks.
bool CSchienenDialog::pruefeFelder() { return true; }

void CSchienenDialog::accept() {
    // The hours are checked first. If either check fails, the dialog stays open.
    if (m_stunden->pruefe() && pruefeFelder()) {
        QDialog::accept();
    }
}
