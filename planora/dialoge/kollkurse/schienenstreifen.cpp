#include "schienenstreifen.h"

#include "dialoge/kollkurse/staticschiene.h"
#include "plndaten/bearbeiten/kollegiatschienen.h"
#include "plndaten/pln_o_kollegiat.h"

CSchienenStreifen::CSchienenStreifen(CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat, const CViewDimension& dimension,
                                     QWidget* eltern)
    : QWidget(eltern), m_daten(daten), m_kollegiat(kollegiat), m_dimension(dimension) {
    for (CPLN_O_Schiene* schiene : CKollegiatSchienen::schienen(daten, kollegiat.k12)) {
        auto* feld = new CStaticSchiene(*schiene, this);
        feld->setFont(dimension.schrift);
        m_felder.push_back(feld);
    }
    aktualisiere();
}

int CSchienenStreifen::hoeheFuer() const {
    return (static_cast<int>(m_felder.size()) / kJeZeile + 2) * m_dimension.zeichenHoehe + 1;
}

void CSchienenStreifen::aktualisiere() { CKollegiatSchienen::zeige(m_daten, m_kollegiat); }

void CSchienenStreifen::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const int breite = (width() - 4) / kJeZeile;
    const int zeile = m_dimension.zeichenHoehe + 1;
    for (size_t i = 0; i < m_felder.size(); ++i) {
        const int j = static_cast<int>(i) % kJeZeile;
        const int m = static_cast<int>(i) / kJeZeile;
        m_felder[i]->setGeometry(1 + j * breite, 1 + m * zeile, breite, zeile);
    }
}
