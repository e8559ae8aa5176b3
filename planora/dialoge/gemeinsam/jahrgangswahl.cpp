/*
 * Keeps the chosen year group as '2' or '3' and places its two radio buttons on the parent. It
 * emits gewechselt only when a click actually changes the year group.
 */
#include "jahrgangswahl.h"

#include <QRadioButton>

#include "dialoge/gemeinsam/rechteck.h"

// Any value other than '3' becomes '2', so 'x' starts with K11 checked.
CJahrgangsWahl::CJahrgangsWahl(QWidget* eltern, char jahrgang) : QObject(eltern), m_jahrgang(jahrgang == '3' ? '3' : '2') {
    m_k11 = legeAuf(new QRadioButton(QStringLiteral("K11")), eltern, 160, 10, 230, 40);
    m_k12 = legeAuf(new QRadioButton(QStringLiteral("K12")), eltern, 250, 10, 310, 40);
    (m_jahrgang == '2' ? m_k11 : m_k12)->setChecked(true);
    connect(m_k11, &QRadioButton::clicked, this, [this] { waehle('2'); });
    connect(m_k12, &QRadioButton::clicked, this, [this] { waehle('3'); });
}

void CJahrgangsWahl::waehle(char jahrgang) {
    (jahrgang == '2' ? m_k11 : m_k12)->setChecked(true);
    if (jahrgang != m_jahrgang) {
        m_jahrgang = jahrgang;
        emit gewechselt(jahrgang);
    }
}
