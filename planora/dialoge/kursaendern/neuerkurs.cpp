#include "neuerkurs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CNeuerKurs::CNeuerKurs(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Neuer Kurs"));
    m_titel = new QLabel(QStringLiteral("Kurs anlegen"));
    m_titel->setAlignment(Qt::AlignCenter);
    QFont gross = m_titel->font();
    gross.setBold(true);
    m_titel->setFont(gross);
    m_name = new QLineEdit();
    auto* felder = new QFormLayout();
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->addRow(QStringLiteral("Name, maximal 6 Zeichen:"), m_name);

    // Cancel on the left, OK (default) on the right, as the dialog has always had them.
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_titel);
    aufbau->addSpacing(8);
    aufbau->addLayout(felder);
    aufbau->addSpacing(12);
    aufbau->addLayout(knoepfe);
    setMinimumWidth(340);
}

void CNeuerKurs::setzeTitel(const QString& titel) { m_titel->setText(titel); }

void CNeuerKurs::setzeName(const QString& name) { m_name->setText(name); }

QString CNeuerKurs::name() const { return m_name->text(); }
