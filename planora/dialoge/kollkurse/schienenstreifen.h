#pragma once

#include <QWidget>
#include <vector>

#include "dialoge/hauptdialog/viewdimension.h"

class CFarbStatic;
class CStaticSchiene;
class CPLN_Daten;
class CPLN_O_Kollegiat;

// The student window's rails strip: one field per rail of the student's year group, fifteen to
// a line, each showing the student's course in that rail ("---" for none) under the rail's name.
class CSchienenStreifen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kJeZeile = 15;

    CSchienenStreifen(CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat, const CViewDimension& dimension,
                      QWidget* eltern = nullptr);

    // The height the strip needs: a line of names and a line of fields for every fifteen rails.
    int hoeheFuer() const;
    // The student's courses written into the fields again.
    void aktualisiere();
    const std::vector<CStaticSchiene*>& felder() const { return m_felder; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    CPLN_Daten& m_daten;
    CPLN_O_Kollegiat& m_kollegiat;
    CViewDimension m_dimension;
    std::vector<CStaticSchiene*> m_felder;
    std::vector<CFarbStatic*> m_namen;
};
