// Pictures of the planning program on the demo school: the board plain, in selection mode,
// during an automatic run showing a proposal, after "Neu verteilen", the real school's board,
// and the dialogs of the board.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QThread>

#include "abbruch/abbruchfenster.h"
#include "automatik/automatikzahldialog.h"
#include "bildregister.h"
#include "fehler/fehleranzeige.h"
#include "fehler/testauswahldlg.h"
#include "fehler/testedaten.h"
#include "fenster/programmstart.h"
#include "format/formatdialog.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/tafelformat.h"
#include "infodialog.h"
#include "mainfrm.h"
#include "neueschiene/neueschiene.h"
#include "neueschiene/schieneaendern.h"
#include "planora.h"
#include "planoraview.h"
#include "plndaten/operationen/automatiklauf.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/testen/testauswahl.h"
#include "tools/global.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/splash/startbild.h"

namespace {

constexpr QSize kFenster(1600, 1000);

// The planning program on a copy of a Block database, its window at the size of the pictures.
class Programm {
public:
    Programm(const BildKontext& kontext, const QString& datei, const QString& name)
        : m_app(QStringList{QStringLiteral("planora"), kontext.kopie(datei, name)}) {
        programmstart::setzeStarter([](const QString&, const QStringList&) { return true; });
        m_app.starte(false);
        fenster().resize(kFenster);
        fenster().show();
        warte(50);
    }
    CMainFrame& fenster() { return *m_app.hauptfenster(); }
    CPlanoraView& ansicht() { return fenster().ansicht(); }
    CPLN_Daten& daten() { return *fenster().global().planungsdaten(1); }

    // The courses still to place and the last rails marked for the automatic distribution.
    void markiere(int schienen) {
        ansicht().fuehreAus(Befehl::AuswahlAnzeigen);
        for (CPLN_O_Kurs* kurs : daten().kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->brauchtPlatzierung()) {
                kurs->setzeMarkiert(true);
            }
        }
        std::vector<CPLN_O_Schiene*> alle;
        for (CPLN_O_Schiene* schiene : daten().schienen().saetze<CPLN_O_Schiene>()) {
            alle.push_back(schiene);
        }
        for (size_t nummer = alle.size() - static_cast<size_t>(schienen); nummer < alle.size(); ++nummer) {
            alle[nummer]->markiert = 1;
        }
        ansicht().vollAktualisieren();
        fenster().aktualisiereBefehle();
    }

    static void warte(int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    // Waits for a condition, at most `ms`.
    template <class Bedingung>
    static bool warteAuf(Bedingung bedingung, int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms) {
            warte(20);
        }
        return bedingung();
    }

private:
    CPlanoraApp m_app;
};

// A dialog on its own, shown for the picture instead of run modally.
void zeigeDialog(BildKontext& kontext, QWidget& dialog, const QString& name) {
    dialog.show();
    dialog.adjustSize();
    kontext.speichere(dialog, name);
    dialog.close();
}

const BildEintrag tafel("planora", [](BildKontext& kontext) {
    Programm programm(kontext, kontext.demoDatei, QStringLiteral("TAFEL.MDB"));
    kontext.speichere(programm.fenster(), QStringLiteral("planora_tafel"));

    programm.markiere(3);
    kontext.speichere(programm.fenster(), QStringLiteral("planora_auswahl"));

    programm.ansicht().fuehreAus(Befehl::AutomatikStarten);
    CPLN_Daten& daten = programm.daten();
    if (!Programm::warteAuf([&] { return daten.vorschlagAngezeigt >= 0 && daten.vorschlaege().angezeigterSlot() >= 0; },
                            60000)) {
        throw std::runtime_error("Die Automatik hat keinen Vorschlag gezeigt.");
    }
    Programm::warte(600);
    kontext.speichere(programm.fenster(), QStringLiteral("planora_automatik_vorschlag"));
    programm.ansicht().fuehreAus(Befehl::AutomatikEnde);
    Programm::warteAuf([&] { return daten.autoLaeuft == 0; }, 60000);

    programm.ansicht().fuehreAus(Befehl::AuswahlAnzeigen);
    programm.ansicht().fuehreAus(Befehl::NeuVerteilen);
    Programm::warte(300);
    kontext.speichere(programm.fenster(), QStringLiteral("planora_neu_verteilt"));
});

const BildEintrag echteSchule("planora-echte-schule", [](BildKontext& kontext) {
    const QString datei = kontext.arbeit.filePath(QStringLiteral("ECHT.MDB"));
    QFile::remove(datei);
    QProcess import;
    import.start(kontext.blockplan, {QStringLiteral("import-csv"), kontext.echteSchule, datei, QStringLiteral("--year"),
                                     QStringLiteral("2024/2025")});
    if (!import.waitForFinished(120000) || import.exitCode() != 0) {
        throw std::runtime_error("Der Import der echten Schule ist fehlgeschlagen.");
    }
    Programm programm(kontext, datei, QStringLiteral("ECHTE_SCHULE.MDB"));
    kontext.speichere(programm.fenster(), QStringLiteral("planora_echte_schule"));
});

const BildEintrag dialoge("planora-dialoge", [](BildKontext& kontext) {
    Programm programm(kontext, kontext.demoDatei, QStringLiteral("DIALOGE.MDB"));
    CMainFrame& fenster = programm.fenster();
    {
        CFormatDialog dialog(&fenster, tafelFormat(), nullptr);
        zeigeDialog(kontext, dialog, QStringLiteral("planora_formatierung"));
    }
    {
        CSchieneAendern dialog(&fenster, QStringLiteral("GK3"), 3);
        zeigeDialog(kontext, dialog, QStringLiteral("planora_schiene_aendern"));
    }
    {
        CNeueSchiene dialog(&fenster, QString(), 3);
        zeigeDialog(kontext, dialog, QStringLiteral("planora_schiene_einfuegen"));
    }
    {
        CAbbruchFenster dialog(&fenster);
        zeigeDialog(kontext, dialog, QStringLiteral("planora_abbruch"));
    }
    {
        const auto dialog = CAutomatikZahlDialog::kollisionsGrenze(&fenster, 2);
        zeigeDialog(kontext, *dialog, QStringLiteral("planora_kollisionszahl"));
    }
    {
        const auto dialog = CAutomatikZahlDialog::abweichungsFaktor(&fenster, 2);
        zeigeDialog(kontext, *dialog, QStringLiteral("planora_abweichung"));
    }
    {
        CTestAuswahlDlg dialog(&fenster, CTestAuswahl::alles());
        zeigeDialog(kontext, dialog, QStringLiteral("planora_testdaten_auswahl"));
    }
    {
        CFehlerAnzeige dialog(&fenster, programm.daten());
        zeigeDialog(kontext, dialog, QStringLiteral("planora_fehleranzeige"));
    }
    {
        CInfoDialog dialog(&fenster);
        zeigeDialog(kontext, dialog, QStringLiteral("planora_info"));
    }
    QPixmap bild = CStartBild::bild();
    if (bild.save(kontext.ausgabe.filePath(QStringLiteral("planora_startbild.png")))) {
        kontext.merke();
    }
});

}  // namespace
