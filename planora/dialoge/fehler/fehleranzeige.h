#pragma once

#include <QDialog>

class CPLN_Daten;
class CZeilenListe;
class QPushButton;

// The error display: "Fehleranzeige", a rule and the planning data's message list as it stands
// when the window opens. "Fehleranzeige löschen" closes it with Accepted, and the caller then
// empties the message list; "Beenden" keeps it.
class CFehlerAnzeige : public QDialog {
    Q_OBJECT
public:
    CFehlerAnzeige(QWidget* eltern, CPLN_Daten& daten);
    CZeilenListe& liste() { return *m_liste; }
    QPushButton& loeschenKnopf() { return *m_loeschen; }
    QPushButton& beendenKnopf() { return *m_beenden; }

private:
    CZeilenListe* m_liste;
    QPushButton* m_beenden;
    QPushButton* m_loeschen;
};
