#include "titeldialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CTitelDialog::CTitelDialog(const QString& fensterTitel, Knoepfe knoepfe, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(fensterTitel);
    // The label, layouts and buttons are created without a parent; they are reparented to the
    // dialog when the top layout is installed on it below.
    m_titel = new QLabel();
    m_titel->setAlignment(Qt::AlignCenter);
    QFont fett = m_titel->font();
    fett.setBold(true);
    m_titel->setFont(fett);
    m_felder = new QFormLayout();
    m_felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* reihe = new QHBoxLayout();
    // The stretch goes before both buttons for BeideRechts and between them for AbbrechenLinks.
    if (knoepfe == Knoepfe::BeideRechts) {
        reihe->addStretch();
    }
    reihe->addWidget(abbrechen);
    if (knoepfe == Knoepfe::AbbrechenLinks) {
        reihe->addStretch();
    }
    reihe->addWidget(ok);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_titel);
    aufbau->addSpacing(8);
    aufbau->addLayout(m_felder);
    aufbau->addSpacing(12);
    aufbau->addLayout(reihe);
}

void CTitelDialog::setzeTitel(const QString& titel) { m_titel->setText(titel); }
