/*
 * Fills and drives the course pane. A fixed set of row cells is made once, CKursRaster lays them
 * out for the viewport height, and aktualisiere links the visible rows to courses taken from the
 * plan's sorted order, starting at the row the vertical scroll bar names. A press on a row can
 * toggle its fixed or selection box, and it makes that row the board's drag source. Releases go to
 * the board's loslassen, which finds the drop target. Cells may be written from other threads, so
 * painting reads them under m_zellSperre, and zellenGeaendert folds cross-thread changes into one
 * queued repaint.
 */
#include "fkurse.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>

#include "fenster/rueckfrage.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/schiene/fschiene.h"
#include "hauptdialog/zellstil.h"
#include "kursekopf.h"
#include "kursekurs.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/global.h"

CFKurse::CFKurse(CHauptDialog& tafel) : QAbstractScrollArea(&tafel), m_tafel(tafel) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar& balken = *verticalScrollBar();
    // With tracking off, valueChanged fires only when the thumb is let go, so the pane is refilled
    // once per drag and not at every step of it.
    balken.setTracking(false);
    // Before the first refresh, as the pane is made.
    balken.setRange(0, 100);
    balken.setPageStep(30);
    balken.setValue(5);
    // Page clicks go through rolle, which can override the step the bar would take.
    connect(&balken, &QScrollBar::actionTriggered, this, &CFKurse::rolle);
    connect(&balken, &QScrollBar::valueChanged, this, [this](int wert) {
        // During the automatic distribution the bar is put back to the current first row. Its
        // signals are blocked for that setValue, so this lambda is not entered again; otherwise
        // the new value becomes the first row and the pane is refilled.
        if (m_tafel.automatikAktiv()) {
            const QSignalBlocker still(verticalScrollBar());
            verticalScrollBar()->setValue(m_ersteZeile);
            return;
        }
        m_ersteZeile = wert;
        aktualisiere();
    });
    m_kopf = std::make_unique<CKurseKopf>(*this);
    // All kMaxZeilen row cells are made up front, and the raster only decides how many of them are
    // placed, drawn and hit-tested. So kurs(zeile) is valid for every row from 1 to kMaxZeilen,
    // whatever the pane's height.
    for (int zeile = 1; zeile <= CKursRaster::kMaxZeilen; ++zeile) {
        m_kurse.push_back(std::make_unique<CKurseKurs>(*this, zeile));
    }
    setWhatsThis(QStringLiteral(
        "Die Kurse, die noch Stunden zu setzen haben, mit den offenen Stunden rechts. Ziehen Sie einen Kurs "
        "auf eine Schiene, um ihn dort zu setzen; ziehen Sie einen Kurs oder einen Schienenkopf hierher, um "
        "Kurse aus der Schiene zu nehmen. Das Kästchen links fixiert einen Kurs."));
}

CFKurse::~CFKurse() = default;

CPLN_Daten& CFKurse::daten() { return m_tafel.daten(); }

// Rows count from 1; at() throws for a row outside 1..kMaxZeilen.
CKurseKurs& CFKurse::kurs(int zeile) { return *m_kurse.at(static_cast<size_t>(zeile - 1)); }

int CFKurse::benoetigteBreite(int zeichenBreite) const {
    // Seven character widths plus two pixels is the same row width CKursRaster uses. For example,
    // with 10-pixel characters, a 17-pixel scroll bar and a frame width of 0, the pane needs 70 +
    // 2 + 17 = 89 pixels.
    return 7 * zeichenBreite + 2 + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

void CFKurse::zellenGeaendert() {
    // On the pane's own thread the repaint is asked for directly.
    if (QThread::currentThread() == thread()) {
        viewport()->update();
        return;
    }
    // From another thread, exchange(true) lets only the first caller post the queued repaint.
    // Later callers see true and return until the queued lambda clears the flag, so a burst of
    // cell changes costs one repaint.
    if (!m_neuZeichnenGeplant.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The flag is cleared before the update, so a change that arrives after this point
                // posts a new repaint instead of being lost.
                m_neuZeichnenGeplant = false;
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
}

void CFKurse::setzeGeometrie() { platziereZellen(); }

void CFKurse::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    platziereZellen();
}

// The header and the first raster.zeilen rows get their rectangles. Rows past that keep whatever
// rectangle they had, but paintEvent and zelleBei never look at them.
void CFKurse::platziereZellen() {
    const CZellStil& stil = m_tafel.stil();
    m_raster = CKursRaster::berechne(viewport()->height(), stil.zeichenBreite, stil.zeichenHoehe);
    m_kopf->setzeRechteck(m_raster.kopf());
    for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
        kurs(zeile).setzeRechteck(m_raster.kurs(zeile));
    }
    aktualisiere();
}

void CFKurse::setzeAktivZurueck() {
    m_kopf->setzeAktiv(false);
    for (auto& zelle : m_kurse) {
        zelle->setzeAktiv(false);
    }
    m_aktiv.loeschen();
}

namespace {

// Hours left and a year group on display.
bool gezeigt(const CPLN_Daten::Anzeige& anzeige, CPLN_O_Kurs& kursImPlan) {
    // A course shows only if it wants placement, has hours left and belongs to a year group on
    // display. For example, a K13 course with 2 hours left stays hidden while k13Zeigen is false,
    // and any course with 0 hours left is hidden.
    return kursImPlan.platzierungGewuenscht() && kursImPlan.restStunden() > 0 &&
           ((anzeige.k12Zeigen && kursImPlan.istK12Kurs()) || (anzeige.k13Zeigen && kursImPlan.istK13Kurs()));
}

}  // namespace

void CFKurse::aktualisiere() {
    // m_beschaeftigt makes calls that arrive while the pane is being filled return at once, so a
    // fill is never started inside another.
    if (m_beschaeftigt) {
        return;
    }
    CPLN_Daten& plan = daten();
    // While a background operation runs, the pane keeps what it shows and is not refilled.
    if (plan.hintergrund == kBeschaeftigt) {
        return;
    }
    m_beschaeftigt = true;
    // The distribution lock is held for the whole fill, so counting, unlinking and linking see one
    // state of the courses. Because the mutex is recursive, this thread may already hold it.
    std::lock_guard<std::recursive_mutex> verteilung(plan.global().verteilungsSperre());
    plan.zaehleKurseOhnePlatzierung();
    // Every course is unlinked from its cell and every cell from its course before the new rows
    // are linked. Without this, a course scrolled out of view would keep pointing at a row that
    // now shows another course.
    for (CPLN_O_Kurs* kursImPlan : plan.kurse().saetze<CPLN_O_Kurs>()) {
        kursImPlan->setzeZelle(nullptr);
    }
    for (auto& zelle : m_kurse) {
        zelle->setzeKurs(nullptr);
    }
    {
        QScrollBar& balken = *verticalScrollBar();
        const QSignalBlocker still(balken);
        // The range ends where the last page begins. For example, 40 courses without placement and
        // 15 rows give 1..26, and from row 26 the 40th course is in the last row; with fewer
        // courses than rows the range is 1..1. Signals are blocked, so these calls do not re-enter
        // aktualisiere.
        balken.setRange(1, std::max(1, plan.kurseOhnePlatzierung - m_raster.zeilen + 1));
        balken.setPageStep(std::max(1, m_raster.zeilen - 1));
        balken.setValue(m_ersteZeile);
        // setValue clamps the old first row to the new range, and the clamped value becomes the
        // first row. A pane that had scrolled far down therefore moves up when courses disappear.
        m_ersteZeile = balken.value();
    }
    // The header shows the count for all year groups, even when some of them are hidden.
    m_kopf->zeige(plan.kurseOhnePlatzierung);

    int zeile = 1;
    int nummer = 0;
    for (CPLN_O_Kurs* kursImPlan = plan.sortiertErster(); kursImPlan != nullptr && zeile <= m_raster.zeilen;
         kursImPlan = plan.sortiertNaechster()) {
        // nummer counts only the courses that are shown, so the first m_ersteZeile - 1 of them are
        // skipped. For example, with m_ersteZeile 3 the third shown course fills row 1. The loop
        // ends when the rows are full or the sorted list ends.
        if (!gezeigt(plan.anzeige, *kursImPlan) || ++nummer < m_ersteZeile) {
            continue;
        }
        CKurseKurs& zelle = kurs(zeile++);
        zelle.setzeKurs(kursImPlan);
        // The link goes both ways, so the course can write its own state into this row through
        // aktualisiereZelle.
        kursImPlan->setzeZelle(&zelle);
        kursImPlan->aktualisiereZelle();
    }
    // Rows left over after the last course show dashes and no course.
    for (; zeile <= m_raster.zeilen; ++zeile) {
        kurs(zeile).zeigeLeer();
    }
    m_beschaeftigt = false;
    viewport()->update();
}

// During the automatic distribution the slider is pinned at the current first row. Because
// actionTriggered comes before the action's value is applied, setSliderPosition here replaces the
// step the bar would take.
void CFKurse::rolle(int aktion) {
    QScrollBar& balken = *verticalScrollBar();
    if (m_tafel.automatikAktiv()) {
        balken.setSliderPosition(m_ersteZeile);
        return;
    }
    // A page step moves by one row less than the pane shows, so one row of the old page stays in
    // view. For example, with 15 rows and first row 10, page down goes to row 24, clamped to the
    // bar's maximum; page up stops at row 1.
    const int schritt = std::max(1, m_raster.zeilen - 1);
    if (aktion == QAbstractSlider::SliderPageStepAdd) {
        balken.setSliderPosition(std::min(balken.maximum(), m_ersteZeile + schritt));
    } else if (aktion == QAbstractSlider::SliderPageStepSub) {
        balken.setSliderPosition(std::max(1, m_ersteZeile - schritt));
    }
}

// setValue clamps the row to the bar's range. When the first row still differs from the bar's
// value afterwards, and no automatic distribution runs, the pane takes the value and refills.
void CFKurse::rolleZuZeile(int erste) {
    verticalScrollBar()->setValue(erste);
    if (m_ersteZeile != verticalScrollBar()->value() && !m_tafel.automatikAktiv()) {
        m_ersteZeile = verticalScrollBar()->value();
        aktualisiere();
    }
}

void CFKurse::paintEvent(QPaintEvent*) {
    const CZellStil& stil = m_tafel.stil();
    QPainter maler(viewport());
    const QSize groesse = viewport()->size();
    maler.fillRect(QRect(QPoint(0, 0), groesse), stil.normal);
    maler.setFont(stil.schrift);
    {
        // The cells are drawn under the same lock their writers take, so a row is never painted
        // halfway through a change from a worker thread.
        std::lock_guard<std::mutex> sperre(m_zellSperre);
        m_kopf->zeichne(maler, stil);
        for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
            kurs(zeile).zeichne(maler, stil);
        }
    }
    maler.setPen(stil.gitter);
    // A one-pixel line is drawn above each row, every zeilenHoehe + 1 pixels from the header's
    // bottom. For example, with kopfHoehe 34 and zeilenHoehe 18, the lines fall at 34, 53, 72 and
    // so on, matching rows that start at 35, 54, 73.
    for (int y = m_raster.kopfHoehe; y < groesse.height() - m_raster.zeilenHoehe - 1; y += m_raster.zeilenHoehe + 1) {
        maler.drawLine(0, y, groesse.width(), y);
    }
}

// The header is tested first, then the placed rows. A point on a grid line or below the last row
// gives nullptr.
CTafelZelle* CFKurse::zelleBei(QPoint punkt) {
    if (m_kopf->rechteck().contains(punkt)) {
        return m_kopf.get();
    }
    for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
        if (kurs(zeile).rechteck().contains(punkt)) {
            return &kurs(zeile);
        }
    }
    return nullptr;
}

void CFKurse::mousePressEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    // A press outside any cell, or with another button, clears the board's drag source, so a later
    // release drops nothing.
    if (zelle == nullptr || ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    // The point is passed relative to the cell's top left, which is what teilBei expects for
    // finding the box that was hit.
    druecke(*zelle, ereignis->position().toPoint() - zelle->rechteck().topLeft());
}

void CFKurse::mouseReleaseEvent(QMouseEvent* ereignis) {
    // This resets the drag cursor that zeigeZiehCursor set on the viewport.
    viewport()->unsetCursor();
    if (ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    // The release position is passed in screen coordinates because the drop target may lie in the
    // other pane.
    m_tafel.loslassen(ereignis->globalPosition().toPoint(), ereignis->modifiers());
}

void CFKurse::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    if (zelle != nullptr && ereignis->button() == Qt::LeftButton) {
        doppelklicke(*zelle);
    }
}

void CFKurse::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() & Qt::LeftButton) {
        m_tafel.zeigeZiehCursor(*viewport(), ereignis->globalPosition().toPoint());
    }
}

// Only the previously active row is switched off; an entry with row 0 has no row cell. The header
// turns active along with the pressed cell. The cell's entry is copied both into m_aktiv and into
// the board's drag source.
void CFKurse::aktiviere(CTafelZelle& zelle) {
    const CFAktiv& neu = zelle.eintrag();
    if (m_aktiv.zeile > 0) {
        kurs(m_aktiv.zeile).setzeAktiv(false);
    }
    m_kopf->setzeAktiv(true);
    zelle.setzeAktiv(true);
    m_aktiv = neu;
    m_tafel.setzeZugQuelle(neu);
}

void CFKurse::druecke(CTafelZelle& zelle, QPoint lokal) {
    if (m_tafel.automatikAktiv()) {
        return;
    }
    const CFAktiv& eintrag = zelle.eintrag();
    if (!eintrag.istKopf()) {
        CKurseKurs& kursZelle = kurs(eintrag.zeile);
        CPLN_O_Kurs* kursImPlan = kursZelle.kurs();
        const CZellStil& stil = m_tafel.stil();
        const ZellTeil teil = CKurseKurs::teilBei(lokal, stil.zeichenBreite, stil.zeichenHoehe);
        // Toggling the fixed box writes to the course and redraws only this row's box with "F" or
        // a blank, without refilling the pane.
        if (kursImPlan != nullptr && teil == ZellTeil::Fixierung) {
            const bool fixiert = !kursImPlan->istFixiert();
            kursImPlan->setzeFixiert(fixiert);
            kursZelle.zeigeFixierung(fixiert ? u'F' : u' ');
            emit m_tafel.planGeaendert();
        } else if (kursImPlan != nullptr && teil == ZellTeil::Auswahl && m_tafel.global().auswahlModus != 0) {
            kursImPlan->setzeMarkiert(!kursImPlan->markiert());
            emit m_tafel.planGeaendert();
        }
    }
    // Every press that gets past the automation check activates the cell, also after a box toggle.
    // So a click on a box also sets the drag source.
    aktiviere(zelle);
}

void CFKurse::doppelklicke(CTafelZelle& zelle) {
    if (m_tafel.automatikAktiv() || zelle.eintrag().istKopf()) {
        return;
    }
    // A double click acts only on a row that shows a course; empty rows and the header are
    // ignored.
    if (CPLN_O_Kurs* kursImPlan = kurs(zelle.eintrag().zeile).kurs()) {
        emit kursDoppelklick(kursImPlan);
    }
}

void CFKurse::lasseFallen(const CFAktiv& quelle) {
    // Only drops coming from the rail pane do anything here.
    if (m_tafel.automatikAktiv() || quelle.art != CFAktiv::kSchienen) {
        return;
    }
    CFSchiene& schienen = m_tafel.schienen();
    // A rail row takes out that one placement. A rail head asks first and then empties every row
    // the rail pane currently shows in that column.
    if (quelle.zeile > 0) {
        schienen.nimmKursHeraus(schienen.kurs(quelle.spalte, quelle.zeile));
    } else {
        if (!rueckfrage::jaNein(this, QStringLiteral("Alle Kurse aus Schiene entfernen?"))) {
            return;
        }
        schienen.nimmSpalteHeraus(quelle.spalte);
    }
    // Both panes are refilled after the change, and the board is told that the plan changed.
    aktualisiere();
    schienen.aktualisiere();
    emit m_tafel.planGeaendert();
}
