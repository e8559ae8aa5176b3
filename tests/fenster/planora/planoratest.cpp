/*
 * Test helpers for the planning program's windows: a main window that records program starts
 * instead of making them, a small school built in memory, the demo school saved to disk, points
 * inside board cells, and the course names a pane shows. KleineSchule::baue writes into
 * PlanoraFenster::daten(), after which zeigePlan() brings the board up to date. The maus functions
 * derive viewport points from each pane's raster and the board's character size, and ziehe() uses
 * them for drags.
 */
#include "planoratest.h"

#include <QTest>

#include "blockdb/zeichensatz.h"
#include "fenster/qttext.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/kurse/kursekurs.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/schiene/schkurs.h"
#include "mainfrm.h"
#include "planoraview.h"
#include "plndaten/demo/demo_schule.h"
#include "plndaten/pln_aufbau.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_dokument.h"
#include "tools/global.h"

PlanoraFenster::PlanoraFenster() {
    // The previous starter is kept for the destructor; the new one only appends the program name
    // to gestartet and reports success.
    m_alterStarter = programmstart::setzeStarter([this](const QString& programm, const QStringList&) {
        gestartet << programm;
        return true;
    });
    m_fenster = std::make_unique<CMainFrame>();
    m_fenster->resize(1400, 900);
    m_fenster->show();
    QCoreApplication::processEvents();
    daten().wartezeitLangePhaseMs = 0;
}

PlanoraFenster::~PlanoraFenster() {
    // The window is destroyed first, while the recording starter is still in place, and only then
    // is the old starter restored.
    m_fenster.reset();
    programmstart::setzeStarter(std::move(m_alterStarter));
}

CPlanoraView& PlanoraFenster::ansicht() { return m_fenster->ansicht(); }
CHauptDialog& PlanoraFenster::tafel() { return ansicht().tafel(); }
CFKurse& PlanoraFenster::kurse() { return tafel().kurse(); }
CFSchiene& PlanoraFenster::schienen() { return tafel().schienen(); }
CPLN_Daten& PlanoraFenster::daten() { return *m_fenster->global().planungsdaten(1); }

void PlanoraFenster::zeigePlan() {
    // Rebuilds the view from the data, recomputes the commands' states, then processes events so
    // the changes reach the panes.
    ansicht().vollAktualisieren();
    m_fenster->aktualisiereBefehle();
    QCoreApplication::processEvents();
}

KleineSchule KleineSchule::baue(CPLN_Daten& daten) {
    CPLN_Aufbau aufbau(daten);
    KleineSchule schule;
    schule.d = &aufbau.fach("D");
    CPLN_O_Fach& e = aufbau.fach("E");
    CPLN_O_Fach& m = aufbau.fach("M");
    aufbau.lehrer("KO", "Koehler");
    schule.d1 = &aufbau.kurs("d1", *schule.d, "G");
    schule.d2 = &aufbau.kurs("d2", *schule.d, "G");
    schule.e1 = &aufbau.kurs("e1", e, "G");
    schule.m1 = &aufbau.kurs("m1", m, "G");
    schule.s1 = &aufbau.schiene("S1", 3);
    schule.s2 = &aufbau.schiene("S2", 3);
    schule.s3 = &aufbau.schiene("S3", 3);
    aufbau.platziere(*schule.d1, {schule.s1});
    aufbau.platziere(*schule.d2, {schule.s2});
    aufbau.platziere(*schule.m1, {schule.s3});
    schule.anna = &aufbau.kollegiat("Adler", "Anna");
    aufbau.belegung(*schule.anna, *schule.d, "S", schule.d1);
    aufbau.belegung(*schule.anna, e, "S", schule.e1);
    CPLN_O_Kollegiat& ben = aufbau.kollegiat("Berg", "Ben");
    aufbau.belegung(ben, *schule.d, "S", schule.d2);
    aufbau.belegung(ben, m, "S", schule.m1);
    CPLN_O_Kollegiat& clara = aufbau.kollegiat("Cramer", "Clara");
    aufbau.belegung(clara, *schule.d, "S", schule.d1);
    aufbau.belegung(clara, m, "S", schule.m1);
    aufbau.fertig();
    return schule;
}

// Builds the demo school in a separate CPLN_Daten with its own CGlobal and saves it as `name` in
// `ordner`; answers the path, or an empty string when saving failed.
QString demoDatei(const QString& ordner, const QString& name, int schuelerJeJahrgang) {
    CGlobal global;
    CPLN_Daten daten(global);
    erzeugeDemoSchule(daten, 1, schuelerJeJahrgang);
    const QString pfad = ordner + QLatin1Char('/') + name;
    const std::string kernOrdner = zeichensatz::ausDateiPfad(qttext::inPfad(ordner));
    const bool gespeichert = CPLN_Dokument(daten, kernOrdner).speichere(zeichensatz::ausDateiPfad(qttext::inPfad(pfad)));
    return gespeichert ? pfad : QString();
}

namespace maus {

namespace {

QPoint imKasten(const QRect& zelle, int links, int oben) { return zelle.topLeft() + QPoint(links, oben); }

}  // namespace

QPoint mitteSchienenKopf(CFSchiene& schienen, int spalte) {
    const QRect zelle = schienen.raster().kopf(spalte);
    // A quarter of the width and height in from the head cell's corner: a cell at (100, 0), 80
    // wide and 40 high, gives (120, 10).
    return QPoint(zelle.left() + zelle.width() / 4, zelle.top() + zelle.height() / 4);
}

QPoint mitteSchienenKurs(CFSchiene& schienen, int spalte, int zeile) {
    const QRect zelle = schienen.raster().kurs(spalte, zeile);
    return QPoint(zelle.left() + zelle.width() / 2, zelle.center().y());
}

QPoint mitteKurs(CFKurse& kurse, int zeile) {
    const QRect zelle = kurse.raster().kurs(zeile);
    return QPoint(zelle.left() + zelle.width() / 3, zelle.center().y());
}

// The boxes as the cells lay them out (cw, ch: the character size of the board).
QPoint fixierKastenSchienenKopf(CFSchiene& schienen, int spalte) {
    // The pane's parent must be the CHauptDialog, whose stil() supplies the character size.
    const auto& stil = static_cast<CHauptDialog*>(schienen.parentWidget())->stil();
    // 5.5 characters across and 1.5 lines down from the cell's corner: with cw 8 and ch 16, that
    // is (44, 24).
    return imKasten(schienen.raster().kopf(spalte), 5 * stil.zeichenBreite + stil.zeichenBreite / 2,
                    stil.zeichenHoehe + stil.zeichenHoehe / 2);
}

QPoint auswahlKastenSchienenKopf(CFSchiene& schienen, int spalte) {
    const auto& stil = static_cast<CHauptDialog*>(schienen.parentWidget())->stil();
    // The same as the fixed box, but 4.5 characters across: with cw 8 and ch 16, that is (36, 24).
    return imKasten(schienen.raster().kopf(spalte), 4 * stil.zeichenBreite + stil.zeichenBreite / 2,
                    stil.zeichenHoehe + stil.zeichenHoehe / 2);
}

QPoint fixierKastenKurs(CFKurse& kurse, int zeile) {
    const auto& stil = static_cast<CHauptDialog*>(kurse.parentWidget())->stil();
    return imKasten(kurse.raster().kurs(zeile), stil.zeichenBreite / 2, stil.zeichenHoehe / 2);
}

QPoint auswahlKastenKurs(CFKurse& kurse, int zeile) {
    const auto& stil = static_cast<CHauptDialog*>(kurse.parentWidget())->stil();
    const int cw = stil.zeichenBreite;
    // Between cw + 4.5 cw and 4.5 cw + 1.7 cw.
    return imKasten(kurse.raster().kurs(zeile), cw * 45 / 10 + cw + cw / 3, stil.zeichenHoehe / 2);
}

void ziehe(QWidget* vonFenster, QPoint von, QWidget* nachFenster, QPoint nach, Qt::KeyboardModifiers tasten) {
    // The target is mapped through global coordinates into the pressed widget, because every event
    // below goes to vonFenster.
    const QPoint ziel = vonFenster->mapFromGlobal(nachFenster->mapToGlobal(nach));
    QTest::mousePress(vonFenster, Qt::LeftButton, tasten, von);
    QTest::mouseMove(vonFenster, (von + ziel) / 2);
    QTest::mouseMove(vonFenster, ziel);
    QTest::mouseRelease(vonFenster, Qt::LeftButton, tasten, ziel);
}

}  // namespace maus

QStringList kursSpalte(CFSchiene& schienen, int spalte) {
    QStringList namen;
    // Rows run from 1 to raster().zeilen inclusive; cells showing ----- are left out, so only the
    // shown course names remain, top to bottom.
    for (int zeile = 1; zeile <= schienen.raster().zeilen; ++zeile) {
        const QString name = schienen.kurs(spalte, zeile).name();
        if (name != QStringLiteral("-----")) {
            namen << name;
        }
    }
    return namen;
}

QStringList kursListe(CFKurse& kurse) {
    QStringList namen;
    for (int zeile = 1; zeile <= kurse.raster().zeilen; ++zeile) {
        const QString name = kurse.kurs(zeile).name();
        if (name != QStringLiteral("-----")) {
            namen << name;
        }
    }
    return namen;
}
