/*
 * Tests end to end how block-course lists and the rail overview are printed. An external tool
 * named by BLOCKPLAN first builds demo data and a database in a temporary folder, and the windows
 * are then driven with real clicks and key presses. A printer check that reports false sends every
 * print into a PDF file. Print previews are handled by callbacks registered before the click that
 * opens them, and messages are recorded by Antworten. Each PDF is read back as text and compared
 * with the window's limits and with the database. initTestCase must run first, because every test
 * uses its database and hooks, which cleanupTestCase restores.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "blockdb/datenbank.h"
#include "blockdb/zeichensatz.h"
#include "fenster/druckausgabe.h"
#include "fenster/druckvorschau.h"
#include "fenster/qttext.h"
#include "support/antworten.h"
#include "support/druckpruefung.h"
#include "tamrel/fenster/frmblkulisten.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamrel/fenster/schienendruck.h"
#include "tamrel/fenster/statuszeile.h"
#include "tamrel/glkub.h"

namespace {

// Returns the page size in points as pdfinfo prints it. For an output line "Page size: 595 x 842
// pts", the words from the third on give "595 x 842". The result is empty when no such line
// appears.
QString seitenGroesse(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    pdfinfo.waitForFinished();
    for (const QString& zeile : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QStringLiteral("Page size:"))) {
            return woerter(zeile).mid(2, 3).join(QLatin1Char(' '));
        }
    }
    return {};
}

// Chooses rows of the list with real clicks: the first plainly, the others with Ctrl held.
void waehleZeilen(QListWidget* liste, int anzahl) {
    // With anzahl 0 the list is left with nothing selected, which is the "keiner" case.
    liste->clearSelection();
    for (int zeile = 0; zeile < anzahl; ++zeile) {
        QListWidgetItem* eintrag = liste->item(zeile);
        // Scrolling first matters because rows below the visible area would have a rectangle
        // outside the viewport, and the click would miss them.
        liste->scrollToItem(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, zeile == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          liste->visualItemRect(eintrag).center());
    }
}

// Prints the pages shown in the next print preview through its "Drucken" (no printer: into
// the PDF file the planner is asked for) and keeps their number.
void druckeAusVorschau(int* seiten) {
    // The callback must be registered before the click that opens the preview, since the modal
    // dialog blocks the caller until it closes. The page count is read before "drucken" is
    // triggered.
    beiModalemFenster("CDruckVorschau", [seiten](QWidget* fenster) {
        auto* vorschau = static_cast<CDruckVorschau*>(fenster);
        *seiten = vorschau->seitenAnzahl();
        vorschau->findChild<QAction*>(QStringLiteral("drucken"))->trigger();
    });
}

}  // namespace

class TestTamrelDruck : public QObject {
    Q_OBJECT

private:
    // Holds the generated database and every PDF written by the tests.
    QTemporaryDir m_ordner;
    CTamrelZustand m_zustand;
    // The printer check that was in place before this test, put back in cleanupTestCase.
    druckausgabe::DruckerPruefung m_altePruefung;
    statuszeile::Anzeige m_alteAnzeige;
    // Status-line texts in the order they were shown; init empties it before each test.
    QStringList m_status;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    // Twelve more blocks, so that 17 and 26 can be chosen.
    void weitereBloecke() {
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_zustand.datenPfad(), false, false);
        blockdb::Datensatzgruppe block(datenbank);
        block.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "block");
        // Together with the 14 imported blocks these make 26. The limits tested are 16 rows in
        // portrait and 25 in landscape. Each new block is named X1 to X12 and has 3 hours, which
        // schienenUebersicht looks for.
        for (int i = 1; i <= 12; ++i) {
            block.addNew();
            block.setzeFeld("BL_SCHJ", m_zustand.schuljahrId);
            block.setzeFeld("BL_BEZ", "X" + std::to_string(i));
            block.setzeFeld("BL_STD", std::int64_t{3});
            block.setzeFeld("BL_VFP_ID", "X" + std::to_string(90000 + i));
            block.update();
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        const QString blockplan = qEnvironmentVariable("BLOCKPLAN");
        // The fixed seed keeps the demo data the same on every run, which the exact counts below
        // rely on.
        QCOMPARE(QProcess::execute(blockplan, {QStringLiteral("demo-admin"), pfad(QStringLiteral("verwaltung")),
                                               QStringLiteral("--seed"), QStringLiteral("7")}),
                 0);
        // The cohorts given here, 2024 and 2023, are the two entries the year combo box is
        // expected to show.
        QCOMPARE(QProcess::execute(blockplan,
                                   {QStringLiteral("import"), QStringLiteral("-"), pfad(QStringLiteral("TAMREL.MDB")),
                                    QStringLiteral("--year"), QStringLiteral("2024/2025"), QStringLiteral("--cohorts"),
                                    QStringLiteral("2024,2023"), QStringLiteral("--merat-ini"),
                                    pfad(QStringLiteral("verwaltung/MERAT.INI")), QStringLiteral("--tclassk"),
                                    m_ordner.path()}),
                 0);
        // The folder keeps a trailing slash. Joined with datenDatei it gives the folder path plus
        // "/TAMREL.MDB", as schienenUebersicht checks.
        m_zustand.datenOrdner = zeichensatz::ausDateiPfad(qttext::inPfad(m_ordner.path() + QLatin1Char('/')));
        m_zustand.datenDatei = "TAMREL.MDB";
        QVERIFY(LiesSchj(m_zustand));
        // This runs after LiesSchj because every new block takes m_zustand.schuljahrId.
        weitereBloecke();
        // The returned old check is kept in m_altePruefung so cleanupTestCase can restore it.
        m_altePruefung = druckausgabe::setzeDruckerPruefung([] { return false; });
        // A4 is set so the expected PDF sizes are 595 x 842 in portrait and 842 x 595 in
        // landscape.
        druckausgabe::drucker().setPageSize(QPageSize(QPageSize::A4));
        m_alteAnzeige = statuszeile::setzeAnzeige([this](const QString& text) { m_status << text; });
    }
    void cleanupTestCase() {
        druckausgabe::setzeDruckerPruefung(std::move(m_altePruefung));
        statuszeile::setzeAnzeige(std::move(m_alteAnzeige));
    }
    void init() { m_status.clear(); }

    void fensterMitJahrgaengenUndBloecken() {
        frmBlKuListen fenster(m_zustand, nullptr);
        fenster.show();
        // The window opens on the first cohort, 2024, and its title names the Jahrgangsstufe 12.
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Druck der Block-Kurs-Listen für die Jahrgangsstufe 12"));
        auto* jahrgang = fenster.findChild<QComboBox*>(QStringLiteral("kollegiatenjahrgang"));
        QCOMPARE(jahrgang->count(), 2);
        QCOMPARE(jahrgang->itemText(0), QStringLiteral("2024"));
        QCOMPARE(jahrgang->itemText(1), QStringLiteral("2023"));
        auto* liste = fenster.findChild<QListWidget*>(QStringLiteral("bloecke"));
        QCOMPARE(liste->count(), 14 + 12);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("LK1    5"));
        QVERIFY(fenster.findChild<QRadioButton*>(QStringLiteral("hochformat"))->isChecked());

        jahrgang->setFocus();
        // Selecting the second entry, 2023, switches the title to name the Kollegiatenjahrgang.
        QTest::keyClick(jahrgang, Qt::Key_Down);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Druck der Block-Kurs-Listen für den Kollegiatenjahrgang 2023"));
    }

    void auswahlGrenzen_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("quer");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("format");
        QTest::newRow("keiner") << 0 << false
                                << QStringLiteral("Keine Blöcke ausgewählt!\nMarkieren Sie eine oder mehrere Zeilen der Liste!")
                                << QString();
        // Sixteen rows are the most that portrait accepts; seventeen only pass in landscape, and
        // twenty-six exceed the landscape limit of 25.
        QTest::newRow("16 hoch") << 16 << false << QString() << QStringLiteral("595 x 842");
        QTest::newRow("17 hoch") << 17 << false
                                 << QStringLiteral("Zuviele Blöcke (>16) ausgewählt!\nWählen Sie Querformat!") << QString();
        QTest::newRow("17 quer") << 17 << true << QString() << QStringLiteral("842 x 595");
        QTest::newRow("26 quer") << 26 << true
                                 << QStringLiteral("Zuviele Blöcke (>25) ausgewählt!\nMarkieren weniger Zeilen der Liste!")
                                 << QString();
    }
    void auswahlGrenzen() {
        QFETCH(int, anzahl);
        QFETCH(bool, quer);
        QFETCH(QString, meldung);
        QFETCH(QString, format);
        frmBlKuListen fenster(m_zustand, nullptr);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        waehleZeilen(fenster.findChild<QListWidget*>(QStringLiteral("bloecke")), anzahl);
        QCOMPARE(fenster.findChild<QListWidget*>(QStringLiteral("bloecke"))->selectedItems().size(), anzahl);
        if (quer) {
            QTest::mouseClick(fenster.findChild<QRadioButton*>(QStringLiteral("querformat")), Qt::LeftButton);
        }
        Antworten antworten;
        // Naming the PDF after the data tag gives each row its own file.
        const QString pdf = pfad(QStringLiteral("listen-%1.pdf").arg(QTest::currentDataTag()));
        antworten.gibDatei(pdf);
        int seiten = 0;
        // The preview callback is only registered when printing is expected; otherwise the click
        // only produces a message.
        if (meldung.isEmpty()) {
            druckeAusVorschau(&seiten);
        }
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("drucken")), Qt::LeftButton);
        if (!meldung.isEmpty()) {
            QCOMPARE(antworten.texte(), QStringList(meldung));
            QCOMPARE(antworten.fragen()[0].titel, QStringLiteral("Kurs- und Blockbildung"));
            // A rejected selection must end before any output file is asked for.
            QVERIFY(antworten.dateiFragen().empty());
            return;
        }
        QVERIFY(antworten.texte().isEmpty());
        QCOMPARE(seitenGroesse(pdf), format);
        const QStringList text = pdfSeiten(pdf);
        QCOMPARE(text.size(), seiten);
        QVERIFY(zeileMit(text[0], QStringLiteral("Block-Kurs-Listen für den Kollegiatenjahrgang 2024")).size() > 0);
        // Splitting the header line on '|' yields the label cell followed by one cell per selected
        // block, so 16 blocks give 17 parts, with LK1 first.
        const QStringList kopf =
            zeileMit(text[0], QStringLiteral("|Blockbezeichnung")).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QCOMPARE(kopf.size(), 1 + anzahl);
        QCOMPARE(kopf[1].trimmed(), QStringLiteral("LK1"));
        // The status line shows the preparing message and is then cleared with an empty text.
        QCOMPARE(m_status, QStringList({QStringLiteral("Druck wird vorbereitet!"), QString()}));
    }

    void alleKollegiatenDesJahrgangs() {
        frmBlKuListen fenster(m_zustand, nullptr);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        waehleZeilen(fenster.findChild<QListWidget*>(QStringLiteral("bloecke")), 3);
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("jahrgang.pdf")));
        int seiten = 0;
        druckeAusVorschau(&seiten);
        QTest::mouseClick(fenster.findChild<QPushButton*>(QStringLiteral("drucken")), Qt::LeftButton);
        int zeilenMitKollegiat = 0;
        for (const QString& seite : pdfSeiten(pfad(QStringLiteral("jahrgang.pdf")))) {
            for (const QString& zeile : zeilen(seite)) {
                // A kollegiat row is any line starting with '|' that is not a repeated header. All
                // pages are summed, so the count is independent of page breaks.
                zeilenMitKollegiat += zeile.trimmed().startsWith(QLatin1Char('|')) &&
                                      !zeile.contains(QStringLiteral("Blockbezeichnung"));
            }
        }
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_zustand.datenPfad(), false, true);
        blockdb::Datensatzgruppe kolleg(datenbank);
        // Each kollegiat of cohort 2024 must appear in exactly one printed row.
        kolleg.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT KO_ID FROM kolleg WHERE KO_KURSPH = ?", {"2024"});
        QCOMPARE(zeilenMitKollegiat, kolleg.anzahl());
    }

    void schienenUebersicht() {
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("schienen.pdf")));
        int seiten = 0;
        druckeAusVorschau(&seiten);
        // A null parent is passed, so the overview is printed straight from the state, without a
        // window.
        druckeSchienen(nullptr, m_zustand);
        QCOMPARE(seiten, 1);
        const QStringList text = pdfSeiten(pfad(QStringLiteral("schienen.pdf")));
        QCOMPARE(text.size(), 1);
        QCOMPARE(zeilen(text[0]).first().trimmed(), QStringLiteral("Schienenbildung:"));
        QCOMPARE(zeileMit(text[0], QStringLiteral("Kollegiaten aus Datei")).trimmed(),
                 QStringLiteral("Kollegiaten aus Datei : ") + m_ordner.path() + QStringLiteral("/TAMREL.MDB"));
        QVERIFY(!zeileMit(text[0], QStringLiteral("Kursestatistik über gesetze Kurse")).isEmpty());
        // The first four words of the LK1 line show that LK1 and LK2 are each listed with 5 hours.
        QCOMPARE(woerter(zeileMit(text[0], QStringLiteral("LK1"))).mid(0, 4),
                 QStringList({QStringLiteral("LK1"), QStringLiteral("5."), QStringLiteral("LK2"), QStringLiteral("5.")}));
        // The blocks without courses: a name line and dots.
        QVERIFY(text[0].contains(QRegularExpression(QStringLiteral("X1\\s+3\\."))));
        QVERIFY(text[0].contains(QStringLiteral("............")));
        QCOMPARE(m_status, QStringList({QStringLiteral("Druck wird vorbereitet!"), QString()}));
    }

    // The main window's print menu: "&Schienen" shows the rail overview, with "Druck wird
    // vorbereitet!" in its status line meanwhile; "Bl&ock-Kurs-Listen" opens the list window.
    void hauptfensterMenue() {
        // The capturing display is swapped out for the length of this test, so the texts are read
        // from the main window's own status line. It is put back at the end.
        statuszeile::Anzeige test = statuszeile::setzeAnzeige({});
        CMDIKundB haupt(m_zustand);
        QStringList zeile;
        int seiten = 0;
        // The status line is read while the preview is open, which is when the preparing message
        // must be visible. Rejecting closes the preview without printing.
        beiModalemFenster("CDruckVorschau", [&](QWidget* fenster) {
            zeile << haupt.statusZeile()->text();
            seiten = static_cast<CDruckVorschau*>(fenster)->seitenAnzahl();
            static_cast<QDialog*>(fenster)->reject();
        });
        haupt.aktion(TamrelBefehl::DruckeSchienen)->trigger();
        QCOMPARE(seiten, 1);
        QCOMPARE(zeile, QStringList(QStringLiteral("Druck wird vorbereitet!")));
        // After the preview closes, the message must be cleared again.
        QCOMPARE(haupt.statusZeile()->text(), QString());

        QString titel;
        beiModalemFenster("frmBlKuListen", [&](QWidget* fenster) {
            titel = fenster->windowTitle();
            static_cast<QDialog*>(fenster)->reject();
        });
        haupt.aktion(TamrelBefehl::BlockKursListen)->trigger();
        QCOMPARE(titel, QStringLiteral("Druck der Block-Kurs-Listen für die Jahrgangsstufe 12"));
        statuszeile::setzeAnzeige(std::move(test));
    }
};

// The moc include below is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTamrelDruck)
#include "test_tamreldruck.moc"
