/*
 * Draws a table of rails as a scrollable grid and keeps a selection in it. Each column is one
 * rail, row 0 is its header with name, hours and student count, and rows 1 and up hold its
 * courses. The selection is an anchor cell and a cursor cell; in column mode, entered through the
 * header, it covers whole rails. Mouse, keys and the public setters all move these two cells, and
 * auswahl turns them into a range. Each change repaints and emits auswahlGeaendert. The geometry
 * is recomputed from the font and the table, so aktualisiere must run after the table changes.
 */
#include "schienengitter.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "fenster/qttext.h"
#include "tamrelschrift.h"
#include "tamrel/setzen/setzentexte.h"

namespace {

// 300 twips beside the text, 100 twips below the two header lines (at 96 dots per inch).
constexpr int kRandBreite = 20;
constexpr int kRandKopf = 7;
// Horizontal padding in pixels on each side of the text inside a cell.
constexpr int kInnen = 4;

// Converts text with qttext::ausKern and drops leading and trailing whitespace before it is shown.
QString getrimmt(const std::string& text) {
    return qttext::ausKern(text).trimmed();
}

}  // namespace

// The geometry is computed before any table is set, so sizeHint and the scroll ranges already work
// with no columns and two rows.
CSchienenGitter::CSchienenGitter(QWidget* eltern) : QAbstractScrollArea(eltern) {
    setFont(festbreitenSchrift(10));
    setFocusPolicy(Qt::StrongFocus);
    // Move events therefore arrive only while a button is held, which is all the drag selection
    // uses.
    viewport()->setMouseTracking(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    berechneGeometrie();
}

// The table is only referenced; the caller keeps it alive until another table or nullptr is set.
// The selection resets to row 1 of column 0, and it is empty when there is no table or no rail.
void CSchienenGitter::setzeTabelle(const CSchienenTabelle* tabelle) {
    m_tabelle = tabelle;
    m_anker = m_aktuell = GitterZelle{1, 0};
    m_spaltenModus = false;
    m_leer = tabelle == nullptr || tabelle->spalten() == 0;
    aktualisiere();
}

// Recomputes the geometry and then clamps anchor and cursor into the new bounds, so a removed rail
// cannot leave them outside. For example, with 3 rails and the cursor in column 5, the cursor
// moves to column 2; with no rails both go to column 0 and the selection becomes empty.
void CSchienenGitter::aktualisiere() {
    berechneGeometrie();
    const int spalten = m_geometrie.spalten();
    const int letzteZeile = std::max(m_geometrie.zeilen() - 1, 1);
    if (spalten == 0) {
        m_leer = true;
    }
    for (GitterZelle* zelle : {&m_anker, &m_aktuell}) {
        zelle->spalte = std::clamp(zelle->spalte, 0, std::max(spalten - 1, 0));
        zelle->zeile = std::clamp(zelle->zeile, 0, letzteZeile);
    }
    setzeScrollbereiche();
    viewport()->update();
}

// Every column gets the same width. The header is two text lines plus kRandKopf high, and each
// course row is one text line plus 6 pixels. Without a table there are no columns and two rows:
// the header and one course row.
void CSchienenGitter::berechneGeometrie() {
    const QFontMetrics masse(font());
    // Name (6) and hours (1) with a blank between: what the header's first line and a course
    // cell show.
    const int breite = masse.horizontalAdvance(QString(8, QLatin1Char('X'))) + kRandBreite;
    const int spalten = m_tabelle != nullptr ? m_tabelle->spalten() : 0;
    const int zeilen = m_tabelle != nullptr ? m_tabelle->zeilen() : 2;
    m_geometrie = CGitterGeometrie(std::vector<int>(static_cast<std::size_t>(spalten), breite),
                                  2 * masse.height() + kRandKopf, masse.height() + 6, zeilen);
}

// Ranges are in pixels and cover only what does not fit. For example, a total width of 1000 in a
// 600 pixel view gives 0..400. The vertical range counts only the course rows, because the header
// stays fixed above them. A single step moves by one column or one row.
void CSchienenGitter::setzeScrollbereiche() {
    const QSize sicht = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_geometrie.gesamtBreite() - sicht.width()));
    horizontalScrollBar()->setPageStep(sicht.width());
    horizontalScrollBar()->setSingleStep(m_geometrie.spalten() > 0 ? m_geometrie.breite(0) : 20);
    const int hoehe = sicht.height() - m_geometrie.kopfHoehe();
    verticalScrollBar()->setRange(0, std::max(0, m_geometrie.zeilenGesamtHoehe() - hoehe));
    verticalScrollBar()->setPageStep(std::max(hoehe, 1));
    verticalScrollBar()->setSingleStep(m_geometrie.zeilenHoehe());
}

// Asks for the full width, capped at 1200 pixels, and room for the header and twelve course rows.
QSize CSchienenGitter::sizeHint() const {
    return {std::min(m_geometrie.gesamtBreite() + 4, 1200), m_geometrie.kopfHoehe() + 12 * m_geometrie.zeilenHoehe()};
}

// The scroll offsets in pixels, subtracted from content coordinates to get viewport coordinates.
int CSchienenGitter::dx() const {
    return horizontalScrollBar()->value();
}

int CSchienenGitter::dy() const {
    return verticalScrollBar()->value();
}

// Turns anchor and cursor into a range ordered from low to high. For example, anchor (row 2,
// column 4) and cursor (row 5, column 1) give columns 1..4 and rows 2..5. In column mode the range
// spans every row, header included, and the reported row is 1.
TabellenAuswahl CSchienenGitter::auswahl() const {
    TabellenAuswahl auswahl;
    auswahl.zeile = m_aktuell.zeile;
    auswahl.spalte = m_aktuell.spalte;
    if (m_leer) {
        return auswahl;  // an empty range
    }
    auswahl.spalteVon = std::min(m_anker.spalte, m_aktuell.spalte);
    auswahl.spalteBis = std::max(m_anker.spalte, m_aktuell.spalte);
    if (m_spaltenModus) {
        auswahl.zeile = 1;
        auswahl.zeileVon = 0;
        auswahl.zeileBis = m_geometrie.zeilen() - 1;
    } else {
        auswahl.zeileVon = std::min(m_anker.zeile, m_aktuell.zeile);
        auswahl.zeileBis = std::max(m_anker.zeile, m_aktuell.zeile);
    }
    return auswahl;
}

// Selects one cell from code. Row 0 selects the whole rail in column mode, with the cursor on row
// 1. A column out of range is ignored and emits nothing.
void CSchienenGitter::waehleZelle(int zeile, int spalte) {
    if (spalte < 0 || spalte >= m_geometrie.spalten()) {
        return;
    }
    m_spaltenModus = zeile == 0;
    m_anker = m_aktuell = GitterZelle{m_spaltenModus ? 1 : zeile, spalte};
    m_leer = false;
    machSichtbar(m_aktuell);
    viewport()->update();
    emit auswahlGeaendert();
}

// Selects rails von..bis as whole columns. An invalid range changes nothing and emits nothing, and
// unlike waehleZelle it does not scroll.
void CSchienenGitter::waehleSpalten(int von, int bis) {
    if (von < 0 || bis >= m_geometrie.spalten() || von > bis) {
        return;
    }
    m_spaltenModus = true;
    m_anker = GitterZelle{1, von};
    m_aktuell = GitterZelle{1, bis};
    m_leer = false;
    viewport()->update();
    emit auswahlGeaendert();
}

// Only marks the selection empty; anchor and cursor keep their cells, so the arrow keys resume
// from the last cursor.
void CSchienenGitter::hebeAuswahlAuf() {
    m_leer = true;
    viewport()->update();
    emit auswahlGeaendert();
}

// Works through auswahl, so in column mode every row of the chosen rails counts as selected.
bool CSchienenGitter::istGewaehlt(int zeile, int spalte) const {
    const TabellenAuswahl bereich = auswahl();
    return !bereich.leer() && spalte >= bereich.spalteVon && spalte <= bereich.spalteBis &&
           zeile >= bereich.zeileVon && zeile <= bereich.zeileBis;
}

// Header cells ignore the vertical scroll, so the header stays at the top. Course row r starts at
// the header height plus (r-1) row heights, minus dy. For example, with a header of 40, rows of 20
// and dy 30, row 3 starts at 40+40-30 = 50.
QRect CSchienenGitter::zellRechteck(int zeile, int spalte) const {
    const int x = m_geometrie.links(spalte) - dx();
    if (zeile == 0) {
        return {x, 0, m_geometrie.breite(spalte), m_geometrie.kopfHoehe()};
    }
    const int y = m_geometrie.kopfHoehe() + (zeile - 1) * m_geometrie.zeilenHoehe() - dy();
    return {x, y, m_geometrie.breite(spalte), m_geometrie.zeilenHoehe()};
}

void CSchienenGitter::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    maler.fillRect(viewport()->rect(), palette().base());
    if (m_tabelle == nullptr) {
        return;
    }
    const QRect sicht = viewport()->rect();
    // Course rows first, clipped below the header, then the header on top.
    maler.save();
    // Keeps scrolled course rows out of the header band, also right of the last column where no
    // header cell covers them.
    maler.setClipRect(QRect(0, m_geometrie.kopfHoehe(), sicht.width(), sicht.height()));
    for (int spalte = 0; spalte < m_geometrie.spalten(); ++spalte) {
        for (int zeile = 1; zeile < m_geometrie.zeilen(); ++zeile) {
            const QRect rechteck = zellRechteck(zeile, spalte);
            // Only cells touching the viewport are drawn, though the loop visits every cell.
            if (rechteck.intersects(sicht)) {
                zeichneZelle(maler, zeile, spalte, rechteck);
            }
        }
    }
    maler.restore();
    for (int spalte = 0; spalte < m_geometrie.spalten(); ++spalte) {
        const QRect rechteck = zellRechteck(0, spalte);
        if (rechteck.intersects(sicht)) {
            zeichneKopf(maler, spalte, rechteck);
        }
    }
    // The cut rail waits for "einfügen": a dashed frame around its column.
    const int ausgeschnitten = m_tabelle->ausgeschnitteneSpalte();
    // A negative column means that no rail is cut.
    if (ausgeschnitten >= 0) {
        QRect spalte = zellRechteck(0, ausgeschnitten);
        // The frame runs down to the bottom of the viewport, not to the last row.
        spalte.setBottom(sicht.bottom());
        maler.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        maler.drawRect(spalte.adjusted(1, 1, -2, -2));
    }
}

void CSchienenGitter::zeichneKopf(QPainter& maler, int spalte, const QRect& rechteck) const {
    const Schiene& schiene = m_tabelle->schiene(spalte);
    // A rail in the selected range shows it in its header, also when only some of its cells are
    // selected: the commands work on whole rails.
    const TabellenAuswahl bereich = auswahl();
    const bool gewaehlt = !bereich.leer() && spalte >= bereich.spalteVon && spalte <= bereich.spalteBis;
    QColor grund = palette().color(QPalette::Button);
    if (gewaehlt) {
        grund = palette().color(QPalette::Highlight).lighter(170);
    }
    maler.fillRect(rechteck, grund);
    maler.setPen(palette().color(QPalette::Mid));
    maler.drawRect(rechteck.adjusted(0, 0, -1, -1));
    const QFontMetrics masse(font());
    const QRect innen = rechteck.adjusted(kInnen, kRandKopf / 2, -kInnen, 0);
    const QRect ersteZeile(innen.left(), innen.top(), innen.width(), masse.height());
    const QRect zweiteZeile(innen.left(), innen.top() + masse.height(), innen.width(), masse.height());
    // A rail with zero hours draws its header text in the disabled colour.
    const bool ohneStunden = schiene.inhalt.stunden == 0;
    maler.setPen(ohneStunden ? palette().color(QPalette::Disabled, QPalette::Text) : palette().color(QPalette::Text));
    QFont fett = font();
    fett.setBold(true);
    maler.setFont(fett);
    // The name is bold, left-aligned and cut to six characters; the hours stand right-aligned on
    // the same line.
    maler.drawText(ersteZeile, Qt::AlignLeft | Qt::AlignVCenter, getrimmt(schiene.name).left(6));
    maler.setFont(font());
    maler.drawText(ersteZeile, Qt::AlignRight | Qt::AlignVCenter, QString::number(schiene.inhalt.stunden));
    // The student count is zero-padded to three digits, so 7 shows as 007.
    maler.drawText(zweiteZeile, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1").arg(schiene.inhalt.schueler, 3, 10, QLatin1Char('0')));
}

void CSchienenGitter::zeichneZelle(QPainter& maler, int zeile, int spalte, const QRect& rechteck) const {
    const bool gewaehlt = istGewaehlt(zeile, spalte);
    if (gewaehlt) {
        maler.fillRect(rechteck, palette().color(QPalette::Highlight));
    }
    maler.setPen(palette().color(QPalette::Midlight));
    maler.drawRect(rechteck.adjusted(0, 0, -1, -1));
    // An empty cell shows only its grid line.
    if (const SchienenKurs* kurs = m_tabelle->kursIn(zeile, spalte)) {
        const QRect innen = rechteck.adjusted(kInnen, 0, -kInnen, 0);
        maler.setPen(palette().color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        maler.drawText(innen, Qt::AlignLeft | Qt::AlignVCenter, getrimmt(kurs->bez));
        maler.setPen(gewaehlt ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Mid));
        // A course shows the hours of its rail, not a value of its own.
        maler.drawText(innen, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(m_tabelle->schiene(spalte).inhalt.stunden));
    }
    // The dotted focus frame marks the cursor only in cell mode; in column mode the header
    // highlight stands for it.
    if (!m_leer && hasFocus() && zeile == m_aktuell.zeile && spalte == m_aktuell.spalte && !m_spaltenModus) {
        maler.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        maler.drawRect(rechteck.adjusted(1, 1, -2, -2));
    }
}

// The scroll ranges depend on the viewport size, so they are recomputed on each resize.
void CSchienenGitter::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    setzeScrollbereiche();
}

// A plain click sets both anchor and cursor. Shift keeps the anchor and moves only the cursor, but
// only while a selection exists. A header click, or a Shift click that extends a column selection,
// works on whole rails with the cursor row forced to 1.
void CSchienenGitter::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        return;
    }
    const QPoint punkt = ereignis->position().toPoint();
    const std::optional<GitterZelle> zelle = m_geometrie.zelleBei(punkt.x(), punkt.y(), dx(), dy());
    if (!zelle) {
        return;
    }
    const bool erweitern = (ereignis->modifiers() & Qt::ShiftModifier) && !m_leer;
    m_spaltenModus = zelle->zeile == 0 || (erweitern && m_spaltenModus);
    const GitterZelle ziel{m_spaltenModus ? 1 : zelle->zeile, zelle->spalte};
    if (!erweitern) {
        m_anker = ziel;
    }
    m_aktuell = ziel;
    m_leer = false;
    m_ziehen = true;
    viewport()->update();
    emit auswahlGeaendert();
}

// Dragging uses the nearest column and row rather than the cell under the pointer. In column mode
// the row stays 1, and row 0 is mapped to 1 so that the header never becomes the cursor.
void CSchienenGitter::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!m_ziehen || !(ereignis->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint punkt = ereignis->position().toPoint();
    const int spalte = m_geometrie.naechsteSpalte(punkt.x(), dx());
    const int zeile = m_spaltenModus ? 1 : m_geometrie.naechsteZeile(punkt.y(), dy());
    if (spalte >= 0) {
        zieheBis(GitterZelle{std::max(zeile, 1), spalte});
    }
}

void CSchienenGitter::mouseReleaseEvent(QMouseEvent*) {
    m_ziehen = false;
}

// Only a header double click is reported, with its column; the header's tooltip offers it for
// changing the hour count.
void CSchienenGitter::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    const std::optional<GitterZelle> zelle = m_geometrie.zelleBei(punkt.x(), punkt.y(), dx(), dy());
    if (zelle && zelle->zeile == 0) {
        emit kopfDoppelklick(zelle->spalte);
    }
}

// Moves only the cursor, so the range grows or shrinks from the fixed anchor; nothing is emitted
// when the cell does not change.
void CSchienenGitter::zieheBis(const GitterZelle& zelle) {
    if (zelle == m_aktuell) {
        return;
    }
    m_aktuell = zelle;
    machSichtbar(zelle);
    viewport()->update();
    emit auswahlGeaendert();
}

void CSchienenGitter::keyPressEvent(QKeyEvent* ereignis) {
    // Without rails, every key goes to the scroll area's default handling.
    if (m_geometrie.spalten() == 0) {
        QAbstractScrollArea::keyPressEvent(ereignis);
        return;
    }
    GitterZelle ziel = m_aktuell;
    switch (ereignis->key()) {
        case Qt::Key_Left: ziel.spalte -= 1; break;
        case Qt::Key_Right: ziel.spalte += 1; break;
        case Qt::Key_Up: ziel.zeile -= 1; break;
        case Qt::Key_Down: ziel.zeile += 1; break;
        case Qt::Key_Home: ziel.spalte = 0; break;
        case Qt::Key_End: ziel.spalte = m_geometrie.spalten() - 1; break;
        default: QAbstractScrollArea::keyPressEvent(ereignis); return;
    }
    ziel.spalte = std::clamp(ziel.spalte, 0, m_geometrie.spalten() - 1);
    // Rows clamp to 1 and above, so the arrow keys never put the cursor on the header.
    ziel.zeile = std::clamp(ziel.zeile, 1, std::max(m_geometrie.zeilen() - 1, 1));
    const bool erweitern = ereignis->modifiers() & Qt::ShiftModifier;
    // Without Shift the range collapses to the target cell and column mode ends; with Shift the
    // anchor and column mode are kept.
    if (!erweitern) {
        m_spaltenModus = false;
        m_anker = ziel;
    }
    m_leer = false;
    m_aktuell = GitterZelle{-1, -1};  // always report the move
    // At a border, for example Left in column 0, the target equals the old cursor, yet the
    // collapsed range is still painted and signalled.
    zieheBis(ziel);
}

// Scrolls by the smallest amount that brings the cell fully into view. Vertically the header
// counts as covering the top, so a cell whose top is at 25 under a 40 pixel header scrolls up by
// 15. A header cell scrolls only sideways.
void CSchienenGitter::machSichtbar(const GitterZelle& zelle) {
    const QRect rechteck = zellRechteck(std::max(zelle.zeile, 1), zelle.spalte);
    const QRect sicht = viewport()->rect();
    if (rechteck.left() < 0) {
        horizontalScrollBar()->setValue(dx() + rechteck.left());
    } else if (rechteck.right() > sicht.right()) {
        horizontalScrollBar()->setValue(dx() + rechteck.right() - sicht.right());
    }
    if (zelle.zeile > 0) {
        if (rechteck.top() < m_geometrie.kopfHoehe()) {
            verticalScrollBar()->setValue(dy() - (m_geometrie.kopfHoehe() - rechteck.top()));
        } else if (rechteck.bottom() > sicht.bottom()) {
            verticalScrollBar()->setValue(dy() + rechteck.bottom() - sicht.bottom());
        }
    }
}

// Tooltip events are fully handled here and return true; an empty text hides any tip already
// shown.
bool CSchienenGitter::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip && m_tabelle != nullptr) {
        const QPoint punkt = static_cast<QHelpEvent*>(ereignis)->pos();
        const std::optional<GitterZelle> zelle = m_geometrie.zelleBei(punkt.x(), punkt.y(), dx(), dy());
        const QString text = zelle ? tipp(*zelle) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(ereignis)->globalPos(), text, viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(ereignis);
}

// Header cells describe their rail and the double-click action, course cells name the course with
// its id, and an empty cell gives an empty text.
QString CSchienenGitter::tipp(const GitterZelle& zelle) const {
    const Schiene& schiene = m_tabelle->schiene(zelle.spalte);
    if (zelle.zeile == 0) {
        return tr("Schiene %1: %2 Stunden, %3 Schüler, %4 Kurse\nDoppelklick: Stundenzahl ändern")
            .arg(getrimmt(schiene.name))
            .arg(schiene.inhalt.stunden)
            .arg(schiene.inhalt.schueler)
            .arg(schiene.inhalt.kurse.size());
    }
    const SchienenKurs* kurs = m_tabelle->kursIn(zelle.zeile, zelle.spalte);
    if (kurs == nullptr) {
        return {};
    }
    return tr("Kurs %1 (%2) in Schiene %3, %4 Stunden")
        .arg(getrimmt(kurs->bez), qttext::ausKern(kurs->id), getrimmt(schiene.name))
        .arg(schiene.inhalt.stunden);
}
