#pragma once

#include <QCheckBox>

class CPLN_O_Kurs;

// The check box of a parallel course. It never ticks itself: only the refresh after a change
// sets its state. While it is held down, the rails of its course light up in the rails strip.
class CKursKnopf : public QCheckBox {
    Q_OBJECT

public:
    explicit CKursKnopf(QWidget* eltern = nullptr);
    void setzeKurs(CPLN_O_Kurs* kurs) { m_kurs = kurs; }

protected:
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void leuchte(bool an);

    CPLN_O_Kurs* m_kurs = nullptr;
    bool m_leuchtet = false;
};
