/*
 * Drives the block data editor CBlDat through simulated clicks and keystrokes on a copy of the
 * demo Block database, and checks both the widgets and the rows written to the file. initTestCase
 * builds the demo once. init copies its database to BLOCK.MDB before every test, so each test
 * starts from the same 14 blocks and no change reaches the next test. m_zustand points the editor
 * at that copy. m_dialoge is given m_status, whose text init sets to "alt" so a test can see the
 * editor clear it. An Antworten object made in each test records the message boxes the editor
 * raises and supplies their answers.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "blockdb/layout.h"
#include "support/antworten.h"
#include "tamrel/blockdaten/blockdaten.h"
#include "tamrel/fenster/bldat.h"
#include "tamrel/fenster/fensterdialoge.h"
#include "tamreltest.h"

namespace {

// Refusal expected for any edit of a block that holds courses; benutzterBlockBleibt expects it
// once for the title and once for the hours.
const QString kBenutzt = QStringLiteral("Block enthält bereits Kurse!\nÄnderungen nicht mehr möglich!");

void klicke(QListWidget* liste, int zeile) {
    // Clicks the centre of the row's rectangle, so the list reacts as it would to a real click.
    // zeile must be an existing row; zeileVon gives -1 when the block is missing.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, liste->visualItemRect(liste->item(zeile)).center());
}

// Replaces a field's text by typing, as the planner does.
void tippe(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    // Ctrl+A and Backspace empty the field through key events, so any check on keystrokes runs as
    // it does when the planner types.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
}

}  // namespace

// The block data editor on the imported demo school: 14 blocks of 2024/2025, all but GK11
// holding courses.
class TestBlDat : public QObject {
    Q_OBJECT

    tamreltest::Demo m_demo;
    // Holds the per-test copies for the life of the test object, which is why each copy's target
    // is removed before copying.
    QTemporaryDir m_arbeit;
    QString m_datei;
    CTamrelZustand m_zustand;
    QLabel m_status;
    CFensterDialoge m_dialoge{nullptr, &m_status};

    // Waits until the editor is the active window, because the focus checks and keyboard input
    // below depend on it. If it never becomes active, only a warning is given and the test goes
    // on.
    std::unique_ptr<CBlDat> oeffne() {
        auto fenster = std::make_unique<CBlDat>(nullptr, m_zustand, m_dialoge);
        fenster->show();
        if (!QTest::qWaitForWindowActive(fenster.get())) {
            qWarning("Das Fenster wurde nicht aktiv");
        }
        return fenster;
    }
    int zeileVon(const CBlDat& fenster, const QString& bez) {
        // Entries are the name padded with blanks and followed by the sort number, e.g. "LK1
        // 1". Matching the name plus one blank keeps "GK1" from also matching "GK11". The result
        // is -1 when nothing matches.
        const QList<QListWidgetItem*> treffer = fenster.blockListe()->findItems(bez + QLatin1Char(' '), Qt::MatchStartsWith);
        return treffer.isEmpty() ? -1 : fenster.blockListe()->row(treffer.first());
    }

private slots:
    void initTestCase() { QVERIFY(m_demo.erzeuge()); }

    void init() {
        m_datei = m_arbeit.filePath(QStringLiteral("BLOCK.MDB"));
        // QFile::copy does not overwrite an existing file, so the previous test's copy has to go
        // first.
        QFile::remove(m_datei);
        QVERIFY(QFile::copy(m_demo.datei, m_datei));
        m_zustand = tamreltest::zustandAuf(m_datei);
        m_status.setText(QStringLiteral("alt"));
    }

    void oeffnenZeigtErstenBlock() {
        Antworten antworten;
        auto fenster = oeffne();
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Tabelle: block"));
        // Opening selects the first of the 14 blocks. The school year is locked, the name of a
        // stored block cannot be edited, and focus starts in the hours field.
        QCOMPARE(fenster->blockListe()->count(), 14);
        QCOMPARE(fenster->blockListe()->item(0)->text(), QStringLiteral("LK1             1"));
        QCOMPARE(fenster->schuljahrListe()->currentText(), QStringLiteral("2024/2025     000002"));
        QVERIFY(!fenster->schuljahrListe()->isEnabled());
        QCOMPARE(fenster->bezeichnungFeld()->text(), QStringLiteral("LK1"));
        QCOMPARE(fenster->nameFeld()->text(), QStringLiteral("Leistungskurse 1"));
        QCOMPARE(fenster->stundenFeld()->text(), QStringLiteral("5"));
        QCOMPARE(QApplication::focusWidget(), fenster->stundenFeld());
        QVERIFY(!fenster->bezeichnungFeld()->isEnabled());
        QVERIFY(!fenster->abspeichernKnopf()->isVisible());
        fenster->schliessenKnopf()->click();
        // Closing is expected to clear the status text set to "alt" in init, and to raise no
        // message.
        QCOMPARE(m_status.text(), QString());
        QVERIFY(antworten.texte().isEmpty());
    }

    // A block that holds courses can be shown but neither changed nor deleted.
    void benutzterBlockBleibt() {
        Antworten antworten;
        auto fenster = oeffne();
        // The three attempts on LK1 (typing into the title, deleting from the hours, the delete
        // button) each give their own refusal, in this order.
        QTest::keyClicks(fenster->nameFeld(), QStringLiteral("x"));
        QTest::keyClick(fenster->stundenFeld(), Qt::Key_Backspace);
        QTest::mouseClick(fenster->loeschenKnopf(), Qt::LeftButton);
        QCOMPARE(antworten.texte(), (QStringList{kBenutzt, kBenutzt,
                                                  QStringLiteral("Block enthält bereits Kurse!\nLöschen nicht mehr möglich!")}));
        QCOMPARE(antworten.fragen()[0].titel, QStringLiteral("Block"));
        QCOMPARE(fenster->nameFeld()->text(), QStringLiteral("Leistungskurse 1"));
        QCOMPARE(fenster->blockListe()->count(), 14);
    }

    // Title and hours of an unused block are written when another block is chosen.
    void unbenutztenBlockAendern() {
        Antworten antworten;
        auto fenster = oeffne();
        const int gk11 = zeileVon(*fenster, QStringLiteral("GK11"));
        klicke(fenster->blockListe(), gk11);
        tippe(fenster->nameFeld(), QStringLiteral("Nachmittag"));
        tippe(fenster->stundenFeld(), QStringLiteral("2"));
        // Choosing another block is what writes the edits of GK11. felder(14) is expected to
        // return GK11's row.
        klicke(fenster->blockListe(), 0);
        QVERIFY(antworten.texte().isEmpty());
        const CBlockDaten daten(m_zustand.datenPfad());
        QCOMPARE(daten.felder(14), (BlockFelder{"GK11", "Nachmittag", "2"}));
        // Only digits from 0 to 6 go into the hours.
        klicke(fenster->blockListe(), gk11);
        // tippe empties the field first, then the 9 is refused, so the field ends empty. The check
        // after reject finds that empty hours value written to the file.
        tippe(fenster->stundenFeld(), QStringLiteral("9"));
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Nur Zahlen zwischen 0 und 6")});
        fenster->reject();
        QCOMPARE(daten.felder(14), (BlockFelder{"GK11", "Nachmittag", ""}));
    }

    void neuerBlock() {
        Antworten antworten;
        auto fenster = oeffne();
        QTest::mouseClick(fenster->neuKnopf(), Qt::LeftButton);
        QVERIFY(fenster->neuerBlock());
        QVERIFY(fenster->abspeichernKnopf()->isVisible());
        QVERIFY(!fenster->neuKnopf()->isVisible());
        QVERIFY(!fenster->blockListe()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), fenster->bezeichnungFeld());
        QTest::keyClicks(fenster->bezeichnungFeld(), QStringLiteral("GK12345"));
        // The name takes at most six characters: from "GK12345" the seventh is dropped. Two
        // Backspaces then leave "GK12".
        QCOMPARE(fenster->bezeichnungFeld()->text(), QStringLiteral("GK1234"));
        QTest::keyClick(fenster->bezeichnungFeld(), Qt::Key_Backspace);
        QTest::keyClick(fenster->bezeichnungFeld(), Qt::Key_Backspace);
        // Return steps the focus from name to title to hours, and from hours back to name.
        QTest::keyClick(fenster->bezeichnungFeld(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fenster->nameFeld());
        QTest::keyClicks(fenster->nameFeld(), QStringLiteral("Zusatzschiene"));
        QTest::keyClick(fenster->nameFeld(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fenster->stundenFeld());
        QTest::keyClicks(fenster->stundenFeld(), QStringLiteral("3"));
        QTest::keyClick(fenster->stundenFeld(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fenster->bezeichnungFeld());
        QTest::mouseClick(fenster->abspeichernKnopf(), Qt::LeftButton);
        // Only one message is recorded over the whole entry and save, yet the block is stored, as
        // the checks below show.
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("String zu lang!")});

        QVERIFY(!fenster->neuerBlock());
        QCOMPARE(fenster->blockListe()->count(), 15);
        // The new block is shown with sort number 15, one after the 14 existing ones.
        QCOMPARE(fenster->blockListe()->currentItem()->text(), QStringLiteral("GK12         15"));
        QVERIFY(!fenster->bezeichnungFeld()->isEnabled());
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_zustand.datenPfad(), false, true);
        blockdb::Datensatzgruppe block(datenbank);
        block.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "block");
        // The last row is the new block: school year id 000002 as in the list, sort 15, hours 3,
        // and the id right-aligned in six characters ("    15").
        block.moveLast();
        QCOMPARE(block.text("BL_SCHJ"), std::string("000002"));
        QCOMPARE(block.zahl("BL_SORT"), 15);
        QCOMPARE(block.zahl("BL_STD"), 3);
        QCOMPARE(block.text("BL_VFP_ID"), std::string("    15"));
        QCOMPARE(block.text("BL_FIX"), std::string("0"));
    }

    // A name that a block has already is refused when the field is left and when saving;
    // "&Abbruch" shows the block shown before.
    void doppelterNameUndAbbruch() {
        Antworten antworten;
        auto fenster = oeffne();
        // Row 3 is GK1, which "&Abbruch" must bring back at the end.
        klicke(fenster->blockListe(), 3);
        QTest::mouseClick(fenster->neuKnopf(), Qt::LeftButton);
        // Saving an empty entry gives "Datensatz leer!" under the title "Block".
        QTest::mouseClick(fenster->abspeichernKnopf(), Qt::LeftButton);
        QTest::keyClicks(fenster->bezeichnungFeld(), QStringLiteral("LK2"));
        QTest::keyClick(fenster->bezeichnungFeld(), Qt::Key_Tab);
        // Leaving a duplicate name with Tab is refused, and focus returns to the name field once
        // events are processed, hence QTRY_COMPARE.
        QTRY_COMPARE(QApplication::focusWidget(), fenster->bezeichnungFeld());
        QTest::mouseClick(fenster->abspeichernKnopf(), Qt::LeftButton);
        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Datensatz leer!"), QStringLiteral("Blockname bereits vorhanden!"),
                                                  QStringLiteral("Blockname bereits vorhanden!")}));
        QCOMPARE(antworten.fragen()[0].titel, QStringLiteral("Block"));
        QCOMPARE(antworten.fragen()[1].titel, QStringLiteral("Kurs- und Blockbildung"));
        QTest::mouseClick(fenster->abbruchKnopf(), Qt::LeftButton);
        QVERIFY(!fenster->neuerBlock());
        QCOMPARE(fenster->bezeichnungFeld()->text(), QStringLiteral("GK1"));
        QCOMPARE(fenster->blockListe()->count(), 14);
    }

    void loeschen() {
        Antworten antworten;
        auto fenster = oeffne();
        const int gk11 = zeileVon(*fenster, QStringLiteral("GK11"));
        klicke(fenster->blockListe(), gk11);
        // The No answers only the first question. The second delete goes through after asking the
        // same question.
        antworten.gibKnopf(QMessageBox::No);
        QTest::mouseClick(fenster->loeschenKnopf(), Qt::LeftButton);
        QCOMPARE(fenster->blockListe()->count(), 14);
        QTest::mouseClick(fenster->loeschenKnopf(), Qt::LeftButton);
        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Block GK11 löschen?"), QStringLiteral("Block GK11 löschen?")}));
        QCOMPARE(fenster->blockListe()->count(), 13);
        // After GK11 is deleted the editor shows GK10.
        QCOMPARE(fenster->bezeichnungFeld()->text(), QStringLiteral("GK10"));
        QCOMPARE(CBlockDaten(m_zustand.datenPfad()).bloecke().size(), 13U);
    }

    // An empty block table goes straight into new-block entry; a file without school year
    // leaves the editor empty.
    void leereDateien() {
        const QString ohneBloecke = m_arbeit.filePath(QStringLiteral("OHNE_BLOECKE.MDB"));
        QFile::remove(ohneBloecke);
        QVERIFY(QFile::copy(m_datei, ohneBloecke));
        {
            blockdb::Datenbank datenbank;
            datenbank.oeffne(inKernPfad(ohneBloecke), false, false);
            blockdb::Datensatzgruppe block(datenbank);
            block.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "block");
            // Deletes from the first row until none are left. requery after each delete reloads
            // the set, so anzahl() counts what remains.
            while (block.anzahl() > 0) {
                block.moveFirst();
                block.loesche();
                block.requery();
            }
        }
        m_zustand = tamreltest::zustandAuf(ohneBloecke);
        Antworten antworten;
        {
            auto fenster = oeffne();
            QVERIFY(fenster->neuerBlock());
        }
        const QString leer = m_arbeit.filePath(QStringLiteral("LEER.MDB"));
        QFile::remove(leer);
        // A newly made Block database has no school year, unlike the emptied copy above.
        blockdb::erzeugeBlockDatenbank(inKernPfad(leer));
        m_zustand = tamreltest::zustandAuf(leer);
        auto fenster = oeffne();
        // The Antworten spans both opens, so this single text also shows that the file with no
        // blocks opened without any message.
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Blockbildungsdateien enthalten noch keine Daten!")});
        QVERIFY(!fenster->neuKnopf()->isEnabled());
        QCOMPARE(fenster->blockListe()->count(), 0);
    }
};

QTEST_MAIN(TestBlDat)
#include "test_bldat.moc"
