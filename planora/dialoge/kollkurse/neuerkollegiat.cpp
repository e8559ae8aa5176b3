#include "neuerkollegiat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/qttext.h"
#include "tools/numedit/numedit.h"

CNeuerKollegiat::CNeuerKollegiat(QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Neuer Kollegiat"));
    m_titel = new QLabel();
    m_titel->setAlignment(Qt::AlignCenter);
    QFont fett = m_titel->font();
    fett.setBold(true);
    m_titel->setFont(fett);
    m_famName = new QLineEdit();
    m_rufName = new QLineEdit();
    m_klasse = new QLineEdit();
    m_klasse->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto* felder = new QFormLayout();
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->addRow(QStringLiteral("Familienname:"), m_famName);
    felder->addRow(QStringLiteral("Rufname:"), m_rufName);
    felder->addRow(QStringLiteral("Parallelklasse:"), m_klasse);

    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(m_titel);
    aufbau->addSpacing(8);
    aufbau->addLayout(felder);
    aufbau->addSpacing(12);
    aufbau->addLayout(knoepfe);
    setMinimumWidth(420);
}

void CNeuerKollegiat::setzeTitel(const QString& titel) { m_titel->setText(titel); }

void CNeuerKollegiat::setzeEingabe(const CKollegiatAnlage::Eingabe& eingabe) {
    m_famName->setText(qttext::ausKern(eingabe.famName));
    m_rufName->setText(qttext::ausKern(eingabe.rufName));
    m_klasse->setText(qttext::ausKern(eingabe.klasse));
}

CKollegiatAnlage::Eingabe CNeuerKollegiat::eingabe() const {
    return {qttext::inKern(m_famName->text()), qttext::inKern(m_rufName->text()), qttext::inKern(m_klasse->text())};
}

void CNeuerKollegiat::accept() {
    // The Block database holds no more than these; a longer text is refused, not cut.
    if (pruefeLaenge(*m_famName, 30) && pruefeLaenge(*m_rufName, 20) && pruefeLaenge(*m_klasse, 2)) {
        QDialog::accept();
    }
}
