#pragma once

#include <QWidget>
#include <memory>
#include <mutex>
#include <string>

#include "befehl.h"
#include "plndaten/oberflaeche.h"

class CAutomatikBruecke;
class CAutomatikLauf;
class CGlobal;
class CHauptDialog;
class CPLN_Daten;
class CPLN_O_Kurs;

// The view of the planning program: the planning board fills it. Every command of the program
// that is not a file, help or bar command comes here; the view asks the planning data whether
// it may run, calls one operation of the planning data or opens a dialog, and refreshes the
// parts of the board that can have changed.
//
// It is the planning core's view (CPlanungsAnsicht): the board's message area, the refreshes
// the operations ask for, the abort dialog and the progress of the automatic distribution.
// The core calls some of these from worker threads; the view hands them to the main thread.
class CPlanoraView : public QWidget, public CPlanungsAnsicht {
    Q_OBJECT
public:
    CPlanoraView(CGlobal& global, QWidget* eltern = nullptr);
    ~CPlanoraView() override;

    CHauptDialog& tafel() { return *m_tafel; }
    CPLN_Daten& daten();

    // Runs the command if the view handles it; answers whether it did.
    bool fuehreAus(Befehl befehl);
    // Sorted course list, message area, both panes and the layout.
    void vollAktualisieren();

    // --- The commands of the view --------------------------------------------------------
    void alleSchienenAufloesen();
    void testeDaten();
    void fehleranzeige();
    void formatierungen();
    void druckerschrift();
    void setzeTauschModus(int modus);
    void kollisionenAnzeigen();
    void neuVerteilen();
    void auswahlAnzeigen();
    void kursgrenzenBeachten();
    void abweichungEingeben();
    void keineKollisionen();
    void kollisionszahl();
    void automatikStarten();
    void auswahlUebernehmen();
    void automatikEnde();
    void zeigeVorschlagNummer(Befehl befehl);
    void pause();
    void jahrgangZeigen(bool k12);
    void fixierteSchienen();
    // What the proposal display does on each progress notice and after each browse command.
    void vorschlagAnzeigen();
    const std::string& statusText() const { return m_statusText; }
    // The run object of the automatic distribution (made at first use).
    CAutomatikLauf& automatik();
    // Before the planning data goes (program end): an active run ends without refreshing the
    // board and without asking the view anything, and the run object goes.
    void planWirdGeloescht();

    // --- Windows of the editing dialogs and of printing, wired to them where they exist ---
    void kollegiatenAnzeigen();
    void fachangebot(bool nurOhneKurse);
    void kurseAnzeigen();
    void kursTeilnehmer(CPLN_O_Kurs& kurs);
    void drucken();
    void seitenansicht();
    void druckerEinrichtung();
    // The year-group code the subject offering opens with: '3' when only K13 is on display.
    char fachangebotJahrgang();

    // --- CPlanungsAnsicht ---------------------------------------------------------------
    CMeldungsBereich& meldungsBereich() override;
    void aktualisiereSchienen() override;
    void aktualisiereKurse() override;
    void meldungenAusListe() override;
    std::unique_ptr<CAbbruchDialog> erzeugeAbbruchDialog(std::atomic<int>& abbruch) override;
    void automatikFortschritt() override;
    void keineVerteilungGefunden() override;

signals:
    // A command or the board changed what the command states read.
    void zustandGeaendert();
    // A line for the status bar (the progress of the automatic run).
    void statusMeldung(const QString& text);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Runs `arbeit` on the main thread; a caller on another thread waits for it.
    template <class Arbeit>
    void aufHauptfaden(Arbeit arbeit);
    bool automatikLaeuft();
    void schienenUndKurse();

    CGlobal& m_global;
    CHauptDialog* m_tafel;
    CAutomatikBruecke* m_bruecke;
    std::unique_ptr<CAutomatikLauf> m_lauf;
    std::mutex m_anzeigeSperre;  // one proposal display at a time
    std::string m_statusText;    // Windows-1252, like every text of the message area
    int m_zuletztGezeigt = -1;
};
