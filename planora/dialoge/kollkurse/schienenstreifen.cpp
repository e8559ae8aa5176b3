/*
 * Builds a name label and a CStaticSchiene for each rail CKollegiatSchienen lists for the
 * student's year group and lays them out fifteen to a line on each resize; the course texts come
 * from CKollegiatSchienen::zeige, not from the strip itself.
 */
#include "schienenstreifen.h"

#include <algorithm>

#include "dialoge/hauptdialog/tafelformat.h"
#include "dialoge/kollkurse/staticschiene.h"
#include "fenster/qttext.h"
#include "plndaten/bearbeiten/kollegiatschienen.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/color/farbe.h"
#include "tools/color/farbstatic.h"
#include "tools/inidatei/formatdaten.h"

CSchienenStreifen::CSchienenStreifen(CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat, const CViewDimension& dimension,
                                     QWidget* eltern)
    : QWidget(eltern), m_daten(daten), m_kollegiat(kollegiat), m_dimension(dimension) {
    const QColor kopf = farbe::ausWert(tafelFormat().fkKopf);
    for (CPLN_O_Schiene* schiene : CKollegiatSchienen::schienen(daten, kollegiat.k12)) {
        auto* name = new CFarbStatic(this);
        name->setText(qttext::ausKern(schiene->bez));
        name->setAlignment(Qt::AlignCenter);
        name->setzeHintergrund(kopf);
        auto* feld = new CStaticSchiene(*schiene, this);
        for (QWidget* teil : std::initializer_list<QWidget*>{name, feld}) {
            teil->setFont(dimension.schrift);
        }
        m_namen.push_back(name);
        m_felder.push_back(feld);
    }
    // Runs after the loop, when every field has already linked itself to its rail in its own
    // constructor.
    aktualisiere();
}

int CSchienenStreifen::hoeheFuer() const {
    // Rounds up and keeps at least one line: 20 rails give (20 + 14) / 15 = 2 lines, so with a
    // character height of 16 the strip needs 2 * 2 * 17 + 1 = 69 pixels.
    const int zeilen = std::max((static_cast<int>(m_felder.size()) + kJeZeile - 1) / kJeZeile, 1);
    return zeilen * 2 * (m_dimension.zeichenHoehe + 1) + 1;
}

void CSchienenStreifen::aktualisiere() { CKollegiatSchienen::zeige(m_daten, m_kollegiat); }

void CSchienenStreifen::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // Four pixels are left for the border: at width 604 each field is 40 wide, so rail 17 (j 2, m
    // 1) has its name at x 81 on the third line and its field on the fourth.
    const int breite = (width() - 4) / kJeZeile;
    const int zeile = m_dimension.zeichenHoehe + 1;
    for (size_t i = 0; i < m_felder.size(); ++i) {
        const int j = static_cast<int>(i) % kJeZeile;
        const int m = static_cast<int>(i) / kJeZeile;
        m_namen[i]->setGeometry(1 + j * breite, 1 + 2 * m * zeile, breite, zeile);
        m_felder[i]->setGeometry(1 + j * breite, 1 + (2 * m + 1) * zeile, breite, zeile);
    }
}
