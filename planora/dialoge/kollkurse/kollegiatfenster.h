#pragma once

#include <QDialog>
#include <tuple>
#include <vector>

#include "dialoge/hauptdialog/viewdimension.h"

class QCheckBox;
class QPushButton;
class QScrollArea;
class CBelegungsZeile;
class CFarbStatic;
class CSchienenStreifen;
class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;

// "Kollegiatendaten ändern": one student with the name line, the warning that admissibility is
// not checked, the rails strip and one row per enrolment with its parallel courses. Opens
// maximised; every change acts on the records at once.
class CKollegiatFenster : public QDialog {
    Q_OBJECT

public:
    static constexpr int kZeilen = 30;

    CKollegiatFenster(CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat, const CViewDimension& dimension,
                      QWidget* eltern = nullptr);

    // Shows the window modally; answers whether a subject or a course of the student changed.
    static bool zeige(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kollegiat& kollegiat,
                      const CViewDimension& dimension);

    bool geaendert() const;
    // The rows in grid order and the controls, for the tests.
    const std::vector<CBelegungsZeile*>& zeilen() const { return m_zeilen; }
    CSchienenStreifen* streifen() const { return m_streifen; }
    QCheckBox* tauschenKnopf() const { return m_tauschen; }
    QPushButton* okKnopf() const { return m_ok; }
    CFarbStatic* nameZeile() const { return m_name; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    using Stand = std::vector<std::tuple<const CPLN_O_Belegung*, const CPLN_O_Fach*, const CPLN_O_Kurs*>>;
    Stand stand() const;
    // Every row gets its enrolment again (or stays empty), the rails strip its texts.
    void zeigeBelegungen();
    void bewerteAlleZellen();
    void belegungAendern(CBelegungsZeile* zeile);
    void fixUmschalten(CBelegungsZeile* zeile);
    void kursWaehlen(CPLN_O_Belegung* belegung, CPLN_O_Kurs* kurs);
    void tauschenUmschalten();

    CPLN_Daten& m_daten;
    CPLN_O_Kollegiat& m_kollegiat;
    CViewDimension m_dimension;
    Stand m_anfang;
    QWidget* m_kopf = nullptr;
    CFarbStatic* m_name = nullptr;
    CFarbStatic* m_warnung = nullptr;
    QCheckBox* m_tauschen = nullptr;
    QPushButton* m_ok = nullptr;
    CSchienenStreifen* m_streifen = nullptr;
    QScrollArea* m_raster = nullptr;
    std::vector<CBelegungsZeile*> m_zeilen;
};
