#pragma once

#include <QDialog>

class QPushButton;

// The small pop-up without caption that stays on screen while a move check or a
// redistribution runs: one button, "Abbrechen" (the check shows "-Abbrechen-" in its long
// phase). Pressing it, Escape or closing the window cancels.
class CAbbruchFenster : public QDialog {
    Q_OBJECT
public:
    explicit CAbbruchFenster(QWidget* eltern);
    QPushButton& knopf() { return *m_knopf; }

private:
    QPushButton* m_knopf;
};
