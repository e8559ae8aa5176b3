#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tamrel/import/importanzeige.h"

class CFensterDialoge;
class QLabel;
class QListWidget;
class QPushButton;
struct CTamrelZustand;
namespace blockdb {
class VerwaltungsContainer;
}

// The import window "Einstellungen für den Import aus MERAT an das Blockbildungsprogramm": the
// administration container (from MERAT.INI or "Durchsuchen"), its school years and the cohorts
// of the picked year; "&Daten importieren" asks for the new Block database's name and runs the
// import of the core, showing each table in the progress labels. The result field says how it
// ended: abbruchMarke() when the planner cancelled (the program ends then), else the path of
// the new database, which is now the current one and named in TCLASSK. An import that fails
// leaves the window open and the previous data file current, TCLASSK naming it again.
class CErzKuB : public QDialog, public CImportAnzeige {
    Q_OBJECT

public:
    static QString abbruchMarke() { return QStringLiteral("Abbruch"); }

    // TCLASSK of a new database goes into `tclasskOrdner` (the start folder).
    CErzKuB(QWidget* eltern, CTamrelZustand& zustand, CFensterDialoge& dialoge, std::string tclasskOrdner);
    ~CErzKuB() override;

    const QString& ergebnis() const { return m_ergebnis; }

    void datenPfad(std::string_view pfad) override;
    void tabelle(std::string_view name) override;
    void kopie(std::string_view quelleZeile, std::string_view zielZeile) override;

    QLabel* pfadAnzeige() const { return m_pfad; }
    QPushButton* durchsuchenKnopf() const { return m_durchsuchen; }
    QListWidget* schuljahrListe() const { return m_schuljahre; }
    QListWidget* kohortenListe() const { return m_kohorten; }
    QPushButton* importKnopf() const { return m_importieren; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    QLabel* tabellenAnzeige() const { return m_tabelle; }

protected:
    void reject() override;

private:
    void durchsuchen();
    void fuelleSchuljahre();
    void schuljahrGewaehlt();
    void importieren();
    bool frageDatenbankName();
    void zeigeFortschritt(bool sichtbar);

    CTamrelZustand& m_zustand;
    CFensterDialoge& m_dialoge;
    std::string m_tclasskOrdner;
    std::unique_ptr<blockdb::VerwaltungsContainer> m_container;
    std::vector<std::string> m_schuljahrEintraege;
    std::string m_vorherOrdner;  // the data file before the window opened
    std::string m_vorherDatei;
    QString m_ergebnis;

    QLabel* m_pfad;
    QPushButton* m_durchsuchen;
    QListWidget* m_schuljahre;
    QListWidget* m_kohorten;
    QLabel* m_datenPfadTitel;
    QLabel* m_datenPfad;
    QLabel* m_tabelleTitel;
    QLabel* m_tabelle;
    QPushButton* m_importieren;
    QPushButton* m_abbruch;
};
