#pragma once

#include "plndaten/oberflaeche.h"
#include "tools/color/farbstatic.h"

class CPLN_O_Schiene;

// One field of the student window's rails strip: linked with its rail, it shows what the
// student attends there and lights up while a course of that rail is pressed.
class CStaticSchiene : public CFarbStatic, public CSchienenFenster {
    Q_OBJECT

public:
    CStaticSchiene(CPLN_O_Schiene& schiene, QWidget* eltern);
    // The rail forgets the field.
    ~CStaticSchiene() override;

    CPLN_O_Schiene& schiene() const { return m_schiene; }
    bool hervorgehoben() const { return m_hervorgehoben; }

    void faerbe(bool hervorgehoben) override;
    void setzeText(std::string_view text) override;

private:
    CPLN_O_Schiene& m_schiene;
    bool m_hervorgehoben = false;
};
