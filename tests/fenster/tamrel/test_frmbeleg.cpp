#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "blockdb/datenbank.h"
#include "fenster/qttext.h"
#include "support/antworten.h"
#include "tamrel/fenster/frmbeleg.h"
#include "tamreltest.h"

namespace {

// "FACH|ART|KURS12|KURS13" of an enrolment row as the file holds it.
QString belegung(const QString& datei, int bgId) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(inKernPfad(datei), false, true);
    blockdb::Datensatzgruppe zeile(datenbank);
    zeile.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM belegung WHERE BG_ID = ?", {std::int64_t{bgId}});
    zeile.moveFirst();
    QStringList felder;
    for (const char* feld : {"BG_FA_ID", "BG_ART", "BG_KS_ID_12", "BG_KS_ID_13"}) {
        felder << qttext::ausKern(zeile.text(feld)).trimmed();
    }
    return felder.join(QLatin1Char('|'));
}

// The name of a course by its id.
QString kursName(const QString& datei, const QString& id) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(inKernPfad(datei), false, true);
    blockdb::Datensatzgruppe kurs(datenbank);
    kurs.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT KS_BEZ FROM kurs WHERE KS_VFP_ID = ?", {qttext::inKern(id)});
    kurs.moveFirst();
    return qttext::ausKern(kurs.text("KS_BEZ")).trimmed();
}

// Chooses a list entry by typing its first letters into the closed list, as the planner does.
void waehleMitTastatur(QComboBox* liste, const QString& text) {
    liste->setFocus();
    QTest::keyClicks(liste, text);
}

}  // namespace

// The enrolment window on the imported demo school. Its first student of the cohort 2024 is
// Lara Albrecht: advanced courses WR and PH, basic courses D, F, M (kind S), G, EV, SPO, CHO
// (enrolments 1 to 9).
class TestFrmBeleg : public QObject {
    Q_OBJECT

    tamreltest::Demo m_demo;
    QTemporaryDir m_arbeit;
    QString m_datei;

private slots:
    void initTestCase() {
        QVERIFY(m_demo.erzeuge());
        m_datei = m_arbeit.filePath(QStringLiteral("BELEG.MDB"));
        QVERIFY(QFile::copy(m_demo.datei, m_datei));
    }

    void oeffnen() {
        Antworten antworten;
        CFrmBeleg fenster(nullptr, tamreltest::zustandAuf(m_datei));
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Belegungsdaten "));
        QCOMPARE(fenster.kohortenListe()->count(), 2);
        QCOMPARE(fenster.kohortenListe()->currentText(), QStringLiteral("2024"));
        QCOMPARE(fenster.kollegiatenListe()->item(0)->text(), QStringLiteral("Albrecht, Lara"));
        QCOMPARE(fenster.lkFach(0)->currentText(), QStringLiteral("WR"));
        QCOMPARE(fenster.lkFach(1)->currentText(), QStringLiteral("PH"));
        QCOMPARE(fenster.lkKurs(0, 12)->text(), kursName(m_datei, QStringLiteral("300074")));
        QCOMPARE(fenster.gkFach(0)->currentText(), QStringLiteral("D"));
        QCOMPARE(fenster.gkArt(0)->currentText(), QStringLiteral("S"));
        QCOMPARE(fenster.gkKurs(0, 12)->text(), kursName(m_datei, QStringLiteral("300077")));
        QCOMPARE(fenster.gkKurs(0, 13)->text(), QString());
        QCOMPARE(fenster.gkFach(7)->currentText(), QString());
        QVERIFY(!fenster.gkArt(7)->isEnabled());
        QCOMPARE(fenster.grundkursZeilen(), 13);
        QVERIFY(antworten.texte().isEmpty());
    }

    // Changes are written at once; refusals leave the row and the file as they were; leaving
    // the student reports the rows changed.
    void aendern() {
        Antworten antworten;
        CFrmBeleg fenster(nullptr, tamreltest::zustandAuf(m_datei));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        // M (row 3, enrolment 5) becomes INF; the kind stays, the first basic course of INF.
        waehleMitTastatur(fenster.gkFach(2), QStringLiteral("IN"));
        QCOMPARE(fenster.gkFach(2)->currentText(), QStringLiteral("INF"));
        const QStringList neu = belegung(m_datei, 5).split(QLatin1Char('|'));
        QCOMPARE(neu.mid(0, 2), (QStringList{QStringLiteral("100012"), QStringLiteral("S")}));
        QVERIFY(!neu[2].isEmpty());
        QCOMPARE(fenster.gkKurs(2, 12)->text(), kursName(m_datei, neu[2]));

        // F is taken already (row 2).
        waehleMitTastatur(fenster.gkFach(0), QStringLiteral("F"));
        QCOMPARE(fenster.gkFach(0)->currentText(), QStringLiteral("D"));
        QCOMPARE(belegung(m_datei, 3), QStringLiteral("100001|S|300077|"));

        // Kind A empties the second-year slot, kind B the first-year slot; L is refused.
        waehleMitTastatur(fenster.gkArt(0), QStringLiteral("A"));
        QCOMPARE(belegung(m_datei, 3), QStringLiteral("100001|A|300077|"));
        QTest::keyClick(fenster.gkArt(0), Qt::Key_Down);
        QCOMPARE(belegung(m_datei, 3), QStringLiteral("100001|B||"));
        QCOMPARE(fenster.gkKurs(0, 12)->text(), QString());
        QTest::keyClick(fenster.gkArt(0), Qt::Key_Home);
        QCOMPARE(fenster.gkArt(0)->currentText(), QStringLiteral("B"));
        QCOMPARE(belegung(m_datei, 3), QStringLiteral("100001|B||"));

        // An empty row cannot be filled.
        waehleMitTastatur(fenster.gkFach(8), QStringLiteral("K"));
        QCOMPARE(fenster.gkFach(8)->currentText(), QString());

        // The advanced course WR becomes B with its first advanced course.
        waehleMitTastatur(fenster.lkFach(0), QStringLiteral("B"));
        const QStringList lk = belegung(m_datei, 1).split(QLatin1Char('|'));
        QCOMPARE(lk.mid(0, 2), (QStringList{QStringLiteral("100011"), QStringLiteral("L")}));
        QCOMPARE(fenster.lkKurs(0, 12)->text(), kursName(m_datei, lk[2]));

        QCOMPARE(antworten.texte(), (QStringList{QStringLiteral("Fach bereits belegt!"),
                                                  QStringLiteral("Belegungsart L nicht erlaubt!"),
                                                  QStringLiteral("Erweitern der Belegung wird noch nicht unterstützt!")}));
        antworten.vergiss();
        QTest::mouseClick(fenster.kollegiatenListe()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          fenster.kollegiatenListe()->visualItemRect(fenster.kollegiatenListe()->item(1)).center());
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("LK-Änderung bei: 1\nBelungsart-Änderung bei: 1\nGK-Änderung bei: 3")});
        QCOMPARE(fenster.gkFach(0)->isEnabled(), true);
    }

    // A student with more basic courses than the window's thirteen rows gets rows added.
    void mehrGrundkurseAlsZeilen() {
        const QString datei = m_arbeit.filePath(QStringLiteral("VIELE.MDB"));
        QVERIFY(QFile::copy(m_demo.datei, datei));
        {
            blockdb::Datenbank datenbank;
            datenbank.oeffne(inKernPfad(datei), false, false);
            blockdb::Datensatzgruppe belegungen(datenbank);
            belegungen.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "belegung");
            for (const char* fach : {"100002", "100004", "100006", "100007", "100010", "100011", "100014", "100015"}) {
                belegungen.addNew();
                belegungen.setzeFeld("BG_KO_ID", std::string("400001"));
                belegungen.setzeFeld("BG_FA_ID", std::string(fach));
                belegungen.setzeFeld("BG_ART", std::string("X"));
                belegungen.update();
            }
        }
        Antworten antworten;
        CFrmBeleg fenster(nullptr, tamreltest::zustandAuf(datei));
        QCOMPARE(fenster.grundkursZeilen(), 15);
        QCOMPARE(fenster.gkFach(14)->currentText(), QStringLiteral("SK"));
        QCOMPARE(fenster.gkArt(14)->currentText(), QStringLiteral("X"));
    }

    // The second-year cohort shows the courses of both years.
    void zweiterJahrgang() {
        Antworten antworten;
        CFrmBeleg fenster(nullptr, tamreltest::zustandAuf(m_datei));
        fenster.kohortenListe()->setCurrentIndex(1);
        QCOMPARE(fenster.kohortenListe()->currentText(), QStringLiteral("2023"));
        QVERIFY(fenster.kollegiatenListe()->count() > 0);
        QVERIFY(!fenster.lkFach(0)->currentText().isEmpty());
        QVERIFY(!fenster.gkKurs(0, 13)->text().isEmpty());
        QVERIFY(antworten.texte().isEmpty());
    }
};

QTEST_MAIN(TestFrmBeleg)
#include "test_frmbeleg.moc"
