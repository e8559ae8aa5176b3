#pragma once

#include <QDialog>
#include <string>

class QPushButton;
struct CTamrelZustand;

// The missing-pointer window "TCLASSK fehlt!": no TCLASSK in the start folder. The planner
// looks for an existing Block database ("Suchen nach ..."; TCLASSK is then written into the
// folder), chooses a new import, or ends the program. On return the folder field says which:
// the folder holding TCLASSK now, or empty for a new import. "Abbrechen" rejects the window
// (the program ends).
class CFrmHinwFehlt : public QDialog {
    Q_OBJECT

public:
    CFrmHinwFehlt(QWidget* eltern, CTamrelZustand& zustand, std::string ordner);

    const std::string& ordner() const { return m_ordner; }

    QPushButton* suchenKnopf() const { return m_suchen; }
    QPushButton* importKnopf() const { return m_import; }
    QPushButton* abbrechenKnopf() const { return m_abbrechen; }
    QPushButton* hilfeKnopf() const { return m_hilfe; }

private:
    void suchen();

    CTamrelZustand& m_zustand;
    std::string m_ordner;  // the hidden field
    QPushButton* m_suchen;
    QPushButton* m_import;
    QPushButton* m_abbrechen;
    QPushButton* m_hilfe;
};
