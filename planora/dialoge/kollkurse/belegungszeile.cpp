/*
 * Lays out and fills one enrolment row in character units: a raised field with subject and kind, a
 * fixed marker and up to kMaxZellen parallel-course cells. zeige sets the enrolment. bewerteZellen
 * asks CKurswechsel for the parallel courses and shows a cell only for each possible one. Clicks
 * leave as signals carrying the row or the enrolment.
 */
#include "belegungszeile.h"

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/kollkurse/parallelkurszelle.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/kurswechsel.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kurs.h"
#include "tools/color/farbe.h"
#include "tools/color/farbstatic.h"
#include "tools/inidatei/formatdaten.h"

CBelegungsZeile::CBelegungsZeile(CPLN_Daten& daten, const CViewDimension& dimension, QWidget* eltern)
    : QWidget(eltern), m_daten(daten) {
    const int cw = dimension.zeichenBreite;
    const int ch = dimension.zeichenHoehe;
    const QColor normal = farbe::ausWert(tafelFormat().fkNormal);
    m_feld = new CFarbStatic(this);
    // The enrolment field is seven characters wide, ending at 7*cw+2. The marker, one character
    // wide, starts one pixel later.
    m_feld->setGeometry(1, 1, 7 * cw + 1, ch + 1);
    m_feld->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_feld->setCursor(Qt::PointingHandCursor);
    m_feld->setToolTip(QStringLiteral("Belegung ändern"));
    m_fix = new CFarbStatic(this, true);
    m_fix->setGeometry(7 * cw + 3, 1, cw + 1, ch + 1);
    m_fix->setCursor(Qt::PointingHandCursor);
    for (CFarbStatic* feld : {m_feld, m_fix}) {
        feld->setFont(dimension.schrift);
        feld->setzeHintergrund(normal);
    }
    for (int k = 0; k < kMaxZellen; ++k) {
        auto* zelle = new CParallelKursZelle(dimension, this);
        // Cells sit seven characters apart, starting at x = 8*cw+7. With cw = 8, cell 2 starts at
        // 71 + 112 = 183 and is 54 pixels wide.
        zelle->setGeometry(8 * cw + 7 + 7 * cw * k, 1, 7 * cw - 2, ch + 1);
        zelle->hide();
        connect(zelle, &CParallelKursZelle::gewaehlt, this, [this](CPLN_O_Kurs* kurs) {
            if (m_belegung != nullptr) {
                // In the empty row, which has no enrolment, a cell's choice is dropped.
                emit kursGewaehlt(m_belegung, kurs);
            }
        });
        m_zellen.push_back(zelle);
    }
    resize(8 * cw + 7 + 7 * cw * kMaxZellen, ch + 2);
    connect(m_feld, &CFarbStatic::geklickt, this, [this] { emit belegungGeklickt(this); });
    connect(m_fix, &CFarbStatic::geklickt, this, [this] {
        if (m_belegung != nullptr) {
            emit fixGeklickt(this);
        }
    });
}

void CBelegungsZeile::zeige(CPLN_O_Belegung* belegung) {
    m_belegung = belegung;
    schreibeTexte();
    bewerteZellen();
}

void CBelegungsZeile::schreibeTexte() {
    if (m_belegung == nullptr) {
        m_feld->clear();
        m_fix->clear();
        return;
    }
    // An empty kind is shown as a dash after the subject text.
    const std::string art = m_belegung->art.empty() ? std::string("-") : m_belegung->art;
    const std::string fach = m_belegung->fach == nullptr ? std::string() : m_belegung->fachText();
    m_feld->setText(qttext::ausKern(fach + " " + art));
    m_fix->setText(m_belegung->istFixiert() ? QStringLiteral("F") : QStringLiteral("-"));
}

void CBelegungsZeile::bewerteZellen() {
    // Rewrites the texts as well, so after a change a caller needs only this call.
    schreibeTexte();
    std::vector<CKurswechsel::Parallelkurs> kurse;
    if (m_belegung != nullptr) {
        kurse = CKurswechsel(m_daten).parallelkurse(*m_belegung);
    }
    for (size_t k = 0; k < m_zellen.size(); ++k) {
        // Cell k shows the k-th parallel course only when it is marked possible. Courses beyond
        // the number of cells are not shown.
        const bool da = k < kurse.size() && kurse[k].moeglich;
        m_zellen[k]->setVisible(da);
        m_zellen[k]->zeige(da ? kurse[k].kurs : nullptr, da && kurse[k].besucht);
    }
}

std::vector<CParallelKursZelle*> CBelegungsZeile::sichtbareZellen() const {
    std::vector<CParallelKursZelle*> liste;
    for (CParallelKursZelle* zelle : m_zellen) {
        if (!zelle->isHidden()) {
            liste.push_back(zelle);
        }
    }
    return liste;
}
