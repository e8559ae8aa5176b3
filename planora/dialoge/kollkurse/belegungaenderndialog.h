#pragma once

#include <QDialog>
#include <functional>

#include "plndaten/bearbeiten/belegungsaenderung.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

// "Belegungsänderung / Neueingabe": the subject and the kind of one enrolment. Each change acts
// at once (the student window redraws the row and the rails strip through `aktualisiere`);
// refusals are messages and leave the enrolment as it was. "Abbruch" returns to the state at
// opening, OK keeps the changes.
class CBelegungAendernDialog : public QDialog {
    Q_OBJECT

public:
    CBelegungAendernDialog(CPLN_Daten& daten, CPLN_O_Belegung& belegung, std::function<void()> aktualisiere,
                           QWidget* eltern = nullptr);

    // Opens the dialog for the enrolment. Afterwards an enrolment left without a subject is
    // deleted; answers whether it still exists.
    static bool bearbeite(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Belegung& belegung,
                          std::function<void()> aktualisiere);

    QComboBox* fachListe() const { return m_faecher; }
    QButtonGroup* artKnoepfe() const { return m_arten; }
    QLabel* moeglicheArten() const { return m_muster; }
    QPushButton* loeschenKnopf() const { return m_loeschen; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    QPushButton* okKnopf() const { return m_ok; }
    // Ends with Escape or "Abbruch" and its restore.
    void reject() override;

private:
    void zeigeBelegung();
    void artGeklickt(int knopf);
    void fachGewaehlt(int index);
    void fachGetippt();
    void loesche();
    // Shows the message of a refused change.
    void melde(CBelegungsAenderung::Ergebnis ergebnis);

    CPLN_Daten& m_daten;
    CBelegungsAenderung m_aenderung;
    std::function<void()> m_aktualisiere;
    QComboBox* m_faecher = nullptr;
    QButtonGroup* m_arten = nullptr;
    QLabel* m_muster = nullptr;
    QPushButton* m_loeschen = nullptr;
    QPushButton* m_abbruch = nullptr;
    QPushButton* m_ok = nullptr;
};
