/*
 * Runs the participants window of one course: a header, a line of column heads, a stack of row
 * widgets and two scroll bars. resizeEvent does all layout. It recreates the rows to fit the
 * height and counts the columns that fit the width, then calls setzeLeisten for the scroll ranges
 * and fuelleZeilen for the texts. Both scroll bars hold 1-based indices: the first participant
 * shown and the first column shown. The header box switches the columns between rails and the
 * student's courses. Any change made through the student window or a course switch in the context
 * menu ends the dialog with Rejected, and zeigeBisEnde loops on that.
 */
#include "kursmitkollegiaten.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/druck/planoradruck.h"
#include "dialoge/gemeinsam/bearbeitensperre.h"
#include "dialoge/gemeinsam/zeigerdaten.h"
#include "dialoge/kollkurse/kollegiatfenster.h"
#include "dialoge/kursmitkollegiaten/tabstatic.h"
#include "dialoge/kursmitkollegiaten/teilnehmerkopf.h"
#include "dialoge/kursmitkollegiaten/teilnehmerzeilenfenster.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/bearbeiten/schienenspalten.h"
#include "plndaten/bearbeiten/teilnehmerzeile.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/color/farbe.h"
#include "tools/inidatei/formatdaten.h"

namespace {

// These mark the two swap-mode entries in QAction::data. Course entries leave data empty and carry
// their course in the "kurs" property, so waehle tests these two values first.
constexpr int kAktionKeinTauschen = -1;
constexpr int kAktionTauschen = -2;

}  // namespace

CKursMitKollegiaten::CKursMitKollegiaten(CPLN_Daten& daten, CPLN_O_Kurs& kurs, const CViewDimension& dimension,
                                         QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_kurs(kurs), m_dimension(dimension) {
    setWindowTitle(QStringLiteral("Kus mit Kollegiaten"));
    setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 12));
    // The limits are brought into order before anything is shown.
    kurs.setzeGrenzen(kurs.min, kurs.opt, kurs.max);
    m_kopf = new CTeilnehmerKopf(kurs, dimension, this);
    m_spaltenKopf = new CTabStatic(CTeilnehmerZeilenFenster::kSpaltenBreite, dimension.zeichenBreite, this);
    m_spaltenKopf->setFont(dimension.schrift);
    m_spaltenKopf->setzeHintergrund(farbe::ausWert(tafelFormat().fkKopf));
    m_senkrecht = new QScrollBar(Qt::Vertical, this);
    m_waagrecht = new QScrollBar(Qt::Horizontal, this);
    connect(m_kopf, &CTeilnehmerKopf::endeGeklickt, this, &QDialog::accept);
    connect(m_kopf, &CTeilnehmerKopf::druckenGeklickt, this, [this] { planoradruck::druckeKurs(this, m_daten, m_kurs); });
    // The column count differs between rails and courses, so the first column goes back to 1 and
    // the ranges are set again before the rows are filled.
    connect(m_kopf, &CTeilnehmerKopf::kurseUmgeschaltet, this, [this](bool kurse) {
        m_kurse = kurse;
        m_ersteSpalte = 1;
        setzeLeisten();
        fuelleZeilen();
    });
    connect(m_senkrecht, &QScrollBar::valueChanged, this, [this](int wert) {
        m_ersteZeile = wert;
        fuelleZeilen();
    });
    connect(m_waagrecht, &QScrollBar::valueChanged, this, [this](int wert) {
        m_ersteSpalte = wert;
        fuelleZeilen();
    });
    // The window covers the available screen less 20 px at the left and top, with a floor of 400
    // by 300. For example, a 1920 by 1040 area gives 1880 by 960 at offset 20,20.
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        setGeometry(flaeche.left() + 20, flaeche.top() + 20, std::max(flaeche.width() - 40, 400),
                    std::max(flaeche.height() - 80, 300));
    }
}

void CKursMitKollegiaten::zeigeBisEnde(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs,
                                       const CViewDimension& dimension) {
    // When editing is not possible now, no window opens at all.
    if (!bearbeitenMoeglich(eltern, daten)) {
        return;
    }
    for (;;) {
        // A new window is built each round, so it reads the course and its list afresh after a
        // change ended the last one.
        CKursMitKollegiaten fenster(daten, kurs, dimension, eltern);
        if (fenster.exec() == QDialog::Accepted) {
            break;
        }
    }
}

// Escape and closing end the window like "Ende": only a change ends it with cancel.
void CKursMitKollegiaten::reject() { accept(); }

// This covers two lines of character height plus 3 px: the header and the column heads. With a
// character height of 16 this gives 38.
int CKursMitKollegiaten::zeilenOben() const { return 2 * (m_dimension.zeichenHoehe + 3); }

// The height left after the horizontal bar and the top lines is divided by the line pitch, with at
// least one row. For example, a height of 600, a bar of 17 and a character height of 16 give (583
// - 38) / 19 = 28 rows.
int CKursMitKollegiaten::zeilenAnzahl() const {
    const int hoehe = height() - m_waagrecht->sizeHint().height();
    return std::max((hoehe - zeilenOben()) / (m_dimension.zeichenHoehe + 3), 1);
}

void CKursMitKollegiaten::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    const int cw = m_dimension.zeichenBreite;
    const int ch = m_dimension.zeichenHoehe;
    const int leiste = m_senkrecht->sizeHint().width();
    const int breite = width() - leiste;
    const int hoehe = height() - m_waagrecht->sizeHint().height();
    m_senkrecht->setGeometry(breite, 0, leiste, hoehe);
    m_waagrecht->setGeometry(0, hoehe, breite, height() - hoehe);
    m_kopf->setGeometry(1, 1, breite - 2, ch + 2);
    // The column heads start 14 characters plus 3 px in, next to the rows' column strip.
    m_spaltenKopf->setGeometry(2 + 14 * cw + 1, ch + 4, breite - 14 * cw - 5, ch + 2);
    // Each column takes 5 characters plus 1 px. For example, with a character width of 8 and a
    // width of 800, (800 - 176 - 2) / 41 = 15 columns, with at least 1.
    m_spalten = std::max((breite - 22 * cw - 2) / (5 * cw + 1), 1);
    // The rows must exist first, because the loop below indexes m_zeilen up to zeilenAnzahl().
    legeZeilenAn();
    const int anzahl = zeilenAnzahl();
    // The remaining height is split evenly and 1 px is kept as a gap. For example, 545 / 28 = 19,
    // so each row is 18 px high.
    const int zeilenHoehe = (hoehe - zeilenOben()) / anzahl - 1;
    for (int i = 0; i < anzahl; ++i) {
        m_zeilen[static_cast<size_t>(i)]->setGeometry(1, zeilenOben() + i * (zeilenHoehe + 1), breite - 2, zeilenHoehe);
    }
    m_kurse = false;  // the header unticks its box at every layout
    setzeLeisten();
    fuelleZeilen();
}

// The number of row widgets is made to match zeilenAnzahl(). Surplus rows are deleted from the
// end. New rows are connected and shown explicitly, because they can be created after the dialog
// is already visible.
void CKursMitKollegiaten::legeZeilenAn() {
    const auto anzahl = static_cast<size_t>(zeilenAnzahl());
    while (m_zeilen.size() > anzahl) {
        delete m_zeilen.back();
        m_zeilen.pop_back();
    }
    while (m_zeilen.size() < anzahl) {
        auto* zeile = new CTeilnehmerZeilenFenster(m_dimension, this);
        connect(zeile, &CTeilnehmerZeilenFenster::doppelGeklickt, this, &CKursMitKollegiaten::zeigeKollegiat);
        connect(zeile, &CTeilnehmerZeilenFenster::menuVerlangt, this, &CKursMitKollegiaten::zeigeMenu);
        zeile->show();
        m_zeilen.push_back(zeile);
    }
}

void CKursMitKollegiaten::setzeLeisten() {
    // Without the blockers, setRange and setValue would emit valueChanged and refill the rows
    // several times. The caller fills once afterwards.
    const QSignalBlocker sperreSenkrecht(m_senkrecht);
    const QSignalBlocker sperreWaagrecht(m_waagrecht);
    const int zeilen = static_cast<int>(m_zeilen.size());
    const int teilnehmer = m_kurs.teilnehmerListe().anzahl();
    // The largest first row is chosen so that the last page is full. For example, 40 participants
    // and 28 rows give a range of 1 to 13.
    m_senkrecht->setRange(1, std::max(teilnehmer - zeilen + 1, 1));
    m_senkrecht->setPageStep(std::max(zeilen - 1, 1));
    // After a resize or a change to the list, the first row is clamped to the new maximum.
    m_ersteZeile = std::min(m_ersteZeile, m_senkrecht->maximum());
    m_senkrecht->setValue(m_ersteZeile);

    int spalten = 0;
    if (m_kurse) {
        // In course mode, the widest row decides the column count: the largest number of active
        // enrolments of any student in the list.
        for (const CPLN_O_Belegung* belegung : m_kurs.teilnehmerListe().saetze<CPLN_O_Belegung>()) {
            if (belegung->kollegiat != nullptr) {
                spalten = std::max(spalten, belegung->kollegiat->anzahlAktiveBelegungen());
            }
        }
    } else {
        spalten = CSchienenSpalten::anzahlGezeigt(m_daten);
    }
    m_waagrecht->setRange(1, std::max(spalten - m_spalten + 1, 1));
    m_waagrecht->setPageStep(std::max(m_spalten - 1, 1));
    m_ersteSpalte = std::min(m_ersteSpalte, m_waagrecht->maximum());
    m_waagrecht->setValue(m_ersteSpalte);
}

void CKursMitKollegiaten::fuelleZeilen() {
    // The flag stops a nested fill while one is running. It is reset at the end.
    if (m_beschaeftigt) {
        return;
    }
    m_beschaeftigt = true;
    CPLN_Zeiger* knoten = m_kurs.teilnehmerListe().ersterKnoten();
    // The list is walked to the first row shown. If it is shorter, knoten becomes null and all
    // rows come out empty.
    for (int i = 1; i < m_ersteZeile && knoten != nullptr; ++i) {
        knoten = knoten->nachbarDanach();
    }
    for (CTeilnehmerZeilenFenster* zeile : m_zeilen) {
        // Rows past the end of the list get no enrolment and empty texts, so they ignore double
        // clicks and menu requests.
        CPLN_O_Belegung* belegung = knoten == nullptr ? nullptr : knoten->satzAls<CPLN_O_Belegung>();
        zeile->zeige(belegung, belegung == nullptr ? CTeilnehmerZeile::leer()
                                                   : CTeilnehmerZeile::von(m_daten, *belegung, m_kurse,
                                                                           m_ersteSpalte, m_spalten));
        knoten = knoten == nullptr ? nullptr : knoten->nachbarDanach();
    }
    // The column heads are built with the same first column and count as the rows, so the heads
    // and cells stay together.
    m_spaltenKopf->setzeText(qttext::ausKern(CTeilnehmerZeile::spaltenKopf(m_daten, m_kurse, m_ersteSpalte, m_spalten)));
    // The header is written again, because the participant count or the limits may have changed.
    m_kopf->zeige();
    m_beschaeftigt = false;
}

void CKursMitKollegiaten::zeigeKollegiat(CPLN_O_Belegung* belegung) {
    if (belegung->kollegiat == nullptr) {
        return;
    }
    // A true result from the student window means the student's courses changed. The list may be
    // stale, so the window ends for zeigeBisEnde to reopen it.
    if (CKollegiatFenster::zeige(this, m_daten, *belegung->kollegiat, m_dimension)) {
        done(QDialog::Rejected);
        return;
    }
    fuelleZeilen();
}

QString CKursMitKollegiaten::spaltenKopf() const { return m_spaltenKopf->text(); }

QMenu* CKursMitKollegiaten::erzeugeMenu(CPLN_O_Belegung& belegung) {
    // The mode change is written to the data, not only to the menu, and it stays after the menu
    // closes.
    if (m_daten.tauschModus() == kTauschNurImFach) {
        m_daten.setzeTauschModus(kTauschVerschieben);
    }
    auto* menu = new QMenu(this);
    // The first entry is the student's text, disabled so that it works as a title.
    menu->addAction(qttext::ausKern(belegung.kollegiat->spaltenText(0)))->setEnabled(false);
    menu->addSeparator();
    QAction* keinTauschen = menu->addAction(QStringLiteral("Kein Tauschen"));
    keinTauschen->setCheckable(true);
    keinTauschen->setChecked(m_daten.tauschModus() == kTauschVerschieben);
    keinTauschen->setData(kAktionKeinTauschen);
    QAction* tauschen = menu->addAction(QStringLiteral("Tauschen"));
    tauschen->setCheckable(true);
    tauschen->setChecked(m_daten.tauschModus() == kTauschAlle);
    tauschen->setData(kAktionTauschen);
    menu->addSeparator();
    // There is one entry per parallel course. It is ticked when the student attends that course
    // and enabled only when a switch is possible.
    for (const auto& parallel : CKurswechsel(m_daten).parallelkurse(belegung)) {
        QAction* aktion = menu->addAction(qttext::ausKern(parallel.kurs->bez));
        aktion->setCheckable(true);
        aktion->setChecked(parallel.besucht);
        aktion->setEnabled(parallel.moeglich);
        aktion->setProperty("kurs", alsZeigerDaten(parallel.kurs));
    }
    return menu;
}

void CKursMitKollegiaten::zeigeMenu(CPLN_O_Belegung* belegung, const QPoint& wo) {
    QMenu* menu = erzeugeMenu(*belegung);
    // exec blocks until the menu closes. It returns null when the menu is dismissed without a
    // choice.
    QAction* gewaehlt = menu->exec(wo);
    if (gewaehlt != nullptr) {
        waehle(*belegung, gewaehlt);
    }
    // The menu has the dialog as its parent, so without this each shown menu would stay until the
    // dialog is destroyed.
    menu->deleteLater();
}

void CKursMitKollegiaten::waehle(CPLN_O_Belegung& belegung, QAction* aktion) {
    // Course entries have an empty QVariant in data, so neither mode test matches them.
    if (aktion->data() == kAktionKeinTauschen) {
        m_daten.setzeTauschModus(kTauschVerschieben);
        return;
    }
    if (aktion->data() == kAktionTauschen) {
        m_daten.setzeTauschModus(kTauschAlle);
        return;
    }
    // An entry without a course property, such as the title, changes nothing.
    auto* kurs = ausZeigerDaten<CPLN_O_Kurs>(aktion->property("kurs"));
    if (kurs == nullptr) {
        return;
    }
    // This must be read before the switch, because afterwards the current course would already be
    // the chosen one.
    const bool anderer = kurs != belegung.aktuellerKurs();
    const bool gewechselt = CKurswechsel(m_daten).wechsle(belegung, kurs);
    fuelleZeilen();
    // Only a successful switch to a different course ends the window. Picking the current course,
    // or a switch that fails, keeps it open with refreshed rows.
    if (anderer && gewechselt) {
        done(QDialog::Rejected);
    }
}
