/*
 * Fills and drives the rail pane. A fixed grid of head and course cells, made once for kMaxSpalten
 * columns of kMaxZeilen rows, is laid out by CSchienenRaster. aktualisiere links the visible
 * columns to rails from schienenDerSpalten and their rows to the rails' placements, starting at
 * the first rail and row the two scroll bars name. A press toggles a head's fixed or selection box
 * or a course's fixed box, and it makes the cell the board's drag source. lasseFallen moves one
 * placement or a column's shown courses, or places a course from the course pane, and most of
 * these paths write the course value report. Cross-thread cell changes fold into one queued
 * repaint.
 */
#include "fschiene.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>

#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "hauptdialog/hauptdialog.h"
#include "hauptdialog/kurse/fkurse.h"
#include "hauptdialog/kurse/kursekurs.h"
#include "hauptdialog/meldungsfeld.h"
#include "hauptdialog/zellstil.h"
#include "neueschiene/neueschiene.h"
#include "neueschiene/schieneaendern.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_kursinschiene.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_schienenanlage.h"
#include "schienenspalten.h"
#include "schkopf.h"
#include "schkurs.h"
#include "tools/global.h"
#include "tools/utility.h"

CFSchiene::CFSchiene(CHauptDialog& tafel) : QAbstractScrollArea(&tafel), m_tafel(tafel) {
    setFrameShape(QFrame::Box);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* balken : {horizontalScrollBar(), verticalScrollBar()}) {
        // The columns are refilled when the planner lets go of the thumb, not while it moves.
        balken->setTracking(false);
        // Until the first fill, each bar has the range 1..1.
        balken->setRange(1, 1);
    }
    // Page clicks go through rolleSeitlich and rolleSenkrecht, which can override the step the bar
    // would take.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &CFSchiene::rolleSeitlich);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CFSchiene::rolleSenkrecht);
    // Each bar's value becomes the first rail or the first row, and the pane refills.
    // setzeRollbalken blocks these signals while it sets the bars, so a fill does not start
    // another one.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        m_ersteSchiene = wert;
        aktualisiere();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
        m_ersteZeile = wert;
        aktualisiere();
    });
    // Every head and every course cell is made up front; the raster later decides how many are
    // placed. Course cells are stored column by column, which kurs relies on for its index.
    for (int spalte = 1; spalte <= CSchienenRaster::kMaxSpalten; ++spalte) {
        m_koepfe.push_back(std::make_unique<CSchKopf>(*this, spalte));
        for (int zeile = 1; zeile <= CSchienenRaster::kMaxZeilen; ++zeile) {
            m_kurse.push_back(std::make_unique<CSchKurs>(*this, spalte, zeile));
        }
    }
    // Without mouse tracking, move events reach the viewport only while a button is held, which is
    // all mouseMoveEvent needs.
    viewport()->setMouseTracking(false);
    setWhatsThis(QStringLiteral(
        "Die Schienen mit ihren Kursen. Ziehen Sie einen Kurs auf eine Schiene, um ihn dort zu setzen "
        "(mit Strg: zusätzlich), oder einen Schienenkopf auf eine andere Schiene, um alle gezeigten Kurse "
        "zu verschieben. Doppelklick auf den Kopf ändert die Schiene, ein Klick auf „Neu“ legt eine an."));
}

CFSchiene::~CFSchiene() = default;

CPLN_Daten& CFSchiene::daten() { return m_tafel.daten(); }

CSchKopf& CFSchiene::kopf(int spalte) { return *m_koepfe.at(static_cast<size_t>(spalte - 1)); }

CSchKurs& CFSchiene::kurs(int spalte, int zeile) {
    // Column-major index: column 2, row 3 lies at kMaxZeilen + 2. Rows and columns count from 1,
    // and at() throws outside the grid.
    return *m_kurse.at(static_cast<size_t>((spalte - 1) * CSchienenRaster::kMaxZeilen + zeile - 1));
}

// Works like the course pane: a direct update on the pane's thread, otherwise one queued repaint
// per burst, guarded by the atomic flag.
void CFSchiene::zellenGeaendert() {
    if (QThread::currentThread() == thread()) {
        viewport()->update();
        return;
    }
    if (!m_neuZeichnenGeplant.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_neuZeichnenGeplant = false;
                viewport()->update();
            },
            Qt::QueuedConnection);
    }
}

void CFSchiene::setzeGeometrie() { platziereZellen(); }

void CFSchiene::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    platziereZellen();
}

// Only the first m_raster.spalten heads and, in those columns, the first m_raster.zeilen course
// cells get rectangles. The rest are neither drawn nor hit-tested.
void CFSchiene::platziereZellen() {
    const CZellStil& stil = m_tafel.stil();
    const QSize groesse = viewport()->size();
    m_raster = CSchienenRaster::berechne(groesse.width(), groesse.height(), stil.zeichenBreite, stil.zeichenHoehe);
    for (int spalte = 1; spalte <= m_raster.spalten; ++spalte) {
        kopf(spalte).setzeRechteck(m_raster.kopf(spalte));
        for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
            kurs(spalte, zeile).setzeRechteck(m_raster.kurs(spalte, zeile));
        }
    }
    aktualisiere();
}

void CFSchiene::setzeAktivZurueck() {
    for (auto& zelle : m_koepfe) {
        zelle->setzeAktiv(false);
    }
    for (auto& zelle : m_kurse) {
        zelle->setzeAktiv(false);
    }
    m_aktiv.loeschen();
}

void CFSchiene::aktualisiere() {
    if (m_beschaeftigt) {
        // Calls that arrive while the pane is filling, or while a background operation runs,
        // return without touching the cells.
        return;
    }
    CPLN_Daten& plan = daten();
    if (plan.hintergrund == kBeschaeftigt) {
        return;
    }
    m_beschaeftigt = true;
    // A shown proposal changes the rails' course lists; the search holds this lock while it
    // evaluates, so the pane never sees half an evaluation.
    std::lock_guard<std::recursive_mutex> verteilung(plan.global().verteilungsSperre());
    // Rails, heads and course cells are all unlinked before anything is linked again. Without
    // this, a placement scrolled out of view would keep pointing at a cell that now shows
    // something else.
    for (CPLN_O_Schiene* schiene : plan.schienen().saetze<CPLN_O_Schiene>()) {
        schiene->loeseZellen();
    }
    for (auto& zelle : m_koepfe) {
        zelle->setzeSchiene(nullptr);
    }
    for (auto& zelle : m_kurse) {
        zelle->setzeKursInSchiene(nullptr);
    }
    // This is called before setzeRollbalken, whose ranges come from plan.schienenAnzahl and
    // plan.maxKurseInSchiene.
    plan.schienenStatistik();
    setzeRollbalken();
    // There is one entry per visible column, and fuelleSpalte reads each of them. A nullptr entry
    // makes a column without a rail.
    const std::vector<CPLN_O_Schiene*> spalten = schienenDerSpalten(plan, m_ersteSchiene, m_raster.spalten);
    for (int spalte = 1; spalte <= m_raster.spalten; ++spalte) {
        fuelleSpalte(spalte, spalten[static_cast<size_t>(spalte - 1)]);
    }
    m_beschaeftigt = false;
    viewport()->update();
}

void CFSchiene::setzeRollbalken() {
    const CPLN_Daten& plan = daten();
    {
        QScrollBar& balken = *horizontalScrollBar();
        const QSignalBlocker still(balken);
        // The range reaches two past the last full page. For example, 10 rails and 4 columns give
        // 1..8, and from rail 8 the fourth column lies past the tenth rail. Signals are blocked,
        // so the setValue calls do not refill the pane.
        balken.setRange(1, std::max(1, plan.schienenAnzahl - m_raster.spalten + 2));
        balken.setPageStep(std::max(1, m_raster.spalten));
        balken.setValue(m_ersteSchiene);
        // The old first rail, clamped to the new range, is read back, so the pane moves left when
        // rails disappear.
        m_ersteSchiene = balken.value();
    }
    {
        QScrollBar& balken = *verticalScrollBar();
        const QSignalBlocker still(balken);
        // For example, if the longest rail holds 12 placements and the pane has 8 rows, the range
        // is 1..5, and from row 5 the last row shows placement 12. With fewer placements than rows
        // the range stays 1..1.
        balken.setRange(1, std::max(1, plan.maxKurseInSchiene - m_raster.zeilen + 1));
        balken.setPageStep(std::max(1, m_raster.zeilen));
        balken.setValue(m_ersteZeile);
        m_ersteZeile = balken.value();
    }
}

void CFSchiene::fuelleSpalte(int spalte, CPLN_O_Schiene* schiene) {
    CPLN_Daten& plan = daten();
    CSchKopf& kopfZelle = kopf(spalte);
    // A column with a rail links head and rail both ways and lets the rail draw its head with the
    // current phase, proposal slot and selection mode. A column without one shows the new-rail
    // head.
    kopfZelle.setzeSchiene(schiene);
    if (schiene == nullptr) {
        kopfZelle.zeigeNeu();
    } else {
        schiene->setzeKopf(&kopfZelle);
        schiene->aktualisiereKopf(plan.autoPhase, plan.vorschlaege().angezeigterSlot(), plan.global().auswahlModus != 0);
    }
    // The placements are copied into a vector so that each row can be reached by index.
    std::vector<CPLN_O_KursInSchiene*> platzierungen;
    if (schiene != nullptr) {
        for (CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
            platzierungen.push_back(kis);
        }
    }
    for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
        CSchKurs& zelle = kurs(spalte, zeile);
        // Each row is cleared first, so rows past the rail's last placement stay empty.
        zelle.zeigeLeer();
        // Row zeile shows placement m_ersteZeile + zeile − 2, counted from 0. For example, with
        // first row 3, row 1 shows the third placement.
        const size_t index = static_cast<size_t>(m_ersteZeile - 1 + zeile - 1);
        if (index < platzierungen.size()) {
            CPLN_O_KursInSchiene* kis = platzierungen[index];
            zelle.setzeKursInSchiene(kis);
            kis->zelle = &zelle;
            kis->aktualisiereZelle();
        }
    }
}

// Returns the cell's placement only if it is still in the course list of the rail its column's
// head shows. A cell whose placement has left that list gives nullptr, and its stored pointer is
// only compared, never used.
CPLN_O_KursInSchiene* CFSchiene::platzierung(const CSchKurs& zelle) {
    CPLN_O_KursInSchiene* gesucht = zelle.kursInSchiene();
    CPLN_O_Schiene* schiene = kopf(zelle.eintrag().spalte).schiene();
    if (gesucht == nullptr || schiene == nullptr) {
        return nullptr;
    }
    for (CPLN_O_KursInSchiene* kis : schiene->kursListe().saetze<CPLN_O_KursInSchiene>()) {
        if (kis == gesucht) {
            return kis;
        }
    }
    return nullptr;
}

void CFSchiene::rolleSeitlich(int aktion) {
    QScrollBar& balken = *horizontalScrollBar();
    // A page moves by one column less than the pane shows. For example, with 5 columns and first
    // rail 3, page right goes to rail 7, clamped to the maximum; page left stops at 1. Other
    // actions keep the bar's own step.
    const int schritt = std::max(1, m_raster.spalten - 1);
    if (aktion == QAbstractSlider::SliderPageStepAdd) {
        balken.setSliderPosition(std::min(balken.maximum(), m_ersteSchiene + schritt));
    } else if (aktion == QAbstractSlider::SliderPageStepSub) {
        balken.setSliderPosition(std::max(1, m_ersteSchiene - schritt));
    }
}

void CFSchiene::rolleSenkrecht(int aktion) {
    QScrollBar& balken = *verticalScrollBar();
    // Rows page the same way: one less than the visible rows, clamped between 1 and the bar's
    // maximum.
    const int schritt = std::max(1, m_raster.zeilen - 1);
    if (aktion == QAbstractSlider::SliderPageStepAdd) {
        balken.setSliderPosition(std::min(balken.maximum(), m_ersteZeile + schritt));
    } else if (aktion == QAbstractSlider::SliderPageStepSub) {
        balken.setSliderPosition(std::max(1, m_ersteZeile - schritt));
    }
}

// setValue clamps to the range. The pane refills only when the first rail still differs from the
// bar afterwards.
void CFSchiene::rolleZuSchiene(int erste) {
    horizontalScrollBar()->setValue(erste);
    if (m_ersteSchiene != horizontalScrollBar()->value()) {
        m_ersteSchiene = horizontalScrollBar()->value();
        aktualisiere();
    }
}

void CFSchiene::rolleZuZeile(int erste) {
    verticalScrollBar()->setValue(erste);
    if (m_ersteZeile != verticalScrollBar()->value()) {
        m_ersteZeile = verticalScrollBar()->value();
        aktualisiere();
    }
}

void CFSchiene::paintEvent(QPaintEvent*) {
    const CZellStil& stil = m_tafel.stil();
    QPainter maler(viewport());
    const QSize groesse = viewport()->size();
    maler.fillRect(QRect(QPoint(0, 0), groesse), stil.normal);
    maler.setFont(stil.schrift);
    {
        // Cells are drawn under the lock their writers take, so a worker thread's change is never
        // half painted.
        std::lock_guard<std::mutex> sperre(m_zellSperre);
        for (int spalte = 1; spalte <= m_raster.spalten; ++spalte) {
            kopf(spalte).zeichne(maler, stil);
            for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
                kurs(spalte, zeile).zeichne(maler, stil);
            }
        }
    }
    maler.setPen(stil.gitter);
    const int breite = m_raster.spaltenBreite;
    // A vertical line is drawn after each column, every spaltenBreite + 1 pixels. For example,
    // with width 90 the lines fall at 90, 181, 272 and so on, stopping short of the last column.
    // Horizontal lines follow the rows the same way.
    for (int x = breite; x < groesse.width() - breite - 1; x += breite + 1) {
        maler.drawLine(x, 0, x, groesse.height());
    }
    for (int y = m_raster.kopfHoehe; y < groesse.height() - m_raster.zeilenHoehe - 1; y += m_raster.zeilenHoehe + 1) {
        maler.drawLine(0, y, groesse.width(), y);
    }
}

// Columns are searched in order, the head before its rows. A point on a grid line gives nullptr.
CTafelZelle* CFSchiene::zelleBei(QPoint punkt) {
    for (int spalte = 1; spalte <= m_raster.spalten; ++spalte) {
        if (kopf(spalte).rechteck().contains(punkt)) {
            return &kopf(spalte);
        }
        for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
            if (kurs(spalte, zeile).rechteck().contains(punkt)) {
                return &kurs(spalte, zeile);
            }
        }
    }
    return nullptr;
}

void CFSchiene::mousePressEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    // A press outside any cell, or with another button, clears the drag source, so the release
    // that follows drops nothing.
    if (zelle == nullptr || ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    // The point is passed relative to the cell's top left, as teilBei expects.
    druecke(*zelle, ereignis->position().toPoint() - zelle->rechteck().topLeft());
}

void CFSchiene::mouseReleaseEvent(QMouseEvent* ereignis) {
    // This resets the drag cursor that zeigeZiehCursor set.
    viewport()->unsetCursor();
    if (ereignis->button() != Qt::LeftButton) {
        m_tafel.loescheZugQuelle();
        return;
    }
    // The release position is passed in screen coordinates, because the target may be in the
    // course pane.
    m_tafel.loslassen(ereignis->globalPosition().toPoint(), ereignis->modifiers());
}

void CFSchiene::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    CTafelZelle* zelle = zelleBei(ereignis->position().toPoint());
    if (zelle != nullptr && ereignis->button() == Qt::LeftButton) {
        doppelklicke(*zelle);
    }
}

void CFSchiene::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() & Qt::LeftButton) {
        m_tafel.zeigeZiehCursor(*viewport(), ereignis->globalPosition().toPoint());
    }
}

void CFSchiene::aktiviere(CTafelZelle& zelle) {
    const CFAktiv& neu = zelle.eintrag();
    // The old cells are switched off only while the previous entry is still dragging. The old head
    // stays on when the new cell lies in the same column.
    if (m_aktiv.ziehtGerade()) {
        if (m_aktiv.zeile > 0) {
            kurs(m_aktiv.spalte, m_aktiv.zeile).setzeAktiv(false);
        }
        if (m_aktiv.spalte != neu.spalte) {
            kopf(m_aktiv.spalte).setzeAktiv(false);
        }
    }
    kopf(neu.spalte).setzeAktiv(true);
    zelle.setzeAktiv(true);
    m_aktiv = neu;
    m_tafel.setzeZugQuelle(neu);
}

void CFSchiene::druecke(CTafelZelle& zelle, QPoint lokal) {
    if (m_tafel.automatikAktiv()) {
        return;
    }
    CPLN_Daten& plan = daten();
    const CZellStil& stil = m_tafel.stil();
    const CFAktiv& eintrag = zelle.eintrag();
    if (eintrag.istKopf()) {
        CSchKopf& kopfZelle = kopf(eintrag.spalte);
        CPLN_O_Schiene* schiene = kopfZelle.schiene();
        const ZellTeil teil = CSchKopf::teilBei(lokal, stil.zeichenBreite, stil.zeichenHoehe);
        if (schiene != nullptr && teil == ZellTeil::Fixierung) {
            // fix flips between 0 and 1, and the head is redrawn at once. The whole pane is
            // refilled only when fixed rails are pinned in the display settings.
            schiene->fix = schiene->fix != 0 ? 0 : 1;
            schiene->aktualisiereKopf(plan.autoPhase, plan.vorschlaege().angezeigterSlot(), plan.global().auswahlModus != 0);
            if (plan.anzeige.fixeSchienenAngeheftet) {
                aktualisiere();
            }
            emit m_tafel.planGeaendert();
        } else if (schiene != nullptr && teil == ZellTeil::Auswahl && plan.global().auswahlModus != 0) {
            schiene->markiert = schiene->markiert != 0 ? 0 : 1;
            // Here the selection flag is passed as true, because this branch runs only in
            // selection mode.
            schiene->aktualisiereKopf(plan.autoPhase, plan.vorschlaege().angezeigterSlot(), true);
            emit m_tafel.planGeaendert();
        }
    } else {
        CSchKurs& kursZelle = kurs(eintrag.spalte, eintrag.zeile);
        CPLN_O_KursInSchiene* kis = platzierung(kursZelle);
        if (kis != nullptr && kis->kurs != nullptr &&
            CSchKurs::teilBei(lokal, stil.zeichenBreite, stil.zeichenHoehe) == ZellTeil::Fixierung) {
            const bool fixiert = !kis->kurs->istFixiert();
            kis->kurs->setzeFixiert(fixiert);
            kursZelle.zeigeFixierung(fixiert ? u'F' : u' ');
            emit m_tafel.planGeaendert();
        }
    }
    // The cell becomes active and the drag source after every press that gets past the automation
    // check, also after a toggle.
    aktiviere(zelle);
}

void CFSchiene::doppelklicke(CTafelZelle& zelle) {
    if (m_tafel.automatikAktiv()) {
        return;
    }
    const CFAktiv& eintrag = zelle.eintrag();
    if (eintrag.istKopf()) {
        // A column without a rail: the release of the first click has made the new rail.
        if (kopf(eintrag.spalte).schiene() != nullptr) {
            aendereSchiene(kopf(eintrag.spalte));
        }
        return;
    }
    // A course cell reports a double click only if its placement is still in its rail and has a
    // course.
    if (CPLN_O_KursInSchiene* kis = platzierung(kurs(eintrag.spalte, eintrag.zeile)); kis != nullptr && kis->kurs != nullptr) {
        emit kursDoppelklick(kis->kurs);
    }
}

void CFSchiene::lasseFallen(CTafelZelle& ziel, const CFAktiv& quelle, bool strg) {
    if (m_tafel.automatikAktiv()) {
        return;
    }
    const CFAktiv& zielEintrag = ziel.eintrag();
    // The target is always the rail of the target cell's column, whether the drop lands on the
    // head or on a row.
    CPLN_O_Schiene* zielSchiene = kopf(zielEintrag.spalte).schiene();
    if (zielSchiene == nullptr) {
        // In a column without a rail, a drop on the head opens the new-rail dialog and a drop on a
        // row does nothing.
        if (zielEintrag.istKopf()) {
            neueSchiene();
        }
        return;
    }
    // Dropping a rail cell back on its own column does nothing.
    if (quelle.art == CFAktiv::kSchienen && quelle.spalte == zielEintrag.spalte) {
        return;
    }
    // A rail row moves one course, a rail head moves the column's shown courses, and a course-pane
    // row places its course. Any other source, such as the course pane's header, is ignored.
    if (quelle.art == CFAktiv::kSchienen && quelle.zeile > 0) {
        verschiebeKurs(quelle, *zielSchiene, strg);
    } else if (quelle.art == CFAktiv::kSchienen) {
        verschiebeSchiene(quelle.spalte, *zielSchiene);
    } else if (quelle.art == CFAktiv::kKurse && quelle.zeile > 0) {
        setzeKurs(quelle, *zielSchiene);
    }
}

void CFSchiene::schreibeBericht() {
    CPLN_Daten& plan = daten();
    // The course value report goes to the plan's message area.
    plan.schreibeKurswertBericht(plan.meldungsBereich());
}

void CFSchiene::verschiebeKurs(const CFAktiv& quelle, CPLN_O_Schiene& ziel, bool strg) {
    CPLN_O_KursInSchiene* kis = platzierung(kurs(quelle.spalte, quelle.zeile));
    CPLN_Verschieben verschieben(daten());
    if (strg) {
        // The course stays in its rail and is placed into the target as well.
        if (kis != nullptr && kis->kurs != nullptr && verschieben.platziere(*kis->kurs, ziel, nullptr)) {
            schreibeBericht();
        }
    } else {
        // Without Ctrl, the course is moved from its own rail. The report is written when
        // platziere returns true, and also when the cell no longer has a placement, because
        // bericht starts as true.
        bool bericht = true;
        if (kis != nullptr && kis->kurs != nullptr) {
            bericht = verschieben.platziere(*kis->kurs, ziel, kis->schiene);
        }
        if (bericht) {
            schreibeBericht();
        }
    }
    // The pane is refilled and the change is announced in every case, even when nothing moved.
    aktualisiere();
    emit m_tafel.planGeaendert();
}

void CFSchiene::verschiebeSchiene(int quellSpalte, CPLN_O_Schiene& ziel) {
    if (!rueckfrage::jaNein(this, QStringLiteral("Schiene verschieben?"))) {
        return;
    }
    // Taken before the first move: a move deletes the placement its cell shows.
    std::vector<std::pair<CPLN_O_Kurs*, CPLN_O_Schiene*>> gezeigte;
    // Only the rows the pane shows in the source column are moved; placements scrolled out of view
    // stay where they are.
    for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
        if (CPLN_O_KursInSchiene* kis = platzierung(kurs(quellSpalte, zeile)); kis != nullptr && kis->kurs != nullptr) {
            gezeigte.emplace_back(kis->kurs, kis->schiene);
        }
    }
    CPLN_Verschieben verschieben(daten());
    // The results of platziere are not checked. The course pane is refilled and the report is
    // written once after all the moves.
    for (auto [kursImPlan, von] : gezeigte) {
        verschieben.platziere(*kursImPlan, ziel, von);
    }
    m_tafel.kurse().aktualisiere();
    schreibeBericht();
    aktualisiere();
    emit m_tafel.planGeaendert();
}

void CFSchiene::setzeKurs(const CFAktiv& quelle, CPLN_O_Schiene& ziel) {
    // The course comes from the course-pane row the drag started on. It is placed with no source
    // rail, so it stays in any rail it is already in.
    CPLN_O_Kurs* kursImPlan = m_tafel.kurse().kurs(quelle.zeile).kurs();
    if (kursImPlan != nullptr && CPLN_Verschieben(daten()).platziere(*kursImPlan, ziel, nullptr)) {
        schreibeBericht();
    }
    aktualisiere();
    emit m_tafel.planGeaendert();
}

void CFSchiene::nimmKursHeraus(CSchKurs& zelle) {
    CPLN_O_KursInSchiene* kis = platzierung(zelle);
    // The cell is unlinked before the placement is removed, so it no longer refers to it. Callers
    // refill the panes afterwards.
    zelle.setzeKursInSchiene(nullptr);
    if (kis != nullptr) {
        daten().entferneKursAusSchiene(kis);
    }
}

void CFSchiene::nimmSpalteHeraus(int spalte) {
    // Only the rows on display are emptied; placements below or above the visible rows remain in
    // the rail.
    for (int zeile = 1; zeile <= m_raster.zeilen; ++zeile) {
        nimmKursHeraus(kurs(spalte, zeile));
    }
}

void CFSchiene::aendereSchiene(CSchKopf& kopfZelle) {
    CPLN_O_Schiene* schiene = kopfZelle.schiene();
    CPLN_Daten& plan = daten();
    // The loop opens the dialog again after each warning. It ends on cancel, on removal, or once a
    // non-empty name is accepted that is either unchanged or not used by another rail.
    for (;;) {
        CSchieneAendern dialog(this, qttext::ausKern(schiene->bez), schiene->stunden());
        const int ergebnis = dialog.exec();
        if (ergebnis == CSchieneAendern::kEntfernen) {
            // Removing the rail refreshes the rail statistics before both panes are refilled.
            plan.loescheSchiene(schiene);
            plan.schienenStatistik();
            aktualisiere();
            m_tafel.kurse().aktualisiere();
            emit m_tafel.planGeaendert();
            return;
        }
        if (ergebnis != QDialog::Accepted) {
            return;
        }
        const std::string name = qttext::inKern(dialog.name());
        if (name.empty()) {
            rueckfrage::warnung(this, QStringLiteral("Schienenbezeichnung darf nicht leer sein"));
            continue;
        }
        // Keeping the rail's own name is allowed; only a changed name is checked against the
        // existing short names.
        if (name != schiene->bez && plan.schienenKurzNameExistiert(name)) {
            rueckfrage::warnung(this, QStringLiteral("Schienenbezeichnung existiert bereits"));
            continue;
        }
        schiene->bez = name;
        schiene->setzeStunden(dialog.stunden());
        // After the name and hours change, the course pane is refilled and this rail's head is
        // redrawn. The rail pane itself is not refilled here.
        m_tafel.kurse().aktualisiere();
        schiene->aktualisiereKopf(plan.autoPhase, plan.vorschlaege().angezeigterSlot(), plan.global().auswahlModus != 0);
        emit m_tafel.planGeaendert();
        return;
    }
}

void CFSchiene::neueSchiene() {
    CNeueSchiene dialog(this, QString(), 3);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    CPLN_Daten& plan = daten();
    const std::string name = qttext::inKern(dialog.name());
    // A name that ohneEndLeer reduces to empty ends the action without a message. A name that is
    // already taken warns and ends it without opening the dialog again.
    if (ohneEndLeer(name).empty()) {
        return;
    }
    if (plan.schienenKurzNameExistiert(name)) {
        rueckfrage::warnung(this, QStringLiteral("Schienenbezeichnung existiert bereits"));
        return;
    }
    // The new rail is made with the dialog's hours, then the pane is refilled and the change is
    // announced.
    legeSchieneAn(plan, name, dialog.stunden());
    aktualisiere();
    emit m_tafel.planGeaendert();
}
