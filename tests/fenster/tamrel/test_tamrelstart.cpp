/*
 * Tests how the Tamrel main window starts: `starte` reads TCLASSK from the program folder or from
 * a folder given on the command line, checks the data file it names, and then shows the choice
 * window, a message, the import window or the missing-pointer window. `legeAn` builds each case's
 * data file in a temporary program folder. The table in `startZweige_data` gives, for each case,
 * the expected messages, file dialogs, modal window, end signal, choice-window visibility and
 * title. Further tests cover searching for TCLASSK, switching the data file, handing over to
 * Planora, the menus, and help and info.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include "blockdb/layout.h"
#include "fenster/programmstart.h"
#include "support/antworten.h"
#include "tamrel/fenster/erzkub.h"
#include "tamrel/fenster/frmauswahl.h"
#include "tamrel/fenster/frmhinwfehlt.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamrel/fenster/tamrelhilfe.h"
#include "tamreltest.h"

using tamreltest::WennModal;

namespace {

// The hint shown when the named data file is missing or empty, before the import window opens.
const QString kImportHinweis =
    QStringLiteral("Importieren der Daten aus Kollegstufendatei\nWählen dazu Sie im Menü: Importieren");
// The title once a school year has been read from a good data file.
const QString kTitelMitJahr = QStringLiteral("Kurs- und Blockbildung (Schuljahr: 2024/2025)");

// What TCLASSK names in a start-up case.
enum class Datendatei { KeinTclassk, Fehlt, Leer, OhneSchuljahr, KeineBlockDatenbank, Gut };

}  // namespace

// Registers the enum with Qt's meta-type system so that `QTest::addColumn` and `QFETCH` can carry
// it.
Q_DECLARE_METATYPE(Datendatei)

class TestTamrelStart : public QObject {
    Q_OBJECT

    tamreltest::Demo m_demo;

    // A program folder with the case's data file; answers the path TCLASSK is to name.
    QString legeAn(const QDir& ordner, Datendatei art) {
        // `KeinTclassk` and `Fehlt` both return a path that has no file. They differ only in
        // whether `startZweige` writes TCLASSK.
        switch (art) {
            case Datendatei::KeinTclassk:
            case Datendatei::Fehlt:
                return ordner.filePath(QStringLiteral("FEHLT.MDB"));
            case Datendatei::Leer:
                // A zero-byte file with the .MDB name.
                tamreltest::schreibeDatei(ordner.filePath(QStringLiteral("LEER.MDB")), {});
                return ordner.filePath(QStringLiteral("LEER.MDB"));
            case Datendatei::OhneSchuljahr:
                // A block database with the full layout but no school year in it.
                blockdb::erzeugeBlockDatenbank(inKernPfad(ordner.filePath(QStringLiteral("OHNE.MDB"))));
                return ordner.filePath(QStringLiteral("OHNE.MDB"));
            case Datendatei::KeineBlockDatenbank:
                // Plain text with a database name, so the file is not a block database.
                tamreltest::schreibeDatei(ordner.filePath(QStringLiteral("BRIEF.MDB")), "Sehr geehrte Damen und Herren,");
                return ordner.filePath(QStringLiteral("BRIEF.MDB"));
            case Datendatei::Gut:
                // A copy of the demo database, which contains the school year 2024/2025.
                QFile::copy(m_demo.datei, ordner.filePath(QStringLiteral("GUT.MDB")));
                return ordner.filePath(QStringLiteral("GUT.MDB"));
        }
        // Reached only for a value outside the listed enumerators.
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(m_demo.erzeuge()); }

    // Each branch of the start-up with the window or message it leads to. The import window
    // and the missing-pointer window are cancelled, which ends the program.
    void startZweige_data() {
        QTest::addColumn<Datendatei>("art");
        QTest::addColumn<QString>("befehlszeile");  // "" (program folder), "ordner/", "ordner"
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("dateiDialoge");
        // Empty when no modal window opened; otherwise the class name that the matching handler
        // records.
        QTest::addColumn<QString>("fenster");  // the modal window that opened
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<bool>("auswahl");
        QTest::addColumn<QString>("titel");

        const QString grund = QStringLiteral("Kurs- und Blockbildung");
        // The missing-pointer window opens and is cancelled, which ends the program without a
        // message or a file dialog.
        QTest::newRow("kein TCLASSK") << Datendatei::KeinTclassk << QString() << QStringList() << 0
                                      << QStringLiteral("CFrmHinwFehlt") << true << false << grund;
        QTest::newRow("Datei fehlt") << Datendatei::Fehlt << QString() << QStringList{kImportHinweis} << 1
                                     << QStringLiteral("CErzKuB") << true << false << grund;
        QTest::newRow("Datei leer") << Datendatei::Leer << QString() << QStringList{kImportHinweis} << 1
                                    << QStringLiteral("CErzKuB") << true << false << grund;
        // A readable but empty block database gives a message, the program keeps running, and no
        // choice window appears.
        QTest::newRow("ohne Schuljahr") << Datendatei::OhneSchuljahr << QString()
                                        << QStringList{QStringLiteral("Blockbildungsdateien enthalten noch keine Daten!")}
                                        << 0 << QString() << false << false << grund;
        QTest::newRow("keine Block-Datenbank") << Datendatei::KeineBlockDatenbank << QString()
                                               << QStringList{QStringLiteral("Keine Blockbildungsdatei!")} << 0 << QString()
                                               << false << false << grund;
        QTest::newRow("gute Datei") << Datendatei::Gut << QString() << QStringList() << 0 << QString() << false << true
                                    << kTitelMitJahr;
        QTest::newRow("Ordner der Befehlszeile") << Datendatei::Gut << QStringLiteral("ordner/") << QStringList() << 0
                                                 << QString() << false << true << kTitelMitJahr;
        // Without the trailing separator "TCLASSK" is appended to the folder's name.
        QTest::newRow("Befehlszeile ohne Trenner") << Datendatei::Gut << QStringLiteral("ordner") << QStringList() << 0
                                                   << QString() << false << true << kTitelMitJahr;
    }

    void startZweige() {
        QFETCH(Datendatei, art);
        QFETCH(QString, befehlszeile);
        QFETCH(QStringList, meldungen);
        QFETCH(int, dateiDialoge);
        QFETCH(QString, fenster);
        QFETCH(bool, beendet);
        QFETCH(bool, auswahl);
        QFETCH(QString, titel);

        QTemporaryDir programm;
        QDir ordner(programm.path());
        const QString datei = legeAn(ordner, art);
        // By default TCLASSK lies in the program folder; the separator lets "TCLASSK" be appended
        // directly.
        QString tclasskOrdner = programm.path() + QLatin1Char('/');
        if (!befehlszeile.isEmpty()) {
            ordner.mkdir(QStringLiteral("ordner"));
            // For "ordner" without a separator, the pointer file becomes ".../ordnerTCLASSK", next
            // to the folder, which is where the program is expected to look.
            tclasskOrdner = ordner.filePath(befehlszeile);
            // The command line is passed as an absolute path inside the temporary program folder.
            befehlszeile = ordner.filePath(befehlszeile);
        }
        if (art != Datendatei::KeinTclassk) {
            tamreltest::schreibeDatei(tclasskOrdner + QStringLiteral("TCLASSK"), datei.toUtf8() + "\r\n");
        }

        Antworten antworten;
        CTamrelZustand zustand;
        // MERAT.INI is never created, so an import window opened here starts with empty lists.
        zustand.meratIni = inKernPfad(ordner.filePath(QStringLiteral("MERAT.INI")));
        CMDIKundB haupt(zustand);
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        QString gesehen;
        // Both handlers are registered. Whichever window opens records its name and is cancelled.
        WennModal<CFrmHinwFehlt> hinweis([&](CFrmHinwFehlt* f) {
            gesehen = QStringLiteral("CFrmHinwFehlt");
            f->abbrechenKnopf()->click();
        });
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            gesehen = QStringLiteral("CErzKuB");
            f->abbruchKnopf()->click();
        });
        // The second argument is the program folder used when the command line is empty.
        haupt.starte(befehlszeile, programm.path());

        QCOMPARE(antworten.texte(), meldungen);
        QCOMPARE(static_cast<int>(antworten.dateiFragen().size()), dateiDialoge);
        QCOMPARE(gesehen, fenster);
        // `beendet` is emitted exactly once when a cancelled window ends the program, and never
        // otherwise.
        QCOMPARE(ende.count(), beendet ? 1 : 0);
        QCOMPARE(haupt.auswahl()->isVisible(), auswahl);
        QCOMPARE(haupt.windowTitle(), titel);
    }

    // "Suchen nach ..." writes TCLASSK into the start folder, and the start goes on with it.
    void fehlendesTclasskSuchen() {
        QTemporaryDir programm;
        const QString datei = legeAn(QDir(programm.path()), Datendatei::Gut);
        Antworten antworten;
        // The queued answer for the file dialog that "Suchen nach ..." opens.
        antworten.gibDatei(datei);
        CTamrelZustand zustand;
        CMDIKundB haupt(zustand);
        WennModal<CFrmHinwFehlt> hinweis([](CFrmHinwFehlt* f) { QTest::mouseClick(f->suchenKnopf(), Qt::LeftButton); });
        haupt.starte({}, programm.path());
        QVERIFY(hinweis.gesehen());
        // The found path is written into TCLASSK in the start folder, followed by CRLF.
        QCOMPARE(tamreltest::liesDatei(programm.filePath(QStringLiteral("TCLASSK"))), datei.toUtf8() + "\r\n");
        QCOMPARE(haupt.windowTitle(), kTitelMitJahr);
        QVERIFY(haupt.auswahl()->isVisible());
        QVERIFY(antworten.texte().isEmpty());
    }

    void fehlendesTclasskNeuImportieren() {
        QTemporaryDir programm;
        Antworten antworten;
        CTamrelZustand zustand;
        zustand.meratIni = inKernPfad(programm.filePath(QStringLiteral("MERAT.INI")));
        CMDIKundB haupt(zustand);
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        QString status;
        // The Import button of the missing-pointer window leads straight to the import window.
        WennModal<CFrmHinwFehlt> hinweis([](CFrmHinwFehlt* f) { f->importKnopf()->click(); });
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            // The status line is read while the import window is open, since it shows the current
            // step.
            status = haupt.statusZeile()->text();
            // MERAT.INI is missing: the window keeps its hint and empty lists.
            QCOMPARE(f->pfadAnzeige()->text(), QStringLiteral("Sekura ist nicht im Standardverzeichnis c:\\sekura. Wählen Sie durchsuchen."));
            QCOMPARE(f->schuljahrListe()->count(), 0);
            f->abbruchKnopf()->click();
        });
        haupt.starte({}, programm.path());
        QVERIFY(import.gesehen());
        QCOMPARE(status, QStringLiteral("Importieren der Daten aus der Kollegstufendatei."));
        // Cancelling the import window reached this way also ends the program.
        QCOMPARE(ende.count(), 1);
    }

    // A file that fails TestBBOk is not taken, while TCLASSK already names it; a good one is.
    void datendateiWechseln() {
        QTemporaryDir programm;
        QDir ordner(programm.path());
        const QString gut = legeAn(ordner, Datendatei::Gut);
        const QString ohne = legeAn(ordner, Datendatei::OhneSchuljahr);
        const QString leer = legeAn(ordner, Datendatei::Leer);
        // TCLASSK is written without CRLF; the start still reads it and shows the year.
        tamreltest::schreibeDatei(ordner.filePath(QStringLiteral("TCLASSK")), gut.toUtf8());
        Antworten antworten;
        CTamrelZustand zustand;
        CMDIKundB haupt(zustand);
        haupt.starte({}, programm.path());
        QCOMPARE(haupt.windowTitle(), kTitelMitJahr);

        // The empty file is refused with a message and the dialog comes again. The second answer,
        // the file without a year, is refused as well. After that no answer is queued.
        antworten.gibDatei(leer);
        antworten.gibDatei(ohne);
        haupt.aktion(TamrelBefehl::DatendateiWechseln)->trigger();
        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Datendatei ist leer!"),
                                                  QStringLiteral("Blockbildungsdateien enthalten noch keine Daten!")}));
        // The last dialog starts in the folder of the data file in use, so appending its name
        // gives back `gut`.
        QCOMPARE(antworten.dateiFragen().back().startPfad + QStringLiteral("GUT.MDB"), gut);
        // The state keeps the good file, while TCLASSK already names the refused file.
        QCOMPARE(ausKernPfad(zustand.datenPfad()), gut);
        QCOMPARE(tamreltest::liesDatei(ordner.filePath(QStringLiteral("TCLASSK"))), ohne.toUtf8() + "\r\n");

        const QString zweite = ordner.filePath(QStringLiteral("ZWEITE.MDB"));
        QVERIFY(QFile::copy(gut, zweite));
        antworten.gibDatei(zweite);
        haupt.aktion(TamrelBefehl::DatendateiWechseln)->trigger();
        // A second good file is accepted and becomes the data path.
        QCOMPARE(ausKernPfad(zustand.datenPfad()), zweite);
        QCOMPARE(haupt.windowTitle(), kTitelMitJahr);
    }

    // The hand-over: the planning program next to Tamrel gets the database's path as its only
    // argument, and Tamrel ends, also when the start fails.
    void planoraStarten_data() {
        QTest::addColumn<bool>("ueberAuswahl");
        QTest::addColumn<bool>("startGelingt");
        QTest::newRow("Menü") << false << true;
        QTest::newRow("Auswahlfenster") << true << true;
        QTest::newRow("Planora fehlt") << false << false;
    }
    void planoraStarten() {
        QFETCH(bool, ueberAuswahl);
        QFETCH(bool, startGelingt);
        QTemporaryDir programm;
        const QString gut = legeAn(QDir(programm.path()), Datendatei::Gut);
        tamreltest::schreibeDatei(programm.filePath(QStringLiteral("TCLASSK")), gut.toUtf8());
        Antworten antworten;
        CTamrelZustand zustand;
        CMDIKundB haupt(zustand);
        haupt.starte({}, programm.path());
        // The spy is created after `starte`, so only emissions from the hand-over are counted.
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        QStringList gestartet;
        // Replaces the process launcher with a recorder that returns `startGelingt`; the previous
        // launcher is returned so it can be put back.
        auto alt = programmstart::setzeStarter([&](const QString& programmPfad, const QStringList& argumente) {
            gestartet << programmPfad << argumente;
            return startGelingt;
        });
        if (ueberAuswahl) {
            QTest::mouseClick(haupt.auswahl()->planoraKnopf(), Qt::LeftButton);
        } else {
            haupt.aktion(TamrelBefehl::PlanoraStarten)->trigger();
        }
        // The launcher is put back before the checks, because a failing QCOMPARE returns early and
        // would otherwise leave the recorder installed for later tests.
        programmstart::setzeStarter(std::move(alt));
        // Program path first, then the database path as the only argument.
        QCOMPARE(gestartet, (QStringList{programmstart::nebenan(QStringLiteral("planora")), gut}));
        // A failed start gives exactly one message; the program still ends and hides.
        QCOMPARE(antworten.texte().size(), startGelingt ? 0 : 1);
        QCOMPARE(ende.count(), 1);
        QVERIFY(!haupt.isVisible());
    }

    void menues() {
        CTamrelZustand zustand;
        CMDIKundB haupt(zustand);
        // An empty string stands for a separator in the expected Datei menu.
        const QStringList datei = {QStringLiteral("&Setzen der Kurse"), QStringLiteral("&Blockdaten"),
                                   QStringLiteral("&Planora starten"), QString(), QStringLiteral("&Importieren"),
                                   QStringLiteral("&Exportieren"), QStringLiteral("&Datendatei wechseln"), QString(),
                                   QStringLiteral("&Ändern Belegung"), QString(), QStringLiteral("&Beenden")};
        const QList<QAction*> menues = haupt.menuBar()->actions();
        QCOMPARE(menues.size(), 3);
        QCOMPARE(menues[0]->text(), QStringLiteral("&Datei"));
        QCOMPARE(menues[1]->text(), QStringLiteral("Dr&ucken"));
        QCOMPARE(menues[2]->text(), QStringLiteral("&?"));
        QStringList texte;
        for (QAction* eintrag : menues[0]->menu()->actions()) {
            // Separators are mapped to empty strings so they can be compared in place with the
            // expected list.
            texte << (eintrag->isSeparator() ? QString() : eintrag->text());
        }
        QCOMPARE(texte, datei);
        QCOMPARE(haupt.aktion(TamrelBefehl::DruckeSchienen)->text(), QStringLiteral("&Schienen"));
        QCOMPARE(haupt.aktion(TamrelBefehl::BlockKursListen)->text(), QStringLiteral("Bl&ock-Kurs-Listen"));
        QCOMPARE(haupt.aktion(TamrelBefehl::Hilfe)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(haupt.aktion(TamrelBefehl::Info)->text(), QStringLiteral("&Info..."));
        // The status line must use a fixed-pitch font.
        QCOMPARE(haupt.statusZeile()->font().fixedPitch(), true);
    }

    // F1 opens the help text: the program's steps and the gestures of the course setting board.
    void hilfeUndInfo() {
        Antworten antworten;
        CTamrelZustand zustand;
        CMDIKundB haupt(zustand);
        // The window must be shown and exposed so that the F1 key event reaches it and triggers
        // the help shortcut.
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QString hilfe;
        WennModal<CTamrelHilfe> offen([&](CTamrelHilfe* f) {
            hilfe = f->text()->toPlainText();
            // `reject` closes the modal help window so that `keyClick` returns.
            f->reject();
        });
        QTest::keyClick(&haupt, Qt::Key_F1);
        QVERIFY(offen.gesehen());
        for (const QString& teil : {QStringLiteral("TCLASSK"), QStringLiteral("Doppelklick auf den Kopf einer Schiene"),
                                    QStringLiteral("Stunde ändern"), QStringLiteral("Kurszellen einer Schiene"),
                                    QStringLiteral("MERAT.KO"), QStringLiteral("Planora")}) {
            QVERIFY2(hilfe.contains(teil), qPrintable(teil));
        }
        haupt.aktion(TamrelBefehl::Info)->trigger();
        // `value(0)` gives an empty string when no message was shown, so the check fails instead
        // of reading past the end of the list.
        QVERIFY(antworten.texte().value(0).contains(QStringLiteral("Version ")));
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTamrelStart)
#include "test_tamrelstart.moc"
