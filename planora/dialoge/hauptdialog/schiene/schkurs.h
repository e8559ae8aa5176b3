#pragma once

#include <QPoint>
#include <QString>

#include "hauptdialog/kursnamezelle.h"
#include "hauptdialog/zellteil.h"
#include "plndaten/oberflaeche.h"

class CPLN_O_KursInSchiene;
class QPainter;

// One course of a rail column: the fixed box ("F" or "-") and the course's name. A row below
// the rail's last course shows "-----".
class CSchKurs : public CKursNameZelle, public CKursInSchieneZelle {
public:
    CSchKurs(CZellTafel& tafel, int spalte, int zeile);

    // Any thread.
    void zeige(char fixierung, std::string_view kursName) override;
    void zeigeLeer();

    // Main thread.
    CPLN_O_KursInSchiene* kursInSchiene() const { return m_kursInSchiene; }
    void setzeKursInSchiene(CPLN_O_KursInSchiene* kis) { m_kursInSchiene = kis; }

    static ZellTeil teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe);


protected:
    void zeichneFelder(QPainter& maler, const CZellStil& stil, const QColor& farbe) const override;

private:
    CPLN_O_KursInSchiene* m_kursInSchiene = nullptr;
};
