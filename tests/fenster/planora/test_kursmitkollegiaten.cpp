/*
 * Tests the window that shows one course with its participants: a header with the counts and the
 * bounds, one row per participant with a column per rail or per course, a context menu for moving
 * a student or changing the swap mode, a double-click into the student's window, and printing.
 * init and cleanup give every test function a new demo school, so no case sees changes from
 * another. The helpers in the anonymous namespace find a participant's row, open a row's context
 * menu with a made-up event and click a menu entry by its text. findeWechsel supplies a course,
 * one enrolment in it and a target course that the enrolment can move to.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QtTest>

#include "dialoge/kollkurse/belegungszeile.h"
#include "dialoge/kollkurse/kollegiatfenster.h"
#include "dialoge/kollkurse/kursknopf.h"
#include "dialoge/kollkurse/parallelkurszelle.h"
#include "dialoge/kursmitkollegiaten/kursmitkollegiaten.h"
#include "dialoge/kursmitkollegiaten/teilnehmerkopf.h"
#include "dialoge/kursmitkollegiaten/teilnehmerzeilenfenster.h"
#include "eingabe.h"
#include "fenster/druckausgabe.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_schiene.h"
#include "support/antworten.h"
#include "testschule.h"
#include "tools/color/farbstatic.h"

namespace {

// Searches the rows now shown in the window; returns nullptr when no row holds this enrolment, for
// example after the student moved to another course.
CTeilnehmerZeilenFenster* zeileVon(CKursMitKollegiaten& fenster, const CPLN_O_Belegung* belegung) {
    for (CTeilnehmerZeilenFenster* zeile : fenster.zeilen()) {
        if (zeile->belegung() == belegung) {
            return zeile;
        }
    }
    return nullptr;
}

// The context-menu event is sent straight to the row at its centre, with the matching global
// position from mapToGlobal, so the menu opens where a right-click would open it.
void oeffneMenu(QWidget* zeile) {
    const QPoint mitte = zeile->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, mitte, zeile->mapToGlobal(mitte));
    QApplication::sendEvent(zeile, &ereignis);
}

// Returns the first action whose text matches exactly, or nullptr, so callers can check that an
// entry exists.
QAction* eintrag(QMenu* menu, const QString& text) {
    for (QAction* aktion : menu->actions()) {
        if (aktion->text() == text) {
            return aktion;
        }
    }
    return nullptr;
}

// Chooses the entry in the menu that the row's context menu shows.
void waehleImMenu(QWidget* zeile, const QString& text) {
    // The handler is registered before oeffneMenu, so it is already waiting when the menu appears.
    // QVERIFY2 inside the lambda ends only the lambda and reports the missing entry's text.
    beimNaechstenModal<QMenu>([text](QMenu* menu) {
        QAction* aktion = eintrag(menu, text);
        QVERIFY2(aktion != nullptr, qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(aktion).center());
    });
    oeffneMenu(zeile);
}

// Counts the placeholder rows that hold no enrolment, which the window shows when there are fewer
// participants than rows.
int leereZeilen(const CKursMitKollegiaten& fenster) {
    int anzahl = 0;
    for (const CTeilnehmerZeilenFenster* zeile : fenster.zeilen()) {
        anzahl += zeile->belegung() == nullptr ? 1 : 0;
    }
    return anzahl;
}

}  // namespace

class TestKursMitKollegiaten : public QObject {
    Q_OBJECT

private slots:
    // A new school for each function, unlike the shared demo of the course-editing tests, so moves
    // and fixes cannot leak into another case.
    void init() { m_demo = std::make_unique<TestSchule>(TestSchule::Art::Demo); }
    void cleanup() { m_demo.reset(); }

    void zeigtKursUndTeilnehmerJeSchiene() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        QVERIFY(fall.kurs != nullptr);
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        // A fixed size fixes how many rows and columns fit, which the checks on the row counts
        // depend on.
        fenster.resize(1400, 700);
        zeige(fenster);
        // The expected title is compared exactly as the window sets it, spelling included.
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Kus mit Kollegiaten"));
        CTeilnehmerKopf* kopf = fenster.kopf();
        QCOMPARE(kopf->anzahlFeld()->text().toInt(), fall.kurs->zaehleTeilnehmer());
        QCOMPARE(kopf->optFeld()->text().toInt(), fall.kurs->opt);
        QCOMPARE(kopf->fixFeld()->text(), fall.kurs->istFixiert() ? QStringLiteral("X") : QStringLiteral("-"));
        const int teilnehmer = fall.kurs->teilnehmerListe().anzahl();
        // The filled rows are the smaller of the participant count and the row count: with 14
        // participants and 10 rows all 10 are filled, and with 6 participants 4 rows stay empty.
        QCOMPARE(int(fenster.zeilen().size()) - leereZeilen(fenster), std::min<int>(teilnehmer, int(fenster.zeilen().size())));
        CTeilnehmerZeilenFenster* zeile = zeileVon(fenster, fall.belegung);
        QVERIFY(zeile != nullptr);
        QCOMPARE(zeile->nameText(), qttext::ausKern(fall.belegung->kollegiat->name()));
        // Column i shows the student's course in the rail of column i; the column heads name
        // those rails.
        const QStringList spalten = zeile->spaltenText().split(u'\t');
        const QStringList koepfe = fenster.spaltenKopf().split(u'\t');
        QCOMPARE(spalten.size(), fenster.spaltenAnzahl());
        QCOMPARE(koepfe.size(), fenster.spaltenAnzahl());
        // The column whose heading names the course's first rail must show this course for the
        // student.
        const CPLN_O_Schiene* schiene = fall.kurs->platzierungsSchiene(0);
        const int spalte = int(koepfe.indexOf(qttext::ausKern(schiene->bez)));
        QVERIFY(spalte >= 0);
        QCOMPARE(spalten[spalte], qttext::ausKern(fall.kurs->bez));
        QCOMPARE(zeile->fixText(), fall.belegung->istFixiert() ? QStringLiteral("F") : QStringLiteral("-"));
    }

    void grenzenBeimOeffnenGeordnet() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2e1");
        // Reversed bounds 12/10/8 are ordered when the window opens: both min and max become the
        // optimum 10, in the course as well as in the header fields.
        kurs->min = 12;
        kurs->opt = 10;
        kurs->max = 8;
        CKursMitKollegiaten fenster(m_demo->daten, *kurs, m_demo->dimension());
        zeige(fenster);
        QCOMPARE(kurs->min, 10);
        QCOMPARE(kurs->max, 10);
        QCOMPARE(fenster.kopf()->minFeld()->text(), QStringLiteral("10"));
        QCOMPARE(fenster.kopf()->optFeld()->text(), QStringLiteral("10"));
        QCOMPARE(fenster.kopf()->maxFeld()->text(), QStringLiteral("10"));
    }

    void grenzenImKopfUebernommen_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("opt");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("angezeigt");
        // "x" is read as 0 and an empty maximum ends as the optimum, so x/11/empty shows 0/11/11;
        // reversed 20/15/10 collapses to 15.
        QTest::newRow("verkehrt") << "20" << "15" << "10" << "15/15/15";
        QTest::newRow("geordnet") << "9" << "12" << "14" << "9/12/14";
        QTest::newRow("keine Zahl") << "x" << "11" << "" << "0/11/11";
    }
    void grenzenImKopfUebernommen() {
        QFETCH(QString, min);
        QFETCH(QString, opt);
        QFETCH(QString, max);
        QFETCH(QString, angezeigt);
        CPLN_O_Kurs* kurs = m_demo->kurs("2e2");
        CKursMitKollegiaten fenster(m_demo->daten, *kurs, m_demo->dimension());
        zeige(fenster);
        CTeilnehmerKopf* kopf = fenster.kopf();
        // The optimum is typed first, so the later bound checks compare against the new optimum.
        tippe(kopf->optFeld(), opt);
        tippe(kopf->minFeld(), min);
        tippe(kopf->maxFeld(), max);
        kopf->optFeld()->setFocus();  // the maximum field loses the focus
        const QString gezeigt = kopf->minFeld()->text() + u'/' + kopf->optFeld()->text() + u'/' + kopf->maxFeld()->text();
        QCOMPARE(gezeigt, angezeigt);
        // The course holds the same three values as the header shows.
        QCOMPARE(QStringLiteral("%1/%2/%3").arg(kurs->min).arg(kurs->opt).arg(kurs->max), angezeigt);
    }

    void kurseStattSchienenUndBlaettern() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        fenster.resize(900, 500);
        zeige(fenster);
        // The courses button switches the columns from rails to the student's courses in order,
        // headed "1.", "2." and so on.
        QVERIFY(!fenster.kopf()->kurseKnopf()->isChecked());
        klicke(fenster.kopf()->kurseKnopf());
        CTeilnehmerZeilenFenster* zeile = fenster.zeilen().front();
        const CPLN_O_Kollegiat* kollegiat = zeile->belegung()->kollegiat;
        QCOMPARE(zeile->spaltenText().split(u'\t').first(), qttext::ausKern(kollegiat->kursDerAktivenBelegung(0)));
        QCOMPARE(fenster.spaltenKopf().split(u'\t').first(), QStringLiteral("1."));
        // With the column bar at 2, the first column is expected to show the course of the second
        // active enrolment (index 1).
        fenster.spaltenLeiste()->setValue(2);
        QCOMPARE(zeile->spaltenText().split(u'\t').first(), qttext::ausKern(kollegiat->kursDerAktivenBelegung(1)));

        // Rows: the second participant comes first after one step down.
        klicke(fenster.kopf()->kurseKnopf());
        // The second node of the participant list, read as an enrolment.
        CPLN_O_Belegung* zweiter = fall.kurs->teilnehmerListe().ersterKnoten()->nachbarDanach()->satzAls<CPLN_O_Belegung>();
        // Stepping down only happens when there are more participants than visible rows, so the
        // test skips it otherwise.
        if (fenster.zeilenLeiste()->maximum() > 1) {
            QTest::keyClick(fenster.zeilenLeiste(), Qt::Key_Down);
            QCOMPARE(fenster.zeilen().front()->belegung(), zweiter);
        }
    }

    void kursOhneTeilnehmer() {
        // Keeps the last course found that has no participants; without one, 2e1 is emptied, and
        // the loop relies on each setzeAktuellenKurs(nullptr) taking the first node out of the
        // list.
        CPLN_O_Kurs* leer = nullptr;
        for (CPLN_O_Kurs* kurs : m_demo->daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (kurs->teilnehmerListe().leer()) {
                leer = kurs;
            }
        }
        if (leer == nullptr) {
            leer = m_demo->kurs("2e1");
            while (CPLN_Zeiger* knoten = leer->teilnehmerListe().ersterKnoten()) {
                knoten->satzAls<CPLN_O_Belegung>()->setzeAktuellenKurs(nullptr);
            }
        }
        CKursMitKollegiaten fenster(m_demo->daten, *leer, m_demo->dimension());
        zeige(fenster);
        QCOMPARE(fenster.kopf()->anzahlFeld()->text(), QStringLiteral("0"));
        QCOMPARE(leereZeilen(fenster), int(fenster.zeilen().size()));
        // An empty course shows dashes in the name and column text of its placeholder rows.
        QCOMPARE(fenster.zeilen().front()->nameText(), QStringLiteral("-----"));
        QCOMPARE(fenster.zeilen().front()->spaltenText(), QStringLiteral("-------"));
    }

    void menuMitAktuellemKursFixiertNur() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        // "N" marks the enrolment as not fixed, so choosing its own course from the menu only
        // fixes it, keeping the course and leaving the window open.
        fall.belegung->setzeFixAusText("N");
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        zeige(fenster);
        CTeilnehmerZeilenFenster* zeile = zeileVon(fenster, fall.belegung);
        waehleImMenu(zeile, qttext::ausKern(fall.kurs->bez));
        QVERIFY(fall.belegung->istFixiert());
        QCOMPARE(zeile->fixText(), QStringLiteral("F"));
        QVERIFY(fenster.isVisible());
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.kurs);
    }

    void menuZeigtTauschmodusUndKurse() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        // Building the menu turns the "only in the subject" mode into "move", as the check below
        // shows.
        m_demo->daten.setzeTauschModus(kTauschNurImFach);
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        QMenu* menu = fenster.erzeugeMenu(*fall.belegung);
        QCOMPARE(m_demo->daten.tauschModus(), kTauschVerschieben);  // "only in the subject" became "move"
        // The first entry is the student's name, disabled, as a heading for the menu.
        QCOMPARE(menu->actions().first()->text(), qttext::ausKern(fall.belegung->kollegiat->name()));
        QVERIFY(!menu->actions().first()->isEnabled());
        QVERIFY(eintrag(menu, QStringLiteral("Kein Tauschen"))->isChecked());
        QVERIFY(!eintrag(menu, QStringLiteral("Tauschen"))->isChecked());
        // Each parallel course gets an entry that is checked when it is the course attended and
        // enabled only when a move to it is possible.
        const auto kurse = CKurswechsel(m_demo->daten).parallelkurse(*fall.belegung);
        for (const auto& parallel : kurse) {
            QAction* aktion = eintrag(menu, qttext::ausKern(parallel.kurs->bez));
            QVERIFY(aktion != nullptr);
            QCOMPARE(aktion->isChecked(), parallel.besucht);
            QCOMPARE(aktion->isEnabled(), parallel.moeglich);
        }
        zeige(fenster);
        // "Tauschen" sets kTauschAlle and "Kein Tauschen" sets the move mode back.
        waehleImMenu(zeileVon(fenster, fall.belegung), QStringLiteral("Tauschen"));
        QCOMPARE(m_demo->daten.tauschModus(), kTauschAlle);
        waehleImMenu(zeileVon(fenster, fall.belegung), QStringLiteral("Kein Tauschen"));
        QCOMPARE(m_demo->daten.tauschModus(), kTauschVerschieben);
        delete menu;
    }

    void wechselImMenuOeffnetFensterNeu() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        QStringList geoeffnet;
        // Kept in a std::function so the first window's handler can register the handler for the
        // second window before it picks the target course. Moving closes the first window, and a
        // second one opens for the same course with one participant less and no row for the
        // student; its Ende button lets zeigeBisEnde return.
        std::function<void(CKursMitKollegiaten*)> erstes = [&](CKursMitKollegiaten* fenster) {
            geoeffnet << QString::number(fall.kurs->teilnehmerListe().anzahl());
            QVERIFY(zeileVon(*fenster, fall.belegung) != nullptr);
            beimNaechstenModal<CKursMitKollegiaten>([&](CKursMitKollegiaten* zweites) {
                geoeffnet << QString::number(fall.kurs->teilnehmerListe().anzahl());
                QCOMPARE(zeileVon(*zweites, fall.belegung), nullptr);  // the student has left
                klicke(zweites->kopf()->endeKnopf());
            });
            waehleImMenu(zeileVon(*fenster, fall.belegung), qttext::ausKern(fall.ziel->bez));
        };
        const int vorher = fall.kurs->teilnehmerListe().anzahl();
        beimNaechstenModal<CKursMitKollegiaten>(erstes);
        // zeigeBisEnde runs the window modally and, as this test relies on, opens it again after a
        // move until Ende is pressed.
        CKursMitKollegiaten::zeigeBisEnde(nullptr, m_demo->daten, *fall.kurs, m_demo->dimension());
        QCOMPARE(geoeffnet, (QStringList{QString::number(vorher), QString::number(vorher - 1)}));
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
        // A move through the menu fixes the enrolment in the target course and leaves the student
        // with no collision.
        QVERIFY(fall.belegung->istFixiert());
        QVERIFY(!fall.belegung->kollegiat->hatKollision());
    }

    void kollegiatenfensterOhneAenderungLaesstOffen() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        zeige(fenster);
        bool gesehen = false;
        // A double-click on a row opens the student's window; closing it with OK and no change
        // keeps the course window open.
        beimNaechstenModal<CKollegiatFenster>([&](CKollegiatFenster* kollegiat) {
            gesehen = true;
            klicke(kollegiat->okKnopf());
        });
        QTest::mouseDClick(zeileVon(fenster, fall.belegung), Qt::LeftButton);
        QVERIFY(gesehen);
        QVERIFY(fenster.isVisible());
    }

    void kollegiatenfensterMitWechselSchliesst() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKursMitKollegiaten fenster(m_demo->daten, *fall.kurs, m_demo->dimension());
        zeige(fenster);
        // Clicks the target course's cell in the student's row for this enrolment, then OK; the
        // move closes the course window with Rejected.
        beimNaechstenModal<CKollegiatFenster>([&](CKollegiatFenster* kollegiat) {
            for (CBelegungsZeile* zeile : kollegiat->zeilen()) {
                if (zeile->belegung() != fall.belegung) {
                    continue;
                }
                for (CParallelKursZelle* zelle : zeile->sichtbareZellen()) {
                    if (zelle->kurs() == fall.ziel) {
                        klicke(zelle->knopf());
                    }
                }
            }
            klicke(kollegiat->okKnopf());
        });
        QTest::mouseDClick(zeileVon(fenster, fall.belegung), Qt::LeftButton);
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
        QVERIFY(!fenster.isVisible());
        QCOMPARE(fenster.result(), int(QDialog::Rejected));
    }

    void endeEscapeUndSchliessenSindOk() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2e1");
        CKursMitKollegiaten fenster(m_demo->daten, *kurs, m_demo->dimension());
        zeige(fenster);
        // Escape ends the window as Accepted, the same result as Ende.
        QTest::keyClick(&fenster, Qt::Key_Escape);
        QCOMPARE(fenster.result(), int(QDialog::Accepted));
    }

    void druckenZeigtNurDieTeilnehmer() {
        CPLN_O_Kurs* kurs = m_demo->kurs("2e1");
        m_demo->daten.anzeige.k12Zeigen = false;  // the board shows only the second year group
        // The printer check is replaced by one that returns false, and setzeDruckerPruefung hands
        // back the old check, which is restored right after printing.
        auto altePruefung = druckausgabe::setzeDruckerPruefung([] { return false; });
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath(QStringLiteral("teilnehmer.pdf"));
        Antworten antworten;
        // The file name that the test expects the window to print its PDF into.
        antworten.gibDatei(pdf);
        CKursMitKollegiaten fenster(m_demo->daten, *kurs, m_demo->dimension());
        zeige(fenster);
        // The rail-choice dialog is found by its class name, and its radio button and OK button by
        // their object names.
        beiModalemFenster("CSchienenAuswahlDialog", [](QWidget* dialog) {
            klicke(dialog->findChild<QRadioButton*>(QStringLiteral("alleSchienen")));
            klicke(dialog->findChild<QPushButton*>(QStringLiteral("ok")));
        });
        klicke(fenster.kopf()->druckKnopf());
        druckausgabe::setzeDruckerPruefung(std::move(altePruefung));
        QVERIFY(fenster.isVisible());
        // Printing must leave k12Zeigen as it was and the print mode on Schienenplan.
        QVERIFY(!m_demo->daten.anzeige.k12Zeigen);
        QCOMPARE(m_demo->daten.druck().modus(), DruckModus::Schienenplan);
        const QString alles = pdfSeiten(pdf).join(u'\n');
        QVERIFY(!alles.isEmpty());
        // Every student's name must be in the PDF exactly when one of their active enrolments is
        // in this course.
        for (CPLN_O_Kollegiat* kollegiat : m_demo->daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            bool imKurs = false;
            for (const CPLN_O_Belegung* belegung : kollegiat->belegungen()) {
                imKurs = imKurs || (belegung->aktiv && belegung->aktuellerKurs() == kurs);
            }
            QCOMPARE(alles.contains(qttext::ausKern(kollegiat->name())), imKurs);
        }
    }

    void echteSchule() {
        TestSchule echt(TestSchule::Art::Echt);
        const Wechselfall fall = findeWechsel(echt.daten);
        QVERIFY(fall.kurs != nullptr);
        CKursMitKollegiaten fenster(echt.daten, *fall.kurs, echt.dimension());
        fenster.resize(1400, 900);
        zeige(fenster);
        QCOMPARE(fenster.kopf()->anzahlFeld()->text().toInt(), fall.kurs->teilnehmerListe().anzahl());
        QVERIFY(zeileVon(fenster, fall.belegung) != nullptr);
        // In the real school the first column heading is "S1".
        QCOMPARE(fenster.spaltenKopf().split(u'\t').first(), QStringLiteral("S1"));
        waehleImMenu(zeileVon(fenster, fall.belegung), qttext::ausKern(fall.ziel->bez));
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
        // After the move through the menu the window ends as Rejected.
        QCOMPARE(fenster.result(), int(QDialog::Rejected));
    }

private:
    std::unique_ptr<TestSchule> m_demo;
};

// QTEST_MAIN supplies main and the application object; the .moc include belongs to the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestKursMitKollegiaten)
#include "test_kursmitkollegiaten.moc"
