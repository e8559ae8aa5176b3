#pragma once

#include <QPoint>
#include <QString>

#include "hauptdialog/tafelzelle.h"
#include "hauptdialog/zellteil.h"
#include "plndaten/oberflaeche.h"

class CPLN_O_Kurs;
class QPainter;

// One row of the course pane: the fixed box, the course's name, the selection box (red while
// the course is marked in selection mode) and the hours still to place.
class CKurseKurs : public CTafelZelle, public CKursZelle {
public:
    CKurseKurs(CZellTafel& tafel, int zeile);

    // Any thread.
    void zeige(char fixierung, int restStunden, std::string_view name, bool markiert) override;
    void zeigeLeer();
    void zeigeFixierung(QChar fixierung);

    // Main thread.
    CPLN_O_Kurs* kurs() const { return m_kurs; }
    void setzeKurs(CPLN_O_Kurs* kurs) { m_kurs = kurs; }

    void zeichne(QPainter& maler, const CZellStil& stil) const;
    static ZellTeil teilBei(QPoint lokal, int zeichenBreite, int zeichenHoehe);

    QString name() const;
    QChar fixierung() const;
    QString restStunden() const;
    bool markiert() const;

private:
    CPLN_O_Kurs* m_kurs = nullptr;
    QString m_name;
    QString m_restStunden;
    QChar m_fixierung = u'-';
    bool m_markiert = false;
};
