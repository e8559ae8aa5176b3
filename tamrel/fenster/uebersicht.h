#pragma once

#include <QWidget>

class QLabel;
struct CTamrelZustand;

// The main window's centre: the current Block database and how far the year's preparation has
// got (students per cohort, courses and how many sit in blocks, blocks, enrolments still
// without a course), so that the planner sees where to go on.
class CUebersicht : public QWidget {
    Q_OBJECT

public:
    explicit CUebersicht(QWidget* eltern);

    // Reads the numbers of the state's database again; without a usable database it says so.
    void aktualisiere(const CTamrelZustand& zustand, bool datenbankGeprueft);

    QString text() const;

private:
    QLabel* m_kopf;
    QLabel* m_werte;
};
