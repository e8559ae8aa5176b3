#pragma once

#include <QWidget>

#include "dialoge/hauptdialog/viewdimension.h"
#include "plndaten/bearbeiten/teilnehmerzeile.h"
#include "plndaten/pln_o_belegung.h"  // complete for the signals

class CFarbStatic;
class CTabStatic;

// One row of the participants window, linked with one enrolment of the course (or none): the
// student's class, the enrolment's fixed marker, the student's name, and the student's course
// per rail (or the student's courses) five characters to a column.
class CTeilnehmerZeilenFenster : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpaltenBreite = 5;

    CTeilnehmerZeilenFenster(const CViewDimension& dimension, QWidget* eltern = nullptr);

    void zeige(CPLN_O_Belegung* belegung, const CTeilnehmerZeile& texte);
    CPLN_O_Belegung* belegung() const { return m_belegung; }
    QString nameText() const;
    QString fixText() const;
    QString spaltenText() const;

signals:
    void doppelGeklickt(CPLN_O_Belegung* belegung);
    void menuVerlangt(CPLN_O_Belegung* belegung, const QPoint& wo);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    CViewDimension m_dimension;
    CPLN_O_Belegung* m_belegung = nullptr;
    CFarbStatic* m_klasse = nullptr;
    CFarbStatic* m_fix = nullptr;
    CFarbStatic* m_name = nullptr;
    CTabStatic* m_spalten = nullptr;
};
