#pragma once

#include <QPoint>
#include <QString>

#include "hauptdialog/kursnamezelle.h"
#include "hauptdialog/zellteil.h"
#include "plndaten/oberflaeche.h"

class CPLN_O_Kurs;
class QPainter;

// One row of the course pane: the fixed box, the course's name, the selection box (red while
// the course is marked and the selection mode is on) and the hours still to place.
class CKurseKurs : public CKursNameZelle, public CKursZelle {
public:
    CKurseKurs(CZellTafel& tafel, int zeile);

    // Any thread.
    void zeige(char fixierung, int restStunden, std::string_view name, bool markiert) override;
    void zeigeLeer();

    // Main thread.
    CPLN_O_Kurs* kurs() const { return m_kurs; }
    void setzeKurs(CPLN_O_Kurs* kurs) { m_kurs = kurs; }

    static ZellTeil teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe);

    QString restStunden() const;
    bool markiert() const;

protected:
    void zeichneFelder(QPainter& maler, const CZellStil& stil, const QColor& farbe) const override;

private:
    CPLN_O_Kurs* m_kurs = nullptr;
    QString m_restStunden;
    bool m_markiert = false;
};
