/*
 * Defines the main window. It builds the menus from kMenues, holds the overview and the status
 * line, and runs most commands in modal child windows, refreshing the overview afterwards.
 * importSequenz chains the import, the takeover of the school year, the course presetting and the
 * message list. beende is the one way out. It runs once, closes the selection window and this
 * window, and emits beendet. closeEvent routes a close from the window frame into beende as well.
 * While the window exists, the status text of the print windows is sent to its status line.
 */
#include "mdikundb.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "bldat.h"
#include "blockdb/datenbank.h"
#include "datendateiwahl.h"
#include "erzkub.h"
#include "fenster/dateiwahl.h"
#include "fenster/programmstart.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "fensterdialoge.h"
#include "frmakursph.h"
#include "frmauswahl.h"
#include "frmbeleg.h"
#include "frmblkulisten.h"
#include "frmfmld.h"
#include "kernpfad.h"
#include "setzenk.h"
#include "schienendruck.h"
#include "statuszeile.h"
#include "tamrel/export/exportablauf.h"
#include "tamrel/export/exportordner.h"
#include "tamrel/export/meratexport.h"
#include "tamrel/glkub.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "tamrelhilfe.h"
#include "tamrelschrift.h"
#include "tamrelstart.h"
#include "tools/inidatei/tclassk.h"
#include "uebersicht.h"

namespace {

// Entries for the same menu must stand next to each other. baueMenues starts a new menu whenever
// the title changes, so a scattered title would produce a second menu with the same name.
struct MenueEintrag {
    TamrelBefehl befehl;
    const char* menue;
    const char* text;
    QKeySequence taste;
    void (CMDIKundB::*aktion)();
    bool trennerDanach;
};

// The menus as the planners know them, in their order.
const MenueEintrag kMenues[] = {
    {TamrelBefehl::SetzenDerKurse, "&Datei", "&Setzen der Kurse", {}, &CMDIKundB::setzenDerKurse, false},
    {TamrelBefehl::Blockdaten, "&Datei", "&Blockdaten", {}, &CMDIKundB::blockdaten, false},
    {TamrelBefehl::PlanoraStarten, "&Datei", "&Planora starten", {}, &CMDIKundB::planoraStarten, true},
    {TamrelBefehl::Importieren, "&Datei", "&Importieren", {}, &CMDIKundB::importieren, false},
    {TamrelBefehl::Exportieren, "&Datei", "&Exportieren", {}, &CMDIKundB::exportieren, false},
    {TamrelBefehl::DatendateiWechseln, "&Datei", "&Datendatei wechseln", {}, &CMDIKundB::datendateiWechseln, true},
    {TamrelBefehl::BelegungAendern, "&Datei", "&Ändern Belegung", {}, &CMDIKundB::belegungAendern, true},
    {TamrelBefehl::Beenden, "&Datei", "&Beenden", {}, &CMDIKundB::beende, false},
    {TamrelBefehl::DruckeSchienen, "Dr&ucken", "&Schienen", {}, &CMDIKundB::druckeSchienen, false},
    {TamrelBefehl::BlockKursListen, "Dr&ucken", "Bl&ock-Kurs-Listen", {}, &CMDIKundB::blockKursListen, false},
    {TamrelBefehl::Hilfe, "&?", "&Hilfe", QKeySequence(Qt::Key_F1), &CMDIKundB::hilfe, false},
    {TamrelBefehl::Info, "&?", "&Info...", {}, &CMDIKundB::info, false},
};

// The records ("*SYNC*") of an export file, -1 when it cannot be read.
int saetzeIn(const QString& datei) {
    QFile ein(datei);
    if (!ein.open(QIODevice::ReadOnly)) {
        return -1;
    }
    int saetze = 0;
    // Counts the lines whose trimmed content is exactly "*SYNC*". A file with three such lines
    // gives 3. A file that cannot be opened gives -1 and is reported as "-1 Datensätze".
    while (!ein.atEnd()) {
        saetze += ein.readLine().trimmed() == "*SYNC*" ? 1 : 0;
    }
    return saetze;
}

}  // namespace

CMDIKundB::CMDIKundB(CTamrelZustand& zustand, QWidget* eltern)
    : QMainWindow(eltern), m_zustand(zustand), m_statusZeile(new QLabel(this)), m_uebersicht(new CUebersicht(this)) {
    setWindowTitle(grundTitel());
    m_statusZeile->setFont(festbreitenSchrift(10));
    m_statusZeile->setMinimumWidth(200);
    statusBar()->addWidget(m_statusZeile, 1);
    setCentralWidget(m_uebersicht);
    m_dialoge = std::make_unique<CFensterDialoge>(this, m_statusZeile);
    // The print windows write their progress into this status line.
    m_alteStatusAnzeige =
        statuszeile::setzeAnzeige([this](const QString& text) { m_dialoge->statusZeile(qttext::inKern(text)); });
    baueMenues();
    resize(1100, 720);
}

// Restoring the previous display stops status updates from reaching this window after it is
// destroyed.
CMDIKundB::~CMDIKundB() { statuszeile::setzeAnzeige(std::move(m_alteStatusAnzeige)); }

void CMDIKundB::baueMenues() {
    QMenu* menue = nullptr;
    for (const MenueEintrag& eintrag : kMenues) {
        const QString menueText = QString::fromUtf8(eintrag.menue);
        // Each new menu title opens a new menu. With the table above, this gives "&Datei", then
        // "Dr&ucken", then "&?".
        if (menue == nullptr || menue->title() != menueText) {
            menue = menuBar()->addMenu(menueText);
        }
        QAction* aktion = menue->addAction(QString::fromUtf8(eintrag.text));
        aktion->setShortcut(eintrag.taste);
        connect(aktion, &QAction::triggered, this, eintrag.aktion);
        m_aktionen[eintrag.befehl] = aktion;
        if (eintrag.trennerDanach) {
            menue->addSeparator();
        }
    }
}

void CMDIKundB::starte(const QString& befehlszeile, const QString& programmOrdner) {
    CTamrelStart(*this).fuehreAus(befehlszeile, programmOrdner);
}

CFrmAuswahl* CMDIKundB::auswahl() {
    // The selection window is created once, when first needed, with this window as its parent. Its
    // signals are therefore connected only once.
    if (m_auswahl == nullptr) {
        m_auswahl = new CFrmAuswahl(this);
        connect(m_auswahl, &CFrmAuswahl::importieren, this, &CMDIKundB::importieren);
        connect(m_auswahl, &CFrmAuswahl::planoraStarten, this, &CMDIKundB::planoraStarten);
        connect(m_auswahl, &CFrmAuswahl::uebertragen, this, &CMDIKundB::exportieren);
        connect(m_auswahl, &CFrmAuswahl::beenden, this, &CMDIKundB::beende);
    }
    return m_auswahl;
}

void CMDIKundB::zeigeAuswahl() {
    // After the program has ended, the selection window is not shown again.
    if (m_beendet) {
        return;
    }
    auswahl()->show();
    auswahl()->raise();
}

std::string CMDIKundB::programmTclasskOrdner() const {
    return OrdnerMitTrenner(tclassk::ordner(m_zustand.programmOrdner));
}

bool CMDIKundB::pruefeBlockDatei() {
    try {
        // An empty problem text means the block file is usable. A problem text is shown as a
        // warning, and the method returns false. A database error ends the program and also
        // returns false.
        const std::string problem = TestBBOk(m_zustand.datenPfad());
        if (problem.empty()) {
            return true;
        }
        rueckfrage::warnung(this, qttext::ausKern(problem), grundTitel());
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this,
                           QStringLiteral("Die Block-Datenbank %1 lässt sich nicht öffnen:\n%2\n\nTamrel wird beendet.")
                               .arg(QDir::toNativeSeparators(ausKernPfad(m_zustand.datenPfad())),
                                    qttext::ausKern(fehler.beschreibung())),
                           grundTitel());
        beende();
    }
    return false;
}

void CMDIKundB::uebernimmSchuljahr() {
    try {
        m_datenbankGeprueft = LiesSchj(m_zustand, *m_dialoge);
    } catch (const blockdb::DbFehler& fehler) {
        rueckfrage::fehler(this, qttext::ausKern(fehler.beschreibung()), grundTitel());
        m_datenbankGeprueft = false;
    }
    // The title shows the school year only when it was read successfully. The overview is
    // refreshed in either case.
    if (m_datenbankGeprueft) {
        setWindowTitle(QStringLiteral("%1 (Schuljahr: %2)").arg(grundTitel(), qttext::ausKern(m_zustand.schuljahrText)));
    }
    aktualisiereUebersicht();
}

void CMDIKundB::aktualisiereUebersicht() { m_uebersicht->aktualisiere(m_zustand, m_datenbankGeprueft); }

void CMDIKundB::importSequenz() {
    QString ergebnis;
    {
        CErzKuB fenster(this, m_zustand, *m_dialoge, m_zustand.startOrdner);
        fenster.exec();
        ergebnis = fenster.ergebnis();
    }
    // Cancelling or returning an empty result ends the program.
    if (ergebnis == CErzKuB::abbruchMarke() || ergebnis.isEmpty()) {
        beende();
        return;
    }
    uebernimmSchuljahr();
    // Lets the window repaint before the modal notice appears.
    QCoreApplication::processEvents();
    rueckfrage::hinweis(this, QStringLiteral("Kurse werden vorbesetzt!"), grundTitel());
    VorbesetzungsErgebnis vorbesetzung;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // If this throws, vorbesetzung keeps its default-constructed value, and that value's
        // messages are shown below.
        vorbesetzung = KurseVorbesetzen(m_zustand, *m_dialoge);
    } catch (const blockdb::DbFehler& fehler) {
        m_dialoge->statusZeile("");
        // The wait cursor is released so that the error box can be used. It is set again
        // afterwards, so the single restore below still matches the single set above, because
        // override cursors stack.
        QApplication::restoreOverrideCursor();
        rueckfrage::fehler(this, QStringLiteral("Probleme beim Vorbesetzen der Kurse:\n%1").arg(qttext::ausKern(fehler.beschreibung())),
                           grundTitel());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    aktualisiereUebersicht();
    CFrmFMld::zeigeWennNichtLeer(this, qttext::ausKern(vorbesetzung.meldungen));
}

void CMDIKundB::beende() {
    if (m_beendet) {
        return;
    }
    // The flag is set before close(). The closeEvent that close() triggers therefore does not run
    // beende a second time.
    m_beendet = true;
    if (m_auswahl != nullptr) {
        m_auswahl->close();
    }
    close();
    emit beendet();
}

void CMDIKundB::closeEvent(QCloseEvent* ereignis) {
    // Closing is always accepted. Any close runs through beende.
    ereignis->accept();
    if (!m_beendet) {
        beende();
    }
}

void CMDIKundB::importieren() { importSequenz(); }

void CMDIKundB::exportieren() {
    QString kursphase;
    ExportAuswahl auswahl;
    // Callbacks that Exportieren calls. A cancelled choice of the container gives an empty path.
    auswahl.waehleContainer = [this] {
        const QString pfad = dateiwahl::waehle(
            this, {dateiwahl::Art::Oeffnen, QStringLiteral("Verwaltungsdatenbank MR.DBC wählen"), QStringLiteral("Mr.dbc"),
                   dateiwahl::filterAusListe(QStringLiteral("FoxPro-Datenbanken (*.dbc)|*.dbc")), {}});
        return pfad.isEmpty() ? std::string() : inKernPfad(pfad);
    };
    // Keeps the chosen course phase for the closing message.
    auswahl.waehleKursphase = [this, &kursphase](const std::vector<std::string>& angebot) {
        QStringList liste;
        for (const std::string& eintrag : angebot) {
            liste << qttext::ausKern(eintrag);
        }
        kursphase = CFrmAKursPh::waehle(this, liste);
        return qttext::inKern(kursphase);
    };
    // When the export does not complete, nothing is reported here.
    if (!Exportieren(m_zustand, *m_dialoge, auswahl)) {
        return;
    }
    // If no export folder is known, the folder text is empty and each file is looked up by its
    // bare name.
    const QString ordner = ausKernPfad(ExportOrdner(m_zustand.verwaltungsPfad).value_or(std::string()));
    QStringList dateien;
    for (const char* name : CMeratExport::kDateiNamen) {
        const int saetze = saetzeIn(QDir(ordner).filePath(QString::fromLatin1(name)));
        dateien << QStringLiteral("%1: %2 Datensätze").arg(QString::fromLatin1(name)).arg(saetze);
    }
    rueckfrage::hinweis(this,
                        QStringLiteral("Kursphase %1 an Sekura übertragen.\n\nIn %2:\n%3")
                            .arg(kursphase, QDir::toNativeSeparators(ordner), dateien.join(QLatin1Char('\n'))),
                        grundTitel());
}

void CMDIKundB::planoraStarten() {
    const QString programm = programmstart::nebenan(QStringLiteral("planora"));
    // Without a data file Planora starts without a document.
    QStringList argumente;
    // Passes the data file only when one is set. The path is made absolute.
    if (!m_zustand.datenDatei.empty()) {
        argumente << QDir::toNativeSeparators(QFileInfo(ausKernPfad(m_zustand.datenPfad())).absoluteFilePath());
    }
    if (!programmstart::starte(programm, argumente)) {
        rueckfrage::fehler(this, QStringLiteral("Das Planungsprogramm ließ sich nicht starten:\n%1").arg(QDir::toNativeSeparators(programm)),
                           grundTitel());
    }
    // Tamrel ends after the start attempt, whether or not Planora started.
    beende();
}

void CMDIKundB::datendateiWechseln() {
    // The old data folder and file are kept so they can be put back if the choice or the check
    // fails.
    const std::string ordner = m_zustand.datenOrdner;
    const std::string datei = m_zustand.datenDatei;
    // The block file is checked only after a successful choice. pruefeBlockDatei may itself end
    // the program.
    if (WaehleDatendatei(this, m_zustand, programmTclasskOrdner(), m_zustand.datenOrdner) && pruefeBlockDatei()) {
        uebernimmSchuljahr();
        return;
    }
    m_zustand.datenOrdner = ordner;
    m_zustand.datenDatei = datei;
}

void CMDIKundB::blockdaten() {
    // Clears any old status text before the window opens.
    m_dialoge->statusZeile("");
    CBlDat fenster(this, m_zustand, *m_dialoge);
    fenster.exec();
    aktualisiereUebersicht();
}

void CMDIKundB::belegungAendern() {
    CFrmBeleg fenster(this, m_zustand);
    fenster.exec();
    // The overview is refreshed because the enrolment changes are written while the window is
    // open.
    aktualisiereUebersicht();
}

void CMDIKundB::setzenDerKurse() {
    m_dialoge->statusZeile("");
    SetzenK brett(m_zustand, this);
    brett.exec();
    aktualisiereUebersicht();
}

void CMDIKundB::druckeSchienen() { ::druckeSchienen(this, m_zustand); }

void CMDIKundB::blockKursListen() {
    // Only prints, so the overview is not refreshed afterwards.
    frmBlKuListen fenster(m_zustand, this);
    fenster.exec();
}

void CMDIKundB::hilfe() { CTamrelHilfe::zeige(this); }

void CMDIKundB::info() {
    rueckfrage::hinweis(this,
                        QStringLiteral("Tamrel – Kurs- und Blockbildung\n"
                                       "Vorbereitung der Blockplanung für die Kollegstufe\n\n"
                                       "Version %1, Stand %2")
                            .arg(QStringLiteral(TAMREL_VERSION), QStringLiteral(TAMREL_STAND)),
                        QStringLiteral("Info"));
}
