#pragma once

#include <QDialog>

class QPushButton;

// The selection window "Auswahl": shown without blocking after a good start and after the
// start-up import, with four large buttons for the most common steps. It only says what was
// chosen; the main window does it.
class CFrmAuswahl : public QDialog {
    Q_OBJECT

public:
    explicit CFrmAuswahl(QWidget* eltern);

    QPushButton* importKnopf() const { return m_import; }
    QPushButton* planoraKnopf() const { return m_planora; }
    QPushButton* exportKnopf() const { return m_export; }
    QPushButton* beendenKnopf() const { return m_beenden; }

signals:
    void importieren();
    void planoraStarten();
    void uebertragen();
    void beenden();

private:
    QPushButton* m_import;
    QPushButton* m_planora;
    QPushButton* m_export;
    QPushButton* m_beenden;
};
