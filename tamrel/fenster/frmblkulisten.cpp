/*
 * Builds the print dialog for block course lists. At construction it reads the school year's
 * cohorts and blocks through blockkurslisten and fills a combo box and a multi-selection list with
 * them. It also offers portrait or landscape orientation. Choosing a cohort changes the window
 * title. drucken collects the selected blocks in list order, lets PruefeAuswahl refuse the
 * selection, and hands a list builder to zeigeTamrelDruck. Row i of the list always shows
 * m_bloecke[i], and the selection lookup depends on this.
 */
#include "frmblkulisten.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "tamrel/druck/blockkurslisten.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/glkub.h"
#include "tamreldruck.h"
#include "tamrelschrift.h"

frmBlKuListen::frmBlKuListen(CTamrelZustand& zustand, QWidget* eltern)
    : QDialog(eltern),
      m_zustand(zustand),
      m_jahrgang(new QComboBox(this)),
      m_liste(new QListWidget(this)),
      m_hochformat(new QRadioButton(QStringLiteral("Hochformat"), this)),
      m_querformat(new QRadioButton(QStringLiteral("Querformat"), this)) {
    setWindowTitle(qttext::ausKern(blockkurslisten::Titel()));
    m_jahrgang->setObjectName(QStringLiteral("kollegiatenjahrgang"));
    m_liste->setObjectName(QStringLiteral("bloecke"));
    m_hochformat->setObjectName(QStringLiteral("hochformat"));
    m_querformat->setObjectName(QStringLiteral("querformat"));

    std::vector<std::string> jahrgaenge;
    // The cohorts are read before the blocks. If the read of the cohorts throws, both lists stay
    // empty. If only the read of the blocks throws, the cohorts are offered but no blocks are. The
    // dialog opens in either case.
    try {
        jahrgaenge = blockkurslisten::Kollegiatenjahrgaenge(zustand);
        m_bloecke = blockkurslisten::Bloecke(zustand);
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this,
                           QStringLiteral("Die Blockbildungsdatei kann nicht gelesen werden:\n") +
                               qttext::ausKern(fehler.beschreibung()),
                           qttext::ausKern(kTamrelTitel));
    }
    for (const std::string& jahrgang : jahrgaenge) {
        m_jahrgang->addItem(qttext::ausKern(jahrgang));
    }
    // The first-year cohort ("Jahrgangsstufe 12" of the caption) is chosen at the start.
    m_jahrgang->setCurrentIndex(jahrgaenge.empty() ? -1 : 0);
    // activated is emitted only on the planner's choice, not by setCurrentIndex. The title
    // therefore stays the general one set above until a cohort is picked by hand.
    connect(m_jahrgang, &QComboBox::activated, this, &frmBlKuListen::kohorteGewaehlt);

    // Extended selection lets the planner pick several blocks with Shift or Ctrl.
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setFont(festbreitenSchrift(10));
    // Adds one row per block, in the order of m_bloecke, so a row number can be used directly as
    // an index into it.
    for (const CBlockEintrag& block : m_bloecke) {
        m_liste->addItem(qttext::ausKern(block.listenText()));
    }

    auto* auswahl = new QGroupBox(QStringLiteral("Auswahl"), this);
    auto* auswahlRaster = new QGridLayout(auswahl);
    auswahlRaster->addWidget(new QLabel(QStringLiteral("Kollegiatenjahrgang"), auswahl), 0, 0);
    auswahlRaster->addWidget(m_jahrgang, 0, 1);
    auswahlRaster->addWidget(new QLabel(QStringLiteral("Blockname/Stunde"), auswahl), 1, 0, 1, 2);
    auswahlRaster->addWidget(m_liste, 2, 0, 1, 2);

    auto* einstellungen = new QGroupBox(QStringLiteral("Druckeinstellungen"), this);
    auto* formate = new QVBoxLayout(einstellungen);
    formate->addWidget(m_hochformat);
    formate->addWidget(m_querformat);
    m_hochformat->setChecked(true);

    auto* drucken = new QPushButton(QStringLiteral("&drucken"), this);
    drucken->setObjectName(QStringLiteral("drucken"));
    connect(drucken, &QPushButton::clicked, this, &frmBlKuListen::drucken);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(einstellungen);
    rechts->addStretch(1);
    rechts->addWidget(drucken);
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(auswahl, 1);
    zeile->addLayout(rechts);
    resize(620, 460);
}

void frmBlKuListen::kohorteGewaehlt(int index) {
    // Guards against index -1, which has no item text to build a title from.
    if (index >= 0) {
        setWindowTitle(qttext::ausKern(blockkurslisten::Titel(qttext::inKern(m_jahrgang->itemText(index)))));
    }
}

std::vector<CBlockEintrag> frmBlKuListen::gewaehlteBloecke() const {
    std::vector<int> zeilen;
    // selectedItems comes in the order the items were selected, not in the order of the list.
    for (const QListWidgetItem* eintrag : m_liste->selectedItems()) {
        zeilen.push_back(m_liste->row(eintrag));
    }
    // Sorting puts the blocks in list order. For example, clicking row 3 and then row 1 prints
    // block 1 before block 3.
    std::sort(zeilen.begin(), zeilen.end());
    std::vector<CBlockEintrag> gewaehlt;
    for (const int zeile : zeilen) {
        gewaehlt.push_back(m_bloecke.at(static_cast<size_t>(zeile)));
    }
    return gewaehlt;
}

void frmBlKuListen::drucken() {
    const std::vector<CBlockEintrag> bloecke = gewaehlteBloecke();
    const bool quer = m_querformat->isChecked();
    // A non-empty text is the reason the number of blocks does not fit the chosen orientation. It
    // is checked before the cohort.
    const std::string abgelehnt = blockkurslisten::PruefeAuswahl(static_cast<int>(bloecke.size()), quer);
    if (!abgelehnt.empty()) {
        rueckfrage::warnung(this, qttext::ausKern(abgelehnt), qttext::ausKern(kTamrelTitel));
        return;
    }
    // The index is -1 only when no cohorts could be read.
    if (m_jahrgang->currentIndex() < 0) {
        rueckfrage::warnung(this, QStringLiteral("Im Schuljahr gibt es keine Kollegiaten, deren Listen zu drucken wären."),
                            qttext::ausKern(kTamrelTitel));
        return;
    }
    const std::string kohorte = qttext::inKern(m_jahrgang->currentText());
    // The list is built inside the callback, and its timestamp is taken when the callback runs.
    // The PDF name uses the cohort as it is displayed.
    zeigeTamrelDruck(
        this,
        [&] { return blockkurslisten::Liste(m_zustand, kohorte, bloecke, quer, StandText(std::time(nullptr))); },
        QStringLiteral("Block-Kurs-Listen-%1.pdf").arg(m_jahrgang->currentText()));
}
