// The planning program as a whole: start with and without a file, the start of the preparation
// program at the end, opening and saving through the window, the question at closing, and the
// real school's file on the board.
//
// The skip-restart flag lives as long as the process and is never reset: the tests that expect
// the restart run first.
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "fenster/programmstart.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/kurse/kursekopf.h"
#include "hauptdialog/meldungsfeld.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/schiene/schkopf.h"
#include "mainfrm.h"
#include "planora.h"
#include "planoradoc.h"
#include "planoratest.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_schiene.h"
#include "support/antworten.h"
#include "tools/global.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/splash/startbild.h"

namespace {

// The programs the planning program starts, recorded while the object lives.
class Starts {
public:
    Starts() {
        m_alter = programmstart::setzeStarter([this](const QString& programm, const QStringList&) {
            liste << programm;
            return true;
        });
    }
    ~Starts() { programmstart::setzeStarter(std::move(m_alter)); }
    QStringList liste;

private:
    programmstart::Starter m_alter;
};

QString tamrel() { return programmstart::nebenan(QStringLiteral("tamrel")); }

}  // namespace

class TestProgramm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        m_demo = demoDatei(m_ordner.path(), QStringLiteral("DEMO.MDB"));
        QVERIFY(!m_demo.isEmpty());
    }

    // Started with a path (as the preparation program starts it): the file is open, the start
    // picture shows for two seconds, and at the end the preparation program starts again.
    void mitPfadStartetTamrelAmEnde() {
        Starts starts;
        {
            CPlanoraApp app({QStringLiteral("planora"), m_demo});
            QVERIFY(app.starte(false));
            CMainFrame& fenster = *app.hauptfenster();
            fenster.resize(1400, 900);
            fenster.show();
            QCOMPARE(fenster.windowTitle(), QStringLiteral("DEMO.MDB - Planora"));
            QCOMPARE(fenster.ansicht().tafel().schienen().kopf(1).name(), QStringLiteral("LK1"));
            QVERIFY(fenster.dokument().startbild() != nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(fenster.dokument().startbild() == nullptr, 4000);
            Antworten antworten;
            antworten.gibKnopf(QMessageBox::No);
            QVERIFY(fenster.close());
            QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Änderungen in DEMO.MDB speichern?")});
            QCOMPARE(starts.liste, QStringList());
        }
        QCOMPARE(starts.liste, QStringList{tamrel()});
    }

    // An administration container read nothing and keeps the preparation program from
    // starting at the end.
    void verwaltungsContainerOhneNeustart() {
        Starts starts;
        {
            CPlanoraApp app({QStringLiteral("planora"), m_ordner.filePath(QStringLiteral("MERAT.SH/mr.dbc"))});
            QVERIFY(app.starte(false));
            QVERIFY(app.hauptfenster()->global().planungsdaten(1)->kurse().leer());
        }
        QCOMPARE(starts.liste, QStringList());
    }

    // Without a path the open dialog comes; cancelling it ends the program, and the
    // preparation program is not started.
    void ohnePfadAbbrechenBeendet() {
        Starts starts;
        Antworten antworten;
        antworten.gibDatei(QString());
        {
            CPlanoraApp app({QStringLiteral("planora"), QStringLiteral("--ini"), QStringLiteral("EINSTELLUNG.INI")});
            QVERIFY(!app.starte(false));
            QCOMPARE(static_cast<int>(antworten.dateiFragen().size()), 1);
            QCOMPARE(app.einstellungen().iniPfad(), std::string("EINSTELLUNG.INI"));
        }
        QCOMPARE(starts.liste, QStringList());
    }

    // Open and "Speichern unter" through the window: the board shows the file, the saved copy
    // is a Block database that opens again, and the data path file names it.
    void oeffnenUndSpeichern() {
        PlanoraFenster programm;
        Antworten antworten;
        CMainFrame& fenster = programm.fenster();
        antworten.gibDatei(m_demo);
        fenster.fuehreAus(Befehl::Oeffnen);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("DEMO.MDB - Planora"));
        QCOMPARE(programm.schienen().kopf(1).name(), QStringLiteral("LK1"));
        QCOMPARE(programm.kurse().kopf().anzahl(), programm.daten().kurseOhnePlatzierung);

        const QString kopie = m_ordner.filePath(QStringLiteral("KOPIE.MDB"));
        antworten.gibDatei(kopie);
        fenster.fuehreAus(Befehl::SpeichernUnter);
        QCOMPARE(antworten.dateiFragen().back().filter, QStringLiteral("Planora Files (*.mdb *.MDB)"));
        QVERIFY(QFile::exists(kopie));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("KOPIE.MDB - Planora"));
        QTRY_VERIFY(programm.tafel().meldungen().toPlainText().contains(QStringLiteral("Datenpfad für Block: ") + kopie));
        QFile tclassk(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TCLASSK")));
        QVERIFY(tclassk.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(tclassk.readAll()), kopie);

        // Another file: first the question about the open one.
        antworten.gibDatei(kopie);
        antworten.gibKnopf(QMessageBox::No);
        fenster.fuehreAus(Befehl::Oeffnen);
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Änderungen in KOPIE.MDB speichern?")});
        QCOMPARE(programm.daten().leseErgebnis, 1);
        QCOMPARE(programm.schienen().kopf(1).name(), QStringLiteral("LK1"));
    }

    // The question at closing: "Abbrechen" keeps the window, "Nein" closes, "Ja" saves first.
    void schliessen_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("Nein") << int(QMessageBox::No) << true << false;
        QTest::newRow("Ja") << int(QMessageBox::Yes) << true << true;
    }
    void schliessen() {
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        QFETCH(bool, gespeichert);
        const QString datei = m_ordner.filePath(QStringLiteral("SCHLIESSEN.MDB"));
        QFile::remove(datei);
        QVERIFY(QFile::copy(m_demo, datei));
        PlanoraFenster programm;
        Antworten antworten;
        programm.fenster().oeffne(datei);
        // A change only a save keeps: the first rail's name.
        programm.daten().schienen().ersterKnoten()->satzAls<CPLN_O_Schiene>()->bez = "GEAEND";
        antworten.gibKnopf(static_cast<QMessageBox::StandardButton>(antwort));
        QCOMPARE(programm.fenster().close(), geschlossen);
        QCOMPARE(programm.fenster().isVisible(), !geschlossen);

        PlanoraFenster wieder;
        wieder.fenster().oeffne(datei);
        const std::string ersteSchiene = wieder.daten().schienen().ersterKnoten()->satzAls<CPLN_O_Schiene>()->bez;
        QCOMPARE(ersteSchiene == "GEAEND", gespeichert);
    }

    // The real school's course choices, imported by the command-line program: the board shows
    // its rails and the courses still to place.
    void echteSchule() {
        const QString datei = m_ordner.filePath(QStringLiteral("ECHT.MDB"));
        QProcess import;
        import.start(qEnvironmentVariable("BLOCKPLAN"),
                     {QStringLiteral("import-csv"), qEnvironmentVariable("ECHTE_SCHULE"), datei, QStringLiteral("--year"),
                      QStringLiteral("2024/2025")});
        QVERIFY(import.waitForFinished(60000));
        QCOMPARE(import.exitCode(), 0);
        PlanoraFenster programm;
        programm.fenster().oeffne(datei);
        QCOMPARE(programm.daten().leseErgebnis, 1);
        CFSchiene& schienen = programm.schienen();
        QCOMPARE(schienen.kopf(1).name(), QStringLiteral("S1"));
        QVERIFY(schienen.kopf(1).teilnehmer() > 0);
        QVERIFY(!kursSpalte(schienen, 1).isEmpty());
        QCOMPARE(programm.tafel().zaehlerK11().text(),
                 QStringLiteral("K11: %1").arg(programm.daten().anzahlKollegiaten(kJahrgang12)));
    }

private:
    QTemporaryDir m_ordner;
    QString m_demo;
};

QTEST_MAIN(TestProgramm)
#include "test_programm.moc"
