#pragma once

#include <QPoint>
#include <QString>

#include "hauptdialog/tafelzelle.h"
#include "hauptdialog/zellteil.h"
#include "plndaten/oberflaeche.h"

class CPLN_O_KursInSchiene;
class QPainter;

// One course of a rail column: the fixed box ("F" or "-") and the course's name. A row below
// the rail's last course shows "-----".
class CSchKurs : public CTafelZelle, public CKursInSchieneZelle {
public:
    CSchKurs(CZellTafel& tafel, int spalte, int zeile);

    // Any thread.
    void zeige(char fixierung, std::string_view kursName) override;
    void zeigeLeer();
    // The box alone, right after the planner toggled it here: "F" or a blank.
    void zeigeFixierung(QChar fixierung);

    // Main thread.
    CPLN_O_KursInSchiene* kursInSchiene() const { return m_kursInSchiene; }
    void setzeKursInSchiene(CPLN_O_KursInSchiene* kis) { m_kursInSchiene = kis; }

    void zeichne(QPainter& maler, const CZellStil& stil) const;
    static ZellTeil teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe);

    QString name() const;
    QChar fixierung() const;

private:
    CPLN_O_KursInSchiene* m_kursInSchiene = nullptr;
    QString m_name;
    QChar m_fixierung = u'-';
};
