#pragma once

#include <QDialog>
#include <memory>

#include "tamrel/setzen/setzenkurse.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class CSchienenGitter;
class CSetzenKDialoge;
struct CTamrelZustand;

// "Setzen der Kurse": the course setting board of the preparation program, opened maximised and
// modally on the current Block database. The rail table on top, the courses still to place on
// the left, below them the students of the chosen courses, their collisions and the students of
// the selected rail; the commands on the right and in the menu "&Bearbeiten". Enrolment changes
// are written at once; the placements when the board is closed with Yes (or No and another
// file). A failed save leaves the board open.
class SetzenK : public QDialog {
    Q_OBJECT

public:
    SetzenK(CTamrelZustand& zustand, QWidget* eltern);
    ~SetzenK() override;

    CSetzenKurse& brett() { return *m_brett; }
    bool geladen() const { return m_geladen; }

    CSchienenGitter* gitter() const { return m_gitter; }
    QTreeWidget* nichtVerteilteListe() const { return m_nichtVerteilt; }
    QListWidget* schuelerListe() const { return m_schueler; }
    QListWidget* kollisionsListe() const { return m_kollisionen; }
    QListWidget* schuelerImBlockListe() const { return m_schuelerImBlock; }
    QPlainTextEdit* belegungsFeld() const { return m_belegung; }
    QLabel* statusZeile() const { return m_status; }
    QPushButton* knopf(const QString& text) const;
    QAction* ausschneidenAktion() const { return m_ausschneiden; }
    QAction* einfuegenAktion() const { return m_einfuegen; }
    QRadioButton* einemFachOption() const { return m_einemFach; }
    QRadioButton* alleOption() const { return m_alle; }

    // The close question: Yes saves into the current file, No into another one, Cancel closes
    // without saving the placements.
    void reject() override;

private:
    void baueOberflaeche();
    QWidget* baueNichtVerteilte();
    QWidget* baueSchienen();
    QWidget* baueListen();
    QWidget* baueBefehle();
    void baueMenue();

    // Everything shown again from the board's model.
    void zeigeAn();
    void zeigeNichtVerteilte();
    void zeigeSchueler();
    void zeigeKollisionen();
    void zeigeSchuelerImBlock();
    void setzeZustaende();
    // A command of the board, then everything shown again.
    template <class Befehl>
    void fuehreAus(Befehl befehl);

    void kurseGewaehlt();
    void schuelerGewaehlt();
    void kollisionGewaehlt();
    void schienenAuswahlGeaendert();
    void stundeAendernFuer(int spalte);
    void zeigeHilfe();

    std::unique_ptr<CSetzenKDialoge> m_dialoge;
    std::unique_ptr<CSetzenKurse> m_brett;
    bool m_geladen = false;
    bool m_fuelltListen = false;

    CSchienenGitter* m_gitter = nullptr;
    QTreeWidget* m_nichtVerteilt = nullptr;
    QLabel* m_nichtVerteiltAnzahl = nullptr;
    QListWidget* m_schueler = nullptr;
    QLabel* m_schuelerAnzahl = nullptr;
    QListWidget* m_kollisionen = nullptr;
    QLabel* m_kollisionenAnzahl = nullptr;
    QListWidget* m_schuelerImBlock = nullptr;
    QLabel* m_schuelerImBlockAnzahl = nullptr;
    QPlainTextEdit* m_belegung = nullptr;
    QRadioButton* m_einemFach = nullptr;
    QRadioButton* m_alle = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_ausschneiden = nullptr;
    QAction* m_einfuegen = nullptr;
    QList<QPushButton*> m_knoepfe;
};
