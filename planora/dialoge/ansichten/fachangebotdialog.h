#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class CJahrgangsWahl;
class CPLN_Daten;
class CPLN_O_Fach;

// "Fachangebot": the subjects of one year group with their enrolment numbers and courses;
// "LK Neu" and "GK Neu" create a course of the subject shown, a double click on a course opens
// "Kurs Ändern". Mode 1 ("Fach ohne Kurse") lists only subjects that lack a course of a level
// they have enrolments for.
class CFachangebotDialog : public QDialog {
    Q_OBJECT

public:
    CFachangebotDialog(CPLN_Daten& daten, int modus, char jahrgang, QWidget* eltern = nullptr);

    // Opens the view in the mode for the year group ('2' or '3').
    static void zeige(QWidget* eltern, CPLN_Daten& daten, int modus, char jahrgang);

    char jahrgang() const;
    CPLN_O_Fach* gewaehltesFach() const;
    QListWidget* fachListe() const { return m_faecher; }
    QListWidget* lkListe() const { return m_lkKurse; }
    QListWidget* gkListe() const { return m_gkKurse; }
    QRadioButton* k11Knopf() const;
    QRadioButton* k12Knopf() const;
    QPushButton* lkNeuKnopf() const { return m_lkNeu; }
    QPushButton* gkNeuKnopf() const { return m_gkNeu; }
    QLabel* lkBelegungen() const { return m_lkBelegungen; }
    QLabel* gkBelegungen() const { return m_gkBelegungen; }
    QLabel* leerHinweis() const { return m_leer; }

private:
    void fuelleFaecher();
    void zeigeFach();
    void neuerKurs(char art);
    void bearbeiteKurs(QListWidgetItem* eintrag);

    CPLN_Daten& m_daten;
    int m_modus;
    CJahrgangsWahl* m_jahrgang = nullptr;
    QListWidget* m_faecher = nullptr;
    QLabel* m_leer = nullptr;  // says why the subject list is empty
    QLabel* m_name = nullptr;
    QLabel* m_muster = nullptr;
    QLabel* m_lkBelegungen = nullptr;
    QLabel* m_gkBelegungen = nullptr;
    QListWidget* m_lkKurse = nullptr;
    QListWidget* m_gkKurse = nullptr;
    QPushButton* m_lkNeu = nullptr;
    QPushButton* m_gkNeu = nullptr;
};
