#pragma once

#include <QWidget>

#include "dialoge/hauptdialog/viewdimension.h"
#include "plndaten/pln_o_kurs.h"  // complete for the signal

class CFarbStatic;
class CKursKnopf;

// One parallel course of an enrolment in the student window: the check box (ticked when the
// student attends the course) and the course's name, on red when the course is fixed.
class CParallelKursZelle : public QWidget {
    Q_OBJECT

public:
    CParallelKursZelle(const CViewDimension& dimension, QWidget* eltern = nullptr);

    void zeige(CPLN_O_Kurs* kurs, bool besucht);
    CPLN_O_Kurs* kurs() const { return m_kurs; }
    CKursKnopf* knopf() const { return m_knopf; }
    QString kursName() const;

signals:
    // An unticked box was clicked: the student is to change to this course.
    void gewaehlt(CPLN_O_Kurs* kurs);

private:
    CPLN_O_Kurs* m_kurs = nullptr;
    CKursKnopf* m_knopf = nullptr;
    CFarbStatic* m_name = nullptr;
};
