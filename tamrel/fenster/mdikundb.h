#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "statuszeile.h"

class CFensterDialoge;
class CFrmAuswahl;
class CUebersicht;
class QAction;
class QLabel;
struct CTamrelZustand;

// The commands of the main window's menus.
enum class TamrelBefehl {
    SetzenDerKurse,
    Blockdaten,
    PlanoraStarten,
    Importieren,
    Exportieren,
    DatendateiWechseln,
    BelegungAendern,
    Beenden,
    DruckeSchienen,
    BlockKursListen,
    Hilfe,
    Info,
};

// The main window "Kurs- und Blockbildung" (MDIKundB): the menus of the preparation program,
// the status line in the fixed-pitch font that long steps write their progress into, and an
// overview of the current Block database in the centre. It owns the selection window and runs
// every step the menus and the selection window offer; the start-up sequence (CTamrelStart)
// drives it. Every Tamrel window writes its changes at once: there is nothing to save.
class CMDIKundB : public QMainWindow {
    Q_OBJECT

public:
    static QString grundTitel() { return QStringLiteral("Kurs- und Blockbildung"); }

    explicit CMDIKundB(CTamrelZustand& zustand, QWidget* eltern = nullptr);
    ~CMDIKundB() override;

    // Runs the start-up sequence with the program's command line (a folder holding TCLASSK,
    // or empty for the program's own folder) and the program's folder.
    void starte(const QString& befehlszeile, const QString& programmOrdner);

    CTamrelZustand& zustand() { return m_zustand; }
    CFensterDialoge& dialoge() { return *m_dialoge; }
    QLabel* statusZeile() const { return m_statusZeile; }
    CUebersicht* uebersicht() const { return m_uebersicht; }
    QAction* aktion(TamrelBefehl befehl) const { return m_aktionen.at(befehl); }
    // The selection window (made on first use); shown without blocking.
    CFrmAuswahl* auswahl();
    void zeigeAuswahl();
    bool istBeendet() const { return m_beendet; }

    // The folder of TCLASSK beside the program (or the user's folder where that cannot be
    // written), ending in a separator.
    std::string programmTclasskOrdner() const;

    // TestBBOk with its messages: whether the current database has a school year. An engine
    // error other than a missing table ends the program after its message.
    bool pruefeBlockDatei();
    // LiesSchj and the caption with the school year, then the overview.
    void uebernimmSchuljahr();
    // The import sequence: the import window, then (unless cancelled, which ends the program)
    // the school year, "Kurse werden vorbesetzt!", the presetting and its message list.
    void importSequenz();
    // Closes every window and ends the program.
    void beende();
    void aktualisiereUebersicht();

public slots:
    void setzenDerKurse();
    void blockdaten();
    void planoraStarten();
    void importieren();
    void exportieren();
    void datendateiWechseln();
    void belegungAendern();
    void druckeSchienen();
    void blockKursListen();
    void hilfe();
    void info();

signals:
    // The program is to end (the application quits on it).
    void beendet();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void baueMenues();

    CTamrelZustand& m_zustand;
    QLabel* m_statusZeile;
    CUebersicht* m_uebersicht;
    std::unique_ptr<CFensterDialoge> m_dialoge;
    QPointer<CFrmAuswahl> m_auswahl;
    std::map<TamrelBefehl, QAction*> m_aktionen;
    statuszeile::Anzeige m_alteStatusAnzeige;
    bool m_datenbankGeprueft = false;
    bool m_beendet = false;
};
