/*
 * Tests the course-editing dialog, the subject-offer dialog, the course list and the lock that
 * keeps these windows closed while the automatic distribution runs, by driving real widgets with
 * typed text, clicks and keys. initTestCase builds one demo school that every test function then
 * shares, so changes made by one case stay for the cases after it; for example, the course "2e9"
 * made in gkNeuImFachangebotLegtKursAn stays in the data. Dialogs that open modally from a click
 * are handled with beimNaechstenModal handlers, which are set up before the click that opens them.
 * Only echteSchule builds its own school of the "Echt" kind.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "dialoge/ansichten/fachangebotdialog.h"
#include "dialoge/ansichten/kurslistedialog.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kollkurse/kollegiatenauswahl.h"
#include "dialoge/kursaendern/kursaendern.h"
#include "dialoge/kursmitkollegiaten/kursmitkollegiaten.h"
#include "dialoge/kursaendern/kursfelderfenster.h"
#include "dialoge/kursaendern/neuerkurs.h"
#include "plndaten/bearbeiten/fachangebot.h"
#include "plndaten/pln_o_fach.h"
#include "support/antworten.h"
#include "eingabe.h"
#include "testschule.h"


class TestKursAendern : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before the first test function, unlike init, so this single demo
    // instance is what all later functions read and change.
    void initTestCase() { m_demo = std::make_unique<TestSchule>(TestSchule::Art::Demo); }

    void feldWerdenAusKursGefuellt() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2E1");
        QVERIFY(kurs != nullptr);
        // The dialog is never shown here; the check relies on the fields being filled when the
        // dialog is built.
        CKursAendern dialog(m_demo->daten, *kurs);
        CKursFelderFenster* felder = dialog.felder();
        QCOMPARE(felder->nameFeld()->text(), QStringLiteral("2E1"));
        QCOMPARE(felder->artListe()->currentText(), QStringLiteral("Lk"));
        QCOMPARE(felder->fachListe(0)->currentText(), QStringLiteral("E"));
        // Index 2 is the third subject list, and this course has none, so its current text is
        // empty.
        QCOMPARE(felder->fachListe(2)->currentText(), QString());
        QCOMPARE(felder->jahrgangsKnoepfe()->checkedButton()->text(), QStringLiteral("K11"));
        QCOMPARE(felder->stundenListe()->currentText(), QStringLiteral("5"));
        QCOMPARE(felder->stundenListe()->count(), 7);  // "0" to "6"
        QCOMPARE(felder->optFeld()->text(), QString::number(kurs->opt));
        QVERIFY(felder->lehrerListe()->count() > 1);
        // Row 0 of the teacher list is an empty entry, so the count must be above 1 for at least
        // one real teacher to be listed.
        QCOMPARE(felder->lehrerListe()->itemText(0), QString());
    }

    void uebernehmenSchreibtGetippteWerte() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2e1");
        QVERIFY(kurs != nullptr);
        Antworten antworten;
        CKursAendern dialog(m_demo->daten, *kurs);
        // Shown so that focus moves, key clicks and focus-out checks happen as they do for a user.
        zeige(dialog);
        CKursFelderFenster* felder = dialog.felder();
        // The old fixed state is saved because clicking the fix box toggles it, and the check at
        // the end must hold for either starting value.
        const bool warFixiert = kurs->istFixiert();
        // The spaces around the name are trimmed when the value is written, so the course ends up
        // with "2e1x".
        tippe(felder->nameFeld(), QStringLiteral("  2e1x "));
        tippe(felder->minFeld(), QStringLiteral("1a2"));  // the letter is dropped
        QCOMPARE(felder->minFeld()->text(), QStringLiteral("12"));
        tippe(felder->optFeld(), QStringLiteral("16"));
        tippe(felder->maxFeld(), QStringLiteral("19"));
        felder->stundenListe()->setFocus();
        QTest::keyClick(felder->stundenListe(), Qt::Key_Up);  // 3 -> 2 hours
        klicke(felder->fixFeld());
        // Checks the year-group button with id 2, which must write the jgst value compared below.
        klicke(qobject_cast<QAbstractButton*>(felder->jahrgangsKnoepfe()->button(2)));
        klicke(dialog.uebernehmenKnopf());
        // Accepted means "Übernehmen" closed the dialog after writing every field into the course.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(kurs->bez, std::string("2e1x"));
        QCOMPARE(kurs->min, 12);
        QCOMPARE(kurs->opt, 16);
        QCOMPARE(kurs->max, 19);
        QCOMPARE(kurs->stunden(), 2);
        QCOMPARE(kurs->istFixiert(), !warFixiert);
        QCOMPARE(kurs->jgst, std::string("50"));
        // No message box may come up on the way, for example about the name or the bounds.
        QVERIFY(antworten.texte().isEmpty());
    }

    void grenzenWerdenGeordnet_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("opt");
        QTest::addColumn<QString>("max");
        QTest::addColumn<int>("erwartetMin");
        QTest::addColumn<int>("erwartetMax");
        // Reversed bounds 20/15/10 end as min 15 and max 15, both pulled to the optimum 15;
        // ordered values such as 8/12/14 stay unchanged; empty fields are read as 0.
        QTest::newRow("verkehrt") << "20" << "15" << "10" << 15 << 15;
        QTest::newRow("geordnet") << "8" << "12" << "14" << 8 << 14;
        QTest::newRow("leer") << "" << "" << "" << 0 << 0;
    }
    void grenzenWerdenGeordnet() {
        QFETCH(QString, min);
        QFETCH(QString, opt);
        QFETCH(QString, max);
        CPLN_O_Kurs* kurs = m_demo->kurs("2e2");
        CKursAendern dialog(m_demo->daten, *kurs);
        zeige(dialog);
        tippe(dialog.felder()->minFeld(), min);
        tippe(dialog.felder()->optFeld(), opt);
        tippe(dialog.felder()->maxFeld(), max);
        // Only min and max are checked after "Übernehmen"; opt is left out.
        klicke(dialog.uebernehmenKnopf());
        QTEST(kurs->min, "erwartetMin");
        QTEST(kurs->max, "erwartetMax");
    }

    void nameBeimVerlassenGeprueft_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("feldDanach");
        // The course's own name and a free name pass with no message; the name of another course,
        // also with spaces around it, or a blank name each show one message and put "2e3" back in
        // the field.
        QTest::newRow("eigener Name") << "2e3" << "" << "2e3";
        QTest::newRow("freier Name") << "neu7" << "" << "neu7";
        QTest::newRow("anderer Kurs") << "2D1" << "Kursname schon vorhanden!" << "2e3";
        QTest::newRow("anderer Kurs nach Kuerzen") << " 2D1    " << "Kursname schon vorhanden!" << "2e3";
        QTest::newRow("leer") << "   " << "Kursname leer!" << "2e3";
    }
    void nameBeimVerlassenGeprueft() {
        QFETCH(QString, getippt);
        QFETCH(QString, meldung);
        QFETCH(QString, feldDanach);
        CPLN_O_Kurs* kurs = m_demo->kurs("2e3");
        Antworten antworten;
        CKursAendern dialog(m_demo->daten, *kurs);
        zeige(dialog);
        tippe(dialog.felder()->nameFeld(), getippt);
        // Tab moves the focus away, which is what triggers the check of the name field.
        QTest::keyClick(&dialog, Qt::Key_Tab);  // leave the field
        QCOMPARE(antworten.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) {
            // The message comes as a box titled "Hinweis" with the Critical icon.
            QCOMPARE(antworten.fragen().front().titel, QStringLiteral("Hinweis"));
            QCOMPARE(antworten.fragen().front().symbol, QMessageBox::Critical);
        }
        QCOMPARE(dialog.felder()->nameFeld()->text(), feldDanach);
        QCOMPARE(kurs->bez, std::string("2e3"));  // nothing written before "Übernehmen"
    }

    void verwerfenFragtErst() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2e3");
        Antworten antworten;
        CKursAendern dialog(m_demo->daten, *kurs);
        zeige(dialog);
        tippe(dialog.felder()->optFeld(), QStringLiteral("99"));
        // The first answer, No, keeps the dialog open after "Verwerfen"; the second, Yes, lets
        // Escape close it, and Escape asks the same question, so the same text is recorded twice.
        antworten.gibKnopf(QMessageBox::No);
        klicke(dialog.verwerfenKnopf());
        QVERIFY(dialog.isVisible());
        antworten.gibKnopf(QMessageBox::Yes);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(antworten.texte(), QStringList(2, QStringLiteral("Änderungen verwerfen?")));
        // The typed 99 never reaches the course, because the dialog was closed as rejected.
        QVERIFY(kurs->opt != 99);
    }

    void gkNeuImFachangebotLegtKursAn() {
        Antworten antworten;
        // The last argument is the year-group character; the K12 button later switches it to '3'.
        CFachangebotDialog dialog(m_demo->daten, CFachangebot::AlleFaecher, '2');
        zeige(dialog);
        const int englisch = zeileMit(dialog.fachListe(), QStringLiteral("E"));
        QVERIFY(englisch >= 0);
        klickeEintrag(dialog.fachListe(), englisch);
        QCOMPARE(dialog.gewaehltesFach()->bez, std::string("E"));
        const int vorher = dialog.gkListe()->count();

        QStringList titel;
        // Every step opens the next modal dialog from inside the one before, so each handler is
        // nested and set up before the key that opens its dialog. The first name box suggests
        // "GK"; the taken name "2D1" brings the box back with a changed title; " 2e9 " is trimmed
        // and opens CKursAendern, where opt 14 is entered and accepted.
        beimNaechstenModal<CNeuerKurs>([&](CNeuerKurs* neu) {
            titel << neu->titelFeld()->text();
            QCOMPARE(neu->name(), QStringLiteral("GK"));
            tippe(neu->nameFeld(), QStringLiteral("2D1"));  // taken
            beimNaechstenModal<CNeuerKurs>([&](CNeuerKurs* nochmal) {
                titel << nochmal->titelFeld()->text();
                tippe(nochmal->nameFeld(), QStringLiteral(" 2e9 "));
                beimNaechstenModal<CKursAendern>([](CKursAendern* aendern) {
                    QCOMPARE(aendern->felder()->nameFeld()->text(), QStringLiteral("2e9"));
                    QCOMPARE(aendern->felder()->artListe()->currentText(), QStringLiteral("Gk"));
                    tippe(aendern->felder()->optFeld(), QStringLiteral("14"));
                    klicke(aendern->uebernehmenKnopf());
                });
                QTest::keyClick(nochmal->nameFeld(), Qt::Key_Return);
            });
            // Return in the first box starts the chain; it comes after the handler for the second
            // box has been registered.
            QTest::keyClick(neu->nameFeld(), Qt::Key_Return);
        });
        klicke(dialog.gkNeuKnopf());
        QCOMPARE(titel, (QStringList{QStringLiteral("Neuen Kursnamen eingeben"), QStringLiteral("Kursname schon vorhanden!")}));
        QCOMPARE(dialog.gkListe()->count(), vorher + 1);
        QVERIFY(zeileMit(dialog.gkListe(), QStringLiteral("2e9")) >= 0);
        CPLN_O_Kurs* neu = m_demo->kurs("2e9");
        QVERIFY(neu != nullptr);
        // The art list shows "Gk", but the course stores "G".
        QCOMPARE(neu->art, std::string("G"));
        QCOMPARE(neu->opt, 14);
        // The new course's first subject is the subject selected in the offer dialog.
        QCOMPARE(neu->fach[0], dialog.gewaehltesFach());
        QVERIFY(antworten.texte().isEmpty());
    }

    void lkNeuOhneLkMoeglichkeitWirdVerweigert() {
        Antworten antworten;
        CFachangebotDialog dialog(m_demo->daten, CFachangebot::AlleFaecher, '2');
        zeige(dialog);
        // The test expects "IT" to give no chance for an LK, so "LK neu" only shows the message
        // and adds no course.
        klickeEintrag(dialog.fachListe(), zeileMit(dialog.fachListe(), QStringLiteral("IT")));
        const int kurse = m_demo->daten.kurse().anzahl();
        klicke(dialog.lkNeuKnopf());
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Kein LK nach Fachbelegung möglich")});
        QCOMPARE(antworten.fragen().front().titel, QStringLiteral("Hinweis"));
        QCOMPARE(m_demo->daten.kurse().anzahl(), kurse);
    }

    void fachangebotZeigtJahrgangUndBelegungen() {
        CFachangebotDialog dialog(m_demo->daten, CFachangebot::AlleFaecher, '2');
        zeige(dialog);
        // The demo lists 25 subjects in the all-subjects mode, with the first row selected when
        // the dialog opens.
        QCOMPARE(dialog.fachListe()->count(), 25);
        QCOMPARE(dialog.fachListe()->currentRow(), 0);
        // The LK count label shows the selected subject's LK enrolments as an integer.
        QCOMPARE(dialog.lkBelegungen()->text().toInt(), dialog.gewaehltesFach()->belegungen(Niveau::LK));
        QVERIFY(dialog.lkListe()->count() > 0);
        // Switching to K12 sets the year group to '3' and moves the selected subject to the data's
        // K13 course phase.
        klicke(dialog.k12Knopf());
        QCOMPARE(dialog.jahrgang(), '3');
        QCOMPARE(dialog.gewaehltesFach()->kursphase, m_demo->daten.kursphase13());
        QVERIFY(dialog.k12Knopf()->isChecked());
        klicke(dialog.k12Knopf());  // already there: stays
        QCOMPARE(dialog.jahrgang(), '3');
    }

    void doppelklickAufKursOeffnetKursAendern() {
        CFachangebotDialog dialog(m_demo->daten, CFachangebot::AlleFaecher, '2');
        zeige(dialog);
        klickeEintrag(dialog.fachListe(), zeileMit(dialog.fachListe(), QStringLiteral("M")));
        QString geoeffnet;
        beimNaechstenModal<CKursAendern>([&](CKursAendern* aendern) {
            geoeffnet = aendern->felder()->nameFeld()->text();
            // Sets the name the course already has, so accepting writes no rename.
            aendern->felder()->setzeName(QStringLiteral("2M1")); // unchanged
            klicke(aendern->uebernehmenKnopf());
        });
        // The third argument makes the click a double-click, which opens CKursAendern for the
        // first LK course in the list.
        klickeEintrag(dialog.lkListe(), 0, true);
        QCOMPARE(geoeffnet, dialog.lkListe()->item(0)->text());
    }

    // In the course list the name field is read-only, a change to the selected course is written
    // when another row is selected, and Return ("Ende") writes the change to the course still
    // selected.
    void kurslisteSpeichertBeimWechseln() {
        CKurslisteDialog dialog(m_demo->daten);
        zeige(dialog);
        QCOMPARE(dialog.kursListe()->count(), m_demo->daten.kurse().anzahl());
        QCOMPARE(dialog.kursListe()->currentRow(), 0);
        QVERIFY(dialog.felder()->nameFeld()->isReadOnly());
        CPLN_O_Kurs* erster = dialog.felder()->kurs();
        const int opt = erster->opt;
        tippe(dialog.felder()->minFeld(), QString::number(opt - 1));
        tippe(dialog.felder()->nameFeld(), QStringLiteral("xyz"));  // read-only: nothing happens
        klickeEintrag(dialog.kursListe(), 3);
        // The new minimum of the first course was saved when row 3 was selected.
        QCOMPARE(erster->min, opt - 1);
        QVERIFY(erster->bez != "xyz");
        QVERIFY(dialog.felder()->kurs() != erster);
        CPLN_O_Kurs* vierter = dialog.felder()->kurs();
        tippe(dialog.felder()->maxFeld(), QString::number(vierter->opt + 5));
        QTest::keyClick(&dialog, Qt::Key_Return);  // "Ende"
        QCOMPARE(vierter->max, vierter->opt + 5);
    }

    void waehrendDerAutomatikGesperrt_data() {
        QTest::addColumn<int>("fenster");
        QTest::newRow("Kollegiaten") << 0;
        QTest::newRow("Fachangebot") << 1;
        QTest::newRow("Kurse") << 2;
        QTest::newRow("Kurs mit Kollegiaten") << 3;
    }
    void waehrendDerAutomatikGesperrt() {
        QFETCH(int, fenster);
        // Earlier cases rename and change some courses of the shared demo; this one is untouched.
        CPLN_O_Kurs* kurs = m_demo->kurs("2d1");
        QVERIFY(kurs != nullptr);
        Antworten antworten;
        // A window that opened anyway is closed again (and noticed) instead of waiting forever.
        bool geoeffnet = false;
        // A single-shot watchdog closes any modal dialog that opens anyway, after 500 ms, so a
        // failed check cannot hang the test.
        QTimer uhr;
        uhr.setSingleShot(true);
        connect(&uhr, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                geoeffnet = true;
                dialog->done(QDialog::Accepted);
            }
        });
        uhr.start(500);
        // kSucht stands for a running automatic distribution; each zeige call below must then
        // refuse to open its window.
        m_demo->daten.autoPhase = kSucht;
        const CViewDimension dimension = m_demo->dimension();
        switch (fenster) {
            case 0:
                CKollegiatenAuswahl::zeige(nullptr, m_demo->daten, dimension);
                break;
            case 1:
                CFachangebotDialog::zeige(nullptr, m_demo->daten, CFachangebot::AlleFaecher, '2');
                break;
            case 2:
                CKurslisteDialog::zeige(nullptr, m_demo->daten);
                break;
            default:
                CKursMitKollegiaten::zeigeBisEnde(nullptr, m_demo->daten, *kurs, dimension);
        }
        // The phase is reset before the checks, because a failing QCOMPARE returns at once and
        // would leave the shared demo locked for later cases.
        m_demo->daten.autoPhase = kLeerlauf;
        // Exactly one message, starting with the lock text, must have been shown, whichever window
        // was asked for.
        QCOMPARE(antworten.texte().size(), 1);
        QVERIFY(antworten.texte().front().startsWith(QStringLiteral("Solange die automatische Verteilung läuft")));
        QVERIFY(!geoeffnet);
    }

    void echteSchule() {
        TestSchule echt(TestSchule::Art::Echt);
        Antworten antworten;
        // Only one cohort: the view for K12 (second year) is empty, mode 1 lists subjects
        // whose enrolments have no course.
        CFachangebotDialog ohneKurse(echt.daten, CFachangebot::FaecherOhneKurse, '2');
        for (int i = 0; i < ohneKurse.fachListe()->count(); ++i) {
            // eintragsZeiger reads the subject stored in each list row; every listed subject must
            // have enrolments that lack a course.
            QVERIFY(CFachangebot::fehlenKurse(*eintragsZeiger<CPLN_O_Fach>(ohneKurse.fachListe()->item(i))));
        }
        CFachangebotDialog alle(echt.daten, CFachangebot::AlleFaecher, '2');
        zeige(alle);
        QVERIFY(alle.fachListe()->count() > 20);
        klicke(alle.k12Knopf());
        // With only one cohort the K12 view lists no subjects, and "LK neu" is disabled.
        QCOMPARE(alle.fachListe()->count(), 0);
        QVERIFY(!alle.lkNeuKnopf()->isEnabled());

        CKurslisteDialog liste(echt.daten);
        zeige(liste);
        // The last row is picked so the test works for any number of courses.
        const int zeile = liste.kursListe()->count() - 1;
        klickeEintrag(liste.kursListe(), zeile);
        CPLN_O_Kurs* kurs = liste.felder()->kurs();
        QCOMPARE(liste.felder()->nameFeld()->text(), qttext::ausKern(kurs->bez));
        klicke(liste.felder()->fixFeld());
        const bool fix = liste.felder()->fixFeld()->isChecked();
        // Selecting row 0 writes the toggled fix state of the last course, which is then compared
        // with the box.
        klickeEintrag(liste.kursListe(), 0);
        QCOMPARE(kurs->istFixiert(), fix);
        QVERIFY(antworten.texte().isEmpty());
    }

private:
    std::unique_ptr<TestSchule> m_demo;
};

// QTEST_MAIN supplies main, with the application object these widget tests need; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKursAendern)
#include "test_kursaendern.moc"
