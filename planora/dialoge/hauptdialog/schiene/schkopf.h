#pragma once

#include <QPoint>
#include <QString>

#include "hauptdialog/tafelzelle.h"
#include "hauptdialog/zellteil.h"
#include "plndaten/oberflaeche.h"

class CPLN_O_Schiene;
class QPainter;

// The header of one rail column: the rail's name and weekly hours, the number of students in
// its courses, the selection box (red while marked in selection mode) and the fixed box ("X").
// A column without a rail shows "Neu": a release or double click there makes a new rail.
class CSchKopf : public CTafelZelle, public CSchienenKopf {
public:
    CSchKopf(CZellTafel& tafel, int spalte);

    // Any thread.
    void zeige(std::string_view kurzName, int teilnehmer, std::string_view stunden, char fixierung,
               bool markiert) override;
    void zeigeNeu();

    // Main thread.
    CPLN_O_Schiene* schiene() const { return m_schiene; }
    void setzeSchiene(CPLN_O_Schiene* schiene) { m_schiene = schiene; }

    void zeichne(QPainter& maler, const CZellStil& stil) const;
    // `lokal` relative to the cell.
    static ZellTeil teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe);

    QString name() const;
    QString stunden() const;
    int teilnehmer() const;
    QChar fixierung() const;
    bool markiert() const;

private:
    CPLN_O_Schiene* m_schiene = nullptr;
    QString m_name;
    QString m_stunden;
    int m_teilnehmer = 0;
    QChar m_fixierung = u' ';
    bool m_markiert = false;
};
