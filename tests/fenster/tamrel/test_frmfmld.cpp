/*
 * Checks the CFrmFMld window, which shows lines in a read-only, fixed-pitch field. The tests cover
 * CR LF being turned into LF, printing to a PDF when no printer is set up, and zeigeWennNichtLeer
 * opening the window only when the text is not blank.
 */
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QPrinterInfo>
#include <QtTest>

#include "support/antworten.h"
#include "tamrel/fenster/frmfmld.h"
#include "tamreltest.h"

using tamreltest::WennModal;

class TestFrmFMld : public QObject {
    Q_OBJECT

private slots:
    void zeigtUndDruckt() {
        const QString zeilen = QStringLiteral("2024: Fach: Ph   Özdemir\r\n2023: Fach: Inf  Müller\r\n");
        CFrmFMld fenster(nullptr, zeilen);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Kurszuweisung nicht möglich:"));
        QVERIFY(fenster.textFeld()->isReadOnly());
        QVERIFY(fenster.textFeld()->font().fixedPitch());
        // The CR LF line ends of the input arrive as plain LF in the field.
        QCOMPARE(fenster.textFeld()->toPlainText(), QStringLiteral("2024: Fach: Ph   Özdemir\n2023: Fach: Inf  Müller\n"));

        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            // With a printer set up, the print would go to paper, so this half is skipped.
            QSKIP("Ein Drucker ist eingerichtet: der Druck ginge auf Papier");
        }
        // Without a printer "&drucken" writes the text into a PDF file the planner names.
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("liste.pdf"));
        Antworten antworten;
        // Gives the PDF path as the answer to the file question; exactly one such question is
        // expected.
        antworten.gibDatei(pdf);
        QTest::mouseClick(fenster.druckenKnopf(), Qt::LeftButton);
        QCOMPARE(antworten.dateiFragen().size(), 1U);
        QVERIFY(antworten.texte().isEmpty());
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // (pdftotext spaces the columns by its own reading of the page)
        const QString woerter = text.simplified();
        QVERIFY2(woerter.contains(QStringLiteral("Kurszuweisung nicht möglich:")), qPrintable(text));
        QVERIFY2(woerter.contains(QStringLiteral("2024: Fach: Ph Özdemir 2023: Fach: Inf Müller")), qPrintable(text));
    }

    void nurMitText() {
        {
            // A 300 ms limit makes the watcher give up soon; the blank text must open no window,
            // so gesehen stays false.
            WennModal<CFrmFMld> offen([](CFrmFMld* f) { QTest::mouseClick(f->gelesenKnopf(), Qt::LeftButton); }, 300);
            CFrmFMld::zeigeWennNichtLeer(nullptr, QStringLiteral("  \r\n"));
            // Lets the event loop run so the watcher's timer gets its turns.
            QTest::qWait(50);
            QVERIFY(!offen.gesehen());
        }
        WennModal<CFrmFMld> zweites([](CFrmFMld* f) { QTest::mouseClick(f->gelesenKnopf(), Qt::LeftButton); });
        // The call returns only after the watcher has clicked "gelesen", so gesehen() can be
        // checked right after it.
        CFrmFMld::zeigeWennNichtLeer(nullptr, QStringLiteral("2024: Fach: D    Alt\r\n"), QStringLiteral("Belegungen"));
        QVERIFY(zweites.gesehen());
    }
};

QTEST_MAIN(TestFrmFMld)
#include "test_frmfmld.moc"
