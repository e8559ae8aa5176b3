// The command table as the main window shows it: menus and tool bar built from it, and the
// enabled states and check marks read from the planning data in each phase of the program.
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "befehlstabelle.h"
#include "mainfrm.h"
#include "planoratest.h"
#include "plndaten/pln_daten.h"
#include "support/antworten.h"
#include "tools/global.h"

Q_DECLARE_METATYPE(QList<Befehl>)

namespace {

using Phase = std::function<void(CPLN_Daten&)>;

// Commands enabled in the freshly opened state, the first data row. The four lists are joined in
// zustaendeJePhase, and every command in them is checked both ways there: it must be enabled
// exactly when the row lists it.
const QList<Befehl> kBearbeiten = {Befehl::AlleSchienenAufloesen, Befehl::TauschAlle, Befehl::TauschNurImFach,
                                   Befehl::TauschVerschieben, Befehl::KollisionenAnzeigen, Befehl::NeuVerteilen,
                                   Befehl::AuswahlAnzeigen, Befehl::K12, Befehl::K13, Befehl::FixierteSchienen};
// Added to kBearbeiten only once selection mode is on, as the "Auswahl angezeigt" row expects; in
// the plain opened state every one of these is disabled.
const QList<Befehl> kStart = {Befehl::AutomatikStarten, Befehl::KursgrenzenBeachten, Befehl::AbweichungEingeben,
                              Befehl::KeineKollisionen, Befehl::Kollisionszahl};
// Commands of a running or finished search; in each row only the members the row names are
// enabled.
const QList<Befehl> kLauf = {Befehl::AutomatikEnde, Befehl::Pause, Befehl::AuswahlUebernehmen,
                             Befehl::ErsterVorschlag, Befehl::VorherigerVorschlag, Befehl::NaechsterVorschlag,
                             Befehl::LetzterVorschlag};
// Enabled in no data row; any of them becoming enabled in any phase fails the test.
const QList<Befehl> kNie = {Befehl::NeuMenue, Befehl::DatenAbgleichen, Befehl::LetzteDatei, Befehl::Rueckgaengig,
                            Befehl::Ausschneiden, Befehl::Kopieren, Befehl::Einfuegen,
                            Befehl::KursabweichungenDoppelt};

// The search has ended with proposals of these collision counts; `angezeigt` is on display.
Phase fertigMit(std::initializer_list<int> kollisionen, int angezeigt) {
    // The initializer_list is copied into a vector because the returned lambda runs later, after
    // the list's backing array is gone; the vector is captured by value.
    const std::vector<int> liste(kollisionen);
    return [liste, angezeigt](CPLN_Daten& daten) {
        daten.autoLaeuft = 1;
        daten.autoPhase = kFertig;
        // Each proposal gets a second value counting up from 100, so fertigMit({0, 3}, ...)
        // inserts (0, 100) and then (3, 101).
        int wert = 100;
        for (int anzahl : liste) {
            daten.vorschlaege().einfuegen(anzahl, wert++);
        }
        // The shown index goes both into the data field and into the proposal list's chosen rank,
        // so the two agree when the window reads them.
        daten.vorschlagAngezeigt = angezeigt;
        daten.vorschlaege().waehleRang(angezeigt);
    };
}

}  // namespace

class TestBefehle : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each test gets a new window with the small school built
    // and the plan shown, whatever the previous test changed.
    void init() {
        m_programm = std::make_unique<PlanoraFenster>();
        KleineSchule::baue(m_programm->daten());
        m_programm->zeigePlan();
    }
    // Puts the automatic-run fields back to idle and empties the proposals before the window is
    // destroyed; the phases in zustaendeJePhase set exactly these fields.
    void cleanup() {
        CPLN_Daten& daten = m_programm->daten();
        daten.autoLaeuft = 0;
        daten.autoPhase = kLeerlauf;
        daten.vorschlaege().zuruecksetzen();
        m_programm.reset();
    }

    // Each row is a phase applied to the data, plus the exact set of commands from the four lists
    // that must then be enabled.
    void zustaendeJePhase_data() {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QList<Befehl>>("erlaubt");
        QTest::newRow("frisch geöffnet") << Phase([](CPLN_Daten&) {}) << kBearbeiten;
        QTest::newRow("Auswahl angezeigt") << Phase([](CPLN_Daten& daten) { daten.global().auswahlModus = 1; })
                                           << kBearbeiten + kStart;
        // A busy background leaves only AutomatikEnde enabled, so even the kBearbeiten commands go
        // off.
        QTest::newRow("Hintergrund beschäftigt")
            << Phase([](CPLN_Daten& daten) { daten.hintergrund = kBeschaeftigt; })
            << QList<Befehl>{Befehl::AutomatikEnde};
        QTest::newRow("sucht, noch kein Vorschlag")
            << Phase([](CPLN_Daten& daten) {
                   daten.global().auswahlModus = 1;
                   daten.autoLaeuft = 1;
                   daten.autoPhase = kSucht;
               })
            << QList<Befehl>{Befehl::AutomatikEnde, Befehl::Pause};
        // Proposals with 0 and 3 collisions, the first one shown. There is no earlier proposal, so
        // VorherigerVorschlag is off; AuswahlUebernehmen is on for the 0-collision proposal.
        QTest::newRow("fertig, annehmbarer Vorschlag vorn")
            << fertigMit({0, 3}, 0)
            << QList<Befehl>{Befehl::AutomatikEnde, Befehl::AuswahlUebernehmen, Befehl::ErsterVorschlag,
                             Befehl::NaechsterVorschlag, Befehl::LetzterVorschlag};
        // Same proposals, now the second (3 collisions) shown: NaechsterVorschlag and
        // AuswahlUebernehmen go off and VorherigerVorschlag comes on.
        QTest::newRow("fertig, letzter Vorschlag mit Kollisionen")
            << fertigMit({0, 3}, 1)
            << QList<Befehl>{Befehl::AutomatikEnde, Befehl::ErsterVorschlag, Befehl::VorherigerVorschlag,
                             Befehl::LetzterVorschlag};
    }
    void zustaendeJePhase() {
        QFETCH(Phase, phase);
        QFETCH(QList<Befehl>, erlaubt);
        // The phase only changes the data; the enabled states change after aktualisiereBefehle.
        // Without that call the actions would keep the states from init.
        phase(m_programm->daten());
        m_programm->fenster().aktualisiereBefehle();
        for (const Befehl befehl : kBearbeiten + kStart + kLauf + kNie) {
            // On failure the message is the command's numeric enum value.
            QVERIFY2(m_programm->fenster().aktion(befehl)->isEnabled() == erlaubt.contains(befehl),
                     qPrintable(QString::number(static_cast<int>(befehl))));
        }
        // These commands stay enabled in every phase of the table.
        for (const Befehl befehl : {Befehl::Oeffnen, Befehl::SpeichernUnter, Befehl::TesteDaten, Befehl::Fehleranzeige,
                                    Befehl::Formatierungen, Befehl::InfoUeberPlanora}) {
            QVERIFY(m_programm->fenster().aktion(befehl)->isEnabled());
        }
    }

    // The three swap modes carry one check mark between them; the deviation factor decides
    // between "Kursgrenzen beachten" and the tool bar's deviation button.
    void haken() {
        CMainFrame& fenster = m_programm->fenster();
        auto gehakt = [&](Befehl befehl) { return fenster.aktion(befehl)->isChecked(); };
        // TauschAlle starts with the check mark; executing another swap mode moves the mark and
        // changes the data's tauschModus.
        QVERIFY(gehakt(Befehl::TauschAlle));
        fenster.fuehreAus(Befehl::TauschVerschieben);
        QVERIFY(!gehakt(Befehl::TauschAlle));
        QVERIFY(!gehakt(Befehl::TauschNurImFach));
        QVERIFY(gehakt(Befehl::TauschVerschieben));
        QCOMPARE(m_programm->daten().tauschModus(), kTauschVerschieben);

        fenster.fuehreAus(Befehl::KursgrenzenBeachten);  // disabled: selection mode off
        QCOMPARE(m_programm->daten().optionen.abweichungsFaktor, 2);
        // Turning the selection display on enables KursgrenzenBeachten. With the factor still 2,
        // the check mark sits on AbweichungEingeben.
        fenster.fuehreAus(Befehl::AuswahlAnzeigen);
        QVERIFY(gehakt(Befehl::AuswahlAnzeigen));
        QVERIFY(gehakt(Befehl::AbweichungEingeben));
        fenster.fuehreAus(Befehl::KursgrenzenBeachten);
        QVERIFY(gehakt(Befehl::KursgrenzenBeachten));
        QVERIFY(!gehakt(Befehl::AbweichungEingeben));
        // KeineKollisionen loses its mark and Kollisionszahl carries it after this one execution.
        fenster.fuehreAus(Befehl::KeineKollisionen);
        QVERIFY(!gehakt(Befehl::KeineKollisionen));
        QVERIFY(gehakt(Befehl::Kollisionszahl));
    }

    // The small school has no K13 students: K13 goes off and stays off, without a check mark.
    void jahrgangOhneKollegiaten() {
        CMainFrame& fenster = m_programm->fenster();
        // At start K12 is checked and K13 is not.
        QVERIFY(fenster.aktion(Befehl::K12)->isChecked());
        QVERIFY(!fenster.aktion(Befehl::K13)->isChecked());
        // Executed twice to show that repeating the command never turns K13 on, neither in the
        // data nor as a check mark.
        for (int mal = 0; mal < 2; ++mal) {
            fenster.fuehreAus(Befehl::K13);
            QVERIFY(!m_programm->daten().anzeige.k13Zeigen);
            QVERIFY(!fenster.aktion(Befehl::K13)->isChecked());
        }
        // With K12 off as well, no year group is shown, so the course list is empty.
        fenster.fuehreAus(Befehl::K12);
        QVERIFY(!m_programm->daten().anzeige.k12Zeigen);
        QCOMPARE(kursListe(m_programm->kurse()), QStringList());
    }

    // Ctrl+N is the open dialog (there is no empty document); Ctrl+Z changes nothing.
    void tasten() {
        // Collects the file and message questions the program asks during the test; the test reads
        // them back later.
        Antworten antworten;
        CMainFrame& fenster = m_programm->fenster();
        // The window is activated so that the key clicks reach its shortcuts.
        fenster.activateWindow();
        QTest::keyClick(&fenster, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(static_cast<int>(antworten.dateiFragen().size()), 1);
        QCOMPARE(antworten.dateiFragen().front().filter, QStringLiteral("Block-Daten (*.MDB *.mdb);;Alle Dateien (*)"));
        QCOMPARE(neustartUnterdrueckt(0), 1);
        // Ctrl+Z with Rueckgaengig disabled asks no question at all.
        QTest::keyClick(&fenster, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!fenster.aktion(Befehl::Rueckgaengig)->isEnabled());
        QCOMPARE(static_cast<int>(antworten.fragen().size()), 0);
    }

    // Menus and tool bar come from the table, with its texts, keys and separators.
    void menuesUndWerkzeugleiste() {
        CMainFrame& fenster = m_programm->fenster();
        const QList<QAction*> menues = fenster.menuBar()->actions();
        // The menu bar has seven menus; the first is the file menu checked below.
        QCOMPARE(menues.size(), 7);
        QStringList datei;
        for (const QAction* eintrag : menues.first()->menu()->actions()) {
            // Separators are written as "|", so the comparison also checks where they sit.
            datei << (eintrag->isSeparator() ? QStringLiteral("|") : eintrag->text());
        }
        QCOMPARE(datei, (QStringList{QStringLiteral("&Neu\tStrg+N"), QStringLiteral("Ö&ffnen...\tStrg+O"),
                                     QStringLiteral("Speichern &unter..."), QStringLiteral("|"),
                                     QStringLiteral("Daten &abgleichen"), QStringLiteral("|"),
                                     QStringLiteral("&Drucken \tStrg+P"), QStringLiteral("Sei&tenansicht"),
                                     QStringLiteral("Drucker&einrichtung..."), QStringLiteral("Drucker&schrift ..."),
                                     QStringLiteral("|"), QStringLiteral("Letzte Datei"), QStringLiteral("|"),
                                     QStringLiteral("&Beenden")}));
        QCOMPARE(fenster.aktion(Befehl::Oeffnen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        const QList<QAction*> knoepfe = fenster.werkzeugleiste().actions();
        // The tool bar has as many entries as the table's tool-bar list, separators included.
        QCOMPARE(knoepfe.size(), static_cast<qsizetype>(befehlstabelle::werkzeugleiste().size()));
        QCOMPARE(knoepfe.first(), fenster.aktion(Befehl::Neu));
        QCOMPARE(knoepfe.last(), fenster.aktion(Befehl::KontextHilfe));
        for (const QAction* knopf : knoepfe) {
            // Every entry that is not a separator carries an icon.
            QVERIFY(knopf->isSeparator() || !knopf->icon().isNull());
        }
    }

private:
    // Owned by the test object and recreated in init for each test function.
    std::unique_ptr<PlanoraFenster> m_programm;
};

QTEST_MAIN(TestBefehle)
#include "test_befehle.moc"
