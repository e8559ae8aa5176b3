/*
 * Carries out the board commands on the shared planning data and serves the engine as its view.
 * The board widget fills the view; its double click opens a course's participants, and its plan
 * notices pass on as zustandGeaendert. The automatic run is made on first use and reports through
 * the bridge, whose notices become status texts. Calls from the search thread reach the board on
 * the main thread, either blocking through aufHauptfaden or queued.
 */
#include "planoraview.h"

#include <QThread>

#include "abbruch/abbruchdlg.h"
#include "ansichten/fachangebotdialog.h"
#include "ansichten/kurslistedialog.h"
#include "automatikbruecke.h"
#include "druck/planoradruck.h"
#include "automatik/automatikzahldialog.h"
#include "druck/planoradruck.h"
#include "befehlszustand.h"
#include "fehler/fehleranzeige.h"
#include "fehler/testedaten.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "format/formatdialog.h"
#include "format/schriftwahl.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/meldungsfeld.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/tafelformat.h"
#include "kollkurse/kollegiatenauswahl.h"
#include "kursmitkollegiaten/kursmitkollegiaten.h"
#include "plndaten/bearbeiten/fachangebot.h"
#include "plndaten/operationen/automatiklauf.h"
#include "plndaten/operationen/umverteilung.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/testen/fehlerliste.h"
#include "tools/global.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inidatei.h"
#include "tools/inidatei/inizugriff.h"

CPlanoraView::CPlanoraView(CGlobal& global, QWidget* eltern)
    : QWidget(eltern), m_global(global), m_bruecke(new CAutomatikBruecke(this)) {
    m_tafel = new CHauptDialog(global, this);
    connect(m_bruecke, &CAutomatikBruecke::standGemeldet, this, [this](const CAutomatikStand& stand) {
        emit statusMeldung(CAutomatikBruecke::text(stand));
        emit zustandGeaendert();
    });
    connect(m_bruecke, &CAutomatikBruecke::beendet, this, [this](bool uebernommen) {
        emit statusMeldung(uebernommen ? QStringLiteral("Der Vorschlag ist übernommen.")
                                       : QStringLiteral("Die Automatik ist beendet."));
        emit zustandGeaendert();
    });
    // The board starts at the view's size; resizeEvent keeps it that way.
    m_tafel->setGeometry(rect());
    connect(m_tafel, &CHauptDialog::kursDoppelklick, this, [this](CPLN_O_Kurs* kurs) {
        if (kurs != nullptr) {
            kursTeilnehmer(*kurs);
        }
    });
    connect(m_tafel, &CHauptDialog::planGeaendert, this, &CPlanoraView::zustandGeaendert);
    // Registers as the engine's view; planWirdGeloescht and the destructor remove it only if it is
    // still this view.
    m_global.ansicht = this;
}

CPlanoraView::~CPlanoraView() {
    // After the document has deleted the data, this cleanup already ran there.
    if (m_global.vorhandenePlanungsdaten() != nullptr) {
        planWirdGeloescht();
    }
    if (m_global.ansicht == this) {
        m_global.ansicht = nullptr;
    }
}

CAutomatikLauf& CPlanoraView::automatik() {
    // Made on first use with the current planning data and the bridge for its reports;
    // planWirdGeloescht drops it.
    if (!m_lauf) {
        m_lauf = std::make_unique<CAutomatikLauf>(daten(), m_bruecke);
    }
    return *m_lauf;
}

void CPlanoraView::planWirdGeloescht() {
    if (m_global.ansicht == this) {
        m_global.ansicht = nullptr;
    }
    if (m_lauf && m_lauf->aktiv()) {
        // The search thread must not wait for this thread, which waits for it.
        m_global.stopp = 1;
    }
    // The run object goes in any case; the next call of automatik makes a new one.
    m_lauf.reset();
}

CPLN_Daten& CPlanoraView::daten() { return *m_global.planungsdaten(1); }

void CPlanoraView::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // The board always covers the whole view.
    m_tafel->setGeometry(0, 0, width(), height());
}

template <class Arbeit>
void CPlanoraView::aufHauptfaden(Arbeit arbeit) {
    // On the main thread the work runs at once; from another thread the caller blocks until the
    // main thread has done it, so the board is current when the call returns.
    if (QThread::currentThread() == thread()) {
        arbeit();
    } else {
        QMetaObject::invokeMethod(this, arbeit, Qt::BlockingQueuedConnection);
    }
}

bool CPlanoraView::automatikLaeuft() { return daten().autoLaeuft != 0; }

void CPlanoraView::vollAktualisieren() { m_tafel->vollAktualisieren(); }

void CPlanoraView::schienenUndKurse() {
    m_tafel->schienen().aktualisiere();
    m_tafel->kurse().aktualisiere();
}

// --- CPlanungsAnsicht ---------------------------------------------------------------------

CMeldungsBereich& CPlanoraView::meldungsBereich() { return m_tafel->meldungen(); }

void CPlanoraView::aktualisiereSchienen() {
    // May be called from the search thread; the board is touched only on the main thread.
    aufHauptfaden([this] { m_tafel->schienen().aktualisiere(); });
}

void CPlanoraView::aktualisiereKurse() {
    aufHauptfaden([this] { m_tafel->kurse().aktualisiere(); });
}

void CPlanoraView::meldungenAusListe() {
    aufHauptfaden([this] { m_tafel->meldungenAusListe(); });
}

std::unique_ptr<CAbbruchDialog> CPlanoraView::erzeugeAbbruchDialog(std::atomic<int>& abbruch) {
    return std::make_unique<CAbbruchDlg>(abbruch, this);
}

void CPlanoraView::automatikFortschritt() {
    // Queued without waiting: the search thread goes on, and the main thread shows the proposal
    // later.
    QMetaObject::invokeMethod(this, [this] { vorschlagAnzeigen(); }, Qt::QueuedConnection);
}

void CPlanoraView::keineVerteilungGefunden() {
    // The message box and the end of the run happen on the main thread, after the searching call
    // has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            rueckfrage::hinweis(this, QStringLiteral("Keine gültige Verteilung gefunden"));
            automatik().beende();
            emit zustandGeaendert();
        },
        Qt::QueuedConnection);
}

// --- Commands -----------------------------------------------------------------------------

bool CPlanoraView::fuehreAus(Befehl befehl) {
    // Answers false for commands this view does not handle, and nothing is emitted for them.
    switch (befehl) {
    case Befehl::AlleSchienenAufloesen:
        alleSchienenAufloesen();
        break;
    case Befehl::TesteDaten:
        testeDaten();
        break;
    case Befehl::Fehleranzeige:
        fehleranzeige();
        break;
    case Befehl::KollegiatenAnzeigen:
        kollegiatenAnzeigen();
        break;
    case Befehl::Fachangebot:
    case Befehl::FachOhneKurse:
        fachangebot(befehl == Befehl::FachOhneKurse);
        break;
    case Befehl::KurseAnzeigen:
        kurseAnzeigen();
        break;
    case Befehl::Formatierungen:
        formatierungen();
        break;
    case Befehl::TauschAlle:
        setzeTauschModus(kTauschAlle);
        break;
    case Befehl::TauschNurImFach:
        setzeTauschModus(kTauschNurImFach);
        break;
    case Befehl::TauschVerschieben:
        setzeTauschModus(kTauschVerschieben);
        break;
    case Befehl::KollisionenAnzeigen:
        kollisionenAnzeigen();
        break;
    case Befehl::NeuVerteilen:
        neuVerteilen();
        break;
    case Befehl::AuswahlAnzeigen:
        auswahlAnzeigen();
        break;
    case Befehl::KursgrenzenBeachten:
        kursgrenzenBeachten();
        break;
    case Befehl::AbweichungEingeben:
        abweichungEingeben();
        break;
    case Befehl::KeineKollisionen:
        keineKollisionen();
        break;
    case Befehl::Kollisionszahl:
        kollisionszahl();
        break;
    case Befehl::AutomatikStarten:
        automatikStarten();
        break;
    case Befehl::AuswahlUebernehmen:
        auswahlUebernehmen();
        break;
    case Befehl::AutomatikEnde:
        automatikEnde();
        break;
    case Befehl::ErsterVorschlag:
    case Befehl::VorherigerVorschlag:
    case Befehl::NaechsterVorschlag:
    case Befehl::LetzterVorschlag:
        zeigeVorschlagNummer(befehl);
        break;
    case Befehl::Pause:
        pause();
        break;
    case Befehl::K12:
    case Befehl::K13:
        jahrgangZeigen(befehl == Befehl::K12);
        break;
    case Befehl::FixierteSchienen:
        fixierteSchienen();
        break;
    case Befehl::Drucken:
        drucken();
        break;
    case Befehl::Seitenansicht:
        seitenansicht();
        break;
    case Befehl::Druckereinrichtung:
        druckerEinrichtung();
        break;
    case Befehl::Druckerschrift:
        druckerschrift();
        break;
    default:
        return false;
    }
    // Each handled command emits once more, even if its own step already did.
    emit zustandGeaendert();
    return true;
}

void CPlanoraView::alleSchienenAufloesen() {
    // Does nothing unless the data allows editing.
    if (daten().bearbeitenErlaubt()) {
        CPLN_Verschieben(daten()).loeseAlleSchienen();
    }
}

void CPlanoraView::testeDaten() {
    const CINIDatei* ini = iniDatei();
    // Without a settings file the test gets nullptr instead of its data.
    CTesteDaten dialog(this, daten(), ini != nullptr ? &ini->daten() : nullptr);
    dialog.exec();
}

void CPlanoraView::fehleranzeige() {
    CFehlerAnzeige dialog(this, daten());
    // Accepting the error window clears the stored error list; closing it otherwise keeps the
    // list.
    if (dialog.exec() == QDialog::Accepted) {
        CFehlerListe::loeschen(daten());
    }
}

void CPlanoraView::formatierungen() {
    {
        CFormatDialog dialog(this, tafelFormat(), iniDatei());
        dialog.exec();
    }
    m_tafel->ladeSchrift();
    update();
}

void CPlanoraView::druckerschrift() {
    CFormatDaten& format = tafelFormat();
    const schriftwahl::Schrift anfang{qttext::ausKern(format.druckFontName), format.druckFontPkt};
    const auto neu = schriftwahl::waehle(this, anfang, QStringLiteral("Druckerschrift"));
    // Cancelling keeps the old font.
    if (!neu) {
        return;
    }
    format.druckFontName = qttext::inKern(neu->name);
    format.druckFontPkt = neu->zehntelPunkte;
    // The choice always changes the formats in memory; it is written out only when a settings file
    // exists.
    if (CINIDatei* ini = iniDatei()) {
        format.speichereDruckSchrift(*ini);
    }
}

void CPlanoraView::setzeTauschModus(int modus) {
    if (daten().bearbeitenErlaubt()) {
        daten().setzeTauschModus(modus);
    }
}

void CPlanoraView::kollisionenAnzeigen() {
    if (daten().bearbeitenErlaubt()) {
        daten().anzeige.kollisionenZeigen = !daten().anzeige.kollisionenZeigen;
    }
}

void CPlanoraView::neuVerteilen() { CPLN_Umverteilung(daten()).neuVerteilen(); }

void CPlanoraView::auswahlAnzeigen() {
    if (!daten().bearbeitenErlaubt() || automatikLaeuft()) {
        return;
    }
    // Toggles between 0 and 1, then redraws rails and courses in the new mode.
    m_global.auswahlModus = m_global.auswahlModus != 0 ? 0 : 1;
    schienenUndKurse();
}

void CPlanoraView::kursgrenzenBeachten() {
    if (befehlszustand::erlaubt(Bedingung::StartErlaubt, daten()) && !automatikLaeuft()) {
        // Sets the deviation factor back to 1, only while a start is allowed and no run is going.
        daten().optionen.abweichungsFaktor = 1;
    }
}

void CPlanoraView::abweichungEingeben() {
    if (!befehlszustand::erlaubt(Bedingung::StartErlaubt, daten()) || automatikLaeuft()) {
        return;
    }
    // The dialog starts with the current factor; only OK takes the new value.
    const auto dialog = CAutomatikZahlDialog::abweichungsFaktor(this, daten().optionen.abweichungsFaktor);
    if (dialog->exec() == QDialog::Accepted) {
        daten().optionen.abweichungsFaktor = dialog->wert();
    }
}

void CPlanoraView::keineKollisionen() {
    if (befehlszustand::erlaubt(Bedingung::StartErlaubt, daten()) && !automatikLaeuft()) {
        // Toggles the no-collisions option between 0 and 1.
        daten().optionen.keineKollisionen = daten().optionen.keineKollisionen != 0 ? 0 : 1;
    }
}

void CPlanoraView::kollisionszahl() {
    if (!befehlszustand::erlaubt(Bedingung::StartErlaubt, daten()) || automatikLaeuft()) {
        return;
    }
    // Asking for a collision limit turns the no-collisions option off, even when the dialog is
    // then cancelled.
    daten().optionen.keineKollisionen = 0;
    const auto dialog = CAutomatikZahlDialog::kollisionsGrenze(this, daten().optionen.kollisionsGrenze);
    if (dialog->exec() == QDialog::Accepted) {
        daten().optionen.kollisionsGrenze = dialog->wert();
    }
}

void CPlanoraView::automatikStarten() {
    if (automatikLaeuft()) {
        return;
    }
    // The progress line starts with one dot; vorschlagAnzeigen adds one for each notice while no
    // proposal is shown.
    m_statusText = qttext::inKern(QStringLiteral("Automatik läuft ."));
    // -1 matches no index, so the first proposal shown after a start is always drawn.
    m_zuletztGezeigt = -1;
    automatik().starteMitMarkierungen();
}

void CPlanoraView::auswahlUebernehmen() {
    if (!befehlszustand::erlaubt(Bedingung::Uebernehmbar, daten())) {
        return;
    }
    // Takes the proposal on screen into the plan, then redraws both panes.
    automatik().uebernimmAngezeigten();
    schienenUndKurse();
}

void CPlanoraView::automatikEnde() {
    if (!befehlszustand::erlaubt(Bedingung::AutomatikAktiv, daten())) {
        return;
    }
    automatik().beende();
    schienenUndKurse();
}

void CPlanoraView::zeigeVorschlagNummer(Befehl befehl) {
    CPLN_Daten& plan = daten();
    // E.g. with 5 proposals the last index is 4: next at 4 and previous at 0 stay put, while first
    // and last jump to 0 and 4.
    const int anzahl = plan.vorschlaege().anzahl();
    if (anzahl <= 0) {
        return;
    }
    const int angezeigt = plan.vorschlagAngezeigt;
    const int letzter = anzahl - 1;
    switch (befehl) {
    case Befehl::ErsterVorschlag:
        plan.vorschlagAngezeigt = 0;
        break;
    case Befehl::VorherigerVorschlag:
        if (angezeigt > 0) {
            plan.vorschlagAngezeigt = angezeigt - 1;
        }
        break;
    case Befehl::NaechsterVorschlag:
        if (angezeigt < letzter) {
            plan.vorschlagAngezeigt = angezeigt + 1;
        }
        break;
    case Befehl::LetzterVorschlag:
        plan.vorschlagAngezeigt = letzter;
        break;
    default:
        // Other commands change nothing and draw nothing.
        return;
    }
    vorschlagAnzeigen();
}

void CPlanoraView::vorschlagAnzeigen() {
    CPLN_Daten& plan = daten();
    const int phase = plan.autoPhase;
    if (phase != kSucht && phase != kFertig) {
        return;  // a notice that came after the run had ended
    }
    // The lock keeps queued notices and the browse commands from drawing at the same time.
    std::lock_guard<std::mutex> sperre(m_anzeigeSperre);
    const int angezeigt = plan.vorschlagAngezeigt;
    // -1 means no proposal is chosen yet: the pane shows the progress line one dot longer each
    // time, e.g. "Automatik läuft ." and then "Automatik läuft ..".
    if (angezeigt == -1) {
        CMeldungsBereich& bereich = meldungsBereich();
        bereich.leeren();
        m_statusText += '.';
        bereich.anhaengenZeile(m_statusText);
    } else if (angezeigt != m_zuletztGezeigt) {
        m_zuletztGezeigt = angezeigt;
        automatik().zeigeVorschlag(angezeigt);
        m_tafel->schienen().aktualisiere();
    }
    emit zustandGeaendert();
}

void CPlanoraView::pause() {
    // Pause works only while the search phase is on.
    if (daten().autoPhase != kSucht) {
        return;
    }
    // The flag is toggled under the global pause lock.
    std::lock_guard<std::mutex> sperre(m_global.pauseSperre());
    m_global.pause = m_global.pause != 0 ? 0 : 1;
}

void CPlanoraView::jahrgangZeigen(bool k12) {
    CPLN_Daten& plan = daten();
    if (!plan.bearbeitenErlaubt()) {
        return;
    }
    CPLN_Daten::Anzeige& anzeige = plan.anzeige;
    bool& zeigen = k12 ? anzeige.k12Zeigen : anzeige.k13Zeigen;
    // A year can be shown only if its data is there: with k12Da false, K12 stays hidden; otherwise
    // the flag flips.
    zeigen = (k12 ? anzeige.k12Da : anzeige.k13Da) && !zeigen;
    schienenUndKurse();
}

void CPlanoraView::fixierteSchienen() {
    if (daten().bearbeitenErlaubt()) {
        daten().anzeige.fixeSchienenAngeheftet = !daten().anzeige.fixeSchienenAngeheftet;
        m_tafel->schienen().aktualisiere();
    }
}

// --- Windows of the editing dialogs and of printing ---------------------------------------
// The editing windows change the plan in place; afterwards both panes show it as it now is.

void CPlanoraView::kollegiatenAnzeigen() {
    CKollegiatenAuswahl::zeige(this, daten(), m_tafel->dimension());
    schienenUndKurse();
    emit zustandGeaendert();
}

char CPlanoraView::fachangebotJahrgang() {
    const CPLN_Daten::Anzeige& anzeige = daten().anzeige;
    // '3' only when K13 alone is shown; both years, neither or K12 alone give '2'.
    return !anzeige.k12Zeigen && anzeige.k13Zeigen ? '3' : '2';
}

void CPlanoraView::fachangebot(bool nurOhneKurse) {
    CFachangebotDialog::zeige(this, daten(), nurOhneKurse ? CFachangebot::FaecherOhneKurse : CFachangebot::AlleFaecher,
                              fachangebotJahrgang());
    schienenUndKurse();
}

void CPlanoraView::kurseAnzeigen() {
    CKurslisteDialog::zeige(this, daten());
    schienenUndKurse();
}

void CPlanoraView::kursTeilnehmer(CPLN_O_Kurs& kurs) {
    CKursMitKollegiaten::zeigeBisEnde(this, daten(), kurs, m_tafel->dimension());
    schienenUndKurse();
    emit zustandGeaendert();
}

// Printing, preview and printer setup go to planoradruck with the view as parent.
void CPlanoraView::drucken() { planoradruck::drucken(this, daten()); }

void CPlanoraView::seitenansicht() { planoradruck::seitenansicht(this, daten()); }

void CPlanoraView::druckerEinrichtung() { planoradruck::druckerEinrichten(this); }
