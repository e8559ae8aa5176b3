#pragma once

#include <QWidget>
#include <array>

#include "dialoge/hauptdialog/viewdimension.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class CFarbStatic;
class CPLN_O_Kurs;

// The header of the participants window: the course's name, fixed flag, limits (editable),
// number of students, the "Kurse" box, the print button and "Ende".
class CTeilnehmerKopf : public QWidget {
    Q_OBJECT

public:
    CTeilnehmerKopf(CPLN_O_Kurs& kurs, const CViewDimension& dimension, QWidget* eltern = nullptr);

    // The texts of the course written again.
    void zeige();

    QLineEdit* minFeld() const { return m_min; }
    QLineEdit* optFeld() const { return m_opt; }
    QLineEdit* maxFeld() const { return m_max; }
    QCheckBox* kurseKnopf() const { return m_kurse; }
    QPushButton* druckKnopf() const { return m_drucken; }
    QPushButton* endeKnopf() const { return m_ende; }
    CFarbStatic* anzahlFeld() const { return m_anzahl; }
    CFarbStatic* fixFeld() const { return m_fix; }

signals:
    void kurseUmgeschaltet(bool kurse);
    void druckenGeklickt();
    void endeGeklickt();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // Optimum as typed, minimum at most and maximum at least the optimum; the minimum and
    // maximum fields show what was stored.
    void uebernimmGrenzen();

    CPLN_O_Kurs& m_kurs;
    CViewDimension m_dimension;
    // "Kurs:", "Fix:", "Min:", "Opt:", "Max:", "Anz:".
    std::array<CFarbStatic*, 6> m_beschriftungen{};
    CFarbStatic* m_name = nullptr;
    CFarbStatic* m_fix = nullptr;
    QLineEdit* m_min = nullptr;
    QLineEdit* m_opt = nullptr;
    QLineEdit* m_max = nullptr;
    CFarbStatic* m_anzahl = nullptr;
    QCheckBox* m_kurse = nullptr;
    QPushButton* m_drucken = nullptr;
    QPushButton* m_ende = nullptr;
};
