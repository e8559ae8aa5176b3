/*
 * Builds a small number-entry dialog around a CNumEdit bounded by the given range; the two
 * factories fix the title, unit and range for the collision limit and for the deviation factor. OK
 * passes only when the field's check succeeds, and wert reads the number afterwards.
 */
#include "automatikzahldialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "tools/numedit/numedit.h"

std::unique_ptr<CAutomatikZahlDialog> CAutomatikZahlDialog::kollisionsGrenze(QWidget* eltern, int wert) {
    return std::make_unique<CAutomatikZahlDialog>(eltern, QStringLiteral("Automatik-Kollisionszahlen"), QStringLiteral("Kollisionen"),
                                    0, 99, wert);
}

std::unique_ptr<CAutomatikZahlDialog> CAutomatikZahlDialog::abweichungsFaktor(QWidget* eltern, int wert) {
    return std::make_unique<CAutomatikZahlDialog>(eltern, QStringLiteral("Abweichung von der Sollstärke"),
                                    QStringLiteral("-facher Abweichung"), 1, 99, wert);
}

CAutomatikZahlDialog::CAutomatikZahlDialog(QWidget* eltern, const QString& titel, const QString& einheit, int minimum,
                                           int maximum, int wert)
    : QDialog(eltern) {
    setWindowTitle(titel);
    m_feld = new CNumEdit(minimum, maximum, this);
    m_feld->setObjectName(QStringLiteral("zahl"));
    m_feld->setzeWert(wert);
    // The width fits four digits plus 14 pixels for the frame, more than the two-digit limits
    // need.
    m_feld->setFixedWidth(m_feld->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // Row 0 holds the label across columns 0 and 1, row 1 the field and its unit. Column 2 is a
    // stretching gap of at least 24 pixels, the buttons are stacked in column 3, and row 2 takes
    // any spare height.
    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel(QStringLiteral("Abbruch bei :"), this), 0, 0, 1, 2);
    raster->addWidget(m_feld, 1, 0);
    raster->addWidget(new QLabel(einheit, this), 1, 1);
    raster->setColumnStretch(2, 1);
    raster->setColumnMinimumWidth(2, 24);
    raster->addWidget(ok, 0, 3);
    raster->addWidget(abbrechen, 1, 3);
    raster->setRowStretch(2, 1);
    // Focus with the text selected, so typing replaces the preset value.
    m_feld->setFocus();
    m_feld->selectAll();
}

int CAutomatikZahlDialog::wert() const { return m_feld->wert(); }

void CAutomatikZahlDialog::accept() {
    // A failing pruefe leaves the dialog open, so the caller never gets Accepted with a number
    // outside the range.
    if (m_feld->pruefe()) {
        QDialog::accept();
    }
}
