/*
 * Lays out the main board: the course pane on the left, and the count labels, the rail pane and
 * the message field to its right, all sized from the font's character size and the window size.
 * ordneAn places every child; after the first arrangement every resize and full refresh arranges
 * again. Mouse presses, moves and releases drive dragging between the panes through the remembered
 * drag source, and the destructor detaches the plan's records from the board's cells.
 */
#include "hauptdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "fenster/qttext.h"
#include "kurse/fkurse.h"
#include "meldungsfeld.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"
#include "plndaten/pln_o_schiene.h"
#include "plndaten/pln_o_text.h"
#include "schiene/fschiene.h"
#include "tafelzelle.h"
#include "tafelformat.h"
#include "tools/global.h"
#include "tools/inidatei/formatdaten.h"

namespace {

// Margins of the arrangement, laid out for a maximised window: the board's height stood for
// the screen's, 100 pixels more than the view.
constexpr int kRandLinks = 20;
constexpr int kRandOben = 10;
constexpr int kRandUnten = 10;
constexpr int kFensterRahmen = 100;

}  // namespace

CHauptDialog::CHauptDialog(CGlobal& global, QWidget* eltern) : QWidget(eltern), m_global(global) {
    m_global.auswahlModus = 0;
    m_rollbalkenBreite = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    m_kollegiatenIn = new QLabel(QStringLiteral("Kollegiaten in"), this);
    m_kollegiatenIn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_zaehlerK11 = new QLabel(QStringLiteral("11: 0  "), this);
    m_zaehlerK12 = new QLabel(QStringLiteral("12: 0  "), this);
    m_kurse = new CFKurse(*this);
    m_schienen = new CFSchiene(*this);
    m_meldungen = new CMeldungsFeld(this);
    m_meldungen->setWhatsThis(QStringLiteral(
        "Meldungen der Planung: Kollisionen beim Setzen eines Kurses, der Bericht über die Kursgrößen "
        "nach dem Verteilen und die Vorschläge der Automatik."));
    connect(m_kurse, &CFKurse::kursDoppelklick, this, &CHauptDialog::kursDoppelklick);
    connect(m_schienen, &CFSchiene::kursDoppelklick, this, &CHauptDialog::kursDoppelklick);

    const CFormatDaten& format = tafelFormat();
    // The font must be set before ordneAn, because the course pane's width and the label sizes
    // come from the character size.
    setzeSchrift(format.fontPkt, qttext::ausKern(format.fontName));
    CPLN_Daten& plan = daten();
    plan.baueSortierteKurse();
    meldungenAusListe();
    ordneAn();
}

CHauptDialog::~CHauptDialog() {
    // The records of the plan must not keep cells that go with the board.
    if (CPLN_Daten* plan = m_global.vorhandenePlanungsdaten()) {
        for (CPLN_O_Schiene* schiene : plan->schienen().saetze<CPLN_O_Schiene>()) {
            schiene->loeseZellen();
        }
        for (CPLN_O_Kurs* kurs : plan->kurse().saetze<CPLN_O_Kurs>()) {
            kurs->setzeZelle(nullptr);
        }
    }
}

CPLN_Daten& CHauptDialog::daten() { return *m_global.planungsdaten(1); }

bool CHauptDialog::automatikAktiv() {
    const int phase = daten().autoPhase;
    // Both the searching and the finished phase count as a running automatic distribution.
    return phase == kSucht || phase == kFertig;
}

void CHauptDialog::setzeSchrift(int zehntelPunkte, const QString& name) {
    QFont schrift(name);
    schrift.setPointSizeF(zehntelPunkte / 10.0);
    m_dimension.schrift = schrift;
    m_dimension.vermesseSchrift();
    m_stil.schrift = schrift;
    // Character width and height are kept at least 1, so sizes derived from them never collapse to
    // zero.
    m_stil.zeichenBreite = std::max(1, m_dimension.zeichenBreite);
    m_stil.zeichenHoehe = std::max(1, m_dimension.zeichenHoehe);
    m_stil.setzeFarben(tafelFormat());
    for (QWidget* text : std::initializer_list<QWidget*>{m_kollegiatenIn, m_zaehlerK11, m_zaehlerK12, m_meldungen}) {
        if (text != nullptr) {
            text->setFont(schrift);
        }
    }
}

void CHauptDialog::ladeSchrift() {
    const CFormatDaten& format = tafelFormat();
    setzeSchrift(format.fontPkt, qttext::ausKern(format.fontName));
    // The panes recompute their geometry from the new font before the arrangement, which reads
    // their needed width.
    m_kurse->setzeGeometrie();
    m_schienen->setzeGeometrie();
    ordneAn();
    update();
}

void CHauptDialog::ordneAn() {
    const int breite = width();
    const int hoehe = height();
    const int cw = m_stil.zeichenBreite;
    const int ch = m_stil.zeichenHoehe;
    // Example for a 900 by 600 window with a character height of 16: the gap is 30. The rail pane
    // runs from 42 down to (600 + 100) * 2 / 3 - 100 = 366 and stops 30 pixels short of the right
    // edge, and the message field fills 371 to 590. The max calls keep every pane at least one
    // pixel high.
    const int luecke = breite / 30;
    const int unten = std::max(kRandOben + 1, hoehe - kRandUnten);

    const QRect kurse(QPoint(kRandLinks, kRandOben), QPoint(kRandLinks + m_kurse->benoetigteBreite(cw) - 1, unten - 1));
    const int rechts = kurse.right() + 1;
    const QRect kollegiatenIn(rechts + luecke, kRandOben, 14 * cw, ch + 2);
    const QRect k11(kollegiatenIn.right() + 1 + cw, kRandOben, 6 * cw, ch + 2);
    const QRect k12(k11.right() + 1 + cw, kRandOben, 6 * cw, ch + 2);
    const int schienenOben = 2 * ch + kRandOben;
    const int schienenUnten = std::max(schienenOben + 1, (hoehe + kFensterRahmen) * 2 / 3 - kFensterRahmen);
    const QRect schienen(QPoint(rechts + luecke, schienenOben), QPoint(std::max(rechts + luecke, breite - luecke) - 1, schienenUnten - 1));
    const QRect meldungen(QPoint(schienen.left(), schienenUnten + 5), QPoint(schienen.right(), std::max(schienenUnten + 6, unten) - 1));

    m_kurse->setGeometry(kurse);
    m_kollegiatenIn->setGeometry(kollegiatenIn);
    m_zaehlerK11->setGeometry(k11);
    m_zaehlerK12->setGeometry(k12);
    m_schienen->setGeometry(schienen);
    m_schienen->setzeAktivZurueck();
    m_meldungen->setGeometry(meldungen);
    m_meldungen->moveCursor(QTextCursor::Start);
    zaehlerSetzen();
    m_angeordnet = true;
    update();
}

void CHauptDialog::zaehlerSetzen() {
    CPLN_Daten& plan = daten();
    m_zaehlerK11->setText(QStringLiteral("K11: %1").arg(plan.anzahlKollegiaten(kJahrgang12)));
    m_zaehlerK12->setText(QStringLiteral("K12: %1").arg(plan.anzahlKollegiaten(kJahrgang13)));
}

void CHauptDialog::vollAktualisieren() {
    CPLN_Daten& plan = daten();
    // Courses are sorted before the messages and panes are refreshed, and the arrangement only
    // runs once the board has been arranged at least once.
    plan.baueSortierteKurse();
    meldungenAusListe();
    m_schienen->aktualisiere();
    m_kurse->aktualisiere();
    if (m_angeordnet) {
        ordneAn();
    }
}

void CHauptDialog::meldungenAusListe() {
    CPLN_Daten& plan = daten();
    // An empty message list leaves the field as it was, so earlier messages stay visible;
    // otherwise the field is cleared and refilled line by line.
    if (plan.meldungen().leer()) {
        return;
    }
    m_meldungen->leeren();
    for (const CPLN_O_Text* zeile : plan.meldungen().saetze<CPLN_O_Text>()) {
        m_meldungen->anhaengenZeile(zeile->text());
    }
}

void CHauptDialog::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    if (m_angeordnet) {
        ordneAn();
    }
}

// A press on the board itself clears the drag source.
void CHauptDialog::mousePressEvent(QMouseEvent*) { loescheZugQuelle(); }

void CHauptDialog::mouseReleaseEvent(QMouseEvent* ereignis) {
    unsetCursor();
    loslassen(ereignis->globalPosition().toPoint(), ereignis->modifiers());
}

void CHauptDialog::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() != Qt::NoButton) {
        zeigeZiehCursor(*this, ereignis->globalPosition().toPoint());
    }
}

void CHauptDialog::loslassen(QPoint global, Qt::KeyboardModifiers tasten) {
    // The source is copied first because the drop below uses it after loescheZugQuelle has run.
    const CFAktiv quelle = m_zugQuelle;
    loescheZugQuelle();
    const bool strg = tasten.testFlag(Qt::ControlModifier);
    // The rail pane is tested first, and only there does the Ctrl key reach the drop; a release
    // over no cell, or outside both panes, drops nothing.
    if (m_schienen->viewport()->rect().contains(m_schienen->viewport()->mapFromGlobal(global))) {
        if (CTafelZelle* ziel = m_schienen->zelleBei(m_schienen->viewport()->mapFromGlobal(global))) {
            m_schienen->lasseFallen(*ziel, quelle, strg);
        }
    } else if (m_kurse->viewport()->rect().contains(m_kurse->viewport()->mapFromGlobal(global))) {
        if (m_kurse->zelleBei(m_kurse->viewport()->mapFromGlobal(global)) != nullptr) {
            m_kurse->lasseFallen(quelle);
        }
    }
}

void CHauptDialog::zeigeZiehCursor(QWidget& fenster, QPoint global) {
    // Without a drag the normal cursor comes back; outside both panes a drag shows the forbidden
    // cursor.
    if (!m_zugQuelle.ziehtGerade()) {
        fenster.unsetCursor();
        return;
    }
    Qt::CursorShape form = Qt::ForbiddenCursor;
    const QPoint inSchienen = m_schienen->viewport()->mapFromGlobal(global);
    const QPoint inKurse = m_kurse->viewport()->mapFromGlobal(global);
    if (m_schienen->viewport()->rect().contains(inSchienen)) {
        const CTafelZelle* ziel = m_schienen->zelleBei(inSchienen);
        // Drag-move shows on a rail header cell, on a cell of another column when dragging from
        // the rail pane, and on any cell when dragging a course from the list (not its header).
        // For example, dragging from rail column 2 onto a non-header cell of column 2 shows the
        // arrow.
        const bool andereSpalte = m_zugQuelle.art == CFAktiv::kSchienen && ziel != nullptr &&
                                  ziel->eintrag().spalte != m_zugQuelle.spalte;
        const bool kursDerListe = m_zugQuelle.art == CFAktiv::kKurse && m_zugQuelle.zeile > 0;
        if (ziel == nullptr) {
            form = Qt::ArrowCursor;
        } else if (ziel->eintrag().istKopf() || andereSpalte || kursDerListe) {
            form = Qt::DragMoveCursor;
        } else {
            form = Qt::ArrowCursor;
        }
    } else if (m_kurse->viewport()->rect().contains(inKurse)) {
        form = m_kurse->zelleBei(inKurse) != nullptr ? Qt::DragMoveCursor : Qt::ArrowCursor;
    }
    fenster.setCursor(form);
}
