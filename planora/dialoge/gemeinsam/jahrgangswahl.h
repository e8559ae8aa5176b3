#pragma once

#include <QObject>

class QRadioButton;
class QWidget;

// The two radio buttons "K11" and "K12" with which the student selection and the subject
// offering view switch between the first ('2') and the second ('3') year group. Clicking a
// button chooses its year group; the owner refills its list on `gewechselt`.
class CJahrgangsWahl : public QObject {
    Q_OBJECT

public:
    // The buttons lie on `eltern` at 160, 10 to 230, 40 and 250, 10 to 310, 40.
    CJahrgangsWahl(QWidget* eltern, char jahrgang);

    char jahrgang() const { return m_jahrgang; }
    QRadioButton* k11() const { return m_k11; }
    QRadioButton* k12() const { return m_k12; }

signals:
    void gewechselt(char jahrgang);

private:
    void waehle(char jahrgang);

    char m_jahrgang;
    QRadioButton* m_k11 = nullptr;
    QRadioButton* m_k12 = nullptr;
};
