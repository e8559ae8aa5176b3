#pragma once

#include <QDialog>
#include <vector>

#include "tamrel/blockdaten/blockdaten.h"

class CTamrelDialoge;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct CTamrelZustand;

// The block data editor "Tabelle: block" (BlDat): the blocks of all school years in a list,
// the shown block's name, title and hours, "&Neu", "&Löschen", "&Schließen", and while a new
// block is entered "Abs&peichern" and "&Abbruch". Changes of a shown block are written when
// another block is chosen and when the editor closes; a block that holds courses refuses every
// change. The data steps are those of CBlockDaten.
class CBlDat : public QDialog {
    Q_OBJECT

public:
    CBlDat(QWidget* eltern, const CTamrelZustand& zustand, CTamrelDialoge& dialoge);

    QComboBox* schuljahrListe() const { return m_schuljahr; }
    QLineEdit* bezeichnungFeld() const { return m_bez; }
    QLineEdit* nameFeld() const { return m_name; }
    QLineEdit* stundenFeld() const { return m_stunden; }
    QListWidget* blockListe() const { return m_liste; }
    QPushButton* neuKnopf() const { return m_neu; }
    QPushButton* loeschenKnopf() const { return m_loeschen; }
    QPushButton* schliessenKnopf() const { return m_schliessen; }
    QPushButton* abspeichernKnopf() const { return m_abspeichern; }
    QPushButton* abbruchKnopf() const { return m_abbruch; }
    QLabel* fussZeile() const { return m_fuss; }
    bool neuerBlock() const { return m_neuModus; }

    // Closing writes the shown block back, as "&Schließen" does.
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void lade();
    void fuelleListe(std::int64_t waehle);
    void blockGewaehlt(int zeile);
    void zeigeBlock(int zeile);
    void schreibeZurueck();
    void neu();
    void abspeichern();
    void abbruch();
    void loeschen();
    void schliessen();
    void setzeModus(bool neuerBlock);
    void zeigeFehler(const blockdb::DbFehler& fehler);
    bool taste(QLineEdit* feld, const class QKeyEvent& taste);
    void naechstesFeld(QLineEdit* feld);
    bool nameDoppelt();
    BlockFelder felder() const;

    CBlockDaten m_daten;
    const CTamrelZustand& m_zustand;
    CTamrelDialoge& m_dialoge;
    std::vector<BlockEintrag> m_bloecke;
    int m_gezeigt = -1;  // the block in the fields, an index of m_bloecke
    int m_vorNeu = -1;   // the block shown before "&Neu"
    bool m_benutzt = false;
    bool m_neuModus = false;
    bool m_ohneDaten = false;  // no school year: the editor stays empty

    QComboBox* m_schuljahr;
    QLineEdit* m_bez;
    QLineEdit* m_name;
    QLineEdit* m_stunden;
    QListWidget* m_liste;
    QPushButton* m_neu;
    QPushButton* m_loeschen;
    QPushButton* m_schliessen;
    QPushButton* m_abspeichern;
    QPushButton* m_abbruch;
    QLabel* m_fuss;
};
