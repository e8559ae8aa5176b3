/*
 * Builds the main window from the command table and routes each command; it owns the global flags,
 * the message box, the view and the document. The document's title notice and the view's state and
 * status notices are wired to the frame. Every command is first checked against the planning data,
 * then runs here or in the view, and ends with a refresh of all enabled states and check marks. A
 * 250 ms timer repeats that refresh and the lock indicators, and opening and closing pass through
 * darfDokumentAufgeben.
 */
#include "mainfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include "befehlstabelle.h"
#include "befehlszustand.h"
#include "fenster/dateiwahl.h"
#include "fenster/rueckfrage.h"
#include "hilfe.h"
#include "hinweisfenster.h"
#include "infodialog.h"
#include "planoradoc.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "symbole.h"
#include "tools/global.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// A quarter second between refreshes while other threads may change the phase; a shorter interval
// means more redraws, a longer one means menu states lag behind.
constexpr int kTaktMs = 250;
const char* const kOeffnenFilter = "Block-Daten (*.MDB)|*.MDB|Alle Dateien (*.*)|*.*||";
// The document type of the planning program, as the save dialog offers it.
const char* const kDokumentFilter = "Planora Files (*.mdb)|*.mdb||";

// Turns a menu text into a tooltip: drops everything after the first tab and all ampersands, e.g.
// "&Öffnen...\tStrg+O" gives "Öffnen...".
QString ohneZeichen(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    return text.remove(QLatin1Char('&')).trimmed();
}

}  // namespace

// The message box is hooked into the globals before the view and document exist, and the view
// comes before the document because the document keeps a reference to it.
CMainFrame::CMainFrame() : m_global(std::make_unique<CGlobal>()) {
    setObjectName(QStringLiteral("hauptfenster"));
    setWindowIcon(symbole::programm());
    m_hinweis = std::make_unique<CHinweisFenster>(this);
    m_global->hinweisBox = m_hinweis.get();
    m_ansicht = new CPlanoraView(*m_global, this);
    setCentralWidget(m_ansicht);
    m_dokument = std::make_unique<CPlanoraDoc>(*m_global, *m_ansicht, this);
    connect(m_dokument.get(), &CPlanoraDoc::titelGeaendert, this, &CMainFrame::zeigeTitel);
    connect(m_ansicht, &CPlanoraView::zustandGeaendert, this, &CMainFrame::aktualisiereBefehle);
    // Status notices of the view stay for ten seconds.
    connect(m_ansicht, &CPlanoraView::statusMeldung, this, [this](const QString& text) {
        statusBar()->showMessage(text, 10000);
    });

    // The actions must exist before the menus and the tool bar look them up with aktion.
    baueBefehle();
    baueMenues();
    baueWerkzeugleiste();
    baueStatusleiste();
    // The first refresh runs once all bars exist, since aktualisiereBefehle reads whether the tool
    // bar and the status bar are hidden.
    zeigeTitel();
    aktualisiereBefehle();

    // Phases change on the threads of the automatic distribution: the states follow in steps.
    m_takt = new QTimer(this);
    m_takt->setInterval(kTaktMs);
    connect(m_takt, &QTimer::timeout, this, [this] {
        aktualisiereBefehle();
        aktualisiereAnzeigen();
    });
    m_takt->start();
}

CMainFrame::~CMainFrame() {
    // The timer stops first, so no tick reads the planning data while it is being deleted.
    m_takt->stop();
    // The document goes first: it stops an automatic run and deletes the planning data, which
    // the view and the board must not outlive as its view.
    m_dokument.reset();
    // takeCentralWidget hands the view back, so it is deleted here, after the document, and not
    // later by the window.
    delete takeCentralWidget();
    // m_hinweis is destroyed before m_global, so the globals must not keep pointing at it.
    m_global->hinweisBox = nullptr;
}

// Answers nullptr for separators and for commands that have no action.
QAction* CMainFrame::aktion(Befehl befehl) const {
    const auto gefunden = m_aktionen.find(befehl);
    return gefunden == m_aktionen.end() ? nullptr : gefunden->second;
}

void CMainFrame::baueBefehle() {
    for (const CBefehlsEintrag& eintrag : befehlstabelle::eintraege()) {
        if (eintrag.befehl == Befehl::Trenner) {
            continue;
        }
        auto* neu = new QAction(this);
        const QString text = QString::fromUtf8(eintrag.text);
        const QString tipp = QString::fromUtf8(eintrag.tipp);
        // An entry without menu text uses its tip as text; an entry without a tip uses the menu
        // text, cleaned by ohneZeichen, as its tooltip.
        neu->setText(text.isEmpty() ? tipp : text);
        neu->setToolTip(tipp.isEmpty() ? ohneZeichen(text) : tipp);
        neu->setStatusTip(QString());
        neu->setIcon(symbole::symbol(eintrag.befehl));
        neu->setIconVisibleInMenu(false);
        QList<QKeySequence> tasten;
        // Several keys are separated by semicolons, e.g. "Ctrl+N;F2" gives two shortcuts; empty
        // pieces are skipped.
        for (const QString& taste : QString::fromUtf8(eintrag.tasten).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            tasten << QKeySequence(taste, QKeySequence::PortableText);
        }
        neu->setShortcuts(tasten);
        // Only entries with a check mark kind are checkable; aktualisiereBefehle sets their marks.
        neu->setCheckable(eintrag.haken != Haken::Keiner);
        const Befehl befehl = eintrag.befehl;
        // The command is captured by value, so each action runs its own entry.
        connect(neu, &QAction::triggered, this, [this, befehl] { fuehreAus(befehl); });
        // The action is also added to the main window, so its shortcut is bound to the window as
        // well as to the menu.
        addAction(neu);
        m_aktionen[befehl] = neu;
    }
}

void CMainFrame::baueMenues() {
    // For each menu title the whole table is scanned, and the entries of that menu are added in
    // table order.
    for (const befehlstabelle::MenueTitel& titel : befehlstabelle::menues()) {
        QMenu* menue = menuBar()->addMenu(QString::fromUtf8(titel.titel));
        for (const CBefehlsEintrag& eintrag : befehlstabelle::eintraege()) {
            if (eintrag.menue != titel.menue) {
                continue;
            }
            if (eintrag.befehl == Befehl::Trenner) {
                menue->addSeparator();
            } else {
                menue->addAction(aktion(eintrag.befehl));
            }
        }
        // States are fresh whenever a menu opens.
        connect(menue, &QMenu::aboutToShow, this, &CMainFrame::aktualisiereBefehle);
    }
}

void CMainFrame::baueWerkzeugleiste() {
    m_werkzeugleiste = addToolBar(QStringLiteral("Symbolleiste"));
    m_werkzeugleiste->setObjectName(QStringLiteral("symbolleiste"));
    m_werkzeugleiste->setIconSize(QSize(16, 16));
    m_werkzeugleiste->setMovable(true);
    m_werkzeugleiste->setFloatable(true);
    m_werkzeugleiste->setAllowedAreas(Qt::AllToolBarAreas);
    // The tool bar has its own order list; a Trenner in it becomes a separator.
    for (const Befehl befehl : befehlstabelle::werkzeugleiste()) {
        if (befehl == Befehl::Trenner) {
            m_werkzeugleiste->addSeparator();
        } else {
            m_werkzeugleiste->addAction(aktion(befehl));
        }
    }
}

void CMainFrame::baueStatusleiste() {
    // The message pane takes all free width; the indicators are permanent widgets at the right, so
    // temporary messages do not cover them.
    m_meldungsFeld = new QLabel(QStringLiteral("Drücken Sie F1, um die Hilfe anzuzeigen."), this);
    statusBar()->addWidget(m_meldungsFeld, 1);
    const std::pair<int, const char*> anzeigen[] = {
        {Qt::Key_CapsLock, "UF"}, {Qt::Key_NumLock, "NUM"}, {Qt::Key_ScrollLock, "RF"}};
    for (const auto& [taste, text] : anzeigen) {
        auto* anzeige = new QLabel(QString::fromLatin1(text), this);
        anzeige->setFrameShape(QFrame::Panel);
        anzeige->setFrameShadow(QFrame::Sunken);
        anzeige->setAlignment(Qt::AlignCenter);
        // Each indicator is as wide as "NUM" plus 12 pixels, so all three have the same width.
        anzeige->setMinimumWidth(anzeige->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 12);
        // Disabled means grey, which shows the lock as off; aktualisiereAnzeigen enables those
        // that are on.
        anzeige->setEnabled(false);
        statusBar()->addPermanentWidget(anzeige);
        m_anzeigen[taste] = anzeige;
    }
    aktualisiereAnzeigen();
}

void CMainFrame::aktualisiereAnzeigen() {
#ifdef _WIN32
    const std::pair<int, int> tasten[] = {
        {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL}};
    for (const auto& [taste, virtuell] : tasten) {
        // The low bit of GetKeyState is the toggle state of the key; m_anzeigen holds all three
        // keys because baueStatusleiste filled it first.
        m_anzeigen[taste]->setEnabled((GetKeyState(virtuell) & 1) != 0);
    }
#endif
    // Other systems do not tell a program the state of the lock keys: the indicators stay grey.
}

void CMainFrame::aktualisiereBefehle() {
    CPLN_Daten* daten = m_global->vorhandenePlanungsdaten();
    // Without planning data the states are left as they are.
    if (daten == nullptr) {
        return;
    }
    // The check marks of the two bar commands come from whether the bars are visible, not from the
    // data.
    const befehlszustand::Rahmen rahmen{!m_werkzeugleiste->isHidden(), !statusBar()->isHidden()};
    for (const CBefehlsEintrag& eintrag : befehlstabelle::eintraege()) {
        QAction* befehl = aktion(eintrag.befehl);
        if (befehl == nullptr) {
            continue;
        }
        befehl->setEnabled(befehlszustand::erlaubt(eintrag.bedingung, *daten));
        if (eintrag.haken != Haken::Keiner) {
            befehl->setChecked(befehlszustand::gehakt(eintrag.haken, *daten, rahmen));
        }
    }
}

void CMainFrame::fuehreAus(Befehl befehl) {
    CPLN_Daten* daten = m_global->vorhandenePlanungsdaten();
    // The condition is checked again here because a shortcut can fire between refreshes, while the
    // states are out of date; a refused command only refreshes them.
    if (daten == nullptr || !befehlszustand::erlaubt(befehlstabelle::eintrag(befehl).bedingung, *daten)) {
        aktualisiereBefehle();
        return;
    }
    switch (befehl) {
    case Befehl::Neu:
        // Marks that the preparation program is not to be restarted at program end, then opens as
        // Oeffnen does.
        neustartUnterdrueckt(1);
        oeffneMitDialog();
        break;
    case Befehl::Oeffnen:
        oeffneMitDialog();
        break;
    case Befehl::SpeichernUnter:
        speichereUnter();
        break;
    case Befehl::Speichern:
        speichere();
        break;
    case Befehl::Beenden:
        close();
        break;
    case Befehl::Symbolleiste:
        m_werkzeugleiste->setHidden(!m_werkzeugleiste->isHidden());
        break;
    case Befehl::Statusleiste:
        statusBar()->setHidden(!statusBar()->isHidden());
        break;
    case Befehl::Hilfethemen:
    case Befehl::Hilfe:
        zeigeHilfe();
        break;
    case Befehl::KontextHilfe:
        QWhatsThis::enterWhatsThisMode();
        break;
    case Befehl::InfoUeberPlanora:
        zeigeInfo();
        break;
    default:
        // Every command not handled here goes to the view, which answers false for those it does
        // not know.
        m_ansicht->fuehreAus(befehl);
        break;
    }
    // Every command ends with a refresh, so its effect shows at once in the menus and the tool
    // bar.
    aktualisiereBefehle();
}

bool CMainFrame::oeffneMitDialog() {
    dateiwahl::Anfrage anfrage;
    anfrage.art = dateiwahl::Art::Oeffnen;
    anfrage.titel = QStringLiteral("Öffnen");
    // The dialog starts in the folder of the open file.
    anfrage.startPfad = QFileInfo(m_dokument->pfad()).absolutePath();
    anfrage.filter = dateiwahl::filterAusListe(QString::fromUtf8(kOeffnenFilter));
    anfrage.standardEndung = QStringLiteral("MDB");
    const QString pfad = dateiwahl::waehle(this, anfrage);
    // The question about the open document comes only after a file was chosen; cancelling either
    // step leaves the open document as it is.
    if (pfad.isEmpty() || !darfDokumentAufgeben()) {
        return false;
    }
    return oeffne(pfad);
}

bool CMainFrame::oeffne(const QString& pfad) {
    // The title and the states are refreshed whatever the open answered.
    const bool geoeffnet = m_dokument->oeffne(pfad);
    zeigeTitel();
    aktualisiereBefehle();
    return geoeffnet;
}

bool CMainFrame::speichereUnter() {
    dateiwahl::Anfrage anfrage;
    anfrage.art = dateiwahl::Art::Speichern;
    anfrage.titel = QStringLiteral("Speichern unter");
    // Starts at the open file itself, so its name is offered.
    anfrage.startPfad = m_dokument->pfad();
    anfrage.filter = dateiwahl::filterAusListe(QString::fromUtf8(kDokumentFilter));
    anfrage.standardEndung = QStringLiteral("mdb");
    const QString pfad = dateiwahl::waehle(this, anfrage);
    // An empty path means the dialog was cancelled; then nothing is saved and the answer is false.
    return !pfad.isEmpty() && m_dokument->speichere(pfad);
}

bool CMainFrame::speichere() {
    // A document without a path goes through the save dialog.
    if (m_dokument->pfad().isEmpty()) {
        return speichereUnter();
    }
    return m_dokument->speichere(m_dokument->pfad());
}

bool CMainFrame::darfDokumentAufgeben() {
    if (!m_dokument->geaendert()) {
        return true;
    }
    const QMessageBox::StandardButton antwort =
        rueckfrage::jaNeinAbbrechen(this, QStringLiteral("Änderungen in %1 speichern?").arg(m_dokument->titel()));
    // Yes gives the document up only if saving worked, No gives it up without saving, and cancel
    // keeps it.
    if (antwort == QMessageBox::Yes) {
        return speichere();
    }
    return antwort == QMessageBox::No;
}

void CMainFrame::closeEvent(QCloseEvent* ereignis) {
    CPLN_Daten* daten = m_global->vorhandenePlanungsdaten();
    // Closing is refused while autoLaeuft is set, before any question about saving.
    if (daten != nullptr && daten->autoLaeuft != 0) {
        rueckfrage::warnung(this, QStringLiteral("Beenden Sie zuerst das automatische Verteilen!"));
        ereignis->ignore();
        return;
    }
    if (!darfDokumentAufgeben()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

void CMainFrame::zeigeTitel() {
    const QString titel = m_dokument->titel();
    // E.g. "kurs.mdb - Planora"; with an empty title only the program name shows.
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Planora") : titel + QStringLiteral(" - Planora"));
}

void CMainFrame::zeigeHilfe() { CHilfe::zeige(this); }

void CMainFrame::zeigeInfo() {
    // Modal: exec returns when the box is closed.
    CInfoDialog dialog(this);
    dialog.exec();
}
