/*
 * Qt Test suite that drives the plan printing functions of planoradruck against Block databases
 * built by the external program named in the BLOCKPLAN environment variable, then reads the
 * produced PDF files back as page texts through pdfSeiten. The helpers open a fresh Plan for each
 * test, answer the rail selection dialog with real mouse clicks through beiModalemFenster, and let
 * Antworten supply file names and record the questions and messages shown. initTestCase creates
 * the demo database once in a temporary folder and installs a printer check that reports no
 * printer, so every print goes into a PDF file. cleanupTestCase puts the previous check back.
 */
#include <QCheckBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <set>
#include <sys/resource.h>

#include "befehl.h"
#include "blockdb/zeichensatz.h"
#include "dialoge/druck/planoradruck.h"
#include "mainfrm.h"
#include "planoratest.h"
#include "dialoge/druck/schienenauswahldialog.h"
#include "fenster/druckausgabe.h"
#include "fenster/druckvorschau.h"
#include "fenster/qttext.h"
#include "plndaten/druck/pln_druck.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_lehrer.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_schuldaten.h"
#include "support/antworten.h"
#include "support/druckpruefung.h"
#include "tools/global.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/utility.h"

namespace {

// Converts a Qt path into the core's path string, first with qttext::inPfad and then with
// zeichensatz::ausDateiPfad; it is used for both the database file and the folder.
std::string kernPfad(const QString& pfad) { return zeichensatz::ausDateiPfad(qttext::inPfad(pfad)); }

// A plan opened from a Block database, as the planning program holds it.
struct Plan {
    // The document is built on daten, opens the file, and is dropped when the constructor ends;
    // after that the tests read only daten.
    explicit Plan(const QString& datei, const QString& tclasskOrdner) {
        CPLN_Dokument dokument(daten, kernPfad(tclasskOrdner));
        dokument.oeffne(kernPfad(datei));
    }
    // global must stay declared before daten: members are initialised in declaration order, and
    // daten is constructed with a reference to global.
    CGlobal global;
    CPLN_Daten daten{global};

    // Copies the pointers in the order saetze yields them, because the tests pick rails by
    // position (for example schienen[1] and schienen[4]).
    std::vector<CPLN_O_Schiene*> schienen() {
        std::vector<CPLN_O_Schiene*> alle;
        for (CPLN_O_Schiene* schiene : daten.schienen().saetze<CPLN_O_Schiene>()) {
            alle.push_back(schiene);
        }
        return alle;
    }
    // Compares each course name with its trailing blanks removed against name and returns the
    // first match, or nullptr if there is none.
    CPLN_O_Kurs* kurs(const char* name) {
        for (CPLN_O_Kurs* kurs : daten.kurse().saetze<CPLN_O_Kurs>()) {
            if (ohneEndLeer(kurs->bez) == name) {
                return kurs;
            }
        }
        return nullptr;
    }
};

// Strips trailing blanks before the conversion, so fixed-width fields from the database compare
// equal to words read from the PDF.
QString text(const std::string& kern) { return qttext::ausKern(ohneEndLeer(kern)); }

// The rail names of a page's header line ("Schienen:" and the names; pdftotext may join the
// label with the first name).
QStringList kopfSchienen(const QString& seite) {
    // The label is cut off by its length from the trimmed line, which also works when the first
    // rail name follows the label without a space.
    QString zeile = zeileMit(seite, QStringLiteral("Schienen:")).trimmed();
    return woerter(zeile.mid(QStringLiteral("Schienen:").size()));
}

// Answers the rail selection dialog with a real click on the radio button `art` (none: no
// choice), `nurBelegte` as the check box should end, and OK or "Abbrechen".
void beantworteAuswahl(const char* art, bool nurBelegte, const char* knopf, bool* gesehen = nullptr) {
    // The lambda captures by value because it runs later, once the dialog opens modally inside the
    // print call; by then this function has returned. A non-null gesehen must therefore point to a
    // variable that outlives the print call.
    beiModalemFenster("CSchienenAuswahlDialog", [=](QWidget* dialog) {
        if (art != nullptr) {
            QTest::mouseClick(dialog->findChild<QRadioButton*>(QString::fromLatin1(art)), Qt::LeftButton);
        }
        auto* belegte = dialog->findChild<QCheckBox*>(QStringLiteral("nurBelegteSchienen"));
        // The box is clicked only when its state differs, so a real toggle leaves it equal to
        // nurBelegte.
        if (belegte->isChecked() != nurBelegte) {
            QTest::mouseClick(belegte, Qt::LeftButton);
        }
        if (gesehen != nullptr) {
            *gesehen = true;
        }
        // knopf is the object name of the button, "ok" or "abbrechen".
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(knopf)), Qt::LeftButton);
    });
}

}  // namespace

class TestPlanoraDruck : public QObject {
    Q_OBJECT

private:
    // One temporary folder shared by all tests; it holds the demo database, every PDF written and
    // the ini file.
    QTemporaryDir m_ordner;
    QString m_demo;
    // Holds the printer check that was in place before initTestCase, so cleanupTestCase can
    // restore it.
    druckausgabe::DruckerPruefung m_altePruefung;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }
    // Each call reopens the same demo file, so changes a test makes (fix flags, display flags)
    // never reach another test.
    std::unique_ptr<Plan> oeffneDemo() { return std::make_unique<Plan>(m_demo, m_ordner.path()); }

    // Prints through "&Drucken" (no printer installed: a PDF file) and answers the dialogs.
    QStringList druckeUeberMenue(Plan& plan, const char* art, bool nurBelegte, const QString& name) {
        // Antworten and the dialog answer must be set up before drucken, because drucken blocks in
        // its modal dialogs. Both live until the file has been read back.
        Antworten antworten;
        antworten.gibDatei(pfad(name));
        beantworteAuswahl(art, nurBelegte, "ok");
        planoradruck::drucken(nullptr, plan.daten);
        return pdfSeiten(pfad(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_ordner.isValid());
        m_demo = pfad(QStringLiteral("DEMO.MDB"));
        // Runs BLOCKPLAN with "demo" to create DEMO.MDB; every later test depends on its exit code
        // being 0.
        QCOMPARE(QProcess::execute(qEnvironmentVariable("BLOCKPLAN"), {QStringLiteral("demo"), m_demo}), 0);
        // The machines the tests run on have no printer; the print path writes a PDF file then.
        m_altePruefung = druckausgabe::setzeDruckerPruefung([] { return false; });
        // A4 with zero margins keeps the number of rails and lines per page the same on every
        // machine.
        druckausgabe::drucker().setPageSize(QPageSize(QPageSize::A4));
        druckausgabe::drucker().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    void cleanupTestCase() { druckausgabe::setzeDruckerPruefung(std::move(m_altePruefung)); }

    // A new dialog has no radio button chosen and the check box ticked, so its selection reports
    // Art::Keine until the planner picks something.
    void auswahlDialogOhneWahlMitHaken() {
        CSchienenAuswahlDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Schienenauswahl"));
        for (const char* name : {"alleSchienen", "markierteSchienen", "kursbelegung"}) {
            QVERIFY(!dialog.findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked());
        }
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("nurBelegteSchienen"))->isChecked());
        QCOMPARE(dialog.auswahl().art, CSchienenAuswahl::Art::Keine);
    }

    void markierteSchienenDurchKlicks() {
        auto plan = oeffneDemo();
        const auto schienen = plan->schienen();
        // Setting fix to 1 on the second and fifth rails marks them; the header of the first page
        // must then list exactly these two, in this order.
        schienen[1]->fix = 1;
        schienen[4]->fix = 1;
        bool gesehen = false;
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("markiert.pdf")));
        beantworteAuswahl("markierteSchienen", true, "ok", &gesehen);
        planoradruck::drucken(nullptr, plan->daten);
        QVERIFY(gesehen);
        // No printer installed: the planner is asked for a PDF file instead.
        QCOMPARE(static_cast<int>(antworten.dateiFragen().size()), 1);
        // With the printer check returning false, the only file question must be the one whose
        // title says there is no printer.
        QVERIFY(antworten.dateiFragen()[0].titel.contains(QStringLiteral("Kein Drucker")));
        const QStringList seiten = pdfSeiten(pfad(QStringLiteral("markiert.pdf")));
        QVERIFY(!seiten.isEmpty());
        const QStringList kopf = kopfSchienen(seiten[0]);
        QCOMPARE(kopf.mid(0, 2), QStringList({text(schienen[1]->bez), text(schienen[4]->bez)}));
        // After the two marked rails the header may carry only "---" fillers.
        QVERIFY(kopf.mid(2).isEmpty() || kopf[2] == QStringLiteral("---"));
    }

    void abbrechenDrucktNichts() {
        auto plan = oeffneDemo();
        Antworten antworten;
        // Cancelling must end the print before any file question or other question is asked.
        beantworteAuswahl("alleSchienen", true, "abbrechen");
        planoradruck::drucken(nullptr, plan->daten);
        QVERIFY(antworten.dateiFragen().empty());
        QVERIFY(antworten.fragen().empty());
    }

    void kopfZeileKollegiatUndFuss() {
        auto plan = oeffneDemo();
        const QStringList seiten = druckeUeberMenue(*plan, "alleSchienen", true, QStringLiteral("plan.pdf"));
        QVERIFY(seiten.size() > 1);
        const auto* schule = plan->daten.schuldaten().ersterKnoten()->satzAls<CPLN_O_Schuldaten>();
        // The first text line is built from the school's amtlBez1, the school year and the
        // database file name.
        QCOMPARE(zeilen(seiten[0]).first().trimmed(),
                 QStringLiteral("Schule:%1-2024/2025-Datei:DEMO.MDB").arg(text(schule->amtlBez1)));

        // The rails of page 1 with their courses in the header block.
        const QStringList kopf = kopfSchienen(seiten[0]);
        std::vector<CPLN_O_Schiene*> aufSeite;
        for (CPLN_O_Schiene* schiene : plan->schienen()) {
            if (kopf.contains(text(schiene->bez))) {
                aufSeite.push_back(schiene);
            }
        }
        // Each header word must be the name of a rail, so the matched rails and the header words
        // come out equal in number.
        QCOMPARE(static_cast<int>(aufSeite.size()), kopf.size());
        const auto* ersterKurs = aufSeite[0]->kursListe().ersterKnoten()->satzAls<CPLN_O_KursInSchiene>();
        // The third text line of the page starts with the first course in the course list of the
        // page's first rail.
        QCOMPARE(woerter(zeilen(seiten[0])[2]).first(), text(ersterKurs->kurs->bez));

        // A K12 student with a short name: the courses in the student's row stand in the order
        // of the rails they are placed in.
        CPLN_O_Kollegiat* bekannt = nullptr;
        for (CPLN_O_Kollegiat* kollegiat : plan->daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            // The first K12 student whose name has at most 12 characters is chosen, so the name
            // does not break the row into two lines.
            if (kollegiat->k12 && kollegiat->spaltenText(0).size() <= 12) {
                bekannt = kollegiat;
                break;
            }
        }
        QVERIFY(bekannt != nullptr);
        QStringList erwartet;
        // Rails form the outer loop, so the expected courses follow the order of the rails in the
        // header and not the order of the student's bookings.
        for (CPLN_O_Schiene* schiene : aufSeite) {
            for (const CPLN_O_Belegung* belegung : bekannt->belegungen()) {
                // Only active bookings count; aktuellerKurs is read only for those.
                const CPLN_O_Kurs* kurs = belegung->aktiv ? belegung->aktuellerKurs() : nullptr;
                if (kurs != nullptr && kurs->platziertIn(schiene)) {
                    erwartet << text(kurs->bez);
                }
            }
        }
        QString zeile;
        // The student's row may be on any page; the search stops at the first page that has it.
        for (const QString& seite : seiten) {
            zeile = zeileMit(seite, text(bekannt->spaltenText(0)));
            if (!zeile.isEmpty()) {
                break;
            }
        }
        const QStringList name = woerter(text(bekannt->spaltenText(0)));
        // The words of the name come first, so they are dropped and the rest of the row must equal
        // the expected courses.
        QCOMPARE(woerter(zeile).mid(name.size()), erwartet);

        // The footer of the first group's last page: hours/students and the teachers of the
        // rails' first courses.
        QString fuss;
        for (const QString& seite : seiten) {
            // The loop keeps overwriting fuss, so the last page whose header equals page 1's and
            // that carries the "Stunden/Anzahl:" line wins.
            if (kopfSchienen(seite) == kopf && !zeileMit(seite, QStringLiteral("Stunden/Anzahl:")).isEmpty()) {
                fuss = seite;
            }
        }
        QVERIFY(!fuss.isEmpty());
        QStringList stunden;
        QStringList lehrer;
        for (CPLN_O_Schiene* schiene : aufSeite) {
            stunden << qttext::ausKern(schiene->stundenUndSummeText());
            const auto* kis = schiene->kursListe().ersterKnoten()->satzAls<CPLN_O_KursInSchiene>();
            // The expected teacher is the abbreviation with all spaces removed, cut to its first 6
            // characters.
            lehrer << text(ohneLeerzeichen(kis->kurs->lehrer->kuerzel).substr(0, 6));
        }
        QCOMPARE(woerter(zeileMit(fuss, QStringLiteral("Stunden/Anzahl:"))).mid(1), stunden);
        const QStringList fussZeilen = zeilen(fuss);
        const int lehrerZeile = static_cast<int>(fussZeilen.indexOf(zeileMit(fuss, QStringLiteral("Lehrer:"))));
        // indexOf returns -1 when no line matches, so this check also catches a missing "Lehrer:"
        // line; the teachers stand on the line below it.
        QVERIFY(lehrerZeile > 0);
        QCOMPARE(woerter(fussZeilen[lehrerZeile + 1]), lehrer);
    }

    void seitenErstNachUntenDannQuer() {
        auto plan = oeffneDemo();
        const QStringList seiten = druckeUeberMenue(*plan, "alleSchienen", true, QStringLiteral("folge.pdf"));
        // Group the pages by their rails.
        QList<QStringList> gruppen;
        QList<QStringList> ersteKollegiaten;
        QStringList alleSchienen;
        for (const QString& seite : seiten) {
            const QStringList kopf = kopfSchienen(seite);
            // Consecutive pages with the same header form one group of rails; alleSchienen
            // collects each group's rail names in page order.
            if (gruppen.isEmpty() || gruppen.last() != kopf) {
                gruppen << kopf;
                ersteKollegiaten << QStringList();
                alleSchienen << kopf;
            }
            const QStringList seitenZeilen = zeilen(seite);
            // The first student row comes after two lines plus maxKurse course lines; value yields
            // an empty string when a page is shorter.
            ersteKollegiaten.last() << seitenZeilen.value(2 + plan->daten.druck().tabelle().maxKurse).trimmed();
        }
        QVERIFY2(gruppen.size() >= 2, "the demo school is wider than one page");
        QVERIFY2(ersteKollegiaten[0].size() >= 2, "and longer than one page");
        // Pages run down through all students of one rail group before moving across to the next
        // group, so the total is groups times pages per group.
        QCOMPARE(seiten.size(), gruppen.size() * ersteKollegiaten[0].size());
        // Every group has as many pages, and its n-th page begins with the same student.
        for (const QStringList& gruppe : ersteKollegiaten) {
            QCOMPARE(gruppe.size(), ersteKollegiaten[0].size());
            // Only the first 8 characters are compared, because the rest of the row holds the
            // courses of that group's rails.
            QCOMPARE(gruppe.first().left(8), ersteKollegiaten[0].first().left(8));
        }
        QStringList erwartet;
        for (CPLN_O_Schiene* schiene : plan->schienen()) {
            // With the check box ticked, only rails that are not empty are expected.
            if (!schiene->istLeer()) {
                erwartet << text(schiene->bez);
            }
        }
        // "---" fillers at the end of the last group are dropped, but only while there are more
        // names than expected.
        while (alleSchienen.size() > erwartet.size() && alleSchienen.last() == QStringLiteral("---")) {
            alleSchienen.removeLast();
        }
        QCOMPARE(alleSchienen, erwartet);
    }

    void kursTeilnehmerUndZurueck() {
        auto plan = oeffneDemo();
        CPLN_O_Kurs* kurs = plan->kurs("2D1");
        QVERIFY(kurs != nullptr);
        // The course print must show the course's students even with K12 hidden, and afterwards
        // the flag must still be false.
        plan->daten.anzeige.k12Zeigen = false;  // the print shows the course's year group anyway
        std::set<QString> teilnehmer;
        for (CPLN_O_Belegung* belegung : kurs->teilnehmerListe().saetze<CPLN_O_Belegung>()) {
            teilnehmer.insert(text(belegung->kollegiat->spaltenText(0)));
        }
        QVERIFY(teilnehmer.size() > 3);

        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("kurs.pdf")));
        beantworteAuswahl("alleSchienen", true, "ok");
        planoradruck::druckeKurs(nullptr, plan->daten, *kurs);
        // After druckeKurs the print state is back in rail plan mode with no course set.
        QCOMPARE(plan->daten.druck().modus(), DruckModus::Schienenplan);
        QCOMPARE(plan->daten.druck().kurs(), nullptr);
        QVERIFY(!plan->daten.anzeige.k12Zeigen);
        // The suggested file name joins the database's base name and the course name, here
        // DEMO-2D1.pdf.
        QCOMPARE(antworten.dateiFragen()[0].startPfad.section(QLatin1Char('/'), -1), QStringLiteral("DEMO-2D1.pdf"));

        const QStringList seiten = pdfSeiten(pfad(QStringLiteral("kurs.pdf")));
        QCOMPARE(seiten.size(), 2);  // two groups of rails, one page each
        QCOMPARE(woerter(zeilen(seiten[0])[1]).first(), QStringLiteral("2D1"));
        const QString alles = seiten.join(QLatin1Char('\n'));
        for (CPLN_O_Kollegiat* kollegiat : plan->daten.kollegiaten().saetze<CPLN_O_Kollegiat>()) {
            const QString name = text(kollegiat->spaltenText(0));
            // A student's name must appear in the PDF exactly when the student takes part in the
            // course.
            QCOMPARE(alles.contains(name), teilnehmer.count(name) > 0);
        }
    }

    // A full disk (here: the file size limit) while the pages go into a PDF file: the old file
    // stays as it was, nothing is left beside it, and the planner is told.
    void vollePlatteLaesstAlteDatei() {
        auto plan = oeffneDemo();
        druckeUeberMenue(*plan, "alleSchienen", true, QStringLiteral("voll.pdf"));
        QFile alt(pfad(QStringLiteral("voll.pdf")));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        const QByteArray vorher = alt.readAll();
        alt.close();
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("voll.pdf")));
        beantworteAuswahl("alleSchienen", true, "ok");
        // The file size limit is lowered to 8 KiB with SIGXFSZ ignored, so writing past it fails
        // with an error instead of ending the test process. Both are restored right after the
        // print and before any check, because a failing QCOMPARE returns early.
        rlimit grenze{};
        getrlimit(RLIMIT_FSIZE, &grenze);
        const rlimit frueher = grenze;
        grenze.rlim_cur = 8 * 1024;
        const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &grenze);
        planoradruck::drucken(nullptr, plan->daten);
        setrlimit(RLIMIT_FSIZE, &frueher);
        std::signal(SIGXFSZ, alterHandler);
        QCOMPARE(antworten.texte().size(), 1);
        QVERIFY(antworten.texte().front().contains(QStringLiteral("nicht vollständig geschrieben")));
        QVERIFY(alt.open(QIODevice::ReadOnly));
        QCOMPARE(alt.readAll(), vorher);
        // No file named voll.pdf followed by more characters may be left in the folder.
        QCOMPARE(QDir(m_ordner.path()).entryList({QStringLiteral("voll.pdf?*")}, QDir::Files), QStringList());
    }

    void nichtsZuDrucken() {
        auto plan = oeffneDemo();
        // Hiding both K12 and K13 leaves no student to print, so the only answer is a message, and
        // no file is asked for.
        plan->daten.anzeige.k12Zeigen = false;
        plan->daten.anzeige.k13Zeigen = false;
        Antworten antworten;
        beantworteAuswahl("alleSchienen", true, "ok");
        planoradruck::drucken(nullptr, plan->daten);
        QCOMPARE(antworten.texte(), QStringList(QStringLiteral("Es gibt nichts zu drucken: die Auswahl ergibt keine Seite.")));
        QVERIFY(antworten.dateiFragen().empty());
    }

    void vorschauZeigtDieSeitenDerPdfDatei() {
        auto plan = oeffneDemo();
        int pdfSeitenZahl = 0;
        // The PDF written directly, without dialogs, is the reference for the preview; its page
        // count comes back through pdfSeitenZahl.
        QCOMPARE(planoradruck::schreibePdf(plan->daten, {CSchienenAuswahl::Art::AlleSchienen, true},
                                           pfad(QStringLiteral("kopflos.pdf")), &pdfSeitenZahl),
                 druckausgabe::Ergebnis::Gedruckt);
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("aus-vorschau.pdf")));
        int vorschauSeiten = -1;
        beantworteAuswahl("alleSchienen", true, "ok");
        // Inside the modal preview its page count is recorded, and then its "drucken" action
        // prints, into the file that Antworten supplies.
        beiModalemFenster("CDruckVorschau", [&](QWidget* fenster) {
            auto* vorschau = static_cast<CDruckVorschau*>(fenster);
            vorschauSeiten = vorschau->seitenAnzahl();
            vorschau->findChild<QAction*>(QStringLiteral("drucken"))->trigger();
        });
        planoradruck::seitenansicht(nullptr, plan->daten);
        QCOMPARE(vorschauSeiten, pdfSeitenZahl);
        const QStringList ausVorschau = pdfSeiten(pfad(QStringLiteral("aus-vorschau.pdf")));
        const QStringList kopflos = pdfSeiten(pfad(QStringLiteral("kopflos.pdf")));
        QCOMPARE(ausVorschau.size(), pdfSeitenZahl);
        // Printing from the preview must give the same page texts as writing the PDF directly.
        QCOMPARE(ausVorschau, kopflos);
    }

    // The printer font of the settings ("Drucker&schrift ...") is the font of the pages.
    void druckerSchriftAusDenEinstellungen() {
        // The start ini lives in the temporary folder; setzeIniStart makes it the one the print
        // reads until it is reset to nullptr.
        CINIStartDatei start({kernPfad(pfad(QStringLiteral("planora")))});
        setzeIniStart(&start);
        auto plan = oeffneDemo();
        // The font is set after the plan is opened and before writing, so the print picks it up
        // from the settings.
        start.format().druckFontName = "DejaVu Sans";
        start.format().druckFontPkt = 80;
        const QString datei = pfad(QStringLiteral("schrift.pdf"));
        int kleinSeiten = 0;
        planoradruck::schreibePdf(plan->daten, {CSchienenAuswahl::Art::AlleSchienen, true}, datei, &kleinSeiten);
        QProcess pdffonts;
        pdffonts.start(QStringLiteral("pdffonts"), {datei});
        // pdffonts lists the fonts in the file; the font name appears there without the space.
        QVERIFY(pdffonts.waitForFinished());
        QVERIFY(QString::fromUtf8(pdffonts.readAllStandardOutput()).contains(QStringLiteral("DejaVuSans")));
        // With no start ini set, the second print uses the default font, and its page count is
        // compared with the first print's.
        setzeIniStart(nullptr);
        int normalSeiten = 0;
        planoradruck::schreibePdf(plan->daten, {CSchienenAuswahl::Art::AlleSchienen, true},
                                  pfad(QStringLiteral("normal.pdf")), &normalSeiten);
        QVERIFY(kleinSeiten < normalSeiten);  // 8 points give more rails and lines per page
    }

    // The main window's commands reach the same pages: "&Drucken" (no printer: a PDF file) and
    // "Sei&tenansicht" (the preview).
    void befehleDesHauptfensters() {
        PlanoraFenster planora;
        // KleineSchule builds a small school into the window's data, with rails s1 to s3 and a
        // student anna, that fits on a single page.
        const KleineSchule schule = KleineSchule::baue(planora.daten());
        planora.zeigePlan();
        Antworten antworten;
        antworten.gibDatei(pfad(QStringLiteral("befehl.pdf")));
        beantworteAuswahl("alleSchienen", true, "ok");
        planora.fenster().aktion(Befehl::Drucken)->trigger();
        const QStringList seiten = pdfSeiten(pfad(QStringLiteral("befehl.pdf")));
        QCOMPARE(seiten.size(), 1);
        QCOMPARE(kopfSchienen(seiten[0]).mid(0, 3),
                 QStringList({text(schule.s1->bez), text(schule.s2->bez), text(schule.s3->bez)}));
        QVERIFY(!zeileMit(seiten[0], text(schule.anna->spaltenText(0))).isEmpty());

        int vorschauSeiten = 0;
        beantworteAuswahl("alleSchienen", true, "ok");
        beiModalemFenster("CDruckVorschau", [&](QWidget* fenster) {
            vorschauSeiten = static_cast<CDruckVorschau*>(fenster)->seitenAnzahl();
            // reject closes the preview without printing.
            static_cast<QDialog*>(fenster)->reject();
        });
        planora.fenster().aktion(Befehl::Seitenansicht)->trigger();
        QCOMPARE(vorschauSeiten, 1);
    }

    void echteSchuleKursbelegung() {
        const QString datei = pfad(QStringLiteral("ECHT.MDB"));
        // BLOCKPLAN imports the CSV data named by ECHTE_SCHULE into ECHT.MDB for the given school
        // year.
        QCOMPARE(QProcess::execute(qEnvironmentVariable("BLOCKPLAN"),
                                   {QStringLiteral("import-csv"), qEnvironmentVariable("ECHTE_SCHULE"), datei,
                                    QStringLiteral("--year"), QStringLiteral("2024/2025")}),
                 0);
        Plan plan(datei, m_ordner.path());
        const QString ziel = pfad(QStringLiteral("echt.pdf"));
        int seiten = 0;
        QCOMPARE(planoradruck::schreibePdf(plan.daten, {CSchienenAuswahl::Art::KursBelegung, true}, ziel, &seiten),
                 druckausgabe::Ergebnis::Gedruckt);
        const QStringList text = pdfSeiten(ziel);
        QCOMPARE(text.size(), seiten);
        QVERIFY(zeilen(text[0]).first().contains(QStringLiteral("-Datei:ECHT.MDB")));
        // The first student stands in the table with the first of its courses. Its long name runs
        // under the first columns, where pdftotext breaks the row into two lines.
        const CPLN_O_Kollegiat* erster = plan.daten.kollegiaten().ersterKnoten()->satzAls<CPLN_O_Kollegiat>();
        const QStringList seite = zeilen(text[0]);
        const qsizetype stelle = seite.indexOf(zeileMit(text[0], qttext::ausKern(erster->spaltenText(0))));
        QVERIFY(stelle > 0);
        // A long name makes pdftotext break the row, so the line is joined with the next one;
        // value gives an empty string past the last line.
        const QString zeile = seite[stelle] + seite.value(stelle + 1);
        QVERIFY2(zeile.contains(qttext::ausKern(ohneEndLeer(erster->kursDerAktivenBelegung(0)))), qPrintable(zeile));
    }
};

QTEST_MAIN(TestPlanoraDruck)
#include "test_planoradruck.moc"
