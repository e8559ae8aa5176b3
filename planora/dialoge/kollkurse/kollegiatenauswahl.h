#pragma once

#include <QDialog>

#include "dialoge/hauptdialog/viewdimension.h"

class QListWidget;
class QPushButton;
class QRadioButton;
class CJahrgangsWahl;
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

    char jahrgang() const;
    QListWidget* liste() const { return m_liste; }
    QRadioButton* k11Knopf() const;
    QRadioButton* k12Knopf() const;
    QPushButton* anzeigenKnopf() const { return m_anzeigen; }
    QPushButton* neuKnopf() const { return m_neu; }

private:
    void fuelleListe(const CPLN_O_Kollegiat* auswahl = nullptr);
    void zeigeKollegiat();
    void neuerKollegiat();

    CPLN_Daten& m_daten;
    CViewDimension m_dimension;
    CJahrgangsWahl* m_jahrgang = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_anzeigen = nullptr;
    QPushButton* m_neu = nullptr;
};
