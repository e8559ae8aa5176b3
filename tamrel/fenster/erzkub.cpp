/*
 * Implements the import window. The constructor builds the layout, saves the current data file and
 * puts a proposal for the new one in its place, and fills the school years when the INI names an
 * administration container. Picking a year loads that year's cohorts from m_container, which
 * fuelleSchuljahre opens and resets to null when reading fails. The import button collects the
 * selected cohorts, asks for the database name in a loop and then runs Importiere with the
 * controls disabled. During the import this window is the progress display through its
 * CImportAnzeige overrides. If the import fails, the saved TCLASSK and data file are put back.
 */
#include "erzkub.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <initializer_list>

#include "blockdb/datenbank.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "fenster/dateiwahl.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "fensterdialoge.h"
#include "kernpfad.h"
#include "tamrel/glkub.h"
#include "tamrel/import/erzkub.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/verwaltungslisten.h"
#include "tamrel/start/datendatei.h"
#include "tools/utility.h"

namespace {

// Title of every message box this window shows itself.
const QString kTitel = QStringLiteral("Kurs- und Blockbildung");

// Where the name of a new Block database is first proposed.
std::string vorschlagsOrdner() {
#ifdef _WIN32
    // Windows proposes the drive root; other systems propose the home folder, converted to the
    // core's path form.
    return "C:\\";
#else
    return kernOrdner(QDir::homePath());
#endif
}

// ODVFP: the open-file dialog for the administration container; "" when cancelled.
QString waehleContainer(QWidget* eltern) {
    // The dialog opens with Mr.dbc as the proposed name. The caller converts the returned Qt path
    // with inKernPfad.
    return dateiwahl::waehle(eltern, {dateiwahl::Art::Oeffnen, QStringLiteral("Verwaltungsdatenbank MR.DBC wählen"),
                                      QStringLiteral("Mr.dbc"),
                                      dateiwahl::filterAusListe(QStringLiteral("FoxPro-Datenbanken (*.dbc)|*.dbc")), {}});
}

// TCLASSK as it was before a new database was named, to put back when the import fails.
struct TclasskStand {
    std::optional<std::string> pfad;  // none: there was no TCLASSK

    // TCLASSK is read only when it exists, so a missing one is remembered as none and not as an
    // empty path.
    static TclasskStand von(const std::string& ordner) {
        return {TclasskVorhanden(ordner) ? std::optional<std::string>(LiesTclassk(ordner)) : std::nullopt};
    }
    // Writes back the remembered path. When no TCLASSK existed before, the file created in the
    // meantime is removed instead; the error_code overload of remove does not throw, so a failed
    // removal goes unreported.
    void stelleWiederHer(const std::string& ordner) const {
        if (pfad) {
            SchreibeTclassk(ordner, *pfad);
        } else {
            std::error_code fehler;
            std::filesystem::remove(zeichensatz::dateiPfad(ordner + "TCLASSK"), fehler);
        }
    }
};

}  // namespace

CErzKuB::CErzKuB(QWidget* eltern, CTamrelZustand& zustand, CFensterDialoge& dialoge, std::string tclasskOrdner)
    : QDialog(eltern),
      m_zustand(zustand),
      m_dialoge(dialoge),
      m_tclasskOrdner(std::move(tclasskOrdner)),
      m_pfad(new QLabel(QStringLiteral("Sekura ist nicht im Standardverzeichnis c:\\sekura. Wählen Sie durchsuchen."), this)),
      m_durchsuchen(new QPushButton(QStringLiteral("Durchsuchen"), this)),
      m_schuljahre(new QListWidget(this)),
      m_kohorten(new QListWidget(this)),
      m_datenPfadTitel(new QLabel(QStringLiteral("Datenpfad:"), this)),
      m_datenPfad(new QLabel(this)),
      m_tabelleTitel(new QLabel(QStringLiteral("Erzeuge Tabelle:"), this)),
      m_tabelle(new QLabel(this)),
      m_importieren(new QPushButton(QStringLiteral("&Daten importieren"), this)),
      m_abbruch(new QPushButton(QStringLiteral("&Abbruch"), this)) {
    setWindowTitle(QStringLiteral("Einstellungen für den Import aus MERAT an das Blockbildungsprogramm"));
    m_pfad->setStyleSheet(QStringLiteral("color: #c00000; padding: 4px;"));
    m_pfad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pfad->setWordWrap(true);
    m_pfad->setMinimumWidth(420);
    m_pfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_schuljahre->setSelectionMode(QAbstractItemView::SingleSelection);
    m_kohorten->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_datenPfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_datenPfad->setWordWrap(true);
    // None of the three buttons becomes the default button when it takes focus, so Return triggers
    // neither the import nor the cancel.
    for (QPushButton* knopf : {m_durchsuchen, m_importieren, m_abbruch}) {
        knopf->setAutoDefault(false);
    }

    auto* pfadZeile = new QHBoxLayout;
    pfadZeile->addWidget(new QLabel(QStringLiteral("Datenpfad zu Sekura:"), this));
    pfadZeile->addWidget(m_pfad, 1);
    pfadZeile->addWidget(m_durchsuchen);

    auto* schuljahrRahmen = new QGroupBox(QStringLiteral("Schuljahre"), this);
    (new QVBoxLayout(schuljahrRahmen))->addWidget(m_schuljahre);
    auto* kohortenRahmen = new QGroupBox(QStringLiteral("Kollegiatenjahrgänge"), this);
    auto* kohortenAnordnung = new QVBoxLayout(kohortenRahmen);
    kohortenAnordnung->addWidget(m_kohorten);
    auto* kohortenHinweis = new QLabel(QStringLiteral("Einen oder beide Jahrgänge wählen (Strg-Klick)"), kohortenRahmen);
    kohortenHinweis->setWordWrap(true);
    kohortenAnordnung->addWidget(kohortenHinweis);
    auto* listen = new QHBoxLayout;
    listen->addWidget(schuljahrRahmen);
    listen->addWidget(kohortenRahmen);

    auto* fortschritt = new QGridLayout;
    fortschritt->addWidget(m_datenPfadTitel, 0, 0);
    fortschritt->addWidget(m_datenPfad, 0, 1);
    fortschritt->addWidget(m_tabelleTitel, 1, 0);
    fortschritt->addWidget(m_tabelle, 1, 1);
    fortschritt->setColumnStretch(1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_importieren);
    knoepfe->addWidget(m_abbruch);

    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(pfadZeile);
    anordnung->addLayout(listen, 1);
    anordnung->addLayout(fortschritt);
    anordnung->addLayout(knoepfe);
    resize(720, 440);
    // The progress labels stay hidden until an import starts.
    zeigeFortschritt(false);

    connect(m_durchsuchen, &QPushButton::clicked, this, &CErzKuB::durchsuchen);
    connect(m_schuljahre, &QListWidget::currentRowChanged, this, &CErzKuB::schuljahrGewaehlt);
    connect(m_importieren, &QPushButton::clicked, this, &CErzKuB::importieren);
    connect(m_abbruch, &QPushButton::clicked, this, &CErzKuB::reject);

    // The data file in use is saved before the proposal (drive root or home folder plus BB.MDB)
    // replaces it. importieren puts these two back when the import fails.
    m_vorherOrdner = m_zustand.datenOrdner;
    m_vorherDatei = m_zustand.datenDatei;
    m_zustand.datenOrdner = vorschlagsOrdner();
    m_zustand.datenDatei = "BB.MDB";
    // The administration path is read from the INI. When it is empty, both lists stay empty until
    // Durchsuchen picks a container.
    m_zustand.verwaltungsPfad = LiesVerwaltungsPfad(m_zustand.meratIni);
    if (!m_zustand.verwaltungsPfad.empty()) {
        fuelleSchuljahre();
    }
}

CErzKuB::~CErzKuB() = default;

void CErzKuB::reject() {
    // The Abbruch button, Escape and a cancelled container choice all end here, so the result
    // becomes the cancel mark.
    m_ergebnis = abbruchMarke();
    QDialog::reject();
}

void CErzKuB::durchsuchen() {
    const QString container = waehleContainer(this);
    // Cancelling the container choice closes the whole window, not just the browse step.
    if (container.isEmpty()) {
        reject();
        return;
    }
    m_zustand.verwaltungsPfad = inKernPfad(container);
    fuelleSchuljahre();
}

void CErzKuB::fuelleSchuljahre() {
    m_pfad->setText(ausKernPfad(m_zustand.verwaltungsPfad));
    // Signals are blocked while clearing, so schuljahrGewaehlt does not run on a row of the list
    // that is being replaced.
    m_schuljahre->blockSignals(true);
    m_schuljahre->clear();
    m_schuljahre->blockSignals(false);
    m_kohorten->clear();
    m_schuljahrEintraege.clear();
    try {
        // A new container replaces the old one. On a read error it is reset to null, which makes
        // schuljahrGewaehlt ignore every selection.
        m_container = std::make_unique<blockdb::VerwaltungsContainer>(m_zustand.verwaltungsPfad);
        m_schuljahrEintraege = VerwaltungsSchuljahre(*m_container);
    } catch (const blockdb::DbFehler& fehler) {
        m_container.reset();
        rueckfrage::fehler(this, QStringLiteral("Die Verwaltungsdatenbank %1 lässt sich nicht lesen:\n%2")
                                     .arg(ausKernPfad(m_zustand.verwaltungsPfad), qttext::ausKern(fehler.beschreibung())),
                           kTitel);
        return;
    }
    for (const std::string& eintrag : m_schuljahrEintraege) {
        m_schuljahre->addItem(qttext::ausKern(eintrag));
    }
    m_zustand.schuljahrText.clear();  // the selection below counts as a change
    // The preselected row depends on the current year. setCurrentRow emits currentRowChanged, and
    // the emptied schuljahrText guarantees that schuljahrGewaehlt then loads the cohorts.
    const int vorauswahl = SchuljahrVorauswahl(m_schuljahrEintraege, QDate::currentDate().year());
    m_schuljahre->setCurrentRow(vorauswahl);
}

void CErzKuB::schuljahrGewaehlt() {
    const int zeile = m_schuljahre->currentRow();
    if (zeile < 0 || m_container == nullptr) {
        return;
    }
    // List rows and entries share their index because the list was filled from
    // m_schuljahrEintraege in order.
    const std::string& eintrag = m_schuljahrEintraege[static_cast<std::size_t>(zeile)];
    // linkerTeil(eintrag, 9) gives the year text that is compared and stored, and
    // rechterTeil(eintrag, 6) gives the id. Selecting the year already loaded changes nothing, so
    // the cohort selection stays as it is.
    if (linkerTeil(eintrag, 9) == m_zustand.schuljahrText) {
        return;
    }
    m_zustand.schuljahrText = linkerTeil(eintrag, 9);
    m_zustand.schuljahrId = rechterTeil(eintrag, 6);
    m_kohorten->clear();
    std::vector<std::string> kohorten;
    try {
        kohorten = Kursphasen(*m_container, m_zustand.schuljahrText);
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this, qttext::ausKern(fehler.beschreibung()), kTitel);
        return;
    }
    for (const std::string& kohorte : kohorten) {
        m_kohorten->addItem(qttext::ausKern(kohorte));
    }
    // With no cohorts the list stays empty and importieren will refuse. Otherwise the first cohort
    // is preselected.
    if (kohorten.empty()) {
        rueckfrage::hinweis(this, QStringLiteral("Zum ausgewählten Schuljahr gibt es keine Kursphasen!"), kTitel);
    } else {
        m_kohorten->setCurrentRow(0);
    }
}

// Loops until a name is accepted, the save dialog is cancelled or TCLASSK turns out to be
// read-only. The dialog proposes the state's current folder and file.
bool CErzKuB::frageDatenbankName() {
    for (;;) {
        const QString gewaehlt = dateiwahl::waehle(
            this, {dateiwahl::Art::Speichern, QStringLiteral("Name der neuen Block-Datenbank"),
                   ausKernPfad(m_zustand.datenOrdner + m_zustand.datenDatei),
                   dateiwahl::filterAusListe(QStringLiteral("Alle Datendateien (*.MDB)|*.MDB")), QStringLiteral("MDB"),
                   false});
        if (gewaehlt.isEmpty()) {
            return false;
        }
        const std::string pfad = inKernPfad(gewaehlt);
        // An existing file needs confirmation. Any answer but Yes keeps the chosen folder as the
        // next proposal and asks again.
        if (QFileInfo::exists(gewaehlt)) {
            const auto antwort = rueckfrage::stelle(
                this, {QMessageBox::Question, {},
                       QStringLiteral("Im gewählten Verzeichnis %1 existieren bereits Blockdaten!\n"
                                      "Sollen diese tatsächlich überschrieben werden?")
                           .arg(QDir::toNativeSeparators(gewaehlt)),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
            if (antwort != QMessageBox::Yes) {
                m_zustand.datenOrdner = TrennePfad(pfad).ordner;
                continue;
            }
        }
        // Invalid and undeletable names show their error box, and the loop asks again. A read-only
        // TCLASSK returns false, which leaves the window open.
        switch (BlockbildungsDatenbankName(m_zustand, pfad, m_tclasskOrdner, m_dialoge)) {
            case DatenbankNamensErgebnis::Gesetzt:
                return true;
            case DatenbankNamensErgebnis::Ungueltig:
                rueckfrage::fehler(this, QStringLiteral("ungültiger Datenpfadname!"), kTitel);
                break;
            case DatenbankNamensErgebnis::NichtLoeschbar:
                rueckfrage::fehler(this, QStringLiteral("Die vorhandene Datei %1 lässt sich nicht überschreiben.")
                                             .arg(QDir::toNativeSeparators(gewaehlt)),
                                   kTitel);
                break;
            case DatenbankNamensErgebnis::TclasskSchreibgeschuetzt:
                return false;
        }
    }
}

void CErzKuB::importieren() {
    ImportAuswahl auswahl;
    // Collects every selected cohort in list order. Because the list uses ExtendedSelection, one
    // or more cohorts can be chosen.
    for (int zeile = 0; zeile < m_kohorten->count(); ++zeile) {
        if (m_kohorten->item(zeile)->isSelected()) {
            auswahl.kohorten.push_back(qttext::inKern(m_kohorten->item(zeile)->text()));
        }
    }
    if (auswahl.kohorten.empty()) {
        rueckfrage::hinweis(this, QStringLiteral("Keine Kollegiatenjahrgänge sind ausgewählt!\n"
                                                 "Wählen Sie eine oder zwei Zeilen in der Liste aus!"),
                            kTitel);
        return;
    }
    auswahl.schuljahrText = m_zustand.schuljahrText;
    auswahl.schuljahrId = m_zustand.schuljahrId;
    // The previous year's id is looked up in the full list of year entries.
    auswahl.vorjahrId = VorjahrId(m_schuljahrEintraege, auswahl.schuljahrText);

    // TCLASSK is captured before naming, since naming the new database can change it and a failed
    // import must restore it.
    const TclasskStand vorherTclassk = TclasskStand::von(m_tclasskOrdner);
    if (!frageDatenbankName()) {
        return;
    }

    zeigeFortschritt(true);
    // The controls rest while the import runs; the progress labels stay readable.
    const std::initializer_list<QWidget*> bedienung = {m_durchsuchen, m_schuljahre, m_kohorten, m_importieren, m_abbruch};
    for (QWidget* teil : bedienung) {
        teil->setEnabled(false);
    }
    // Core boxes raised during the import belong to this window; the previous parent is set again
    // afterwards.
    QWidget* vorherEltern = m_dialoge.eltern();
    m_dialoge.setzeEltern(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs synchronously on the main thread, and this window receives the progress through
    // datenPfad, tabelle and kopie. The controls disabled above keep the planner from starting
    // anything else meanwhile.
    const ImportErgebnis ergebnis = Importiere(m_zustand, auswahl, m_dialoge, *this);
    QApplication::restoreOverrideCursor();
    m_dialoge.setzeEltern(vorherEltern);
    for (QWidget* teil : bedienung) {
        teil->setEnabled(true);
    }

    if (ergebnis.erfolgreich) {
        // On success the result is the new database's path, which ergebnis() hands to the caller
        // after accept.
        m_ergebnis = ausKernPfad(m_zustand.datenPfad());
        m_abbruch->setFocus();
        accept();
        return;
    }
    // The failed file is not the current one: the one before stays, and TCLASSK names it.
    vorherTclassk.stelleWiederHer(m_tclasskOrdner);
    m_zustand.datenOrdner = m_vorherOrdner;
    m_zustand.datenDatei = m_vorherDatei;
    m_tabelle->setText(QStringLiteral("Import fehlgeschlagen"));
}

void CErzKuB::zeigeFortschritt(bool sichtbar) {
    for (QLabel* label : {m_datenPfadTitel, m_datenPfad, m_tabelleTitel, m_tabelle}) {
        label->setVisible(sichtbar);
    }
}

// repaint paints the label at once, because the running import blocks the event loop.
void CErzKuB::datenPfad(std::string_view pfad) {
    m_datenPfad->setText(ausKernPfad(std::string(pfad)));
    m_datenPfad->repaint();
}

void CErzKuB::tabelle(std::string_view name) {
    m_tabelleTitel->setText(QStringLiteral("Erzeuge Tabelle:"));
    m_tabelle->setText(qttext::ausKern(name));
    m_tabelle->repaint();
    m_tabelleTitel->repaint();
    // Only tabelle lets pending events run. User input is excluded, so the window stays painted
    // between tables while clicks cannot reach it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Reuses both table labels for the source and target lines. The title label keeps the source text
// until the next tabelle call restores "Erzeuge Tabelle:".
void CErzKuB::kopie(std::string_view quelleZeile, std::string_view zielZeile) {
    m_tabelleTitel->setText(qttext::ausKern(quelleZeile));
    m_tabelle->setText(qttext::ausKern(zielZeile));
    m_tabelle->repaint();
    m_tabelleTitel->repaint();
}
