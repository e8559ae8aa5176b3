/*
 * Tests the student dialogs on a demo school created anew for each test. The selection list
 * filters by year group and opens a student's window on double click; the new-student dialog
 * checks empty, too long and duplicate input. The student window shows one row per enrolment plus
 * an empty row and a strip of rail fields; parallel-course buttons switch and fix courses, and the
 * enrolment dialog changes kind and subject or deletes an enrolment. Modal dialogs are driven by
 * callbacks registered with beimNaechstenModal before the click that opens them, because that
 * click blocks until the dialog closes.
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

#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kollkurse/belegungaenderndialog.h"
#include "dialoge/kollkurse/belegungszeile.h"
#include "dialoge/kollkurse/kollegiatenauswahl.h"
#include "dialoge/kollkurse/kollegiatfenster.h"
#include "dialoge/kollkurse/kursknopf.h"
#include "dialoge/kollkurse/neuerkollegiat.h"
#include "dialoge/kollkurse/parallelkurszelle.h"
#include "dialoge/kollkurse/schienenstreifen.h"
#include "dialoge/kollkurse/staticschiene.h"
#include "eingabe.h"
#include "plndaten/bearbeiten/kollegiatenliste.h"
#include "plndaten/bearbeiten/kollegiatschienen.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_fach.h"
#include "plndaten/pln_o_schiene.h"
#include "support/antworten.h"
#include "testschule.h"
#include "tools/color/farbstatic.h"

namespace {

// Linear search over the window's rows by enrolment pointer; returns nullptr if none matches. A
// null argument would find the empty row, whose belegung() is nullptr.
CBelegungsZeile* zeileVon(CKollegiatFenster& fenster, const CPLN_O_Belegung* belegung) {
    for (CBelegungsZeile* zeile : fenster.zeilen()) {
        if (zeile->belegung() == belegung) {
            return zeile;
        }
    }
    return nullptr;
}

// Searches only the visible cells of a row, so a course whose cell is not shown gives nullptr.
CParallelKursZelle* zelleVon(CBelegungsZeile* zeile, const CPLN_O_Kurs* kurs) {
    for (CParallelKursZelle* zelle : zeile->sichtbareZellen()) {
        if (zelle->kurs() == kurs) {
            return zelle;
        }
    }
    return nullptr;
}

// A point 8 pixels from the left edge at half the button's height, taken as inside the check box;
// for a 24-pixel button that is (8, 12).
QPoint kastenMitte(QWidget* knopf) { return QPoint(8, knopf->height() / 2); }

// Chooses the subject by typing its name into the combo box and leaving the field. The field
// can only lose the focus in the active window; the click that opened the dialog may still
// activate the window below it, so the dialog is activated once that has passed.
void tippeFach(CBelegungAendernDialog* dialog, const QString& name) {
    // The short wait lets the opening click finish before the dialog is activated.
    QTest::qWait(50);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit* feld = dialog->fachListe()->lineEdit();
    tippe(feld, name);
    // Tab leaves the field, which is when the typed subject is taken.
    QTest::keyClick(feld, Qt::Key_Tab);
}

// Counts only rows that are not hidden; the window keeps hidden rows in zeilen(), so its size is
// not the shown count.
int sichtbareZeilen(const CKollegiatFenster& fenster) {
    int anzahl = 0;
    for (const CBelegungsZeile* zeile : fenster.zeilen()) {
        anzahl += zeile->isHidden() ? 0 : 1;
    }
    return anzahl;
}

}  // namespace

class TestKollegiaten : public QObject {
    Q_OBJECT

private slots:
    // A fresh demo school per test, because most tests change enrolments, courses and students.
    void init() { m_demo = std::make_unique<TestSchule>(TestSchule::Art::Demo); }
    void cleanup() { m_demo.reset(); }

    void auswahlNachJahrgangUndDoppelklick() {
        CKollegiatenAuswahl auswahl(m_demo->daten, m_demo->dimension());
        zeige(auswahl);
        // At opening the year is '2' with the k11 button checked, and the list holds the
        // kJahrgang12 students.
        QCOMPARE(auswahl.jahrgang(), '2');
        QVERIFY(auswahl.k11Knopf()->isChecked());
        QCOMPARE(auswahl.liste()->count(), m_demo->daten.anzahlKollegiaten(kJahrgang12));
        // After switching to the k12 button the year is '3', the list holds the kJahrgang13
        // students and the first row is current.
        klicke(auswahl.k12Knopf());
        QCOMPARE(auswahl.jahrgang(), '3');
        QCOMPARE(auswahl.liste()->count(), m_demo->daten.anzahlKollegiaten(kJahrgang13));
        QCOMPARE(auswahl.liste()->currentRow(), 0);

        // Third student of year '3'. The double click on row 2 below is expected to open this one,
        // so the list must keep the order of desJahrgangs.
        CPLN_O_Kollegiat* dritter = CKollegiatenListe::desJahrgangs(m_demo->daten, '3')[2];
        QString kopf;
        bool auswahlVersteckt = false;
        // Registered before the double click, because the window opens modally and the click
        // returns only after OK. It records the header and whether the selection was hidden
        // meanwhile.
        beimNaechstenModal<CKollegiatFenster>([&](CKollegiatFenster* fenster) {
            kopf = fenster->nameZeile()->text();
            auswahlVersteckt = !auswahl.isVisible();
            klicke(fenster->okKnopf());
        });
        klickeEintrag(auswahl.liste(), 2, true);
        QCOMPARE(kopf, qttext::ausKern(dritter->klasseUndName()));
        QVERIFY(auswahlVersteckt);
        // Once the window closes, the selection is shown again.
        QVERIFY(auswahl.isVisible());
    }

    void neuerKollegiat_data() {
        QTest::addColumn<QStringList>("eingaben");  // "family|first|class" per dialog, "" = cancel
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<bool>("angelegt");
        const QString neu = QStringLiteral("Neuer Kollegiat");
        // One dialog with valid input creates the student.
        QTest::newRow("neu") << QStringList{QStringLiteral("Özdemir|Elif|b")} << QStringList() << QStringList{neu} << true;
        // A blank family name brings a second dialog titled "Familienname leer!", which the empty
        // second input cancels; no message text is recorded.
        QTest::newRow("leerer Familienname")
            << QStringList{QStringLiteral(" |Elif|"), QString()} << QStringList()
            << QStringList{neu, QStringLiteral("Familienname leer!")} << false;
        // 31 characters, one over the family-name limit of 30, so the field's validator message
        // appears and nothing is created.
        QTest::newRow("zu lang") << QStringList{QStringLiteral("%1|Elif|b").arg(QString(31, u'x'))}
                                 << QStringList{QStringLiteral("Please enter no more than 30 characters.")}
                                 << QStringList{neu} << false;
        // A three-character class against a limit of 2.
        QTest::newRow("Klasse zu lang") << QStringList{QStringLiteral("Ott|Ida|abc")}
                                        << QStringList{QStringLiteral("Please enter no more than 2 characters.")}
                                        << QStringList{neu} << false;
        QTest::newRow("abgebrochen") << QStringList{QString()} << QStringList() << QStringList{neu} << false;
    }
    void neuerKollegiat() {
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, titel);
        QFETCH(bool, angelegt);
        Antworten antworten;
        CKollegiatenAuswahl auswahl(m_demo->daten, m_demo->dimension());
        zeige(auswahl);
        const int vorher = auswahl.liste()->count();
        QStringList gesehen;
        std::function<void(CNeuerKollegiat*)> naechster;
        int schritt = 0;
        // Handles one dialog per input. The handler for the next dialog is registered before
        // Return only while inputs remain, because Return may open that dialog modally and block.
        naechster = [&](CNeuerKollegiat* dialog) {
            gesehen << dialog->titelFeld()->text();
            // value() gives an empty string past the end, and an empty input cancels the dialog.
            const QString eingabe = eingaben.value(schritt++);
            if (eingabe.isEmpty()) {
                dialog->reject();
                return;
            }
            const QStringList teile = eingabe.split(u'|');
            tippe(dialog->famNameFeld(), teile[0]);
            tippe(dialog->rufNameFeld(), teile[1]);
            tippe(dialog->klasseFeld(), teile[2]);
            if (schritt < eingaben.size()) {
                beimNaechstenModal<CNeuerKollegiat>(naechster);
            }
            QTest::keyClick(dialog->famNameFeld(), Qt::Key_Return);
            if (dialog->isVisible()) {
                dialog->reject();  // refused: the test ends the dialog
            }
        };
        beimNaechstenModal<CNeuerKollegiat>(naechster);
        klicke(auswahl.neuKnopf());
        QCOMPARE(gesehen, titel);
        QCOMPARE(antworten.texte(), meldungen);
        // The list grows by one only when the row expects a new student.
        QCOMPARE(auswahl.liste()->count(), vorher + (angelegt ? 1 : 0));
        if (angelegt) {
            // The new student becomes the current item and has k12 set while the year '2' view is
            // shown.
            CPLN_O_Kollegiat* neu = eintragsZeiger<CPLN_O_Kollegiat>(auswahl.liste()->currentItem());
            QCOMPARE(qttext::ausKern(neu->famName), QStringLiteral("Özdemir"));
            QVERIFY(neu->k12);
        }
    }

    void kollegiatDoppeltNurImSelbenJahrgang() {
        Antworten antworten;
        CKollegiatenAuswahl auswahl(m_demo->daten, m_demo->dimension());
        zeige(auswahl);
        CPLN_O_Kollegiat* vorhanden = CKollegiatenListe::desJahrgangs(m_demo->daten, '2').front();
        QStringList titel;
        auto gibEin = [&](CNeuerKollegiat* dialog) {
            titel << dialog->titelFeld()->text();
            tippe(dialog->famNameFeld(), qttext::ausKern(vorhanden->famName));
            tippe(dialog->rufNameFeld(), qttext::ausKern(vorhanden->rufName));
        };
        // Entering an existing student's names in the same year opens a second dialog; its first
        // push button is clicked as "Abbrechen".
        beimNaechstenModal<CNeuerKollegiat>([&](CNeuerKollegiat* dialog) {
            gibEin(dialog);
            beimNaechstenModal<CNeuerKollegiat>([&](CNeuerKollegiat* nochmal) {
                titel << nochmal->titelFeld()->text();
                klicke(nochmal->findChildren<QPushButton*>().first());  // "Abbrechen"
            });
            QTest::keyClick(dialog->famNameFeld(), Qt::Key_Return);
        });
        klicke(auswahl.neuKnopf());
        QCOMPARE(titel, (QStringList{QStringLiteral("Neuer Kollegiat"), QStringLiteral("Kollegiat schon vorhanden!")}));
        // The same names in the other year group are accepted.
        klicke(auswahl.k12Knopf());
        // After switching year groups the same names are accepted and the list grows by one.
        const int vorher = auswahl.liste()->count();
        beimNaechstenModal<CNeuerKollegiat>([&](CNeuerKollegiat* dialog) {
            gibEin(dialog);
            QTest::keyClick(dialog->famNameFeld(), Qt::Key_Return);
        });
        klicke(auswahl.neuKnopf());
        QCOMPARE(auswahl.liste()->count(), vorher + 1);
    }

    void fensterZeigtBelegungenUndSchienen() {
        // findeWechsel supplies a student, one of the student's enrolments and a target course for
        // it.
        const Wechselfall fall = findeWechsel(m_demo->daten);
        QVERIFY(fall.kollegiat != nullptr);
        CKollegiatFenster fenster(m_demo->daten, *fall.kollegiat, m_demo->dimension());
        // The size is set before showing; zelleVon only finds cells that are visible.
        fenster.resize(1400, 700);
        zeige(fenster);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Kollegiatendaten ändern"));
        // One row per enrolment plus the empty row for a new enrolment.
        QCOMPARE(sichtbareZeilen(fenster), fall.kollegiat->belegungsListe().anzahl() + 1);
        QCOMPARE(fenster.findChildren<CFarbStatic*>().size() > 2, true);
        // Each rail field shows the text CKollegiatSchienen gives for this student and rail.
        for (CStaticSchiene* feld : fenster.streifen()->felder()) {
            QCOMPARE(feld->text(), qttext::ausKern(CKollegiatSchienen::text(*fall.kollegiat, &feld->schiene())));
        }
        QCOMPARE(fenster.streifen()->felder().size(), CKollegiatSchienen::schienen(m_demo->daten, true).size());
        CBelegungsZeile* zeile = zeileVon(fenster, fall.belegung);
        QVERIFY(zeile != nullptr);
        QVERIFY(zeile->belegungsFeld()->text().endsWith(qttext::ausKern(fall.belegung->art)));
        // The cell of the enrolment's current course is checked, and merely opening the window
        // marks nothing as changed.
        CParallelKursZelle* eigene = zelleVon(zeile, fall.belegung->aktuellerKurs());
        QVERIFY(eigene != nullptr);
        QVERIFY(eigene->knopf()->isChecked());
        QVERIFY(!fenster.geaendert());
    }

    void gedrueckterKursLeuchtetInSeinenSchienen() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKollegiatFenster fenster(m_demo->daten, *fall.kollegiat, m_demo->dimension());
        fenster.resize(1400, 700);
        zeige(fenster);
        CParallelKursZelle* zelle = zelleVon(zeileVon(fenster, fall.belegung), fall.ziel);
        QVERIFY(zelle != nullptr);
        auto leuchtende = [&] {
            QStringList namen;
            for (CStaticSchiene* feld : fenster.streifen()->felder()) {
                if (feld->hervorgehoben()) {
                    namen << qttext::ausKern(feld->schiene().bez);
                }
            }
            return namen;
        };
        // Pressing without releasing lights the rails of every placement of the target course, in
        // placement order.
        QTest::mousePress(zelle->knopf(), Qt::LeftButton, {}, kastenMitte(zelle->knopf()));
        QStringList erwartet;
        for (int platz = 0; platz < fall.ziel->anzahlPlatzierungen(); ++platz) {
            erwartet << qttext::ausKern(fall.ziel->platzierungsSchiene(platz)->bez);
        }
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(leuchtende(), erwartet);
        // Released outside the box: nothing chosen, the rails go dark again.
        QTest::mouseRelease(zelle->knopf(), Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(leuchtende(), QStringList());
        // The enrolment keeps its old course after the release outside.
        QCOMPARE(fall.belegung->aktuellerKurs() != fall.ziel, true);
    }

    void parallelkursWaehlenWechseltUndFixiert() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKollegiatFenster fenster(m_demo->daten, *fall.kollegiat, m_demo->dimension());
        fenster.resize(1400, 700);
        zeige(fenster);
        CBelegungsZeile* zeile = zeileVon(fenster, fall.belegung);
        CParallelKursZelle* zelle = zelleVon(zeile, fall.ziel);
        QVERIFY(!zelle->knopf()->isChecked());
        // One click on the target's box switches the course, fixes the enrolment (shown as "F")
        // and leaves the student without collision. The rail of the target's first placement then
        // shows the course name.
        klicke(zelle->knopf());
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
        QVERIFY(fall.belegung->istFixiert());
        QCOMPARE(zeile->fixFeld()->text(), QStringLiteral("F"));
        QVERIFY(zelleVon(zeile, fall.ziel)->knopf()->isChecked());
        QVERIFY(!fall.kollegiat->hatKollision());
        const CPLN_O_Schiene* schiene = fall.ziel->platzierungsSchiene(0);
        for (CStaticSchiene* feld : fenster.streifen()->felder()) {
            if (&feld->schiene() == schiene) {
                QCOMPARE(feld->text(), qttext::ausKern(fall.ziel->bez));
            }
        }
        QVERIFY(fenster.geaendert());
        // A ticked box changes nothing.
        klicke(zelleVon(zeile, fall.ziel)->knopf());
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
    }

    void fixUndTauschenSchalten() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CKollegiatFenster fenster(m_demo->daten, *fall.kollegiat, m_demo->dimension());
        zeige(fenster);
        CBelegungsZeile* zeile = zeileVon(fenster, fall.belegung);
        // "-" means not fixed; each click on the field toggles it to "F" and back.
        QCOMPARE(zeile->fixFeld()->text(), QStringLiteral("-"));
        QTest::mouseClick(zeile->fixFeld(), Qt::LeftButton);
        QCOMPARE(zeile->fixFeld()->text(), QStringLiteral("F"));
        QVERIFY(fall.belegung->istFixiert());
        QTest::mouseClick(zeile->fixFeld(), Qt::LeftButton);
        QVERIFY(!fall.belegung->istFixiert());

        // The checked swap button stands for kTauschAlle; unchecking it sets kTauschNurImFach,
        // checking it again sets kTauschAlle.
        QVERIFY(fenster.tauschenKnopf()->isChecked());
        klicke(fenster.tauschenKnopf());
        QCOMPARE(m_demo->daten.tauschModus(), kTauschNurImFach);
        QVERIFY(!fenster.tauschenKnopf()->isChecked());
        klicke(fenster.tauschenKnopf());
        QCOMPARE(m_demo->daten.tauschModus(), kTauschAlle);
    }

    void leereZeileLegtBelegungAn() {
        Antworten antworten;
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CPLN_O_Kollegiat& kollegiat = *fall.kollegiat;
        CKollegiatFenster fenster(m_demo->daten, kollegiat, m_demo->dimension());
        zeige(fenster);
        const int belegungen = kollegiat.belegungsListe().anzahl();
        // The empty row sits right after the enrolment rows, at index equal to the enrolment
        // count.
        CBelegungsZeile* leer = fenster.zeilen()[static_cast<size_t>(belegungen)];
        QCOMPARE(leer->belegung(), nullptr);
        // A subject the student does not have yet and with a course the student can attend
        // (tried on a scratch enrolment that is removed again).
        QString fachName;
        // Each candidate subject is tried on a scratch enrolment. brichAb and schliesse undo the
        // trial, and the loop stops at the first subject that can be chosen.
        for (const auto& eintrag : CBelegungsAenderung::fachListe(m_demo->daten, kollegiat)) {
            CPLN_O_Belegung* probe = m_demo->daten.neueBelegung(kollegiat);
            CBelegungsAenderung versuch(m_demo->daten, *probe);
            const bool passt = versuch.waehleFach(eintrag.fach, '\0') == CBelegungsAenderung::Ergebnis::Geaendert;
            versuch.brichAb();
            versuch.schliesse();
            if (passt) {
                fachName = qttext::ausKern(eintrag.name);
                break;
            }
        }
        QVERIFY(!fachName.isEmpty());
        beimNaechstenModal<CBelegungAendernDialog>([&](CBelegungAendernDialog* dialog) {
            // A new enrolment offers the kinds "LSCXAB" with no kind button checked.
            QCOMPARE(dialog->moeglicheArten()->text(), QStringLiteral("LSCXAB"));
            QCOMPARE(dialog->artKnoepfe()->checkedId(), -1);
            tippeFach(dialog, fachName);
            klicke(dialog->okKnopf());
        });
        // Clicking the empty row's enrolment field opens the dialog modally.
        QTest::mouseClick(leer->belegungsFeld(), Qt::LeftButton);
        QCOMPARE(kollegiat.belegungsListe().anzahl(), belegungen + 1);
        CBelegungsZeile* neu = fenster.zeilen()[static_cast<size_t>(belegungen)];
        QVERIFY(neu->belegung() != nullptr);
        QCOMPARE(qttext::ausKern(neu->belegung()->fach->bez), fachName);
        // The new enrolment either has a course or is inactive.
        QVERIFY(neu->belegung()->aktuellerKurs() != nullptr || !neu->belegung()->aktiv);
        QVERIFY(antworten.texte().isEmpty());
        // Two more visible rows than at start: the new enrolment's row and a new empty row.
        QCOMPARE(sichtbareZeilen(fenster), belegungen + 2);
        QVERIFY(fenster.geaendert());
    }

    void neueBelegungAbgebrochenHinterlaesstNichts() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CPLN_O_Kollegiat& kollegiat = *fall.kollegiat;
        CKollegiatFenster fenster(m_demo->daten, kollegiat, m_demo->dimension());
        zeige(fenster);
        const int belegungen = kollegiat.belegungsListe().anzahl();
        const int alle = m_demo->daten.belegungen().anzahl();
        beimNaechstenModal<CBelegungAendernDialog>([](CBelegungAendernDialog* dialog) {
            // Escape cancels the dialog; the checks below require that neither the student's nor
            // the global enrolment list grew.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(fenster.zeilen()[static_cast<size_t>(belegungen)]->belegungsFeld(), Qt::LeftButton);
        QCOMPARE(kollegiat.belegungsListe().anzahl(), belegungen);
        QCOMPARE(m_demo->daten.belegungen().anzahl(), alle);
        QVERIFY(!fenster.geaendert());
    }

    void belegungsart_data() {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("vorher");  // kind of the enrolment at opening
        QTest::addColumn<int>("knopf");       // 0 L, 1 S, 2 C, 3 X, 4 A, 5 B
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("nachher");
        // The demo's patterns "L ABCD  " allow L, C, X and A: positions 2 (S) and 7 (B) are blank.
        QTest::newRow("S nicht moeglich") << "L ABCD  " << "X" << 1 << "Belegungsart nicht möglich" << "X";
        QTest::newRow("B nicht moeglich") << "L ABCD  " << "X" << 5 << "Belegungsart nicht möglich" << "X";
        // X to C is allowed without a message.
        QTest::newRow("X nach C nur Buchstabe") << "L ABCD  " << "X" << 2 << "" << "C";
        // This pattern has no A, so A is refused.
        QTest::newRow("A fehlt im Muster") << "LSCX    " << "X" << 4 << "Belegungsart nicht möglich" << "X";
        // With no L in the pattern, switching to L is refused.
        QTest::newRow("GK nach LK ohne LK") << "  ABCD  " << "X" << 0 << "Belegungsart nicht möglich" << "X";
    }
    void belegungsart() {
        QFETCH(QString, muster);
        QFETCH(QString, vorher);
        QFETCH(int, knopf);
        QFETCH(QString, meldung);
        QFETCH(QString, nachher);
        // An X enrolment of a first-year student.
        CPLN_O_Belegung* belegung = nullptr;
        // The first active X enrolment of a k12 student that has a current course.
        for (CPLN_O_Belegung* kandidat : m_demo->daten.belegungen().saetze<CPLN_O_Belegung>()) {
            if (kandidat->aktiv && kandidat->art == "X" && kandidat->kollegiat->k12 && kandidat->aktuellerKurs() != nullptr) {
                belegung = kandidat;
                break;
            }
        }
        QVERIFY(belegung != nullptr);
        // The subject's pattern is overwritten for this row, so the dialog offers exactly that
        // pattern.
        belegung->fach->beleg = qttext::inKern(muster);
        CPLN_O_Kurs* kurs = belegung->aktuellerKurs();
        Antworten antworten;
        int neuGezeichnet = 0;
        // The callback counts redraws; each click, accepted or refused, is expected to cause
        // exactly one.
        CBelegungAendernDialog dialog(m_demo->daten, *belegung, [&] { ++neuGezeichnet; });
        zeige(dialog);
        QCOMPARE(dialog.moeglicheArten()->text(), muster);
        QCOMPARE(dialog.artKnoepfe()->checkedButton()->text(), vorher);
        klicke(dialog.artKnoepfe()->button(knopf));
        QCOMPARE(antworten.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (!meldung.isEmpty()) {
            QCOMPARE(antworten.fragen().front().titel, QStringLiteral("Belegungsmöglichkeiten"));
        }
        QCOMPARE(dialog.artKnoepfe()->checkedButton()->text(), nachher);
        QCOMPARE(qttext::ausKern(belegung->art), nachher);
        // Changing the kind keeps the current course.
        QCOMPARE(belegung->aktuellerKurs(), kurs);
        QCOMPARE(neuGezeichnet, 1);
    }

    void lkZuGrundkursUndAbbruch() {
        // An unfixed LK enrolment of a k12 student whose subject has placed GK courses.
        CPLN_O_Belegung* lk = nullptr;
        for (CPLN_O_Belegung* kandidat : m_demo->daten.belegungen().saetze<CPLN_O_Belegung>()) {
            if (kandidat->aktiv && kandidat->art == "L" && kandidat->kollegiat->k12 &&
                kandidat->fach->belegtePlaetze(Niveau::GK) > 0 && !kandidat->istFixiert()) {
                lk = kandidat;
                break;
            }
        }
        QVERIFY(lk != nullptr);
        CPLN_O_Kurs* lkKurs = lk->aktuellerKurs();
        Antworten antworten;
        CBelegungAendernDialog dialog(m_demo->daten, *lk, [] {});
        zeige(dialog);
        klicke(dialog.artKnoepfe()->button(3));  // X
        // Both outcomes pass: without a message the enrolment is X with a G course and no
        // collision; with the message it stays L.
        if (antworten.texte().isEmpty()) {
            QCOMPARE(lk->art, std::string("X"));
            QVERIFY(lk->aktuellerKurs() != nullptr);
            QCOMPARE(lk->aktuellerKurs()->art, std::string("G"));
            QVERIFY(!lk->kollegiat->hatKollision());
        } else {
            QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Gk-Belegung als Ziel nicht möglich")});
            QCOMPARE(lk->art, std::string("L"));
        }
        // "Abbrechen" restores the kind L and the original course and rejects the dialog.
        klicke(dialog.abbruchKnopf());
        QCOMPARE(lk->art, std::string("L"));
        QCOMPARE(lk->aktuellerKurs(), lkKurs);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void fachAendernMeldungen() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CPLN_O_Belegung* belegung = fall.belegung;
        CPLN_O_Fach* fach = belegung->fach;
        CPLN_O_Belegung* andere = nullptr;
        // The loop keeps overwriting, so this is the student's last other enrolment that has a
        // subject.
        for (CPLN_O_Belegung* kandidat : fall.kollegiat->belegungen()) {
            if (kandidat != belegung && kandidat->fach != nullptr) {
                andere = kandidat;
            }
        }
        Antworten antworten;
        CBelegungAendernDialog dialog(m_demo->daten, *belegung, [] {});
        zeige(dialog);
        // An unknown name and then a subject the student already has: each is refused with its own
        // message and title, and the subject and the combo text stay as they were.
        tippeFach(&dialog, QStringLiteral("Quatsch"));
        tippeFach(&dialog, qttext::ausKern(andere->fach->bez));
        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Kein gültiges Fach !"), QStringLiteral("Fach schon in der Belegung")}));
        QCOMPARE(antworten.fragen()[0].titel, QStringLiteral("Fach ändern"));
        QCOMPARE(antworten.fragen()[1].titel, QStringLiteral("Belegungsmöglichkeiten"));
        QCOMPARE(belegung->fach, fach);
        QCOMPARE(dialog.fachListe()->currentText(), qttext::ausKern(fach->bez));
    }

    void belegungLoeschenEntferntSie() {
        const Wechselfall fall = findeWechsel(m_demo->daten);
        CPLN_O_Kollegiat& kollegiat = *fall.kollegiat;
        CKollegiatFenster fenster(m_demo->daten, kollegiat, m_demo->dimension());
        zeige(fenster);
        const int belegungen = kollegiat.belegungsListe().anzahl();
        CPLN_O_Kurs* kurs = fall.belegung->aktuellerKurs();
        const int teilnehmer = kurs->zaehleTeilnehmer();
        beimNaechstenModal<CBelegungAendernDialog>([](CBelegungAendernDialog* dialog) {
            // Delete empties the subject field before OK.
            klicke(dialog->loeschenKnopf());
            QCOMPARE(dialog->fachListe()->currentText(), QString());
            klicke(dialog->okKnopf());
        });
        QTest::mouseClick(zeileVon(fenster, fall.belegung)->belegungsFeld(), Qt::LeftButton);
        QCOMPARE(kollegiat.belegungsListe().anzahl(), belegungen - 1);
        // The course loses exactly one participant.
        QCOMPARE(kurs->zaehleTeilnehmer(), teilnehmer - 1);
        // One enrolment row less plus the empty row gives the old enrolment count.
        QCOMPARE(sichtbareZeilen(fenster), belegungen);
        QVERIFY(fenster.geaendert());
    }

    void echteSchule() {
        // The real school's data, loaded in place of the demo for this test only.
        TestSchule echt(TestSchule::Art::Echt);
        const Wechselfall fall = findeWechsel(echt.daten);
        QVERIFY(fall.kollegiat != nullptr);
        CKollegiatenAuswahl auswahl(echt.daten, echt.dimension());
        QCOMPARE(auswahl.jahrgang(), '2');  // one cohort only
        // The list holds all students of the data.
        QCOMPARE(auswahl.liste()->count(), echt.daten.anzahlKollegiaten());
        CKollegiatFenster fenster(echt.daten, *fall.kollegiat, echt.dimension());
        fenster.resize(1400, 700);
        zeige(fenster);
        // Here the strip has one field per rail of the data.
        QCOMPARE(fenster.streifen()->felder().size(), size_t(echt.daten.schienen().anzahl()));
        CBelegungsZeile* zeile = zeileVon(fenster, fall.belegung);
        klicke(zelleVon(zeile, fall.ziel)->knopf());
        QCOMPARE(fall.belegung->aktuellerKurs(), fall.ziel);
        QVERIFY(!fall.kollegiat->hatKollision());
    }

private:
    // Owned by the test object, recreated in init and released in cleanup.
    std::unique_ptr<TestSchule> m_demo;
};

QTEST_MAIN(TestKollegiaten)
#include "test_kollegiaten.moc"
