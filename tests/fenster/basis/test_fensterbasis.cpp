/*
 * Qt tests for the window base helpers. They cover the Windows-1252 conversion of core texts and
 * core paths, and paths that must keep every character. They also cover the conversion of filter
 * lists into Qt dialog filters, message boxes and file dialogs answered by the Antworten test
 * helper, and starting a program beside the running one. Program starting goes through a starter
 * that the test replaces. The data slots pair with their test slots by Qt's _data naming rule.
 */
#include <QtTest>

#include "fenster/dateiwahl.h"
#include "fenster/kernpfad.h"
#include "fenster/programmstart.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "support/antworten.h"

class TestFensterbasis : public QObject {
    Q_OBJECT

private slots:
    void kernTexte_data() {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("qt");
        // Each row is checked in both directions, so the mapping must be one-to-one for these
        // characters.
        QTest::newRow("Umlaute") << QByteArray("M\xfcller \xc4rger \xdf") << QStringLiteral("Müller Ärger ß");
        QTest::newRow("Euro und Anfuehrung") << QByteArray("\x80 \x84x\x93") << QStringLiteral("€ „x“");
        // An empty byte array must give an empty QString, and an empty QString must give an empty
        // std::string.
        QTest::newRow("leer") << QByteArray() << QString();
    }
    void kernTexte() {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, qt);
        // The size is passed explicitly, so every byte of the array becomes part of the string.
        const std::string kern(cp1252.constData(), static_cast<size_t>(cp1252.size()));
        QCOMPARE(qttext::ausKern(kern), qt);
        QCOMPARE(qttext::inKern(qt), kern);
    }

    // One '?' replaces each character that has no Windows-1252 form. The rest of the text stays as
    // it is.
    void textOhneCp1252FormWirdFragezeichen() { QCOMPARE(qttext::inKern(QStringLiteral("Ωmega")), std::string("?mega")); }

    // The core's paths are Windows-1252 texts: a path with umlauts goes there and back.
    void kernPfade() {
        const QString pfad = QStringLiteral("/tmp/Schüler Größe/PLAN Ä.MDB");
        QCOMPARE(inKernPfad(pfad), std::string("/tmp/Sch\xfc" "ler Gr\xf6\xdf" "e/PLAN \xc4.MDB"));
        QCOMPARE(ausKernPfad(inKernPfad(pfad)), pfad);
    }

    void pfadeBleibenPfade() {
        const QString name = QStringLiteral("/tmp/Ordner_ş/中国 Ωmega.MDB");
        // Unlike the core path conversion, these characters lie outside Windows-1252, and the
        // round trip must still be exact.
        QCOMPARE(qttext::ausPfad(qttext::inPfad(name)), name);
    }

    void filter_data() {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("erwartet");
        // Example: "*.MDB" gains its lowercase twin, "*.*" becomes "*", the entries are joined by
        // ";;", and the closing "||" ends the list.
        QTest::newRow("Block-Daten") << QStringLiteral("Block-Daten (*.MDB)|*.MDB|Alle Dateien (*.*)|*.*||")
                                     << QStringLiteral("Block-Daten (*.MDB *.mdb);;Alle Dateien (*)");
        // The patterns separated by ";" each gain their other-case twin right after them.
        QTest::newRow("mehrere Muster") << QStringLiteral("Container|MR.DBC;*.dbc||")
                                        << QStringLiteral("Container (MR.DBC mr.dbc *.dbc *.DBC)");
    }
    void filter() {
        QFETCH(QString, liste);
        QFETCH(QString, erwartet);
        QCOMPARE(dateiwahl::filterAusListe(liste), erwartet);
    }

    void rueckfragenWerdenBeantwortet() {
        Antworten antworten;
        // The given answer is No for the boxes that follow. The texts of all three boxes must be
        // recorded in the order they were shown.
        antworten.gibKnopf(QMessageBox::No);
        QCOMPARE(rueckfrage::jaNein(nullptr, QStringLiteral("Schiene verschieben?")), false);
        QCOMPARE(rueckfrage::jaNeinAbbrechen(nullptr, QStringLiteral("Speichern?")), QMessageBox::Yes);
        rueckfrage::hinweis(nullptr, QStringLiteral("Fertig"));
        QCOMPARE(antworten.texte(),
                 QStringList({QStringLiteral("Schiene verschieben?"), QStringLiteral("Speichern?"), QStringLiteral("Fertig")}));
        antworten.gibDatei(QStringLiteral("/tmp/a.MDB"));
        // The given file answers the open dialog. The save dialog gets an empty answer. Both
        // questions must be counted.
        QCOMPARE(dateiwahl::waehle(nullptr, {dateiwahl::Art::Oeffnen, {}, {}, {}, {}}), QStringLiteral("/tmp/a.MDB"));
        QCOMPARE(dateiwahl::waehle(nullptr, {dateiwahl::Art::Speichern, {}, {}, {}, QStringLiteral("MDB")}), QString());
        QCOMPARE(static_cast<int>(antworten.dateiFragen().size()), 2);
    }

    void programmWirdNebenanGesucht() {
        QStringList gestartet;
        // setzeStarter returns the previous starter, which is put back right after the call. The
        // replacement only records the program and its arguments, and reports success.
        auto alt = programmstart::setzeStarter([&](const QString& programm, const QStringList& argumente) {
            gestartet << programm << argumente;
            return true;
        });
        QVERIFY(programmstart::starte(programmstart::nebenan(QStringLiteral("tamrel")), {QStringLiteral("/x/plan.MDB")}));
        programmstart::setzeStarter(std::move(alt));
        QCOMPARE(gestartet.size(), 2);
        // nebenan must place the program in the running test's own folder.
        QCOMPARE(QFileInfo(gestartet[0]).absolutePath(), QCoreApplication::applicationDirPath());
        QCOMPARE(gestartet[1], QStringLiteral("/x/plan.MDB"));
    }
};

QTEST_MAIN(TestFensterbasis)
#include "test_fensterbasis.moc"
