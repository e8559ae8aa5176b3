/*
 * Drives the course-setting board SetzenK on a copy of the demo database. The board shows one grid
 * column for each block ("rail") and keeps courses that are not yet placed in a separate list. The
 * tests check the model behind the board, the rows it writes to belegung, block and ckkurs, and
 * what the planning core and the command-line program read back. init copies the demo database to
 * SETZEN.MDB before every test. oeffne creates a fresh Antworten and then the board, and cleanup
 * destroys the board before the Antworten. The helpers find rails, rows and course ids by trimmed
 * name in the model, and click cells, list items and buttons at their centres.
 */
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/global.h"
#include "support/antworten.h"
#include "tamrel/fenster/frmk.h"
#include "tamrel/fenster/gittergeometrie.h"
#include "tamrel/fenster/frmfmld.h"
#include "tamrel/fenster/kernpfad.h"
#include "tamrel/fenster/mdikundb.h"
#include "tamrel/fenster/schienengitter.h"
#include "tamrel/fenster/setzenk.h"
#include "tamrel/glkub.h"
#include "tamreltest.h"

namespace {

// The first button whose text matches exactly, including any & mnemonic; nullptr when there is
// none.
QPushButton* knopfMitText(QWidget* fenster, const QString& text) {
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>()) {
        if (knopf->text() == text) {
            return knopf;
        }
    }
    return nullptr;
}

// Fields are stored padded (an id reads "    15"), so every comparison uses trimmed text.
QString trimmed(const std::string& text) {
    return qttext::ausKern(text).trimmed();
}

// "CK_BL_ID|CK_KS_ID" of every ckkurs row.
QStringList ckkurs(const QString& datei) {
    // Rows are taken in table order; the before/after comparisons of ckkurs depend on that order.
    QStringList zeilen;
    blockdb::Datenbank datenbank;
    datenbank.oeffne(inKernPfad(datei), false, true);
    blockdb::Datensatzgruppe saetze(datenbank);
    saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "ckkurs");
    for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
        zeilen << trimmed(saetze.text("CK_BL_ID")) + QLatin1Char('|') + trimmed(saetze.text("CK_KS_ID"));
    }
    return zeilen;
}

}  // namespace

class TestSetzenK : public QObject {
    Q_OBJECT

private:
    tamreltest::Demo m_demo;  // the demo school imported from the administration container
    QString m_datei;          // this test's copy
    CTamrelZustand m_zustand;
    std::unique_ptr<SetzenK> m_brett;
    std::unique_ptr<Antworten> m_antworten;

    void oeffne() {
        // The Antworten is made before the board, so messages raised while the board loads are
        // recorded as well.
        m_antworten = std::make_unique<Antworten>();
        m_brett = std::make_unique<SetzenK>(m_zustand, nullptr);
        // The board opens maximized; it is set back to normal with a fixed size so the grid has a
        // known size whatever the screen.
        m_brett->setWindowState(Qt::WindowNoState);
        m_brett->resize(1600, 1000);
        m_brett->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_brett.get()));
    }
    CSetzenKurse& modell() { return m_brett->brett(); }
    int spalteVon(const QString& name) {
        for (int spalte = 0; spalte < modell().tabelle().spalten(); ++spalte) {
            if (trimmed(modell().tabelle().schiene(spalte).name) == name) {
                return spalte;
            }
        }
        // -1 when no rail has that name.
        return -1;
    }
    int zeileVon(int spalte, const QString& kurs) {
        const auto& kurse = modell().tabelle().schiene(spalte).inhalt.kurse;
        for (std::size_t i = 0; i < kurse.size(); ++i) {
            if (trimmed(kurse[i].bez) == kurs) {
                // Row 0 of the grid is the rail header, so the i-th course of a rail sits in row i
                // + 1.
                return static_cast<int>(i) + 1;
            }
        }
        return -1;
    }
    // Searches the unplaced courses first and then every rail, so an id is found wherever the
    // course is; empty when no course has that name.
    QString kursId(const QString& name) {
        for (const NichtVerteilterKurs& kurs : modell().nichtVerteilte()) {
            if (trimmed(kurs.bez) == name) {
                return qttext::ausKern(kurs.id);
            }
        }
        for (const Schiene& schiene : modell().tabelle().schienen()) {
            for (const SchienenKurs& kurs : schiene.inhalt.kurse) {
                if (trimmed(kurs.bez) == name) {
                    return qttext::ausKern(kurs.id);
                }
            }
        }
        return {};
    }
    void klickeKurs(const QString& name) {
        QTreeWidget* liste = m_brett->nichtVerteilteListe();
        const QList<QTreeWidgetItem*> treffer = liste->findItems(name, Qt::MatchExactly, 0);
        // The name must match exactly one entry of the unplaced list, or the test fails.
        QCOMPARE(treffer.size(), 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer[0]).center());
    }
    void klickeZelle(int zeile, int spalte, Qt::KeyboardModifiers tasten = {}) {
        CSchienenGitter* gitter = m_brett->gitter();
        QTest::mouseClick(gitter->viewport(), Qt::LeftButton, tasten, gitter->zellRechteck(zeile, spalte).center());
    }
    void klicke(const QString& knopf) {
        QPushButton* gefunden = m_brett->knopf(knopf);
        // Fails with the button's name when it is missing or disabled, instead of silently
        // clicking a dead button.
        QVERIFY2(gefunden != nullptr, qPrintable(knopf));
        QVERIFY2(gefunden->isEnabled(), qPrintable(knopf));
        QTest::mouseClick(gefunden, Qt::LeftButton);
    }
    int anzahl(QListWidget* liste) { return liste->count(); }

private slots:
    void initTestCase() { QVERIFY(m_demo.erzeuge()); }

    void init() {
        // QFile::copy does not overwrite, so the last test's copy is removed first.
        m_datei = m_demo.ordner.filePath(QStringLiteral("SETZEN.MDB"));
        QFile::remove(m_datei);
        QVERIFY(QFile::copy(m_demo.datei, m_datei));
        m_zustand = tamreltest::zustandAuf(m_datei);
        // The board and the planning core take startOrdner; it is set to the data folder of the
        // copy.
        m_zustand.startOrdner = m_zustand.datenOrdner;
        QVERIFY(!m_zustand.schuljahrId.empty());
    }

    void cleanup() {
        // The board goes before the Antworten, so the recorder still exists while the board is
        // torn down.
        m_brett.reset();
        m_antworten.reset();
    }

    void oeffnetMaximiertUndModal() {
        Antworten antworten;
        // Constructing the board alone loads it and makes it maximized and modal, without showing
        // it.
        SetzenK brett(m_zustand, nullptr);
        QCOMPARE(brett.windowTitle(), QStringLiteral("Setzen der Kurse"));
        QVERIFY(brett.windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(brett.isModal());
        QVERIFY(brett.geladen());
        QCOMPARE(antworten.texte(), QStringList());
        // One column for each of the 14 blocks of the demo.
        QCOMPARE(brett.gitter()->geometrie().spalten(), 14);
        QStringList kurse;
        for (int i = 0; i < brett.nichtVerteilteListe()->topLevelItemCount(); ++i) {
            kurse << brett.nichtVerteilteListe()->topLevelItem(i)->text(0) + QLatin1Char(':') +
                         brett.nichtVerteilteListe()->topLevelItem(i)->text(1);
        }
        // The four courses the demo leaves unplaced, each with the text of its second column.
        QCOMPARE(kurse, QStringList({QStringLiteral("2wr1:3"), QStringLiteral("3e1:3"), QStringLiteral("3e2:3"),
                                     QStringLiteral("chor:2")}));
        QCOMPARE(qttext::ausKern(brett.brett().tabelle().kopfText(13)), QStringLiteral("GK11  3  000       14"));
    }

    // "&Setzen der Kurse" of the main window opens the board on the current database.
    void menueOeffnetDasBrett() {
        Antworten antworten;
        // Cancel is the answer to the save question asked when the board closes.
        antworten.gibKnopf(QMessageBox::Cancel);
        CMDIKundB haupt(m_zustand);
        // The board runs modally inside trigger(), so its checks have to run in the watcher.
        tamreltest::WennModal<SetzenK> brett([](SetzenK* fenster) {
            QCOMPARE(fenster->windowTitle(), QStringLiteral("Setzen der Kurse"));
            QVERIFY(fenster->windowState().testFlag(Qt::WindowMaximized));
            QCOMPARE(fenster->gitter()->geometrie().spalten(), 14);
            fenster->reject();
        });
        haupt.aktion(TamrelBefehl::SetzenDerKurse)->trigger();
        QVERIFY(brett.gesehen());
        QVERIFY(antworten.texte().last().startsWith(QStringLiteral("Abspeichern Schienendaten in der Datei: ")));
    }

    void gitterTreffer_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("zeile");  // -1: no cell
        QTest::addColumn<int>("spalte");
        // Columns 50 and 60 wide give x 0–49 in column 0 and x 50–109 in column 1. The header
        // covers y 0–29 and rows of 20 follow: 30–49, 50–69, 70–89. So (109, 69) is row 2, column
        // 1, while y 90 and x 110 fall outside. A scroll of dx 50 turns x 10 into 60 (column 1)
        // and dy 20 turns y 30 into 50 (row 2). y 10 with dy 40 stays in the header, which does
        // not scroll.
        QTest::newRow("Kopf erste Spalte") << 10 << 5 << 0 << 0 << 0 << 0;
        QTest::newRow("Kopf zweite Spalte") << 55 << 29 << 0 << 0 << 0 << 1;
        QTest::newRow("erste Kurszeile") << 10 << 30 << 0 << 0 << 1 << 0;
        QTest::newRow("zweite Kurszeile") << 109 << 69 << 0 << 0 << 2 << 1;
        QTest::newRow("unter der letzten Zeile") << 10 << 90 << 0 << 0 << -1 << -1;
        QTest::newRow("rechts neben den Spalten") << 110 << 5 << 0 << 0 << -1 << -1;
        QTest::newRow("waagrecht geblaettert") << 10 << 5 << 50 << 0 << 0 << 1;
        QTest::newRow("senkrecht geblaettert") << 10 << 30 << 0 << 20 << 2 << 0;
        QTest::newRow("Kopf bleibt beim Blaettern") << 10 << 10 << 0 << 40 << 0 << 0;
    }
    // Columns 50 and 60 wide, a header of 30, rows of 20, the header and three course rows.
    void gitterTreffer() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        const CGitterGeometrie geometrie({50, 60}, 30, 20, 4);
        const std::optional<GitterZelle> zelle = geometrie.zelleBei(x, y, dx, dy);
        if (zeile < 0) {
            QVERIFY(!zelle);
        } else {
            QVERIFY(zelle.has_value());
            QCOMPARE(zelle->zeile, zeile);
            QCOMPARE(zelle->spalte, spalte);
        }
    }

    // Fill the empty rail, take two courses out, resolve their collisions, save, and find the
    // result in the planning program's core.
    void ganzerArbeitsgang() {
        oeffne();
        const int gk11 = spalteVon(QStringLiteral("GK11"));
        const int gk1 = spalteVon(QStringLiteral("GK1"));
        const int gk2 = spalteVon(QStringLiteral("GK2"));
        const int gk10 = spalteVon(QStringLiteral("GK10"));
        QVERIFY(gk11 >= 0 && gk1 >= 0 && gk2 >= 0 && gk10 >= 0);

        // Choose 2wr1 and fill GK11 with it.
        klickeKurs(QStringLiteral("2wr1"));
        const int schueler2wr1 = static_cast<int>(modell().schueler().size());
        QVERIFY(schueler2wr1 > 0);
        QCOMPARE(anzahl(m_brett->schuelerListe()), schueler2wr1);
        // Clicking a header cell selects the whole rail.
        klickeZelle(0, gk11);
        QCOMPARE(m_brett->gitter()->auswahl().spalteVon, gk11);
        klicke(QStringLiteral("Schiene auffüllen"));
        QCOMPARE(zeileVon(gk11, QStringLiteral("2wr1")), 1);
        // The rail's student count becomes that of 2wr1, which now fills it alone.
        QCOMPARE(modell().tabelle().schiene(gk11).inhalt.schueler, schueler2wr1);
        QVERIFY(m_brett->nichtVerteilteListe()->findItems(QStringLiteral("2wr1"), Qt::MatchExactly).isEmpty());
        QCOMPARE(m_antworten->texte(), QStringList());

        // 2m1 out of GK1 and 2d1 out of GK2: both need their hours again.
        const QString id2m1 = kursId(QStringLiteral("2m1"));
        const QString id2d1 = kursId(QStringLiteral("2d1"));
        klickeZelle(zeileVon(gk1, QStringLiteral("2m1")), gk1);
        QCOMPARE(m_brett->schuelerImBlockListe()->count(), static_cast<int>(modell().schuelerImBlock().size()));
        QVERIFY(m_brett->schuelerImBlockListe()->count() > 0);
        // "<" takes the selected course out of its rail and back into the unplaced list.
        klicke(QStringLiteral("<"));
        klickeZelle(zeileVon(gk2, QStringLiteral("2d1")), gk2);
        klicke(QStringLiteral("<"));
        QCOMPARE(zeileVon(gk1, QStringLiteral("2m1")), -1);

        // Their common students collide.
        klickeKurs(QStringLiteral("2m1"));
        klickeKurs(QStringLiteral("2d1"));
        const int vorher = m_brett->kollisionsListe()->count();
        QVERIFY2(vorher > 0, "2m1 und 2d1 haben gemeinsame Schüler");
        // The first colliding student is kept so the file can be checked for that student after
        // resolving.
        const std::string erster = modell().kollisionen().front().koId;
        m_brett->kollisionsListe()->setCurrentRow(0);
        QCOMPARE(m_brett->belegungsFeld()->toPlainText().isEmpty(), false);

        // Resolve them with the parallel courses in GK1 .. GK10.
        klickeZelle(0, gk1);
        // Shift-click on a second header selects all rails from GK1 to GK10.
        klickeZelle(0, gk10, Qt::ShiftModifier);
        QCOMPARE(m_brett->gitter()->auswahl().spalteBis, gk10);
        klicke(QStringLiteral("Kollisionen beseitigen"));
        const int nachher = m_brett->kollisionsListe()->count();
        QVERIFY2(nachher < vorher, qPrintable(QStringLiteral("%1 -> %2").arg(vorher).arg(nachher)));
        {
            // The first colliding student no longer takes both courses.
            blockdb::Datenbank datenbank;
            datenbank.oeffne(inKernPfad(m_datei), false, true);
            blockdb::Datensatzgruppe saetze(datenbank);
            saetze.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM belegung WHERE BG_KO_ID = ?",
                          {erster});
            int beide = 0;
            // Of that student's enrolments, exactly one may still name 2m1 or 2d1 as the
            // first-year course.
            for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
                const QString kurs = trimmed(saetze.text("BG_KS_ID_12"));
                beide += kurs == id2m1 || kurs == id2d1 ? 1 : 0;
            }
            QCOMPARE(beide, 1);
        }

        // Close with Yes: ckkurs holds the board's placements.
        m_antworten->gibKnopf(QMessageBox::Yes);
        QVERIFY(m_brett->close());
        // Answering Yes to the save question lets close() succeed with the dialog accepted.
        QCOMPARE(m_brett->result(), int(QDialog::Accepted));
        QVERIFY(m_antworten->texte().last().startsWith(QStringLiteral("Abspeichern Schienendaten in der Datei: ")));
        const QStringList zeilen = ckkurs(m_datei);
        // CK_BL_ID is the column index plus one: GK11 in column 13 is block 14, as its header "…
        // 14" shows.
        QVERIFY(zeilen.contains(QStringLiteral("%1|%2").arg(gk11 + 1).arg(kursId(QStringLiteral("2wr1")))));
        for (const QString& zeile : zeilen) {
            QVERIFY2(!zeile.endsWith(QLatin1Char('|') + id2m1), qPrintable(zeile));
        }

        // The planning program reads the same placements.
        CGlobal global;
        CPLN_Daten daten(global);
        CPLN_Dokument(daten, m_zustand.startOrdner).oeffne(inKernPfad(m_datei));
        // leseErgebnis is expected to be 1 after the core has read the saved file.
        QCOMPARE(daten.leseErgebnis, 1);
        QStringList gk11Kurse;
        QStringList gk1Kurse;
        for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
            for (const CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
                // Entries of a rail with no course are skipped.
                if (kis->kurs == nullptr) {
                    continue;
                }
                if (trimmed(schiene->bez) == QStringLiteral("GK11")) {
                    gk11Kurse << trimmed(kis->kurs->bez);
                } else if (trimmed(schiene->bez) == QStringLiteral("GK1")) {
                    gk1Kurse << trimmed(kis->kurs->bez);
                }
            }
        }
        QCOMPARE(gk11Kurse, QStringList{QStringLiteral("2wr1")});
        QVERIFY(!gk1Kurse.contains(QStringLiteral("2m1")));
        QVERIFY(!gk1Kurse.isEmpty());

        QProcess info;
        info.start(qEnvironmentVariable("BLOCKPLAN"), {QStringLiteral("info"), m_datei});
        QVERIFY(info.waitForFinished(60000));
        const QString ausgabe = QString::fromUtf8(info.readAllStandardOutput());
        // The command-line listing is expected to show GK11 with 3 hours, N students and
        // "2wr1(N)", where N is 2wr1's student count.
        const QRegularExpression gk11Zeile(QStringLiteral("^GK11 +3 +%1 +2wr1\\(%1\\)$").arg(schueler2wr1),
                                           QRegularExpression::MultilineOption);
        QVERIFY2(gk11Zeile.match(ausgabe).hasMatch(), qPrintable(ausgabe));
    }

    // A drag over the headers selects rails, a drag over course cells a range of rows.
    void ziehenWaehltSchienenUndZeilen() {
        oeffne();
        CSchienenGitter* gitter = m_brett->gitter();
        const auto ziehe = [gitter](QPoint von, QPoint bis) {
            QTest::mousePress(gitter->viewport(), Qt::LeftButton, {}, von);
            // The move is sent by hand as a QMouseEvent, so it carries the held left button that a
            // drag needs.
            QMouseEvent bewegung(QEvent::MouseMove, bis, gitter->viewport()->mapToGlobal(bis), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(gitter->viewport(), &bewegung);
            QTest::mouseRelease(gitter->viewport(), Qt::LeftButton, {}, bis);
        };
        ziehe(gitter->zellRechteck(0, 1).center(), gitter->zellRechteck(0, 3).center());
        TabellenAuswahl auswahl = gitter->auswahl();
        // Dragging over headers from column 1 to 3 selects those rails across all their rows.
        QCOMPARE(auswahl.spalteVon, 1);
        QCOMPARE(auswahl.spalteBis, 3);
        QCOMPARE(auswahl.zeileVon, 0);
        QCOMPARE(auswahl.zeileBis, modell().tabelle().zeilen() - 1);

        // Dragging upwards from row 3 to row 1 still gives the range 1 to 3.
        ziehe(gitter->zellRechteck(3, 0).center(), gitter->zellRechteck(1, 0).center());
        auswahl = gitter->auswahl();
        QCOMPARE(auswahl.spalteVon, 0);
        QCOMPARE(auswahl.spalteBis, 0);
        QCOMPARE(auswahl.zeileVon, 1);
        QCOMPARE(auswahl.zeileBis, 3);
        // "Schüler im Kurs/Block" lists the students of the three courses.
        int schueler = 0;
        for (int zeile = 1; zeile <= 3; ++zeile) {
            // The student list is expected to hold the sum of the enrolments of the three selected
            // courses.
            schueler += modell().datenbank().zaehleKursBelegungen(modell().tabelle().kursIn(zeile, 0)->id);
        }
        QCOMPARE(m_brett->schuelerImBlockListe()->count(), schueler);
    }

    void stundeAendernPerDoppelklick() {
        oeffne();
        const int gk11 = spalteVon(QStringLiteral("GK11"));
        // Double-clicking the header of the empty rail GK11 opens an input dialog with its 3
        // hours; the watcher enters 2.
        tamreltest::WennModal<QInputDialog> eingabeFenster([](QInputDialog* eingabe) {
            QCOMPARE(eingabe->labelText(), QStringLiteral("Stundenzahl der Schiene:"));
            QCOMPARE(eingabe->textValue(), QStringLiteral("3"));
            eingabe->setTextValue(QStringLiteral("2"));
            eingabe->accept();
        });
        CSchienenGitter* gitter = m_brett->gitter();
        QTest::mouseDClick(gitter->viewport(), Qt::LeftButton, {}, gitter->zellRechteck(0, gk11).center());
        QVERIFY(eingabeFenster.gesehen());
        QCOMPARE(modell().tabelle().schiene(gk11).inhalt.stunden, 2);
        {
            blockdb::Datenbank datenbank;
            datenbank.oeffne(inKernPfad(m_datei), false, true);
            blockdb::Datensatzgruppe saetze(datenbank);
            saetze.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM block WHERE BL_BEZ LIKE ?",
                          {std::string("GK11%")});
            saetze.moveFirst();
            // The new hours are written to GK11's block row at once.
            QCOMPARE(saetze.zahl("BL_STD"), std::int64_t{2});
        }
        // A rail with courses keeps its hours.
        QTest::mouseDClick(gitter->viewport(), Qt::LeftButton, {}, gitter->zellRechteck(0, 0).center());
        QCOMPARE(m_antworten->texte(),
                 QStringList{QStringLiteral("Schiene enthält bereits Kurse!\nÄnderungen nicht möglich!")});
    }

    void ausschneidenUndEinfuegenMitTasten() {
        oeffne();
        const auto kurse = [this](int spalte) {
            QStringList namen;
            for (const SchienenKurs& kurs : modell().tabelle().schiene(spalte).inhalt.kurse) {
                namen << trimmed(kurs.bez);
            }
            return namen;
        };
        const QStringList lk1 = kurse(0);
        const QStringList lk2 = kurse(1);
        QVERIFY(!m_brett->einfuegenAktion()->isEnabled());
        klickeZelle(0, 0);
        // Ctrl+X takes all of LK1's courses out of rail 0 and enables pasting.
        QTest::keyClick(m_brett.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(kurse(0), QStringList());
        QVERIFY(m_brett->einfuegenAktion()->isEnabled());
        klickeZelle(0, 1);
        QTest::keyClick(m_brett.get(), Qt::Key_V, Qt::ControlModifier);
        // Pasting onto rail 1 swaps the contents: rail 0 gets LK2's courses and rail 1 gets LK1's.
        // Pasting is disabled again, and the rail names stay.
        QCOMPARE(kurse(0), lk2);
        QCOMPARE(kurse(1), lk1);
        QVERIFY(!m_brett->einfuegenAktion()->isEnabled());
        QCOMPARE(trimmed(modell().tabelle().schiene(0).name), QStringLiteral("LK1"));
    }

    void kursZuweisenMitKursauswahl() {
        oeffne();
        klickeKurs(QStringLiteral("3e1"));
        QListWidget* schueler = m_brett->schuelerListe();
        QVERIFY(schueler->count() > 1);
        QCOMPARE(schueler->selectedItems().size(), 0);
        const std::string bgErster = std::to_string(modell().schueler()[0].bgId);
        // Clicking the first student marks that student as chosen in the model.
        QTest::mouseClick(schueler->viewport(), Qt::LeftButton, {}, schueler->visualItemRect(schueler->item(0)).center());
        QVERIFY(modell().schueler()[0].ausgewaehlt);

        // "&Ok" without a choice is refused, then 3e2 is taken.
        tamreltest::WennModal<CFrmK> kursauswahl([this](CFrmK* fenster) {
            QCOMPARE(fenster->windowTitle(), QStringLiteral("Kursauswahl"));
            QCOMPARE(fenster->liste()->count(), 1);
            QPushButton* ok = knopfMitText(fenster, QStringLiteral("&Ok"));
            QVERIFY(ok != nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
            QCOMPARE(m_antworten->texte(), QStringList{QStringLiteral("Kein Kurs ausgewählt")});
            QListWidget* liste = fenster->liste();
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
            QVERIFY(liste->item(0)->text().startsWith(QStringLiteral("3e2")));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        const QString id3e2 = kursId(QStringLiteral("3e2"));
        klicke(QStringLiteral("Kurs zuweisen"));
        QVERIFY(kursauswahl.gesehen());
        blockdb::Datenbank datenbank;
        datenbank.oeffne(inKernPfad(m_datei), false, true);
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM belegung WHERE BG_ID = ?",
                      {blockdb::Wert(std::int64_t{std::stoll(bgErster)})});
        saetze.moveFirst();
        // The chosen student's enrolment now has 3e2 as the second-year course.
        QCOMPARE(trimmed(saetze.text("BG_KS_ID_13")), id3e2);
        QCOMPARE(schueler->count(), static_cast<int>(modell().schueler().size()));
    }

    void schuelerMitKursenZeigtListe() {
        oeffne();
        klickeKurs(QStringLiteral("chor"));
        const int zeilen = static_cast<int>(modell().schueler().size());
        tamreltest::WennModal<CFrmFMld> belegungen([zeilen](CFrmFMld* fenster) {
            QCOMPARE(fenster->windowTitle(), QStringLiteral("Belegungen"));
            // The "Belegungen" window holds one line for each student of chor.
            QCOMPARE(fenster->textFeld()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), zeilen);
            fenster->accept();
        });
        klicke(QStringLiteral("Schüler mit Kursen"));
        QVERIFY(belegungen.gesehen());
    }

    void abbrechenLaesstCkkursUnberuehrt() {
        const QStringList vorher = ckkurs(m_datei);
        oeffne();
        klickeZelle(1, 0);
        klicke(QStringLiteral("<"));
        // Escape leads to the save question; Cancel closes the board rejected without writing, so
        // ckkurs is left as it was.
        m_antworten->gibKnopf(QMessageBox::Cancel);
        QTest::keyClick(m_brett.get(), Qt::Key_Escape);
        QVERIFY(!m_brett->isVisible());
        QCOMPARE(m_brett->result(), int(QDialog::Rejected));
        QCOMPARE(ckkurs(m_datei), vorher);
    }

    // A real school's plan (Planora's file shape: other ids, courses in two rails, one cohort):
    // the board opens it without complaint and saving it unchanged changes nothing the planning
    // program sees.
    void echteSchuleUnveraendertGespeichert() {
        const QString datei = m_demo.ordner.filePath(QStringLiteral("ECHT.MDB"));
        QFile::remove(datei);
        // Builds a second database from the CSV named by the ECHTE_SCHULE variable, with other ids
        // and courses in two rails.
        QVERIFY(tamreltest::blockplan({QStringLiteral("import-csv"), qEnvironmentVariable("ECHTE_SCHULE"), datei,
                                       QStringLiteral("--year"), QStringLiteral("2024/2025")}));
        const auto info = [&datei] {
            QProcess prozess;
            prozess.start(qEnvironmentVariable("BLOCKPLAN"), {QStringLiteral("info"), datei});
            prozess.waitForFinished(60000);
            return QString::fromUtf8(prozess.readAllStandardOutput());
        };
        // The command-line listing is taken before and after, to prove that saving unchanged
        // leaves it equal.
        const QString vorher = info();
        m_zustand = tamreltest::zustandAuf(datei);
        oeffne();
        QCOMPARE(m_antworten->texte(), QStringList());
        QCOMPARE(modell().tabelle().spalten(), 14);
        // Every course of this school is placed, so nothing is left unplaced.
        QCOMPARE(m_brett->nichtVerteilteListe()->topLevelItemCount(), 0);
        QCOMPARE(qttext::ausKern(modell().tabelle().kopfText(0)), QStringLiteral("S1    5  125        1"));
        m_antworten->gibKnopf(QMessageBox::Yes);
        QVERIFY(m_brett->close());
        QCOMPARE(m_brett->result(), int(QDialog::Accepted));
        QCOMPARE(info(), vorher);
    }

    // Two rails that name no block hold the same course: the save fails, ckkurs stays and the
    // board stays open.
    void fehlgeschlagenesSpeichernLaesstBrettOffen() {
        const QStringList vorher = ckkurs(m_datei);
        oeffne();
        CSchienenTabelle& tabelle = modell().tabelle();
        const SchienenKurs kurs = tabelle.schiene(0).inhalt.kurse.front();
        // The first course of rail 0 is placed in rail 1 as well.
        tabelle.schiene(1).inhalt.kurse.push_back(kurs);
        {
            blockdb::Datenbank datenbank;
            datenbank.oeffne(inKernPfad(m_datei), false, false);
            blockdb::Datensatzgruppe saetze(datenbank);
            // Moving the blocks with BL_ID 1 and 2 to another school year leaves those rails
            // naming no block, which makes the save fail.
            saetze.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM block WHERE BL_ID <= 2");
            for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
                saetze.edit();
                saetze.setzeFeld("BL_SCHJ", std::string("ALT"));
                saetze.update();
            }
        }
        m_antworten->gibKnopf(QMessageBox::Yes);
        m_brett->reject();
        // With the failed save the board stays open, ckkurs is unchanged and a critical message
        // reports the failure.
        QVERIFY(m_brett->isVisible());
        QCOMPARE(ckkurs(m_datei), vorher);
        QCOMPARE(m_antworten->fragen().back().symbol, QMessageBox::Critical);
        QVERIFY(m_antworten->texte().back().startsWith(QStringLiteral("Die Schienendaten wurden nicht gespeichert")));
        // Cancel closes it without saving.
        m_antworten->gibKnopf(QMessageBox::Cancel);
        // Cancel closes the board without trying to save again.
        m_brett->reject();
        QVERIFY(!m_brett->isVisible());
    }
};

QTEST_MAIN(TestSetzenK)
#include "test_setzenk.moc"
