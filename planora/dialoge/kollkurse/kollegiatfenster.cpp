/*
 * Shows one student's enrolments for editing: a header with name, warning, swap box and OK, then
 * the rails strip, then a scrolled grid of CBelegungsZeile rows. Row signals lead to the enrolment
 * dialog, the fixed toggle and course changes. Each change re-evaluates the parallel-course cells
 * and the strip. A snapshot of every enrolment's subject and current course, taken at
 * construction, lets zeige report whether anything differs on close.
 */
#include "kollegiatfenster.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/kollkurse/belegungaenderndialog.h"
#include "dialoge/kollkurse/belegungszeile.h"
#include "dialoge/kollkurse/schienenstreifen.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "tools/color/farbe.h"
#include "tools/color/farbstatic.h"
#include "tools/inidatei/formatdaten.h"

CKollegiatFenster::CKollegiatFenster(CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat, const CViewDimension& dimension,
                                     QWidget* eltern)
    : QDialog(eltern), m_daten(daten), m_kollegiat(kollegiat), m_dimension(dimension) {
    setWindowTitle(QStringLiteral("Kollegiatendaten ändern"));
    const CFormatDaten& format = tafelFormat();
    // Taken before anything can change, so it holds the opening state that geaendert compares
    // against.
    m_anfang = stand();

    m_kopf = new QWidget(this);
    m_name = new CFarbStatic(m_kopf);
    m_name->setzeHintergrund(farbe::ausWert(format.fkKopf));
    m_name->setText(qttext::ausKern(kollegiat.klasseUndName()));
    m_warnung = new CFarbStatic(m_kopf);
    m_warnung->setzeHintergrund(QColor(255, 0, 0));
    m_warnung->setText(QStringLiteral("Bitte beachten: Keine Überprüfung auf Zulässigkeit der Belegung!"));
    m_tauschen = new QCheckBox(QStringLiteral("Tauschen"), m_kopf);
    // Checked only in the all-swap mode; any other mode shows it unchecked.
    m_tauschen->setChecked(daten.tauschModus() == kTauschAlle);
    m_ok = new QPushButton(QStringLiteral("OK"), m_kopf);
    for (QWidget* feld : std::initializer_list<QWidget*>{m_name, m_warnung, m_tauschen, m_ok}) {
        feld->setFont(dimension.schrift);
    }
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box follows the swap mode, not its own click.
    connect(m_tauschen, &QCheckBox::clicked, this, &CKollegiatFenster::tauschenUmschalten);

    m_streifen = new CSchienenStreifen(daten, kollegiat, dimension, this);

    m_raster = new QScrollArea(this);
    m_raster->setFrameStyle(QFrame::NoFrame);
    auto* inhalt = new QWidget();
    const int zeilenAbstand = dimension.zeichenHoehe + 5;
    // All kZeilen rows are created up front and reused. zeigeBelegungen assigns the enrolments and
    // hides the unused rows.
    for (int i = 0; i < kZeilen; ++i) {
        auto* zeile = new CBelegungsZeile(daten, dimension, inhalt);
        zeile->move(1, 1 + i * zeilenAbstand);
        connect(zeile, &CBelegungsZeile::belegungGeklickt, this, &CKollegiatFenster::belegungAendern);
        connect(zeile, &CBelegungsZeile::fixGeklickt, this, &CKollegiatFenster::fixUmschalten);
        connect(zeile, &CBelegungsZeile::kursGewaehlt, this, &CKollegiatFenster::kursWaehlen);
        m_zeilen.push_back(zeile);
    }
    // Wide enough for the subject with the most parallel courses.
    const int parallele = std::clamp(daten.groessteKursZahl(), 1, CBelegungsZeile::kMaxZellen);
    // Nine characters per parallel course plus ten for the enrolment field and marker. With a
    // largest course count of 15, parallele is clamped to 12, and 0 becomes 1. With 4 courses and
    // cw = 8, the width is 46 * 8 = 368 pixels.
    inhalt->resize((9 * parallele + 10) * dimension.zeichenBreite, 1 + kZeilen * zeilenAbstand);
    m_raster->setWidget(inhalt);
    // An arrow or wheel step moves one row, and a page step moves three rows.
    m_raster->verticalScrollBar()->setSingleStep(zeilenAbstand);
    m_raster->verticalScrollBar()->setPageStep(3 * zeilenAbstand);
    zeigeBelegungen();
    resize(std::max(dimension.breite, 640), std::max(dimension.hoehe, 480));
}

bool CKollegiatFenster::zeige(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat,
                              const CViewDimension& dimension) {
    CKollegiatFenster fenster(daten, kollegiat, dimension, eltern);
    // Opened maximised; the size set in the constructor becomes the restored size.
    fenster.setWindowState(Qt::WindowMaximized);
    fenster.exec();
    // True when the set of enrolments, or any enrolment's subject or current course, differs from
    // the opening state.
    return fenster.geaendert();
}

CKollegiatFenster::Stand CKollegiatFenster::stand() const {
    Stand liste;
    for (const CPLN_O_Belegung* belegung : m_kollegiat.belegungen()) {
        liste.emplace_back(belegung, belegung->fach, belegung->aktuellerKurs());
    }
    return liste;
}

bool CKollegiatFenster::geaendert() const { return stand() != m_anfang; }

void CKollegiatFenster::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    const int cw = m_dimension.zeichenBreite;
    const int ch = m_dimension.zeichenHoehe;
    const int breite = width();
    // Two header lines of height ch + 2. The first holds the name, swap box and OK; the second
    // holds the warning at y = ch + 4.
    const int kopfHoehe = 2 * (ch + 3) + 2;
    m_kopf->setGeometry(1, 1, breite - 3, kopfHoehe);
    const int okBreite = std::max(6 * cw, m_ok->sizeHint().width());
    const int tauschenBreite = std::max(8 * cw + 3, m_tauschen->sizeHint().width());
    m_ok->setGeometry(m_kopf->width() - okBreite, 0, okBreite, ch + 2);
    m_tauschen->setGeometry(m_ok->x() - tauschenBreite - 4, 0, tauschenBreite, ch + 2);
    m_name->setGeometry(0, 0, m_tauschen->x() - 4, ch + 2);
    m_warnung->setGeometry(0, ch + 4, m_kopf->width(), ch + 2);

    // The strip starts half a character width below the header. The grid takes the remaining
    // height, but at least one line.
    const int streifenOben = m_kopf->geometry().bottom() + cw / 2 + 2;
    m_streifen->setGeometry(2, streifenOben, breite - 4, m_streifen->hoeheFuer());
    const int rasterOben = m_streifen->geometry().bottom() + 2;
    m_raster->setGeometry(2, rasterOben, breite - 4, std::max(height() - 2 - rasterOben, ch));
}

void CKollegiatFenster::zeigeBelegungen() {
    size_t i = 0;
    for (CPLN_O_Belegung* belegung : m_kollegiat.belegungen()) {
        // Enrolments beyond the number of rows are not shown.
        if (i >= m_zeilen.size()) {
            break;
        }
        m_zeilen[i]->zeige(belegung);
        m_zeilen[i++]->show();
    }
    // The first row without an enrolment takes a new one; the rows below stay hidden.
    for (bool erste = true; i < m_zeilen.size(); ++i, erste = false) {
        m_zeilen[i]->zeige(nullptr);
        m_zeilen[i]->setVisible(erste);
    }
    m_streifen->aktualisiere();
}

void CKollegiatFenster::bewerteAlleZellen() {
    for (CBelegungsZeile* zeile : m_zeilen) {
        if (zeile->belegung() != nullptr) {
            zeile->bewerteZellen();
        }
    }
    m_streifen->aktualisiere();
}

void CKollegiatFenster::belegungAendern(CBelegungsZeile* zeile) {
    CPLN_O_Belegung* belegung = zeile->belegung();
    if (belegung == nullptr) {
        // A click on the empty row creates the enrolment first, so the dialog always edits an
        // existing one. bearbeite deletes it again if it is left without a subject.
        belegung = m_daten.neueBelegung(m_kollegiat);
        zeile->zeige(belegung);
    }
    CBelegungAendernDialog::bearbeite(this, m_daten, *belegung, [this, zeile] {
        zeile->bewerteZellen();
        m_streifen->aktualisiere();
    });
    // All rows are redrawn afterwards, because the dialog may have deleted the enrolment or added
    // a new one, which shifts the rows.
    zeigeBelegungen();
}

void CKollegiatFenster::fixUmschalten(CBelegungsZeile* zeile) {
    CPLN_O_Belegung* belegung = zeile->belegung();
    // Only rows with an enrolment emit fixGeklickt, so belegung is non-null here.
    belegung->setzeFixiert(!belegung->istFixiert());
    zeile->bewerteZellen();
}

void CKollegiatFenster::kursWaehlen(CPLN_O_Belegung* belegung, CPLN_O_Kurs* kurs) {
    if (!CKurswechsel(m_daten).wechsle(*belegung, kurs)) {
        // The cell was offered because the check found a way; the plan may have changed since.
        rueckfrage::warnung(this, QStringLiteral("Der Kurswechsel ist nicht mehr ohne Kollision möglich."),
                            QStringLiteral("Belegungsmöglichkeiten"));
    }
    // Every row is re-evaluated, not only the one changed, since the student's courses have
    // changed.
    bewerteAlleZellen();
}

void CKollegiatFenster::tauschenUmschalten() {
    // Toggles between all-swap and swap-within-subject based on the plan's current mode, then sets
    // the box to match. The box's own click state is ignored.
    const bool alle = m_daten.tauschModus() != kTauschAlle;
    m_daten.setzeTauschModus(alle ? kTauschAlle : kTauschNurImFach);
    m_tauschen->setChecked(alle);
    bewerteAlleZellen();
}
