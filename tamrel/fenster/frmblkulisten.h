#pragma once

#include <QDialog>
#include <vector>

#include "tamrel/druck/blockleser.h"

class QComboBox;
class QListWidget;
class QRadioButton;
struct CTamrelZustand;

// "Bl&ock-Kurs-Listen": the planner chooses a cohort, one or more blocks of the school year and
// the orientation, and prints which course each student of the cohort attends in each block.
// Opened modally from the main window.
class frmBlKuListen : public QDialog {
    Q_OBJECT
public:
    frmBlKuListen(CTamrelZustand& zustand, QWidget* eltern);

private:
    void kohorteGewaehlt(int index);
    void drucken();
    std::vector<CBlockEintrag> gewaehlteBloecke() const;

    CTamrelZustand& m_zustand;
    std::vector<CBlockEintrag> m_bloecke;
    QComboBox* m_jahrgang;
    QListWidget* m_liste;
    QRadioButton* m_hochformat;
    QRadioButton* m_querformat;
};
