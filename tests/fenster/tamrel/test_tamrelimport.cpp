/*
 * Drives the Tamrel main window through its import and export actions with Qt Test and checks that
 * the results match what the command-line `blockplan` tool produces. Answers for message boxes and
 * file dialogs are queued in an `Antworten` object before the action runs, and that object records
 * every message text and file question. Each `WennModal` handler drives its window while the
 * window is open modally. Most tests build an `Arbeit`, whose start folder is a fresh temporary
 * directory, so TCLASSK and new databases land there. The demo set `m_demo` is created once and
 * only read by the tests.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "fenster/qttext.h"
#include "support/antworten.h"
#include "tamrel/fenster/erzkub.h"
#include "tamrel/fenster/frmakursph.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamreltest.h"

using tamreltest::WennModal;

namespace {

// Every row of every table of a Block database, field by field.
QStringList inhalt(const QString& datei) {
    QStringList zeilen;
    blockdb::Datenbank datenbank;
    datenbank.oeffne(inKernPfad(datei), false, true);
    for (const blockdb::TabellenDef& tabelle : blockdb::blockLayout()) {
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle.name);
        // Each table adds a header line such as "NAME: 12" and then one line per row, so two
        // databases compare equal only when table order, row counts and every field's text all
        // match.
        zeilen << QString::fromStdString(tabelle.name + ": " + std::to_string(saetze.anzahl()));
        // An empty table adds only its count line; the row walk is skipped.
        if (saetze.anzahl() == 0) {
            continue;
        }
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            QString zeile;
            for (int feld = 0; feld < saetze.feldAnzahl(); ++feld) {
                // Every field is followed by '|', so a row with the fields "a" and "b" becomes
                // "a|b|". An empty last field still leaves its separator.
                zeile += qttext::ausKern(blockdb::alsText(saetze.feld(feld))) + QLatin1Char('|');
            }
            zeilen << zeile;
        }
    }
    return zeilen;
}

// Clicks a list entry as the planner does (Ctrl held: added to the selection).
void klicke(QListWidget* liste, int zeile, Qt::KeyboardModifiers tasten = Qt::NoModifier) {
    // The click goes to the centre of the item's rectangle on the viewport, so the list's own
    // selection rules run (Ctrl adds the row, no modifier replaces the selection) instead of
    // setting the selection directly. The row must exist and be visible.
    const QRect ort = liste->visualItemRect(liste->item(zeile));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, tasten, ort.center());
}

// Returns the texts of all items in row order, for comparing a list's content as a whole.
QStringList eintraege(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) {
        texte << liste->item(i)->text();
    }
    return texte;
}

}  // namespace

class TestTamrelImport : public QObject {
    Q_OBJECT

    tamreltest::Demo m_demo;

    // The temporary folder is deleted together with the `Arbeit` object, so each test starts with
    // an empty start folder.
    struct Arbeit {
        QTemporaryDir ordner;
        CTamrelZustand zustand;
        Arbeit(const QString& meratIni) {
            zustand.meratIni = inKernPfad(meratIni);
            // The trailing '/' lets the program append file names such as TCLASSK or BB.MDB
            // directly to the start folder; the tests later find those files through `pfad`.
            zustand.startOrdner = inKernPfad(ordner.path() + QLatin1Char('/'));
        }
        QString pfad(const QString& name) const { return ordner.filePath(name); }
    };

private slots:
    // Runs once before all tests; if the demo cannot be created, no test of this class runs.
    void initTestCase() { QVERIFY(m_demo.erzeuge()); }

    // The import through the window, year and cohorts chosen in its lists, gives the same
    // database as `blockplan import`; TCLASSK names it, the presetting has run.
    void importWieBlockplan() {
        Arbeit arbeit(m_demo.meratIni());
        const QString ziel = arbeit.pfad(QStringLiteral("NEU.MDB"));
        Antworten antworten;
        // Queued answer for the save dialog that the Import button opens.
        antworten.gibDatei(ziel);
        CMDIKundB haupt(arbeit.zustand);
        // Counts `beendet`; a successful import must leave the program running, so the count stays
        // 0.
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            // With a readable MERAT.INI the window already shows the container path and both
            // school years before any click.
            QCOMPARE(f->pfadAnzeige()->text(), m_demo.container());
            QCOMPARE(eintraege(f->schuljahrListe()), (QStringList{QStringLiteral("2023/2024     000001"),
                                                                  QStringLiteral("2024/2025     000002")}));
            // Choosing the second year (2024/2025) fills the cohort list with the newest cohort
            // first and preselects it. The Ctrl click then adds 2023, so two cohorts are imported.
            klicke(f->schuljahrListe(), 1);
            QCOMPARE(eintraege(f->kohortenListe()), (QStringList{QStringLiteral("2024"), QStringLiteral("2023")}));
            QVERIFY(f->kohortenListe()->item(0)->isSelected());
            klicke(f->kohortenListe(), 1, Qt::ControlModifier);
            QTest::mouseClick(f->importKnopf(), Qt::LeftButton);
        });
        // The trigger opens CErzKuB modally, and the handler runs inside it. All checks below run
        // after the window has closed.
        haupt.aktion(TamrelBefehl::Importieren)->trigger();
        QVERIFY(import.gesehen());
        QCOMPARE(ende.count(), 0);
        // The presetting notice is the only message, which shows that the presetting ran and that
        // nothing else was reported.
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Kurse werden vorbesetzt!")});
        QCOMPARE(antworten.dateiFragen().size(), 1U);
        QCOMPARE(antworten.dateiFragen()[0].art, dateiwahl::Art::Speichern);
        QCOMPARE(ausKernPfad(arbeit.zustand.datenPfad()), ziel);
        // TCLASSK holds the new database path followed by CRLF, with no other content.
        QCOMPARE(tamreltest::liesDatei(arbeit.pfad(QStringLiteral("TCLASSK"))), ziel.toUtf8() + "\r\n");
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Kurs- und Blockbildung (Schuljahr: 2024/2025)"));
        // The whole table dump of the new database must equal the dump of the demo database.
        QCOMPARE(inhalt(ziel), inhalt(m_demo.datei));
        QCOMPARE(haupt.statusZeile()->text(), QString());
    }

    void ohneKohorteUndUeberschreiben() {
        Arbeit arbeit(m_demo.meratIni());
        const QString ziel = arbeit.pfad(QStringLiteral("DA.MDB"));
        // An existing file at the target forces the overwrite question later on.
        tamreltest::schreibeDatei(ziel, "bleibt");
        Antworten antworten;
        // The answers are used in order: Ok for the missing-cohort message, then the target path,
        // then No to the overwrite question, then an empty path that cancels the repeated save
        // dialog.
        antworten.gibKnopf(QMessageBox::Ok);
        antworten.gibDatei(ziel);
        antworten.gibKnopf(QMessageBox::No);  // do not overwrite: the dialog comes again
        antworten.gibDatei(QString());        // and is cancelled
        CMDIKundB haupt(arbeit.zustand);
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            // The first click with no cohort selected only produces the warning. After row 0 is
            // selected, the second click reaches the save dialog.
            f->kohortenListe()->clearSelection();
            QTest::mouseClick(f->importKnopf(), Qt::LeftButton);
            f->kohortenListe()->item(0)->setSelected(true);
            QTest::mouseClick(f->importKnopf(), Qt::LeftButton);
            // Refusing to overwrite and then cancelling returns to the import window instead of
            // closing it.
            QVERIFY(f->isVisible());
            QTest::mouseClick(f->abbruchKnopf(), Qt::LeftButton);
        });
        haupt.aktion(TamrelBefehl::Importieren)->trigger();
        QCOMPARE(antworten.texte(),
                 (QStringList{QStringLiteral("Keine Kollegiatenjahrgänge sind ausgewählt!\n"
                                             "Wählen Sie eine oder zwei Zeilen in der Liste aus!"),
                              QStringLiteral("Im gewählten Verzeichnis %1 existieren bereits Blockdaten!\n"
                                             "Sollen diese tatsächlich überschrieben werden?")
                                  .arg(ziel)}));
        // The overwrite question must default to No, so pressing Enter keeps the old data.
        QCOMPARE(antworten.fragen()[1].standard, QMessageBox::No);
        QCOMPARE(antworten.dateiFragen().size(), 2U);
        // The repeated save dialog starts at BB.MDB in the start folder, not at the refused path.
        QCOMPARE(antworten.dateiFragen()[1].startPfad, arbeit.pfad(QStringLiteral("BB.MDB")));
        QCOMPARE(tamreltest::liesDatei(ziel), QByteArray("bleibt"));
        QVERIFY(!QFile::exists(arbeit.pfad(QStringLiteral("TCLASSK"))));
        // "&Abbruch" ends the program.
        QCOMPARE(ende.count(), 1);
    }

    // A container whose course table is damaged: the import stops with its message, the window
    // stays, and TCLASSK names the database it named before.
    void fehlgeschlagenerImportLaesstAltenStand() {
        // MERAT.INI is set only after the administration folder exists, so the constructor gets an
        // empty path.
        Arbeit arbeit{QString()};
        const QString verwaltung = arbeit.pfad(QStringLiteral("verwaltung"));
        // `demo-admin` creates the administration folder with MERAT.INI and kurs.dbf.
        QVERIFY(tamreltest::blockplan({QStringLiteral("demo-admin"), verwaltung}));
        QFile kurs(QDir(verwaltung).filePath(QStringLiteral("kurs.dbf")));
        QVERIFY(kurs.open(QIODevice::ReadWrite));
        // Cutting kurs.dbf to 40 bytes damages the course table, so the import fails at the
        // courses.
        QVERIFY(kurs.resize(40));
        kurs.close();
        arbeit.zustand.meratIni = inKernPfad(QDir(verwaltung).filePath(QStringLiteral("MERAT.INI")));
        // TCLASSK and the state point to an old database; both must be unchanged after the failed
        // import.
        const QByteArray vorher = "/daten/ALT.MDB\r\n";
        tamreltest::schreibeDatei(arbeit.pfad(QStringLiteral("TCLASSK")), vorher);
        arbeit.zustand.datenOrdner = "/daten/";
        arbeit.zustand.datenDatei = "ALT.MDB";

        Antworten antworten;
        antworten.gibDatei(arbeit.pfad(QStringLiteral("NEU.MDB")));
        CMDIKundB haupt(arbeit.zustand);
        QString fortschritt;
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            QTest::mouseClick(f->importKnopf(), Qt::LeftButton);
            QVERIFY(f->isVisible());
            // The progress label is read while the window is still open, because it is gone once
            // `trigger` returns.
            fortschritt = f->tabellenAnzeige()->text();
            f->abbruchKnopf()->click();
        });
        haupt.aktion(TamrelBefehl::Importieren)->trigger();
        QCOMPARE(antworten.texte().size(), 1);
        // Only the prefix is fixed; the full message is printed if the check fails.
        QVERIFY2(antworten.texte()[0].startsWith(QStringLiteral("Fehler beim Import (Kurse): ")), qPrintable(antworten.texte()[0]));
        QCOMPARE(fortschritt, QStringLiteral("Import fehlgeschlagen"));
        QCOMPARE(tamreltest::liesDatei(arbeit.pfad(QStringLiteral("TCLASSK"))), vorher);
        // `datenPfad` joins `datenOrdner` and `datenDatei`: "/daten/" + "ALT.MDB" gives
        // "/daten/ALT.MDB".
        QCOMPARE(arbeit.zustand.datenPfad(), std::string("/daten/ALT.MDB"));
    }

    // Without MERAT.INI "Durchsuchen" finds the container; cancelling it ends the program.
    void durchsuchen() {
        // A MERAT.INI path that does not exist leaves the year list empty until "Durchsuchen" is
        // used.
        Arbeit arbeit(QStringLiteral("/nicht/da/MERAT.INI"));
        Antworten antworten;
        // The first browse gets the demo container; the second is cancelled, which ends the
        // program.
        antworten.gibDatei(m_demo.container());
        antworten.gibDatei(QString());
        CMDIKundB haupt(arbeit.zustand);
        QSignalSpy ende(&haupt, &CMDIKundB::beendet);
        QStringList jahre;
        WennModal<CErzKuB> import([&](CErzKuB* f) {
            QCOMPARE(f->schuljahrListe()->count(), 0);
            QTest::mouseClick(f->durchsuchenKnopf(), Qt::LeftButton);
            // The years are read between the two browses, while the first answer is still in
            // effect.
            jahre = eintraege(f->schuljahrListe());
            QTest::mouseClick(f->durchsuchenKnopf(), Qt::LeftButton);
        });
        haupt.aktion(TamrelBefehl::Importieren)->trigger();
        QCOMPARE(jahre.size(), 2);
        QCOMPARE(antworten.dateiFragen()[0].filter, QStringLiteral("FoxPro-Datenbanken (*.dbc *.DBC)"));
        // The file dialog proposes "Mr.dbc" as its start path.
        QCOMPARE(antworten.dateiFragen()[0].startPfad, QStringLiteral("Mr.dbc"));
        QCOMPARE(ende.count(), 1);
    }

    // The export through the windows writes the four files beside MR.DBC, the same as
    // `blockplan export`.
    void exportWieBlockplan() {
        QTemporaryDir arbeit;
        const QString verwaltung = arbeit.filePath(QStringLiteral("verwaltung"));
        // Builds the administration folder that the window's export writes into.
        QVERIFY(tamreltest::blockplan({QStringLiteral("demo-admin"), verwaltung, QStringLiteral("--seed"), QStringLiteral("7")}));
        const QString vergleich = arbeit.filePath(QStringLiteral("vergleich"));
        QVERIFY(QDir().mkpath(vergleich));
        // The reference export for cohort 2024 goes into a separate folder, so the two results can
        // be compared file by file.
        QVERIFY(tamreltest::blockplan({QStringLiteral("export"), m_demo.datei, QStringLiteral("--cohort"),
                                       QStringLiteral("2024"), QStringLiteral("--to"), vergleich}));

        CTamrelZustand zustand = tamreltest::zustandAuf(m_demo.datei);
        // MERAT.INI points into the administration folder, so the export finds MR.DBC without a
        // file dialog.
        zustand.meratIni = inKernPfad(QDir(verwaltung).filePath(QStringLiteral("MERAT.INI")));
        Antworten antworten;
        CMDIKundB haupt(zustand);
        QStringList angebot;
        WennModal<CFrmAKursPh> kursphase([&](CFrmAKursPh* f) {
            angebot = eintraege(f->liste());
            // OK with nothing selected gives "Keine Kursphase ausgewählt!" and keeps the window
            // open. Row 0 (2024) is then chosen and confirmed.
            QTest::mouseClick(f->okKnopf(), Qt::LeftButton);
            QVERIFY(f->isVisible());
            klicke(f->liste(), 0);
            QTest::mouseClick(f->okKnopf(), Qt::LeftButton);
        });
        haupt.aktion(TamrelBefehl::Exportieren)->trigger();
        // The course phases are offered newest first.
        QCOMPARE(angebot, (QStringList{QStringLiteral("2024"), QStringLiteral("2023")}));
        QCOMPARE(antworten.texte().size(), 2);
        QCOMPARE(antworten.texte()[0], QStringLiteral("Keine Kursphase ausgewählt!"));
        QVERIFY2(antworten.texte()[1].contains(QStringLiteral("Kursphase 2024 an Sekura übertragen")), qPrintable(antworten.texte()[1]));
        QVERIFY(antworten.texte()[1].contains(QStringLiteral("MERAT.KO: 110 Datensätze")));
        // Each of the four files must exist, must not be empty, and must be byte-for-byte equal to
        // the reference.
        for (const QString& name : {QStringLiteral("MERAT.KO"), QStringLiteral("MERAT.GK"), QStringLiteral("MERAT.BL"),
                                    QStringLiteral("MERAT.CK")}) {
            const QByteArray geschrieben = tamreltest::liesDatei(QDir(verwaltung).filePath(name));
            QVERIFY2(!geschrieben.isEmpty(), qPrintable(name));
            QCOMPARE(geschrieben, tamreltest::liesDatei(QDir(vergleich).filePath(name)));
        }
        QCOMPARE(haupt.statusZeile()->text(), QString());
    }

    // Without MERAT.INI the export asks for MR.DBC; a cancelled course-phase window writes nothing.
    void exportOhneMeratIni() {
        // No MERAT.INI is set, so the export has to ask for MR.DBC.
        QTemporaryDir arbeit;
        const QString verwaltung = arbeit.filePath(QStringLiteral("verwaltung"));
        QVERIFY(tamreltest::blockplan({QStringLiteral("demo-admin"), verwaltung}));
        CTamrelZustand zustand = tamreltest::zustandAuf(m_demo.datei);
        Antworten antworten;
        antworten.gibDatei(QDir(verwaltung).filePath(QStringLiteral("MR.DBC")));
        CMDIKundB haupt(zustand);
        // Cancelling the course-phase window must write nothing and show no message.
        WennModal<CFrmAKursPh> kursphase([](CFrmAKursPh* f) { f->abbrechenKnopf()->click(); });
        haupt.aktion(TamrelBefehl::Exportieren)->trigger();
        QVERIFY(kursphase.gesehen());
        QCOMPARE(antworten.dateiFragen().size(), 1U);
        QCOMPARE(antworten.dateiFragen()[0].filter, QStringLiteral("FoxPro-Datenbanken (*.dbc *.DBC)"));
        QVERIFY(antworten.texte().isEmpty());
        QVERIFY(!QFile::exists(QDir(verwaltung).filePath(QStringLiteral("MERAT.KO"))));
    }
};

// QTEST_MAIN supplies `main` with a Qt application. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestTamrelImport)
#include "test_tamrelimport.moc"
