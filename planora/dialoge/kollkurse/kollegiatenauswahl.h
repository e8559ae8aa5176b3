#pragma once

#include <QDialog>

#include "dialoge/hauptdialog/viewdimension.h"

class QListWidget;
class QPushButton;
class QRadioButton;
class CPLN_Daten;
class CPLN_O_Kollegiat;

// "Kollegiatenbelegung ändern": the students of one year group. A double click or "Kollegiat
// anzeigen" opens the student window; "Neuer Kollegiat" creates a student of the year group.
class CKollegiatenAuswahl : public QDialog {
    Q_OBJECT

public:
    CKollegiatenAuswahl(CPLN_Daten& daten, const CViewDimension& dimension, QWidget* eltern = nullptr);

    // Opens the selection with the board's geometry and font.
    static void zeige(QWidget* eltern, CPLN_Daten& daten, const CViewDimension& dimension);

    char jahrgang() const { return m_jahrgang; }
    QListWidget* liste() const { return m_liste; }
    QRadioButton* k11Knopf() const { return m_k11; }
    QRadioButton* k12Knopf() const { return m_k12; }
    QPushButton* anzeigenKnopf() const { return m_anzeigen; }
    QPushButton* neuKnopf() const { return m_neu; }

private:
    void waehleJahrgang(char jahrgang);
    void fuelleListe(const CPLN_O_Kollegiat* auswahl = nullptr);
    void zeigeKollegiat();
    void neuerKollegiat();

    CPLN_Daten& m_daten;
    CViewDimension m_dimension;
    char m_jahrgang;
    QRadioButton* m_k11 = nullptr;
    QRadioButton* m_k12 = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_anzeigen = nullptr;
    QPushButton* m_neu = nullptr;
};
