// The dialogs of the board: the number fields of the rail and automatic dialogs, the name limit
// of a new rail, the formats dialog with its colour and font choices, the data test and the
// error display, the printer font, and the abort dialog used from other threads.
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <thread>

#include "abbruch/abbruchdlg.h"
#include "abbruch/abbruchfenster.h"
#include "automatik/automatikzahldialog.h"
#include "fehler/fehleranzeige.h"
#include "fehler/testauswahldlg.h"
#include "fehler/testedaten.h"
#include "fehler/zeilenliste.h"
#include "format/formatdialog.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/schiene/schkopf.h"
#include "hauptdialog/tafelformat.h"
#include "mainfrm.h"
#include "neueschiene/neueschiene.h"
#include "neueschiene/schieneaendern.h"
#include "planoratest.h"
#include "planoraview.h"
#include "plndaten/pln_daten.h"
#include "support/antworten.h"
#include "tools/color/farbe.h"
#include "tools/inidatei/formatdaten.h"
#include "tools/inidatei/inidatei.h"
#include "tools/numedit/numedit.h"

namespace {

// Acts on the next modal window of type T once it is on screen.
template <class T, class Handlung>
void beiDialog(Handlung handlung, int verzoegerung = 0) {
    QTimer::singleShot(verzoegerung, [handlung] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY2(dialog != nullptr, T::staticMetaObject.className());
        handlung(*dialog);
    });
}

}  // namespace

class TestDialoge : public QObject {
    Q_OBJECT

private slots:
    // Every number field refuses what is no integer or lies outside its range, with the
    // toolkit's messages, and keeps the dialog open.
    void zahlenfelder_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        const QString bereich = QStringLiteral("Please enter an integer between %1 and %2.");
        for (int dialog : {0, 1}) {
            const char* name = dialog == 0 ? "Schiene einfügen" : "Schiene ändern";
            QTest::addRow("%s: 6", name) << dialog << QStringLiteral("6") << QString();
            QTest::addRow("%s: 7", name) << dialog << QStringLiteral("7") << bereich.arg(0).arg(6);
            QTest::addRow("%s: drei", name) << dialog << QStringLiteral("drei") << QStringLiteral("Please enter an integer.");
        }
        QTest::addRow("Kollisionszahl 0") << 2 << QStringLiteral("0") << QString();
        QTest::addRow("Kollisionszahl 100") << 2 << QStringLiteral("100") << bereich.arg(0).arg(99);
        QTest::addRow("Abweichung 1") << 3 << QStringLiteral("1") << QString();
        QTest::addRow("Abweichung 0") << 3 << QStringLiteral("0") << bereich.arg(1).arg(99);
    }
    void zahlenfelder() {
        QFETCH(int, dialog);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        Antworten antworten;
        std::unique_ptr<QDialog> fenster;
        CNumEdit* feld = nullptr;
        if (dialog < 2) {
            auto* schiene = dialog == 0 ? static_cast<CSchienenDialog*>(new CNeueSchiene(nullptr, QStringLiteral("GK1"), 3))
                                        : new CSchieneAendern(nullptr, QStringLiteral("GK1"), 3);
            fenster.reset(schiene);
            feld = &schiene->stundenFeld();
        } else {
            auto zahl = dialog == 2 ? CAutomatikZahlDialog::kollisionsGrenze(nullptr, 2)
                                    : CAutomatikZahlDialog::abweichungsFaktor(nullptr, 2);
            feld = &zahl->feld();
            fenster = std::move(zahl);
        }
        fenster->show();
        feld->setText(eingabe);
        QMetaObject::invokeMethod(fenster.get(), "accept");
        QCOMPARE(antworten.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(fenster->result(), meldung.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(fenster->isVisible(), !meldung.isEmpty());
    }

    // Typing a seventh character into a new rail's name is refused on the spot; a changed
    // rail may have a longer name.
    void schienenNamen() {
        Antworten antworten;
        CNeueSchiene neu(nullptr, QString(), 3);
        neu.show();
        QTest::keyClicks(&neu.nameFeld(), QStringLiteral("GK-Mat"));
        QCOMPARE(antworten.fragen().size(), size_t(0));
        QTest::keyClicks(&neu.nameFeld(), QStringLiteral("h"));
        QCOMPARE(antworten.texte(), QStringList{QStringLiteral("Bezeichnungen darf höchstens 6 Zeichen haben!")});
        QCOMPARE(antworten.fragen().front().titel, QStringLiteral("Zu lange Bezeichnung!"));
        QCOMPARE(antworten.fragen().front().symbol, QMessageBox::Critical);
        QCOMPARE(neu.nameFeld().text(), QStringLiteral("GK-Mat"));

        CSchieneAendern aendern(nullptr, QStringLiteral("GK1"), 3);
        aendern.show();
        aendern.nameFeld().setText(QStringLiteral("Grundkurs-Schiene"));
        aendern.accept();
        QCOMPARE(aendern.result(), int(QDialog::Accepted));
        QCOMPARE(aendern.name(), QStringLiteral("Grundkurs-Schiene"));
    }

    // A colour chosen and then "Abbrechen": the colour stays in the settings and goes into
    // the settings file when the dialog goes; custom colours edited in the picker are kept.
    void formatFarbeBleibtNachAbbrechen() {
        CFormatDaten format;
        CINIDatei ini;
        beiDialog<QColorDialog>([](QColorDialog& farben) {
            QColorDialog::setCustomColor(3, QColor(1, 2, 3));
            farben.setCurrentColor(QColor(250, 240, 200));
            farben.accept();
        });
        {
            CFormatDialog dialog(nullptr, format, &ini);
            dialog.show();
            dialog.farbKnopf(CFormatDialog::Normal).click();
            QCOMPARE(dialog.muster(CFormatDialog::NormalMuster).palette().color(QPalette::Window), QColor(250, 240, 200));
            QCOMPARE(dialog.muster(CFormatDialog::K11Normal).palette().color(QPalette::Window), QColor(250, 240, 200));
            dialog.reject();
        }
        QCOMPARE(format.fkNormal, farbe::inWert(QColor(250, 240, 200)));
        QCOMPARE(format.fkc[3], farbe::inWert(QColor(1, 2, 3)));
        QCOMPARE(ini.zahl("[PLN-Format]", "FKNORMAL", 0), farbe::inWert(QColor(250, 240, 200)));
        QCOMPARE(ini.zahl("[PLN-Format]", "FKC03", 0), farbe::inWert(QColor(1, 2, 3)));
    }

    // A smaller board font through "Formatierungen": every cell gets narrower and more rails
    // fit into the rail pane; the font shows in the dialog's fields.
    void kleinereSchriftMehrSchienen() {
        PlanoraFenster programm;
        KleineSchule::baue(programm.daten());
        programm.zeigePlan();
        const int spaltenVorher = programm.schienen().raster().spalten;
        const int breiteVorher = programm.schienen().raster().spaltenBreite;
        beiDialog<CFormatDialog>([](CFormatDialog& dialog) {
            beiDialog<QFontDialog>([](QFontDialog& schriften) {
                QFont klein(QStringLiteral("Liberation Sans"));
                klein.setPointSize(8);
                schriften.setCurrentFont(klein);
                schriften.accept();
            });
            dialog.schriftKnopf().click();
            QCOMPARE(dialog.schriftGroesse().text(), QStringLiteral("8 pkt"));
            QCOMPARE(dialog.schriftName().text(), QStringLiteral("Liberation Sans"));
            dialog.accept();
        });
        programm.fenster().fuehreAus(Befehl::Formatierungen);
        QCOMPARE(programm.tafel().dimension().schrift.pointSize(), 8);
        QVERIFY(programm.schienen().raster().spaltenBreite < breiteVorher);
        QVERIFY(programm.schienen().raster().spalten > spaltenVorher);
        QCOMPARE(programm.schienen().kopf(1).name(), QStringLiteral("S1"));
    }

    // "Drucker&schrift ...": face and size go into the settings.
    void druckerschrift() {
        PlanoraFenster programm;
        beiDialog<QFontDialog>([](QFontDialog& schriften) {
            QFont schrift(QStringLiteral("Liberation Mono"));
            schrift.setPointSize(11);
            schriften.setCurrentFont(schrift);
            schriften.accept();
        });
        const CFormatDaten vorher = tafelFormat();
        programm.fenster().fuehreAus(Befehl::Druckerschrift);
        const CFormatDaten& nachher = tafelFormat();
        QCOMPARE(QString::fromStdString(nachher.druckFontName), QStringLiteral("Liberation Mono"));
        QCOMPARE(nachher.druckFontPkt, 110);
        QCOMPARE(nachher.fontPkt, vorher.fontPkt);
    }

    // The data test offers the selection at once; "Nichts" lists nothing, "Abbrechen" keeps
    // the list.
    void datenTest() {
        PlanoraFenster programm;
        KleineSchule::baue(programm.daten());
        CTesteDaten test(nullptr, programm.daten(), nullptr);
        test.show();  // the selection follows at once
        beiDialog<CTestAuswahlDlg>([](CTestAuswahlDlg& auswahl) { auswahl.reject(); });
        QTRY_VERIFY(test.liste().zeilen() == QStringList{QStringLiteral("Daten-Test")});
        QTest::qWait(50);
        QCOMPARE(test.liste().zeilen(), QStringList{QStringLiteral("Daten-Test")});

        beiDialog<CTestAuswahlDlg>([](CTestAuswahlDlg& auswahl) {
            auswahl.allesKnopf().click();
            auswahl.accept();
        });
        test.neueAuswahlKnopf().click();
        QVERIFY(test.liste().zeilen().contains(QStringLiteral("KursKurzbezeichnung: e1")));
        beiDialog<CTestAuswahlDlg>([](CTestAuswahlDlg& auswahl) {
            auswahl.nichtsKnopf().click();
            auswahl.accept();
        });
        test.neueAuswahlKnopf().click();
        QCOMPARE(test.liste().zeilen(), QStringList());
    }

    // The error display lists the message list; "Fehleranzeige löschen" empties it.
    void fehleranzeige() {
        PlanoraFenster programm;
        programm.daten().meldung("Kein KursID gefunden: 004711");
        beiDialog<CFehlerAnzeige>([](CFehlerAnzeige& anzeige) {
            QCOMPARE(anzeige.liste().zeilen(),
                     (QStringList{QStringLiteral("Fehleranzeige"), QString(39, u'-'), QStringLiteral("Kein KursID gefunden: 004711")}));
            anzeige.beendenKnopf().click();
        });
        programm.fenster().fuehreAus(Befehl::Fehleranzeige);
        QCOMPARE(programm.daten().meldungen().anzahl(), 1);
        beiDialog<CFehlerAnzeige>([](CFehlerAnzeige& anzeige) { anzeige.loeschenKnopf().click(); });
        programm.fenster().fuehreAus(Befehl::Fehleranzeige);
        QCOMPARE(programm.daten().meldungen().anzahl(), 0);
    }

    // The abort dialog when the worker is quicker than the screen: closed before it is shown,
    // it does not show at all. Shown from another thread, it appears on the main thread and
    // follows the worker's text.
    void abbruchDialogAusAnderenFaeden() {
        std::atomic<int> abbruch{0};
        CAbbruchDlg frueh(abbruch, nullptr);
        frueh.schliessen();
        frueh.zeigeModal();
        QVERIFY(!frueh.abgebrochen());

        CAbbruchDlg dialog(abbruch, nullptr);
        QString gezeigt;
        // The window runs its own loop on this thread; what the planner does happens in it.
        std::function<void()> sobaldSichtbar;
        sobaldSichtbar = [&] {
            auto* fenster = qobject_cast<CAbbruchFenster*>(QApplication::activeModalWidget());
            if (fenster == nullptr) {
                QTimer::singleShot(20, sobaldSichtbar);
                return;
            }
            std::thread([&] { dialog.setzeKnopfText("-Abbrechen-"); }).join();
            QTimer::singleShot(20, [&, fenster] {
                gezeigt = fenster->knopf().text();
                QTest::mouseClick(&fenster->knopf(), Qt::LeftButton);
            });
        };
        QTimer::singleShot(0, sobaldSichtbar);
        std::thread arbeiter([&] { dialog.zeigeModal(); });
        QTRY_VERIFY(dialog.abgebrochen());
        arbeiter.join();
        QCOMPARE(gezeigt, QStringLiteral("-Abbrechen-"));
        QVERIFY(dialog.abgebrochen());
        QCOMPARE(abbruch.load(), 1);
    }

};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
