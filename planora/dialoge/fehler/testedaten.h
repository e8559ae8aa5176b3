#pragma once

#include <QDialog>

#include "plndaten/testen/testauswahl.h"

class CINIDaten;
class CPLN_Daten;
class CZeilenListe;
class QPushButton;

// "Daten-Test": the records of the chosen categories field by field. When the window opens,
// every category is chosen and the selection is offered at once; "Neue Auswahl" offers it
// again with the choice kept while the window is open.
class CTesteDaten : public QDialog {
    Q_OBJECT
public:
    // `ini`: the settings store for the category "INI-Daten" (may be none).
    CTesteDaten(QWidget* eltern, CPLN_Daten& daten, const CINIDaten* ini);

    CZeilenListe& liste() { return *m_liste; }
    QPushButton& neueAuswahlKnopf() { return *m_neueAuswahl; }
    const CTestAuswahl& auswahl() const { return m_auswahl; }
    // The selection dialog, then on OK the listing.
    void neueAuswahl();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    CPLN_Daten& m_daten;
    const CINIDaten* m_ini;
    CTestAuswahl m_auswahl = CTestAuswahl::alles();
    CZeilenListe* m_liste;
    QPushButton* m_neueAuswahl;
    bool m_ersteAuswahlGezeigt = false;
};
