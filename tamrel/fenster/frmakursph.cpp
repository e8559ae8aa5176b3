/*
 * A modal list dialog for picking one course phase. waehle builds it, runs exec and returns
 * m_ergebnis. ok fills the result from the selection, and the Abbrechen button clears it. Ok
 * without a selection shows a hint and leaves the window open.
 */
#include "frmakursph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/rueckfrage.h"

CFrmAKursPh::CFrmAKursPh(QWidget* eltern, const QStringList& kursphasen)
    : QDialog(eltern),
      m_liste(new QListWidget(this)),
      m_ok(new QPushButton(QStringLiteral("&Ok"), this)),
      m_abbrechen(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setWindowTitle(QStringLiteral("Auswahl der Kursphase"));
    auto* erklaerung = new QLabel(
        QStringLiteral("Kursphase (Jahr des Eintritts in die Kollegstufe), deren Daten an Sekura gehen:"), this);
    erklaerung->setWordWrap(true);
    m_liste->addItems(kursphasen);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont schrift = m_liste->font();
    // The list font is enlarged by a fifth, so 10 pt becomes 12 pt.
    schrift.setPointSizeF(schrift.pointSizeF() * 1.2);
    m_liste->setFont(schrift);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(erklaerung);
    anordnung->addWidget(m_liste);
    anordnung->addLayout(knoepfe);
    m_ok->setDefault(true);
    resize(360, 260);

    connect(m_ok, &QPushButton::clicked, this, &CFrmAKursPh::ok);
    // A double click goes through ok, which takes the row that the click has just selected.
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &CFrmAKursPh::ok);
    connect(m_abbrechen, &QPushButton::clicked, this, [this] {
        m_ergebnis.clear();
        reject();
    });
}

void CFrmAKursPh::ok() {
    const QList<QListWidgetItem*> gewaehlt = m_liste->selectedItems();
    if (gewaehlt.isEmpty()) {
        rueckfrage::hinweis(this, QStringLiteral("Keine Kursphase ausgewählt!"), QStringLiteral("Kurs- und Blockbildung"));
        return;
    }
    // SingleSelection allows at most one selected item, so the first is the choice.
    m_ergebnis = gewaehlt.constFirst()->text();
    accept();
}

QString CFrmAKursPh::waehle(QWidget* eltern, const QStringList& kursphasen) {
    CFrmAKursPh fenster(eltern, kursphasen);
    // The result is read after exec returns; Escape leaves it empty because nothing set it.
    fenster.exec();
    return fenster.ergebnis();
}
