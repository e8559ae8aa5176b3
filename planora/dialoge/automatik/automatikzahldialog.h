#pragma once

#include <QDialog>
#include <memory>

class CNumEdit;

// The two option dialogs of the automatic distribution: one whole number within a range,
// "Abbruch bei :" the number and its unit. Collision limit: "Automatik-Kollisionszahlen",
// 0 to 99 "Kollisionen"; deviation factor: "Abweichung von der Sollstärke", 1 to 99
// "-facher Abweichung".
class CAutomatikZahlDialog : public QDialog {
    Q_OBJECT
public:
    static std::unique_ptr<CAutomatikZahlDialog> kollisionsGrenze(QWidget* eltern, int wert);
    static std::unique_ptr<CAutomatikZahlDialog> abweichungsFaktor(QWidget* eltern, int wert);

    CAutomatikZahlDialog(QWidget* eltern, const QString& titel, const QString& einheit, int minimum, int maximum,
                         int wert);
    int wert() const;
    CNumEdit& feld() { return *m_feld; }
    // OK only with a number within the range.
    void accept() override;

private:
    CNumEdit* m_feld;
};
