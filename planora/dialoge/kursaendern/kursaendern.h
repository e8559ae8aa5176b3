#pragma once

#include <QDialog>

class QPushButton;
class CKursFelderFenster;
class CPLN_Daten;
class CPLN_O_Kurs;

// "Kurs Ändern": every field of one course. "Übernehmen" writes them into the course;
// "Verwerfen" (and Escape) asks first and closes without writing.
class CKursAendern : public QDialog {
    Q_OBJECT

public:
    CKursAendern(CPLN_Daten& daten, CPLN_O_Kurs& kurs, QWidget* eltern = nullptr);

    // Opens the dialog for the course; answers whether the fields were taken over.
    static bool bearbeite(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs);

    CKursFelderFenster* felder() const { return m_felder; }
    QPushButton* uebernehmenKnopf() const { return m_uebernehmen; }
    QPushButton* verwerfenKnopf() const { return m_verwerfen; }

public slots:
    void accept() override;
    void reject() override;

private:
    void pruefeName();

    CPLN_Daten& m_daten;
    CPLN_O_Kurs& m_kurs;
    CKursFelderFenster* m_felder = nullptr;
    QPushButton* m_uebernehmen = nullptr;
    QPushButton* m_verwerfen = nullptr;
};
