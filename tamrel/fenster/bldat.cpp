/*
 * A dialog that edits the block table through CBlockDaten. fuelleListe loads the blocks into the
 * list, and choosing a row writes the shown block back before showing the chosen one. "&Neu"
 * switches to a new-block mode that disables the list, swaps the buttons, and is left by
 * "Abs&peichern" or "&Abbruch". An event filter on the three fields handles Return, refuses edits
 * to blocks that hold courses, and checks the hour digits, field lengths and duplicate names.
 * Closing by button or reject() writes the shown block back too.
 */
#include "bldat.h"

#include <QApplication>
#include <algorithm>
#include <initializer_list>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "tamrel/glkub.h"
#include "tamrelschrift.h"
#include "tools/utility.h"

namespace {

const QString kBlockTitel = QStringLiteral("Block");
const QString kTitel = QStringLiteral("Kurs- und Blockbildung");

QString text(const std::string& kern) { return qttext::ausKern(kern); }

// Keys that change the text of a field (typing, deleting, pasting); moving and Tab do not.
bool aendertText(const QKeyEvent& taste) {
    // These edits count even though they are pressed with Ctrl, which the printable-character test
    // below would pass over.
    if (taste.matches(QKeySequence::Paste) || taste.matches(QKeySequence::Cut) ||
        taste.matches(QKeySequence::Undo) || taste.matches(QKeySequence::Redo)) {
        return true;
    }
    if (taste.key() == Qt::Key_Backspace || taste.key() == Qt::Key_Delete) {
        return true;
    }
    const QString zeichen = taste.text();
    // Ctrl or Alt with a key is a shortcut, not typed text.
    return !zeichen.isEmpty() && zeichen.at(0).isPrint() &&
           (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

// Read-only fields take the window's colour; the style sheet needs a new polish to see it.
void sperre(QLineEdit* feld, bool gesperrt) {
    // Changing readOnly alone does not restyle the field under the [readOnly="true"] selector, so
    // unpolish and polish run after it.
    feld->setReadOnly(gesperrt);
    feld->style()->unpolish(feld);
    feld->style()->polish(feld);
}

// The same test as the end of aendertText. taste() uses it to tell typed characters from
// Backspace, Delete and clipboard edits, which skip the hour and length checks.
bool tippt(const QKeyEvent& taste) {
    const QString zeichen = taste.text();
    return !zeichen.isEmpty() && zeichen.at(0).isPrint() &&
           (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

}  // namespace

CBlDat::CBlDat(QWidget* eltern, const CTamrelZustand& zustand, CTamrelDialoge& dialoge)
    : QDialog(eltern),
      m_daten(zustand.datenPfad()),
      m_zustand(zustand),
      m_dialoge(dialoge),
      m_schuljahr(new QComboBox(this)),
      m_bez(new QLineEdit(this)),
      m_name(new QLineEdit(this)),
      m_stunden(new QLineEdit(this)),
      m_liste(new QListWidget(this)),
      m_neu(new QPushButton(QStringLiteral("&Neu"), this)),
      m_loeschen(new QPushButton(QStringLiteral("&Löschen"), this)),
      m_schliessen(new QPushButton(QStringLiteral("&Schließen"), this)),
      m_abspeichern(new QPushButton(QStringLiteral("Abs&peichern"), this)),
      m_abbruch(new QPushButton(QStringLiteral("&Abbruch"), this)),
      m_fuss(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Tabelle: block"));
    m_schuljahr->setEnabled(false);
    m_bez->setMaxLength(static_cast<int>(CBlockDaten::kBezLaenge));
    m_name->setMaxLength(static_cast<int>(CBlockDaten::kNameLaenge));
    m_stunden->setMaxLength(static_cast<int>(CBlockDaten::kStundenLaenge));
    // Accepts an empty field or one digit from 0 to 6.
    m_stunden->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-6]?")), m_stunden));
    m_stunden->setMaximumWidth(60);
    m_bez->setMaximumWidth(120);
    m_liste->setFont(festbreitenSchrift(10));
    m_fuss->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Fields of a block that holds courses look as locked as they are.
    setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"] { background: palette(window); }"));
    // The buttons of a new block take no focus, so that leaving the name field for them does not
    // check a name that is being thrown away.
    for (QPushButton* knopf : {m_abspeichern, m_abbruch}) {
        knopf->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton* knopf : {m_neu, m_loeschen, m_schliessen, m_abspeichern, m_abbruch}) {
        // Return in a field presses no button; taste() moves it to the next field instead.
        knopf->setAutoDefault(false);
    }
    for (QLineEdit* feld : {m_bez, m_name, m_stunden}) {
        // Key and focus events of the fields go to eventFilter first.
        feld->installEventFilter(this);
    }

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Schuljahr"), m_schuljahr);
    formular->addRow(QStringLiteral("Bezeichnung"), m_bez);
    formular->addRow(QStringLiteral("Name"), m_name);
    formular->addRow(QStringLiteral("Stunden"), m_stunden);
    auto* links = new QVBoxLayout;
    links->addLayout(formular);
    links->addStretch();
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {m_neu, m_loeschen, m_abspeichern, m_abbruch}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    knoepfe->addWidget(m_schliessen);
    links->addLayout(knoepfe);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 3);
    mitte->addWidget(m_liste, 2);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(mitte, 1);
    anordnung->addWidget(m_fuss);
    resize(620, 420);

    connect(m_liste, &QListWidget::currentRowChanged, this, &CBlDat::blockGewaehlt);
    connect(m_neu, &QPushButton::clicked, this, &CBlDat::neu);
    connect(m_abspeichern, &QPushButton::clicked, this, &CBlDat::abspeichern);
    connect(m_abbruch, &QPushButton::clicked, this, &CBlDat::abbruch);
    connect(m_loeschen, &QPushButton::clicked, this, &CBlDat::loeschen);
    connect(m_schliessen, &QPushButton::clicked, this, &CBlDat::schliessen);
    // Loads last, after all signals are connected, so the first row change reaches blockGewaehlt.
    lade();
}

void CBlDat::lade() {
    setzeModus(false);
    std::vector<std::string> schuljahre;
    try {
        // On a database error the list stays empty and the no-data branch below runs.
        schuljahre = SchuljahrListe(m_zustand.datenPfad());
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
    if (schuljahre.empty()) {
        m_ohneDaten = true;
        rueckfrage::warnung(this, QStringLiteral("Blockbildungsdateien enthalten noch keine Daten!"), kTitel);
        // Only the school year box and the buttons stay usable, and m_ohneDaten makes taste()
        // refuse every edit.
        for (QWidget* teil : std::initializer_list<QWidget*>{m_bez, m_name, m_stunden, m_liste, m_neu, m_loeschen}) {
            teil->setEnabled(false);
        }
        return;
    }
    for (const std::string& eintrag : schuljahre) {
        m_schuljahr->addItem(text(eintrag), text(rechterTeil(eintrag, 6)));
    }
    // findData gives -1 when the held school year is not listed; max picks the first entry then.
    m_schuljahr->setCurrentIndex(std::max(0, m_schuljahr->findData(text(m_zustand.schuljahrId))));
    // An id of 0 matches no block here, so the first row is shown, if there is one.
    fuelleListe(0);
    // With no blocks the dialog goes straight into new-block mode.
    if (m_bloecke.empty()) {
        neu();
    } else {
        m_stunden->setFocus();
    }
}

void CBlDat::fuelleListe(std::int64_t waehle) {
    try {
        m_bloecke = m_daten.bloecke();
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
        m_bloecke.clear();
    }
    // The old index no longer fits the new list, so -1 keeps the write-back triggered by the row
    // change below from writing any block.
    m_gezeigt = -1;
    // Clearing would signal row changes with stale indices.
    m_liste->blockSignals(true);
    m_liste->clear();
    // Row 0 by default, -1 for an empty list; a block whose blId equals waehle overrides it.
    int zeile = m_bloecke.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_bloecke.size(); ++i) {
        m_liste->addItem(text(m_bloecke[i].listenText()));
        if (m_bloecke[i].blId == waehle) {
            zeile = static_cast<int>(i);
        }
    }
    m_liste->blockSignals(false);
    m_liste->setCurrentRow(zeile);
    // Called directly, because setting row -1 on an empty list signals nothing and the fields must
    // still be cleared.
    zeigeBlock(zeile);
}

void CBlDat::blockGewaehlt(int zeile) {
    // Skips signals in new-block mode and repeats of the row already shown.
    if (m_neuModus || zeile == m_gezeigt) {
        return;
    }
    // The edits of the old block are saved before its fields are overwritten.
    schreibeZurueck();
    zeigeBlock(zeile);
}

void CBlDat::zeigeBlock(int zeile) {
    m_gezeigt = zeile;
    // On a database error the fields show empty values and the block counts as unused.
    m_benutzt = false;
    BlockFelder felder;
    if (zeile >= 0) {
        try {
            const std::int64_t blId = m_bloecke[static_cast<std::size_t>(zeile)].blId;
            felder = m_daten.felder(blId);
            m_benutzt = m_daten.istBenutzt(blId);
        } catch (const blockdb::DbFehler& fehler) {
            zeigeFehler(fehler);
        }
    }
    m_bez->setText(text(felder.bez));
    m_name->setText(text(felder.name));
    m_stunden->setText(text(felder.stunden));
    // Only name and hours are locked; the title field is disabled anyway outside new-block mode.
    sperre(m_name, m_benutzt);
    sperre(m_stunden, m_benutzt);
    m_fuss->setText(zeile < 0 ? QString()
                    : m_benutzt ? QStringLiteral("Der Block %1 enthält Kurse; er lässt sich nicht mehr ändern.")
                                      .arg(text(ohneLeerzeichen(felder.bez)))
                                : QStringLiteral("%1 Blöcke in der Datei").arg(m_bloecke.size()));
}

BlockFelder CBlDat::felder() const {
    // The title keeps its blanks while name and hours are trimmed.
    return {qttext::inKern(m_bez->text()), qttext::inKern(m_name->text().trimmed()),
            qttext::inKern(m_stunden->text().trimmed())};
}

void CBlDat::schreibeZurueck() {
    // Nothing to write while a new block is entered, with no block shown, for a block that holds
    // courses, or without data.
    if (m_neuModus || m_gezeigt < 0 || m_benutzt || m_ohneDaten) {
        return;
    }
    try {
        m_daten.schreibe(m_bloecke[static_cast<std::size_t>(m_gezeigt)].blId, felder());
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
}

void CBlDat::setzeModus(bool neuerBlock) {
    m_neuModus = neuerBlock;
    m_neu->setVisible(!neuerBlock);
    m_loeschen->setVisible(!neuerBlock);
    m_schliessen->setVisible(!neuerBlock);
    m_abspeichern->setVisible(neuerBlock);
    m_abbruch->setVisible(neuerBlock);
    m_liste->setEnabled(!neuerBlock);
    m_bez->setEnabled(neuerBlock);
    // Always unlocks; zeigeBlock locks again for a block that holds courses.
    sperre(m_name, false);
    sperre(m_stunden, false);
}

void CBlDat::neu() {
    schreibeZurueck();
    // Remembered so that "&Abbruch" can return to this row.
    m_vorNeu = m_gezeigt;
    m_benutzt = false;
    setzeModus(true);
    m_bez->clear();
    m_name->clear();
    m_stunden->clear();
    m_fuss->setText(QStringLiteral("Neuer Block im Schuljahr %1: Bezeichnung (höchstens 6 Zeichen), Name, Stunden 0 bis 6")
                        .arg(m_schuljahr->currentText().left(9)));
    m_bez->setFocus();
}

void CBlDat::abspeichern() {
    const BlockFelder neu = felder();
    try {
        const std::string meldung = m_daten.pruefeNeu(neu);
        if (!meldung.empty()) {
            // An empty text means the entry passed. The message equal to leerText() gets the
            // "Block" title, and every other message gets the dialog's title.
            rueckfrage::fehler(this, text(meldung), meldung == CBlockDaten::leerText() ? kBlockTitel : kTitel);
            m_bez->setFocus();
            return;
        }
        // The item data of the box is the school year id the new block is stored under.
        const BlockEintrag eintrag = m_daten.neu(qttext::inKern(m_schuljahr->currentData().toString()), neu);
        setzeModus(false);
        // Reloads the list and selects the new block by its id.
        fuelleListe(eintrag.blId);
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
}

void CBlDat::abbruch() {
    setzeModus(false);
    if (m_bloecke.empty()) {
        zeigeBlock(-1);
        return;
    }
    // With no block shown before "&Neu" (-1), the first row is taken.
    const int zeile = std::max(0, m_vorNeu);
    // Without blocking, blockGewaehlt would write the cleared fields back over the block still
    // held in m_gezeigt.
    m_liste->blockSignals(true);
    m_liste->setCurrentRow(zeile);
    m_liste->blockSignals(false);
    zeigeBlock(zeile);
}

void CBlDat::loeschen() {
    if (m_gezeigt < 0) {
        return;
    }
    if (m_benutzt) {
        rueckfrage::fehler(this, text(CBlockDaten::benutztLoeschenText()), kBlockTitel);
        return;
    }
    // Copied, because fuelleListe replaces m_bloecke.
    const BlockEintrag block = m_bloecke[static_cast<std::size_t>(m_gezeigt)];
    if (!rueckfrage::jaNein(this, QStringLiteral("Block %1 löschen?").arg(text(ohneLeerzeichen(block.bez))), kBlockTitel)) {
        return;
    }
    try {
        // A false result means the block holds courses, so it stays.
        if (!m_daten.loesche(block.blId)) {
            rueckfrage::fehler(this, text(CBlockDaten::benutztLoeschenText()), kBlockTitel);
            return;
        }
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
        return;
    }
    // The previous row is selected next, or row 1 when row 0 is deleted; that block becomes row 0
    // after reloading. Example: deleting row 2 of four selects the block of row 1. Deleting the
    // only block passes 0, and the empty list leads to new-block mode.
    const int vorher = m_gezeigt > 0 ? m_gezeigt - 1 : 0;
    const std::int64_t waehle =
        m_bloecke.size() > 1 ? m_bloecke[static_cast<std::size_t>(vorher == m_gezeigt ? 1 : vorher)].blId : 0;
    fuelleListe(waehle);
    if (m_bloecke.empty()) {
        neu();
    }
}

void CBlDat::schliessen() {
    schreibeZurueck();
    // Clears the status line of the main window.
    m_dialoge.statusZeile("");
    QDialog::accept();
}

// Escape and the window's close button also save the shown block.
void CBlDat::reject() {
    schreibeZurueck();
    m_dialoge.statusZeile("");
    QDialog::reject();
}

void CBlDat::zeigeFehler(const blockdb::DbFehler& fehler) {
    QApplication::beep();
    rueckfrage::fehler(this, text(CBlockDaten::fehlerText(fehler)), QStringLiteral(" "));
}

bool CBlDat::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr) {
        return QDialog::eventFilter(objekt, ereignis);
    }
    if (ereignis->type() == QEvent::KeyPress) {
        return taste(feld, *static_cast<QKeyEvent*>(ereignis));
    }
    // Leaving the title of a new block checks for a duplicate, except when the window loses
    // activation or a popup opens.
    if (ereignis->type() == QEvent::FocusOut && feld == m_bez && m_neuModus) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && nameDoppelt()) {
            // Deferred, so the focus returns only after the focus change in progress has finished.
            QTimer::singleShot(0, m_bez, [this] { m_bez->setFocus(); });
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Answers whether the key is refused (consumed).
bool CBlDat::taste(QLineEdit* feld, const QKeyEvent& taste) {
    // Return and Enter move on to the next field instead of closing the dialog.
    if (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) {
        naechstesFeld(feld);
        return true;
    }
    if (!aendertText(taste)) {
        return false;
    }
    if (m_ohneDaten) {
        return true;
    }
    if (!m_neuModus && m_benutzt) {
        rueckfrage::fehler(this, text(CBlockDaten::benutztAendernText()), kBlockTitel);
        return true;
    }
    // Deletions and clipboard edits of an unused block pass without the hour and length checks.
    if (!tippt(taste)) {
        return false;
    }
    // Only the first character of the typed text is checked.
    if (feld == m_stunden && !CBlockDaten::stundenZeichenErlaubt(qttext::inKern(taste.text()).front())) {
        rueckfrage::warnung(this, text(CBlockDaten::nurStundenText()), QStringLiteral(" "));
        return true;
    }
    // A full field refuses typing unless a selection would be replaced.
    if (feld->text().size() >= feld->maxLength() && !feld->hasSelectedText()) {
        QApplication::beep();
        rueckfrage::warnung(this, text(CBlockDaten::zuLangText()), kBlockTitel);
        return true;
    }
    return false;
}

void CBlDat::naechstesFeld(QLineEdit* feld) {
    if (feld == m_bez) {
        m_name->setFocus();
    } else if (feld == m_name) {
        m_stunden->setFocus();
    } else {
        (m_neuModus ? m_bez : m_name)->setFocus();
    }
}

bool CBlDat::nameDoppelt() {
    if (!CBlockDaten::nameVorhanden(m_bloecke, qttext::inKern(m_bez->text()))) {
        return false;
    }
    rueckfrage::fehler(this, text(CBlockDaten::nameVorhandenText()), kTitel);
    return true;
}
