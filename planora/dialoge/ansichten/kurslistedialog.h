#pragma once

#include <QDialog>

class QListWidget;
class CKursFelderFenster;
class CPLN_Daten;
class CPLN_O_Kurs;

// "Kurse": every course of the plan in a list and the fields of the course chosen. Choosing
// another course, "Ende" and closing the window write the fields into the course shown (its
// name excepted, which is read-only here).
class CKurslisteDialog : public QDialog {
    Q_OBJECT

public:
    explicit CKurslisteDialog(CPLN_Daten& daten, QWidget* eltern = nullptr);

    // Opens the list.
    static void zeige(QWidget* eltern, CPLN_Daten& daten);

    QListWidget* kursListe() const { return m_liste; }
    CKursFelderFenster* felder() const { return m_felder; }

public slots:
    void accept() override;
    void reject() override;

private:
    void wechsle();
    void schreibe();

    CPLN_Daten& m_daten;
    QListWidget* m_liste = nullptr;
    CKursFelderFenster* m_felder = nullptr;
};
