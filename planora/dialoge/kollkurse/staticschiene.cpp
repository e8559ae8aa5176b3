/*
 * Each field links itself to its rail when built and unlinks when destroyed; faerbe switches its
 * background between the board's active and normal colours, and setzeText shows a core string.
 */
#include "staticschiene.h"

#include "dialoge/hauptdialog/tafelformat.h"
#include "fenster/qttext.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/color/farbe.h"
#include "tools/inidatei/formatdaten.h"

CStaticSchiene::CStaticSchiene(CPLN_O_Schiene& schiene, QWidget* eltern) : CFarbStatic(eltern), m_schiene(schiene) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setToolTip(QStringLiteral("Schiene %1").arg(qttext::ausKern(schiene.bez)));
    m_schiene.setzeFenster(this);
    faerbe(false);
}

CStaticSchiene::~CStaticSchiene() {
    // Unlinks only while the rail still points here, so a newer field registered for the same rail
    // stays linked.
    if (m_schiene.fenster() == this) {
        m_schiene.setzeFenster(nullptr);
    }
}

void CStaticSchiene::faerbe(bool hervorgehoben) {
    m_hervorgehoben = hervorgehoben;
    const CFormatDaten& format = tafelFormat();
    setzeHintergrund(farbe::ausWert(hervorgehoben ? format.fkAktiv : format.fkNormal));
}

void CStaticSchiene::setzeText(std::string_view text) { setText(qttext::ausKern(text)); }
