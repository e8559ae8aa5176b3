// The planning board under real mouse input on a small school: placing, moving, taking out,
// the move check refusing a placement, rail headers, boxes, the rail dialogs and scrolling.
#include <QLabel>
#include <QtTest>

#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/kurse/kursekopf.h"
#include "hauptdialog/kurse/kursekurs.h"
#include "hauptdialog/meldungsfeld.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/schiene/schkopf.h"
#include "hauptdialog/schiene/schkurs.h"
#include "neueschiene/neueschiene.h"
#include "neueschiene/schieneaendern.h"
#include "planoratest.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/antworten.h"
#include "tools/numedit/numedit.h"

namespace {

// Fills the modal dialog that a command is about to open and confirms it (or presses the
// named button), once the dialog is on screen.
template <class Dialog, class Fuellen>
void beantworteDialog(Fuellen fuellen) {
    QTimer::singleShot(0, [fuellen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        fuellen(*dialog);
    });
}

QString kursDerBelegung(CPLN_O_Kollegiat& kollegiat, const CPLN_O_Fach* fach) {
    for (CPLN_O_Belegung* belegung : kollegiat.belegungen()) {
        if (belegung->fach == fach && belegung->aktuellerKurs() != nullptr) {
            return QString::fromStdString(belegung->aktuellerKurs()->bez);
        }
    }
    return {};
}

}  // namespace

class TestTafel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_programm = std::make_unique<PlanoraFenster>();
        m_schule = KleineSchule::baue(m_programm->daten());
        m_programm->zeigePlan();
    }
    void cleanup() { m_programm.reset(); }

    void zeigtSchienenKurseUndZaehler() {
        CFSchiene& schienen = m_programm->schienen();
        QCOMPARE(schienen.kopf(1).name(), QStringLiteral("S1"));
        QCOMPARE(schienen.kopf(1).stunden(), QStringLiteral("3"));
        QCOMPARE(schienen.kopf(1).teilnehmer(), 2);  // Anna and Clara in d1
        QCOMPARE(kursSpalte(schienen, 1), QStringList{QStringLiteral("d1")});
        QCOMPARE(schienen.kopf(4).name(), QStringLiteral("Neu"));
        QCOMPARE(schienen.kopf(4).stunden(), QStringLiteral("-"));
        QCOMPARE(kursListe(m_programm->kurse()), QStringList{QStringLiteral("e1")});
        QCOMPARE(m_programm->kurse().kopf().anzahl(), 1);
        QCOMPARE(m_programm->kurse().kurs(1).restStunden(), QStringLiteral("3"));
        QCOMPARE(m_programm->tafel().zaehlerK11().text(), QStringLiteral("K11: 3"));
        QCOMPARE(m_programm->tafel().zaehlerK12().text(), QStringLiteral("K12: 0"));
    }

    // Dragging the course from the course pane onto a rail: placed in the plan and on the
    // board, gone from the course pane, the course-size report in the message area. In mode
    // all Anna changes to the parallel course d2, so e1 may share S1 with d1.
    void kursAufSchieneSetzen() {
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(kurse.viewport(), maus::mitteKurs(kurse, 1), schienen.viewport(), maus::mitteSchienenKopf(schienen, 1));
        QVERIFY(m_schule.e1->platziertIn(m_schule.s1));
        QCOMPARE(kursSpalte(schienen, 1), (QStringList{QStringLiteral("d1"), QStringLiteral("e1")}));
        QCOMPARE(kursListe(kurse), QStringList());
        QCOMPARE(kursDerBelegung(*m_schule.anna, m_schule.d), QStringLiteral("d2"));
        QTRY_VERIFY(m_programm->tafel().meldungen().toPlainText().startsWith(QStringLiteral("extreme Kursverteilungen!")));
        QVERIFY(!m_programm->tafel().zugQuelle().ziehtGerade());
    }

    // In mode move nobody may change course: Anna would sit in d1 and e1 at once. The plan and
    // the board stay as they were, and the message area names her.
    void abgelehnteKollisionLaesstPlanUndTafel() {
        m_programm->daten().setzeTauschModus(kTauschVerschieben);
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(kurse.viewport(), maus::mitteKurs(kurse, 1), schienen.viewport(), maus::mitteSchienenKurs(schienen, 1, 1));
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1));
        QCOMPARE(kursSpalte(schienen, 1), QStringList{QStringLiteral("d1")});
        QCOMPARE(kursListe(kurse), QStringList{QStringLiteral("e1")});
        QCOMPARE(kursDerBelegung(*m_schule.anna, m_schule.d), QStringLiteral("d1"));
        QTRY_COMPARE(m_programm->tafel().meldungen().toPlainText(), QStringLiteral("Kollisionen!\nAdler Anna\n"));
    }

    // Rail to rail: without Ctrl the course moves, with Ctrl it is placed in the second rail
    // as well. Dropping on its own column does nothing.
    void kursVonSchieneZuSchiene_data() {
        QTest::addColumn<bool>("strg");
        QTest::addColumn<QStringList>("spalte3");
        QTest::newRow("verschieben") << false << QStringList();
        QTest::newRow("mit Strg dazu") << true << QStringList{QStringLiteral("m1")};
    }
    void kursVonSchieneZuSchiene() {
        QFETCH(bool, strg);
        QFETCH(QStringList, spalte3);
        CFSchiene& schienen = m_programm->schienen();
        // m1 from S3 onto S2: Ben attends d2 and m1, and may change D to d1.
        maus::ziehe(schienen.viewport(), maus::mitteSchienenKurs(schienen, 3, 1), schienen.viewport(),
                    maus::mitteSchienenKopf(schienen, 2), strg ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(kursSpalte(schienen, 2), (QStringList{QStringLiteral("d2"), QStringLiteral("m1")}));
        QCOMPARE(kursSpalte(schienen, 3), spalte3);
        QCOMPARE(m_schule.m1->platziertIn(m_schule.s3), strg);
        QVERIFY(m_schule.m1->platziertIn(m_schule.s2));

        maus::ziehe(schienen.viewport(), maus::mitteSchienenKurs(schienen, 1, 1), schienen.viewport(),
                    maus::mitteSchienenKurs(schienen, 1, 3));
        QCOMPARE(kursSpalte(schienen, 1), QStringList{QStringLiteral("d1")});
    }

    // A rail header onto another rail moves every course shown, after the question.
    void schieneVerschieben_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QStringList>("spalte2");
        QTest::newRow("Ja") << int(QMessageBox::Yes) << QStringList{QStringLiteral("d2"), QStringLiteral("m1")};
        QTest::newRow("Nein") << int(QMessageBox::No) << QStringList{QStringLiteral("d2")};
    }
    void schieneVerschieben() {
        QFETCH(int, antwort);
        QFETCH(QStringList, spalte2);
        Antworten antworten;
        antworten.gibKnopf(static_cast<QMessageBox::StandardButton>(antwort));
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(schienen.viewport(), maus::mitteSchienenKopf(schienen, 3), schienen.viewport(),
                    maus::mitteSchienenKopf(schienen, 2));
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Schiene verschieben?")});
        QCOMPARE(kursSpalte(schienen, 2), spalte2);
    }

    // Onto the course pane: a course cell takes its course out at once; a rail header asks.
    void herausNehmen() {
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(schienen.viewport(), maus::mitteSchienenKurs(schienen, 3, 1), kurse.viewport(), maus::mitteKurs(kurse, 3));
        QVERIFY(!m_schule.m1->platziertIn(m_schule.s3));
        QCOMPARE(kursListe(kurse), (QStringList{QStringLiteral("e1"), QStringLiteral("m1")}));
        QCOMPARE(kursSpalte(schienen, 3), QStringList());

        Antworten antworten;
        antworten.gibKnopf(QMessageBox::Yes);
        maus::ziehe(schienen.viewport(), maus::mitteSchienenKopf(schienen, 1), kurse.viewport(), maus::mitteKurs(kurse, 5));
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Alle Kurse aus Schiene entfernen?")});
        QVERIFY(m_schule.s1->istLeer());
        QCOMPARE(kursListe(kurse), (QStringList{QStringLiteral("d1"), QStringLiteral("e1"), QStringLiteral("m1")}));
    }

    // The course pane's header starts no drag; a release over empty board space ends a drag.
    void nichtsFaelltWoNichtsHingehoert() {
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(kurse.viewport(), kurse.raster().kopf().center(), schienen.viewport(), maus::mitteSchienenKopf(schienen, 1));
        maus::ziehe(kurse.viewport(), maus::mitteKurs(kurse, 1), &m_programm->tafel(), QPoint(3, 3));
        QCOMPARE(kursSpalte(schienen, 1), QStringList{QStringLiteral("d1")});
        QCOMPARE(kursListe(kurse), QStringList{QStringLiteral("e1")});
    }

    // The fixed boxes: a rail gets "X", a course "F" in the box pressed and everywhere else.
    void fixieren() {
        CFSchiene& schienen = m_programm->schienen();
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::fixierKastenSchienenKopf(schienen, 2));
        QCOMPARE(m_schule.s2->fix, 1);
        QCOMPARE(schienen.kopf(2).fixierung(), QChar(u'X'));

        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKurs(schienen, 1, 1) -
                                                                      QPoint(schienen.raster().spaltenBreite / 2 - 4, 0));
        QVERIFY(m_schule.d1->istFixiert());
        QCOMPARE(schienen.kurs(1, 1).fixierung(), QChar(u'F'));
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKurs(schienen, 1, 1) -
                                                                      QPoint(schienen.raster().spaltenBreite / 2 - 4, 0));
        QVERIFY(!m_schule.d1->istFixiert());
        QCOMPARE(schienen.kurs(1, 1).fixierung(), QChar(u' '));  // the box pressed shows a blank

        // e1, the only course of its subject, came fixed.
        CFKurse& kurse = m_programm->kurse();
        QCOMPARE(kurse.kurs(1).fixierung(), QChar(u'F'));
        QTest::mouseClick(kurse.viewport(), Qt::LeftButton, {}, maus::fixierKastenKurs(kurse, 1));
        QVERIFY(!m_schule.e1->istFixiert());
        QCOMPARE(kurse.kurs(1).fixierung(), QChar(u' '));
        QTest::mouseClick(kurse.viewport(), Qt::LeftButton, {}, maus::fixierKastenKurs(kurse, 1));
        QVERIFY(m_schule.e1->istFixiert());
        QCOMPARE(kurse.kurs(1).fixierung(), QChar(u'F'));
    }

    // With fixed rails pinned, the fixed rails stand first.
    void fixierteSchienenVorn() {
        m_schule.s3->fix = 1;
        m_programm->daten().anzeige.fixeSchienenAngeheftet = true;
        m_programm->schienen().aktualisiere();
        QCOMPARE(m_programm->schienen().kopf(1).name(), QStringLiteral("S3"));
        QCOMPARE(m_programm->schienen().kopf(2).name(), QStringLiteral("S1"));
    }

    // Selection boxes act only in selection mode and turn the box red.
    void auswahlKaesten() {
        CFSchiene& schienen = m_programm->schienen();
        CFKurse& kurse = m_programm->kurse();
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::auswahlKastenSchienenKopf(schienen, 1));
        QCOMPARE(m_schule.s1->markiert, 0);
        m_programm->ansicht().auswahlAnzeigen();
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::auswahlKastenSchienenKopf(schienen, 1));
        QTest::mouseClick(kurse.viewport(), Qt::LeftButton, {}, maus::auswahlKastenKurs(kurse, 1));
        QCOMPARE(m_schule.s1->markiert, 1);
        QVERIFY(schienen.kopf(1).markiert());
        QVERIFY(m_schule.e1->markiert());
        QVERIFY(kurse.kurs(1).markiert());
    }

    // A click on the header activates the column; a cell below activates itself and keeps its
    // column's header active.
    void aktiveZellen() {
        CFSchiene& schienen = m_programm->schienen();
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKurs(schienen, 2, 1));
        QVERIFY(schienen.kopf(2).aktiv());
        QVERIFY(schienen.kurs(2, 1).aktiv());
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKopf(schienen, 1));
        QVERIFY(!schienen.kopf(2).aktiv());
        QVERIFY(!schienen.kurs(2, 1).aktiv());
        QVERIFY(schienen.kopf(1).aktiv());
    }

    // "Schiene ändern" on a double click: an empty or a taken name is refused and the dialog
    // comes again; "Entfernen" takes the courses out and deletes the rail.
    void schieneAendern() {
        Antworten antworten;
        CFSchiene& schienen = m_programm->schienen();
        int runde = 0;
        std::function<void()> naechste;
        naechste = [&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<CSchieneAendern*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                const QStringList namen = {QString(), QStringLiteral("S2"), QStringLiteral("LK-Mathe")};
                dialog->nameFeld().setText(namen[runde]);
                dialog->stundenFeld().setText(QStringLiteral("5"));
                if (++runde < namen.size()) {
                    naechste();
                }
                dialog->accept();
            });
        };
        naechste();
        QTest::mouseDClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKopf(schienen, 1));
        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Schienenbezeichnung darf nicht leer sein"),
                                                 QStringLiteral("Schienenbezeichnung existiert bereits")}));
        QCOMPARE(QString::fromStdString(m_schule.s1->bez), QStringLiteral("LK-Mathe"));
        QCOMPARE(m_schule.s1->stunden(), 5);
        QCOMPARE(schienen.kopf(1).name(), QStringLiteral("LK-Mathe"));

        beantworteDialog<CSchieneAendern>([](CSchieneAendern& dialog) { dialog.done(CSchieneAendern::kEntfernen); });
        QTest::mouseDClick(schienen.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKopf(schienen, 1));
        QCOMPARE(m_programm->daten().schienen().anzahl(), 2);
        QCOMPARE(schienen.kopf(1).name(), QStringLiteral("S2"));
        QCOMPARE(kursListe(m_programm->kurse()), (QStringList{QStringLiteral("d1"), QStringLiteral("e1")}));
    }

    // A click on "Neu" makes a rail; a name that exists is refused, blanks are no name.
    void neueSchiene_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("schienen");
        QTest::addColumn<QStringList>("meldungen");
        QTest::newRow("neu") << QStringLiteral("GK9") << 4 << QStringList();
        QTest::newRow("vorhanden") << QStringLiteral("S2") << 3
                                   << QStringList{QStringLiteral("Schienenbezeichnung existiert bereits")};
        QTest::newRow("leer") << QStringLiteral("   ") << 3 << QStringList();
    }
    void neueSchiene() {
        QFETCH(QString, name);
        QFETCH(int, schienen);
        QFETCH(QStringList, meldungen);
        Antworten antworten;
        beantworteDialog<CNeueSchiene>([name](CNeueSchiene& dialog) {
            QCOMPARE(dialog.stundenFeld().text(), QStringLiteral("3"));
            dialog.nameFeld().setText(name);
            dialog.accept();
        });
        CFSchiene& pane = m_programm->schienen();
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, maus::mitteSchienenKopf(pane, 4));
        QCOMPARE(m_programm->daten().schienen().anzahl(), schienen);
        QCOMPARE(antworten.texte(), meldungen);
        QCOMPARE(pane.kopf(4).name(), schienen == 4 ? name : QStringLiteral("Neu"));
    }

    // Cells do nothing while the automatic distribution searches or has finished.
    void waehrendDerAutomatikRuhtDieTafel() {
        m_programm->daten().autoPhase = kFertig;
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(kurse.viewport(), maus::mitteKurs(kurse, 1), schienen.viewport(), maus::mitteSchienenKopf(schienen, 1));
        QTest::mouseClick(schienen.viewport(), Qt::LeftButton, {}, maus::fixierKastenSchienenKopf(schienen, 2));
        m_programm->daten().autoPhase = kLeerlauf;
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1));
        QCOMPARE(m_schule.s2->fix, 0);
    }

private:
    std::unique_ptr<PlanoraFenster> m_programm;
    KleineSchule m_schule;
};

QTEST_MAIN(TestTafel)
#include "test_tafel.moc"
