/*
 * Lists alternative courses for one course. ok, reached by the Ok button or by a double-click,
 * accepts only when the current entry is also selected. It keeps the last six characters of that
 * entry as the course id. Abbruch rejects the window, and m_gewaehlt stays empty.
 */
#include "frmk.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/rueckfrage.h"
#include "tamrelschrift.h"

CFrmK::CFrmK(const QString& kursName, const QString& kursId, const QStringList& eintraege, QWidget* eltern)
    : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Kursauswahl"));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QFormLayout;
    kopf->addRow(QStringLiteral("Alternativen für Kurs:"), new QLabel(kursName, this));
    kopf->addRow(QStringLiteral("Index:"), new QLabel(kursId, this));
    layout->addLayout(kopf);
    m_liste = new QListWidget(this);
    m_liste->setFont(festbreitenSchrift(10));
    m_liste->addItems(eintraege);
    layout->addWidget(m_liste);
    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    auto* abbruch = knoepfe->addButton(QStringLiteral("&Abbruch"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    layout->addWidget(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CFrmK::ok);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &CFrmK::ok);
    resize(340, 260);
}

void CFrmK::ok() {
    QListWidgetItem* eintrag = m_liste->currentItem();
    // The current item can exist without being selected, for example after a Ctrl-click deselects
    // it. That is why both conditions are checked.
    if (eintrag == nullptr || !eintrag->isSelected()) {
        rueckfrage::warnung(this, QStringLiteral("Kein Kurs ausgewählt"), QStringLiteral("Kurs- und Blockbildung"));
        return;
    }
    // For the entry "Physik 2  PH1202", right(6) gives "PH1202". A text shorter than six
    // characters is kept whole.
    m_gewaehlt = eintrag->text().right(6);
    accept();
}
