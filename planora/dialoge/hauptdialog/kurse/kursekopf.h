#pragma once

#include <QString>

#include "hauptdialog/tafelzelle.h"

class QPainter;

// The head of the course pane: the title "Kurse" and the number of courses that still have
// hours to place (all year groups). It never starts a drag.
class CKurseKopf : public CTafelZelle {
public:
    explicit CKurseKopf(CZellTafel& tafel);

    void zeige(int anzahl);
    void zeichne(QPainter& maler, const CZellStil& stil) const;
    int anzahl() const;

private:
    int m_anzahl = 0;
};
