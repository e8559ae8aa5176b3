/*
 * Builds the course setting dialog around the CSetzenKurse board and keeps every widget in step
 * with it. The layout has the not-yet-placed courses on the left, the rail grid on top, three
 * lists and an occupancy text below the grid, and a column of command buttons. Every command goes
 * through fuehreAus, which makes one board call and then calls zeigeAn, which refills all widgets
 * from the board and then enables or disables the commands. While zeigeAn refills, m_fuelltListen
 * is set, so selection signals caused by the refill itself are not written back into the board.
 * The board reports through CSetzenKDialoge, which needs the status label, so the widgets must
 * exist before the dialogs object and the board are made.
 */
#include "setzenk.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fenster/qttext.h"
#include "tamrelschrift.h"
#include "schienengitter.h"
#include "setzenkdialoge.h"
#include "tamrelhilfe.h"
#include "tamrel/glkub.h"

namespace {

// Right-aligned so the count sits under the right edge of its list; setzeAnzahl later replaces the
// starting "Anzahl: 0".
QLabel* anzahlLabel(QWidget* eltern) {
    auto* label = new QLabel(QStringLiteral("Anzahl: 0"), eltern);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* ueberschrift(const QString& text, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    return label;
}

// A list with its heading above and its "Anzahl:" below.
QWidget* listenRahmen(const QString& titel, QWidget* liste, QLabel* anzahl, QWidget* eltern, QWidget* zusatz = nullptr) {
    // Zero margins and 2 px spacing keep the stacked heading, list and count tight; the list alone
    // gets stretch 1, so any extra height goes to it and not to the labels.
    auto* rahmen = new QWidget(eltern);
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(ueberschrift(titel, rahmen));
    layout->addWidget(liste, 1);
    if (anzahl != nullptr) {
        layout->addWidget(anzahl);
    }
    if (zusatz != nullptr) {
        layout->addWidget(zusatz);
    }
    return rahmen;
}

// Every row uses the same fixed-width font, so uniform item sizes hold and the view can skip
// measuring each row.
QListWidget* festeListe(QWidget* eltern, QAbstractItemView::SelectionMode modus) {
    auto* liste = new QListWidget(eltern);
    liste->setFont(festbreitenSchrift(10));
    liste->setSelectionMode(modus);
    liste->setUniformItemSizes(true);
    return liste;
}

void setzeAnzahl(QLabel* label, qsizetype anzahl) {
    label->setText(QStringLiteral("Anzahl: %1").arg(anzahl));
}

}  // namespace

// The order matters: baueOberflaeche creates m_status and m_gitter, the dialogs object needs
// m_status, and the board needs the dialogs. The grid is pointed at the board's table before lade
// fills it and laid out again afterwards.
SetzenK::SetzenK(CTamrelZustand& zustand, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Setzen der Kurse"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowState(Qt::WindowMaximized);
    baueOberflaeche();
    m_dialoge = std::make_unique<CSetzenKDialoge>(this, m_status);
    m_brett = std::make_unique<CSetzenKurse>(zustand, *m_dialoge);
    m_gitter->setzeTabelle(&m_brett->tabelle());
    // Whether loading worked; reject skips the board's close question when it did not.
    m_geladen = m_brett->lade();
    m_gitter->aktualisiere();
    // Row 1 is the first course row of the first rail, so the start selection is only made when
    // the table has at least one rail.
    if (m_brett->tabelle().spalten() > 0) {
        m_gitter->waehleZelle(1, 0);
    }
    zeigeAn();
}

SetzenK::~SetzenK() = default;

// The main layout must exist before baueMenue, because baueMenue installs the menu bar through
// layout(). The top margin is 0 so the menu bar sits flush.
void SetzenK::baueOberflaeche() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 4);
    baueMenue();

    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(baueSchienen());
    auto* unten = new QWidget(rechts);
    auto* untenLayout = new QHBoxLayout(unten);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    untenLayout->addWidget(baueListen(), 1);
    untenLayout->addWidget(baueBefehle());
    rechts->addWidget(unten);
    // Grid and lists share the right-hand height 3 to 2 when the splitter grows.
    rechts->setStretchFactor(0, 3);
    rechts->setStretchFactor(1, 2);

    auto* haupt = new QSplitter(Qt::Horizontal, this);
    haupt->addWidget(baueNichtVerteilte());
    haupt->addWidget(rechts);
    // The left list keeps its width while the dialog is resized; setSizes only gives the first
    // split of 260 to 1300.
    haupt->setStretchFactor(0, 0);
    haupt->setStretchFactor(1, 1);
    haupt->setSizes({260, 1300});
    layout->addWidget(haupt, 1);

    // This label is handed to CSetzenKDialoge in the constructor. Its minimum height of one text
    // line plus 6 keeps it from collapsing while it is empty.
    m_status = new QLabel(this);
    m_status->setFont(festbreitenSchrift(10));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setMinimumHeight(m_status->fontMetrics().height() + 6);
    layout->addWidget(m_status);
}

void SetzenK::baueMenue() {
    auto* leiste = new QMenuBar(this);
    QMenu* bearbeiten = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    m_ausschneiden = bearbeiten->addAction(QStringLiteral("&ausschneiden"));
    m_ausschneiden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_einfuegen = bearbeiten->addAction(QStringLiteral("&einfügen"));
    m_einfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // Stays off until setzeZustaende finds something in the table waiting to be pasted.
    m_einfuegen->setEnabled(false);
    QMenu* hilfe = leiste->addMenu(QStringLiteral("&?"));
    QAction* bedienung = hilfe->addAction(QStringLiteral("&Hilfe"));
    bedienung->setShortcut(QKeySequence(Qt::Key_F1));
    // Shortcuts of a menu bar inside a dialog work while the dialog has the focus.
    for (QAction* aktion : {m_ausschneiden, m_einfuegen, bedienung}) {
        aktion->setShortcutContext(Qt::WindowShortcut);
        addAction(aktion);
    }
    // Both menu commands read the grid selection only when they are triggered and run through
    // fuehreAus, so the board's change is shown at once.
    connect(m_ausschneiden, &QAction::triggered, this, [this] {
        fuehreAus([this] { m_brett->ausschneiden(m_gitter->auswahl()); });
    });
    connect(m_einfuegen, &QAction::triggered, this, [this] {
        fuehreAus([this] { m_brett->einfuegen(m_gitter->auswahl()); });
    });
    connect(bedienung, &QAction::triggered, this, &SetzenK::zeigeHilfe);
    layout()->setMenuBar(leiste);
}

QWidget* SetzenK::baueNichtVerteilte() {
    m_nichtVerteilt = new QTreeWidget(this);
    m_nichtVerteilt->setColumnCount(2);
    m_nichtVerteilt->setHeaderLabels({QStringLiteral("Kurs"), QStringLiteral("Stunden")});
    m_nichtVerteilt->setRootIsDecorated(false);
    m_nichtVerteilt->setUniformRowHeights(true);
    m_nichtVerteilt->setFont(festbreitenSchrift(10));
    // MultiSelection lets each click toggle one course without Ctrl, so several courses can be
    // chosen for the board.
    m_nichtVerteilt->setSelectionMode(QAbstractItemView::MultiSelection);
    m_nichtVerteilt->header()->setStretchLastSection(false);
    m_nichtVerteilt->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_nichtVerteilt->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_nichtVerteiltAnzahl = anzahlLabel(this);
    // setSelected in zeigeNichtVerteilte also emits this signal; kurseGewaehlt then reaches
    // fuehreAus, which ignores it while the flag is set.
    connect(m_nichtVerteilt, &QTreeWidget::itemSelectionChanged, this, &SetzenK::kurseGewaehlt);
    QWidget* rahmen =
        listenRahmen(QStringLiteral("Nicht verteilte Kurse"), m_nichtVerteilt, m_nichtVerteiltAnzahl, this);
    rahmen->setMinimumWidth(200);
    return rahmen;
}

QWidget* SetzenK::baueSchienen() {
    auto* rahmen = new QWidget(this);
    auto* layout = new QVBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(ueberschrift(QStringLiteral("Auf Schienen verteilte Kurse"), rahmen));
    auto* legende = new QLabel(QStringLiteral("Name Stunden/Anzahl der Schüler im Block"), rahmen);
    kopf->addWidget(legende);
    kopf->addStretch();
    auto* geste = new QLabel(
        QStringLiteral("Klick: Schüler des Kurses · Klick auf Kopf: ganze Schiene · Doppelklick auf Kopf: Stunden"),
        rahmen);
    // Disabled only to draw the gesture hint greyed out; it is a plain label with no action.
    geste->setEnabled(false);
    kopf->addWidget(geste);
    layout->addLayout(kopf);
    m_gitter = new CSchienenGitter(rahmen);
    layout->addWidget(m_gitter, 1);
    // A new grid selection makes the board fill "Schüler im Kurs/Block"; a header double click
    // runs "Stunde ändern" for that rail.
    connect(m_gitter, &CSchienenGitter::auswahlGeaendert, this, &SetzenK::schienenAuswahlGeaendert);
    connect(m_gitter, &CSchienenGitter::kopfDoppelklick, this, &SetzenK::stundeAendernFuer);
    return rahmen;
}

QWidget* SetzenK::baueListen() {
    auto* listen = new QWidget(this);
    auto* layout = new QHBoxLayout(listen);
    layout->setContentsMargins(0, 0, 0, 0);

    // The student list may be multi-selected and is written back to the board. Only one collision
    // can be current. The block list is read-only, so it has no selection.
    m_schueler = festeListe(listen, QAbstractItemView::MultiSelection);
    m_schuelerAnzahl = anzahlLabel(listen);
    connect(m_schueler, &QListWidget::itemSelectionChanged, this, &SetzenK::schuelerGewaehlt);
    layout->addWidget(listenRahmen(QStringLiteral("Schüler"), m_schueler, m_schuelerAnzahl, listen), 5);

    m_kollisionen = festeListe(listen, QAbstractItemView::SingleSelection);
    m_kollisionenAnzahl = anzahlLabel(listen);
    auto* belegung = new QWidget(listen);
    auto* belegungLayout = new QVBoxLayout(belegung);
    belegungLayout->setContentsMargins(0, 4, 0, 0);
    belegungLayout->setSpacing(2);
    belegungLayout->addWidget(new QLabel(QStringLiteral("Belegung des kollidierenden Schülers"), belegung));
    m_belegung = new QPlainTextEdit(belegung);
    m_belegung->setReadOnly(true);
    m_belegung->setFont(festbreitenSchrift(10));
    // Fixed to three text lines plus 10 px for frame and margins, so it does not take height from
    // the collision list.
    m_belegung->setFixedHeight(3 * m_belegung->fontMetrics().height() + 10);
    belegungLayout->addWidget(m_belegung);
    // currentRowChanged, not the selection signal, because a collision is chosen as one current
    // row.
    connect(m_kollisionen, &QListWidget::currentRowChanged, this, &SetzenK::kollisionGewaehlt);
    layout->addWidget(listenRahmen(QStringLiteral("Kollisionen"), m_kollisionen, m_kollisionenAnzahl, listen, belegung),
                      5);

    m_schuelerImBlock = festeListe(listen, QAbstractItemView::NoSelection);
    m_schuelerImBlockAnzahl = anzahlLabel(listen);
    layout->addWidget(
        listenRahmen(QStringLiteral("Schüler im Kurs/Block"), m_schuelerImBlock, m_schuelerImBlockAnzahl, listen), 3);
    return listen;
}

QWidget* SetzenK::baueBefehle() {
    auto* spalte = new QWidget(this);
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* optionen = new QGroupBox(QStringLiteral("Markieren von Kollisionen mit"), spalte);
    auto* optionenLayout = new QVBoxLayout(optionen);
    m_einemFach = new QRadioButton(QStringLiteral("einem Fach"), optionen);
    m_alle = new QRadioButton(QStringLiteral("alle"), optionen);
    m_alle->setChecked(true);
    optionenLayout->addWidget(m_einemFach);
    optionenLayout->addWidget(m_alle);
    layout->addWidget(optionen);
    // Only this button is connected: checking "alle" unchecks it, and toggled(false) then sets
    // Alle. setChecked in zeigeAn also emits toggled, but fuehreAus drops the call while the flag
    // is set.
    connect(m_einemFach, &QRadioButton::toggled, this, [this](bool an) {
        fuehreAus([this, an] {
            m_brett->setzeMarkierung(an ? CSetzenKurse::Markierung::EinemFach : CSetzenKurse::Markierung::Alle);
        });
    });

    // Each button is stored in m_knoepfe so knopf(text) and setzeZustaende can find it by its
    // exact text. autoDefault is off so Enter does not click it. The command is copied into the
    // connection and runs through fuehreAus.
    const auto knopf = [&](const QString& text, auto befehl) {
        auto* neu = new QPushButton(text, spalte);
        neu->setAutoDefault(false);
        m_knoepfe << neu;
        layout->addWidget(neu);
        connect(neu, &QPushButton::clicked, this, [this, befehl] { fuehreAus([this, befehl] { befehl(*this); }); });
        return neu;
    };
    knopf(QStringLiteral("Schüler mit Kursen"), [](SetzenK& k) { k.m_brett->schuelerMitKursen(); });
    knopf(QStringLiteral("invertieren"), [](SetzenK& k) { k.m_brett->invertieren(); });
    knopf(QStringLiteral("Kurs zuweisen"), [](SetzenK& k) { k.m_brett->kursZuweisen(); });
    knopf(QStringLiteral("leeren Kurs löschen"), [](SetzenK& k) { k.m_brett->leerenKursLoeschen(); });
    layout->addSpacing(12);
    // These commands read the grid selection when clicked, not when the button is built.
    knopf(QStringLiteral("Schiene auffüllen"), [](SetzenK& k) { k.m_brett->schieneAuffuellen(k.m_gitter->auswahl()); });
    knopf(QStringLiteral("Kollisionen beseitigen"),
          [](SetzenK& k) { k.m_brett->kollisionenBeseitigen(k.m_gitter->auswahl()); });
    knopf(QStringLiteral("Stunde ändern"), [](SetzenK& k) { k.m_brett->stundeAendern(k.m_gitter->auswahl()); });
    QPushButton* zurueck =
        knopf(QStringLiteral("<"), [](SetzenK& k) { k.m_brett->ausSchieneNehmen(k.m_gitter->auswahl()); });
    zurueck->setToolTip(QStringLiteral("Gewählte Kurse aus der Schiene nehmen"));
    layout->addStretch();
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"), spalte);
    schliessen->setAutoDefault(false);
    // Goes through reject, so this button, Escape and the window's close button all lead to the
    // same close question.
    connect(schliessen, &QPushButton::clicked, this, &SetzenK::reject);
    layout->addWidget(schliessen);
    return spalte;
}

// Compares the whole text exactly, so a text with an '&' mnemonic would not match; returns nullptr
// when no button has that text.
QPushButton* SetzenK::knopf(const QString& text) const {
    for (QPushButton* kandidat : m_knoepfe) {
        if (kandidat->text() == text) {
            return kandidat;
        }
    }
    return nullptr;
}

template <class Befehl>
void SetzenK::fuehreAus(Befehl befehl) {
    // Set only inside zeigeAn: the call then comes from a signal emitted by the refill itself.
    // Running it would write half-filled widgets into the board and enter zeigeAn again from
    // inside itself.
    if (m_fuelltListen) {
        return;
    }
    befehl();
    zeigeAn();
}

void SetzenK::zeigeAn() {
    // Every setSelected, setCurrentRow, clear and setChecked below emits signals; the flag makes
    // the handlers ignore them until the refill is done.
    m_fuelltListen = true;
    m_gitter->aktualisiere();
    zeigeNichtVerteilte();
    zeigeSchueler();
    zeigeKollisionen();
    zeigeSchuelerImBlock();
    // Both radio buttons are set from the board, so the shown option follows the board even after
    // a command changed it.
    const bool einFach = m_brett->markierung() == CSetzenKurse::Markierung::EinemFach;
    m_einemFach->setChecked(einFach);
    m_alle->setChecked(!einFach);
    m_fuelltListen = false;
    // Runs after the flag is cleared and reads the final grid selection and board state.
    setzeZustaende();
}

void SetzenK::zeigeNichtVerteilte() {
    // Rebuilt only when the entries changed: a click that chose a course must not delete the
    // item it is still working on.
    const std::vector<NichtVerteilterKurs>& kurse = m_brett->nichtVerteilte();
    // The tooltip holds the course's full text, while column 0 shows only the trimmed name, so the
    // tooltip is used as the key. For example, 3 courses against 3 items with equal tooltips keep
    // the items and only update the selection.
    bool gleich = static_cast<int>(kurse.size()) == m_nichtVerteilt->topLevelItemCount();
    for (std::size_t i = 0; gleich && i < kurse.size(); ++i) {
        gleich = m_nichtVerteilt->topLevelItem(static_cast<int>(i))->toolTip(0) == qttext::ausKern(kurse[i].text());
    }
    if (!gleich) {
        m_nichtVerteilt->clear();
        for (const NichtVerteilterKurs& kurs : kurse) {
            auto* eintrag = new QTreeWidgetItem(m_nichtVerteilt, {qttext::ausKern(kurs.bez).trimmed(),
                                                                  QString::number(kurs.stunden)});
            eintrag->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            eintrag->setToolTip(0, qttext::ausKern(kurs.text()));
        }
    }
    // Selection is applied in both cases, so a command that changed only the chosen courses still
    // shows them.
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        m_nichtVerteilt->topLevelItem(static_cast<int>(i))->setSelected(kurse[i].gewaehlt);
    }
    setzeAnzahl(m_nichtVerteiltAnzahl, m_nichtVerteilt->topLevelItemCount());
}

void SetzenK::zeigeSchueler() {
    // Rebuilt every time; the flag checks in schuelerGewaehlt keep the setSelected calls from
    // going back to the board.
    m_schueler->clear();
    for (const SchuelerEintrag& eintrag : m_brett->schueler()) {
        auto* zeile = new QListWidgetItem(qttext::ausKern(eintrag.text), m_schueler);
        zeile->setSelected(eintrag.ausgewaehlt);
    }
    setzeAnzahl(m_schuelerAnzahl, m_schueler->count());
}

void SetzenK::zeigeKollisionen() {
    // The current row is remembered because clear resets it, and that reset is not passed to the
    // board while the flag is set.
    const int vorher = m_kollisionen->currentRow();
    m_kollisionen->clear();
    for (const KollisionsEintrag& kollision : m_brett->kollisionen()) {
        m_kollisionen->addItem(qttext::ausKern(kollision.text));
    }
    // The old row is restored only while the board still has occupancy text for a chosen collision
    // and the row still exists. For example, row 2 with 5 collisions stays at row 2; with 2
    // collisions no row is current.
    if (!m_brett->belegungDesKollidierenden().empty() && vorher < m_kollisionen->count()) {
        m_kollisionen->setCurrentRow(vorher);
    }
    setzeAnzahl(m_kollisionenAnzahl, m_kollisionen->count());
    m_belegung->setPlainText(qttext::ausKern(m_brett->belegungDesKollidierenden()));
}

void SetzenK::zeigeSchuelerImBlock() {
    m_schuelerImBlock->clear();
    for (const std::string& zeile : m_brett->schuelerImBlock()) {
        m_schuelerImBlock->addItem(qttext::ausKern(zeile));
    }
    setzeAnzahl(m_schuelerImBlockAnzahl, m_schuelerImBlock->count());
}

void SetzenK::setzeZustaende() {
    const TabellenAuswahl auswahl = m_gitter->auswahl();
    // A negative index from ersterGewaehlterKurs means no course is chosen in the left list.
    const bool kursGewaehlt = m_brett->ersterGewaehlterKurs() >= 0;
    const bool schieneGewaehlt = !auswahl.leer();
    // A header selection has row 0, so max(..., 1) tests the rail's first course row instead. For
    // example, a whole rail chosen by its header enables "<" only if that rail holds a course in
    // row 1.
    const bool kursZelle =
        schieneGewaehlt && m_brett->tabelle().kursIn(std::max(auswahl.zeileVon, 1), auswahl.spalte) != nullptr;
    const bool schueler = !m_brett->schueler().empty();
    knopf(QStringLiteral("Schüler mit Kursen"))->setEnabled(schueler);
    knopf(QStringLiteral("invertieren"))->setEnabled(schueler);
    knopf(QStringLiteral("Kurs zuweisen"))->setEnabled(schueler);
    knopf(QStringLiteral("leeren Kurs löschen"))->setEnabled(kursGewaehlt);
    knopf(QStringLiteral("Schiene auffüllen"))->setEnabled(kursGewaehlt && schieneGewaehlt);
    knopf(QStringLiteral("Kollisionen beseitigen"))->setEnabled(!m_brett->kollisionen().empty() && schieneGewaehlt);
    knopf(QStringLiteral("Stunde ändern"))->setEnabled(schieneGewaehlt);
    knopf(QStringLiteral("<"))->setEnabled(kursZelle);
    // Cut is offered only while nothing waits to be pasted, so each cut has to be pasted before
    // the next one.
    m_ausschneiden->setEnabled(schieneGewaehlt && !m_brett->tabelle().kannEinfuegen());
    m_einfuegen->setEnabled(m_brett->tabelle().kannEinfuegen());
}

void SetzenK::kurseGewaehlt() {
    // Collects the selected rows in list order. Capturing zeilen by reference holds because
    // fuehreAus runs the command before it returns.
    std::vector<int> zeilen;
    for (int i = 0; i < m_nichtVerteilt->topLevelItemCount(); ++i) {
        if (m_nichtVerteilt->topLevelItem(i)->isSelected()) {
            zeilen.push_back(i);
        }
    }
    fuehreAus([this, &zeilen] { m_brett->waehleKurse(zeilen); });
}

// Sends the state of every row, not only the changed one, straight to the board and shows nothing
// again, so the lists are not rebuilt under the click.
void SetzenK::schuelerGewaehlt() {
    if (m_fuelltListen) {
        return;
    }
    for (int i = 0; i < m_schueler->count(); ++i) {
        m_brett->setzeSchuelerAuswahl(i, m_schueler->item(i)->isSelected());
    }
}

// Updates only the occupancy text; a full zeigeAn here would clear and rebuild the collision list
// while its current row is still changing.
void SetzenK::kollisionGewaehlt() {
    if (m_fuelltListen) {
        return;
    }
    m_brett->waehleKollision(m_kollisionen->currentRow());
    m_belegung->setPlainText(qttext::ausKern(m_brett->belegungDesKollidierenden()));
}

void SetzenK::schienenAuswahlGeaendert() {
    fuehreAus([this] { m_brett->zeigeSchuelerImBlock(m_gitter->auswahl()); });
}

// Selects the whole rail first (row 0), so the board's stundeAendern receives that rail as the
// selection.
void SetzenK::stundeAendernFuer(int spalte) {
    m_gitter->waehleZelle(0, spalte);
    fuehreAus([this] { m_brett->stundeAendern(m_gitter->auswahl()); });
}

void SetzenK::zeigeHilfe() {
    // "Setzen" is the anchor name of the course-setting section in CTamrelHilfe's text.
    CTamrelHilfe::zeige(this, QStringLiteral("Setzen"));
}

// When loading failed there is nothing to save, so the dialog closes without the board's question.
void SetzenK::reject() {
    if (!m_geladen) {
        QDialog::reject();
        return;
    }
    // Saved closes as accepted, discarded as rejected. A failed save leaves the dialog open and
    // shows the board again.
    switch (m_brett->schliesse()) {
        case CSetzenKurse::Ende::Gespeichert:
            QDialog::accept();
            break;
        case CSetzenKurse::Ende::Verworfen:
            QDialog::reject();
            break;
        case CSetzenKurse::Ende::Fehlgeschlagen:
            zeigeAn();
            break;
    }
}
