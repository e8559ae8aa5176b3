// The automatic distribution from the board: started with marked courses and rails, the best
// proposal shown as it comes in, proposals browsed, the one on display taken over or the run
// ended; the message when nothing is found; closing refused while a run is active; and the
// abort dialog of a move check cancelled.
#include <QPushButton>
#include <QtTest>

#include "abbruch/abbruchfenster.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/meldungsfeld.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/schiene/schkopf.h"
#include "mainfrm.h"
#include "planoratest.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "support/antworten.h"
#include "tools/global.h"

namespace {

constexpr int kFrist = 20000;

// Every student's current courses, to see that a run left them as they were.
std::vector<const CPLN_O_Kurs*> kurseAllerBelegungen(CPLN_Daten& daten) {
    std::vector<const CPLN_O_Kurs*> kurse;
    for (const CPLN_O_Belegung* belegung : daten.belegungen().saetze<CPLN_O_Belegung>()) {
        kurse.push_back(belegung->aktuellerKurs());
    }
    return kurse;
}

}  // namespace

class TestAutomatik : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_programm = std::make_unique<PlanoraFenster>();
        m_schule = KleineSchule::baue(m_programm->daten());
        m_programm->zeigePlan();
    }
    void cleanup() { m_programm.reset(); }

    // e1 and the three rails marked: the search finds proposals, the best is shown on the
    // board, the planner browses and takes the one on display over.
    void vorschlagUebernehmen() {
        CMainFrame& fenster = m_programm->fenster();
        markiereE1UndAlleSchienen();
        fenster.fuehreAus(Befehl::AutomatikStarten);
        QVERIFY(m_programm->daten().autoLaeuft != 0);
        QVERIFY(fenster.aktion(Befehl::AutomatikStarten)->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().autoPhase == kFertig, kFrist);
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().vorschlagAngezeigt == 0, kFrist);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_programm->tafel().meldungen().toPlainText().contains(QStringLiteral("extreme Kursverteilungen! Kollisionen: 0")),
            kFrist);
        // The proposal's placement of e1 stands on the board, the plan is untouched.
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1) && !m_schule.e1->platziertIn(m_schule.s2));
        const int vorschlaege = m_programm->daten().vorschlaege().anzahl();
        QVERIFY(vorschlaege >= 1);
        QVERIFY(spalteMitE1() > 0);

        fenster.aktualisiereBefehle();
        QVERIFY(!fenster.aktion(Befehl::VorherigerVorschlag)->isEnabled());
        fenster.fuehreAus(Befehl::LetzterVorschlag);
        QCOMPARE(m_programm->daten().vorschlagAngezeigt.load(), vorschlaege - 1);
        fenster.fuehreAus(Befehl::ErsterVorschlag);
        QCOMPARE(m_programm->daten().vorschlagAngezeigt.load(), 0);
        const int spalte = spalteMitE1();
        CPLN_O_Schiene* gezeigt = m_programm->schienen().kopf(spalte).schiene();

        QVERIFY(fenster.aktion(Befehl::AuswahlUebernehmen)->isEnabled());
        fenster.fuehreAus(Befehl::AuswahlUebernehmen);
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().autoLaeuft == 0, kFrist);
        QVERIFY(m_schule.e1->platziertIn(gezeigt));
        QTRY_COMPARE(kursListe(m_programm->kurse()), QStringList());
        QTRY_VERIFY(!fenster.aktion(Befehl::AutomatikEnde)->isEnabled());
    }

    // "Automatik Ende" leaves every placement and every student's course as before.
    void endeLaesstAllesWieVorher() {
        const auto vorher = kurseAllerBelegungen(m_programm->daten());
        markiereE1UndAlleSchienen();
        CMainFrame& fenster = m_programm->fenster();
        fenster.fuehreAus(Befehl::AutomatikStarten);
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().vorschlagAngezeigt == 0, kFrist);
        QTRY_VERIFY(spalteMitE1() > 0);

        // Closing is refused while the run is active.
        Antworten antworten;
        fenster.close();
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Beenden Sie zuerst das automatische Verteilen!")});
        QVERIFY(fenster.isVisible());

        fenster.fuehreAus(Befehl::AutomatikEnde);
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().autoLaeuft == 0, kFrist);
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1) && !m_schule.e1->platziertIn(m_schule.s2) &&
                !m_schule.e1->platziertIn(m_schule.s3));
        QVERIFY(kurseAllerBelegungen(m_programm->daten()) == vorher);
        QTRY_COMPARE(spalteMitE1(), 0);
        QCOMPARE(kursListe(m_programm->kurse()), QStringList{QStringLiteral("e1")});
    }

    // Only S1 marked and nobody may change course: Anna would collide. The planner is told,
    // and the run ends without a change.
    void keineGueltigeVerteilung() {
        Antworten antworten;
        m_programm->daten().setzeTauschModus(kTauschVerschieben);
        m_programm->ansicht().auswahlAnzeigen();
        m_schule.e1->setzeMarkiert(true);
        m_schule.s1->markiert = 1;
        m_programm->fenster().fuehreAus(Befehl::AutomatikStarten);
        QTRY_VERIFY_WITH_TIMEOUT(m_programm->daten().autoLaeuft == 0, kFrist);
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Keine gültige Verteilung gefunden")});
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1));
    }

    // Cancelling the abort dialog of a move check rejects the placement; nobody is named.
    void abbruchDialogAbbrechen() {
        m_programm->daten().wartezeitLangePhaseMs = 1500;
        QString knopfText;
        QTimer::singleShot(200, [&] {
            auto* dialog = qobject_cast<CAbbruchFenster*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            knopfText = dialog->knopf().text();
            QTest::mouseClick(&dialog->knopf(), Qt::LeftButton);
        });
        CFKurse& kurse = m_programm->kurse();
        CFSchiene& schienen = m_programm->schienen();
        maus::ziehe(kurse.viewport(), maus::mitteKurs(kurse, 1), schienen.viewport(), maus::mitteSchienenKopf(schienen, 1));
        QCOMPARE(knopfText, QStringLiteral("Abbrechen"));
        QVERIFY(!m_schule.e1->platziertIn(m_schule.s1));
        QCOMPARE(kursSpalte(schienen, 1), QStringList{QStringLiteral("d1")});
        QCOMPARE(kursListe(kurse), QStringList{QStringLiteral("e1")});
        QCoreApplication::processEvents();
        QVERIFY(!m_programm->tafel().meldungen().text().contains(QStringLiteral("Adler")));
        QCOMPARE(m_programm->daten().hintergrund.load(), kLeerlauf);
    }

private:
    void markiereE1UndAlleSchienen() {
        m_programm->ansicht().auswahlAnzeigen();
        m_schule.e1->setzeMarkiert(true);
        for (CPLN_O_Schiene* schiene : {m_schule.s1, m_schule.s2, m_schule.s3}) {
            schiene->markiert = 1;
        }
        m_programm->fenster().aktualisiereBefehle();
    }
    // The column whose cells show e1, 0 when none does.
    int spalteMitE1() {
        CFSchiene& schienen = m_programm->schienen();
        for (int spalte = 1; spalte <= schienen.raster().spalten; ++spalte) {
            if (kursSpalte(schienen, spalte).contains(QStringLiteral("e1"))) {
                return spalte;
            }
        }
        return 0;
    }

    std::unique_ptr<PlanoraFenster> m_programm;
    KleineSchule m_schule;
};

QTEST_MAIN(TestAutomatik)
#include "test_automatik.moc"
