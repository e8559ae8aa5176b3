#pragma once

#include <QWidget>
#include <vector>

#include "dialoge/hauptdialog/viewdimension.h"

class CFarbStatic;
class CParallelKursZelle;
#include "plndaten/pln_o_belegung.h"  // complete for the signals
#include "plndaten/pln_o_kurs.h"

class CPLN_Daten;

// One row of the student window's enrolment grid: the enrolment (subject and kind), its fixed
// marker and the parallel courses of its subject that fit the kind. The student's own course
// is always shown; another one only when the student could attend it instead without a
// collision.
class CBelegungsZeile : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxZellen = 12;

    CBelegungsZeile(CPLN_Daten& daten, const CViewDimension& dimension, QWidget* eltern = nullptr);

    // The enrolment of the row, none for the empty row of a new enrolment.
    void zeige(CPLN_O_Belegung* belegung);
    CPLN_O_Belegung* belegung() const { return m_belegung; }
    // The parallel-course cells decided anew (after any change of the student's courses).
    void bewerteZellen();

    CFarbStatic* belegungsFeld() const { return m_feld; }
    CFarbStatic* fixFeld() const { return m_fix; }
    // The cells shown, left to right.
    std::vector<CParallelKursZelle*> sichtbareZellen() const;

signals:
    void belegungGeklickt(CBelegungsZeile* zeile);
    void fixGeklickt(CBelegungsZeile* zeile);
    void kursGewaehlt(CPLN_O_Belegung* belegung, CPLN_O_Kurs* kurs);

private:
    void schreibeTexte();

    CPLN_Daten& m_daten;
    CPLN_O_Belegung* m_belegung = nullptr;
    CFarbStatic* m_feld = nullptr;
    CFarbStatic* m_fix = nullptr;
    std::vector<CParallelKursZelle*> m_zellen;
};
