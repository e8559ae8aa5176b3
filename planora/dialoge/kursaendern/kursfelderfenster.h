#pragma once

#include <QWidget>
#include <array>

#include "plndaten/bearbeiten/kursfelder.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class CPLN_Daten;
class CPLN_O_Kurs;

// The fields of one course ("Kurs Ändern" and the course list): school year, kind, name, fixed
// flag, the four subjects, year group, weekly hours, teacher and the three limits. They lie on
// a grid of layout units (origin 10, 10; about two pixels a unit, more where the font needs
// it so that no field cuts its text).
class CKursFelderFenster : public QWidget {
    Q_OBJECT

public:
    enum class Art {
        Dialog,  // "Kurs Ändern": the name can be edited, the limits take digits only
        Liste,   // the course list: the name is read-only, the limits are plain fields
    };

    CKursFelderFenster(CPLN_Daten& daten, Art art, QWidget* eltern = nullptr);

    // Fills the fields from the course (the subject lists depend on its kind).
    void zeige(CPLN_O_Kurs& kurs);
    CPLN_O_Kurs* kurs() const { return m_kurs; }
    // The values the fields hold now.
    CKursFelder felder() const;
    void setzeName(const QString& name);

    // The controls, for the windows that add behaviour and for tests.
    QLineEdit* nameFeld() const { return m_name; }
    QComboBox* artListe() const { return m_art; }
    QComboBox* fachListe(int halbjahr) const { return m_faecher[static_cast<size_t>(halbjahr)]; }
    QComboBox* stundenListe() const { return m_stunden; }
    QComboBox* lehrerListe() const { return m_lehrer; }
    QCheckBox* fixFeld() const { return m_fix; }
    QLineEdit* minFeld() const { return m_min; }
    QLineEdit* optFeld() const { return m_opt; }
    QLineEdit* maxFeld() const { return m_max; }
    QButtonGroup* jahrgangsKnoepfe() const { return m_jahrgang; }

signals:
    // The name field lost the focus (or Enter was pressed in it).
    void nameVerlassen();

private:
    QRect einheiten(int x, int y, int w, int h) const;
    template <class Feld>
    Feld* lege(Feld* feld, int x, int y, int w, int h);
    void beschrifte(const QString& text, int x, int y, int w, int h);
    void fuelleFachListen(CPLN_O_Kurs& kurs);

    CPLN_Daten& m_daten;
    CPLN_O_Kurs* m_kurs = nullptr;
    double m_einheitX = 2.0;
    double m_einheitY = 2.0;
    QLabel* m_schuljahr = nullptr;
    QComboBox* m_art = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_fix = nullptr;
    std::array<QComboBox*, 4> m_faecher{};
    QButtonGroup* m_jahrgang = nullptr;
    QComboBox* m_stunden = nullptr;
    QComboBox* m_lehrer = nullptr;
    QLineEdit* m_min = nullptr;
    QLineEdit* m_opt = nullptr;
    QLineEdit* m_max = nullptr;
};
