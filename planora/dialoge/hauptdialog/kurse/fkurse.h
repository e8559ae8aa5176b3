#pragma once

#include <memory>
#include <vector>

#include "hauptdialog/faktiv.h"
#include "hauptdialog/zellbereich.h"
#include "kursraster.h"

class CHauptDialog;
class CKurseKopf;
class CKurseKurs;
class CPLN_Daten;
class CPLN_O_Kurs;
class CTafelZelle;

// The course pane: the courses that still have hours to place, in the sorted course order and
// filtered by the year groups on display. A row is the drag source for placing its course
// into a rail; the pane is the drop target for taking courses out of rails. In selection mode
// courses are marked here for the automatic distribution.
class CFKurse : public CZellBereich {
    Q_OBJECT
public:
    explicit CFKurse(CHauptDialog& tafel);
    ~CFKurse() override;

    void setzeGeometrie();
    void setzeAktivZurueck();

    void lasseFallen(const CFAktiv& quelle);
    void druecke(CTafelZelle& zelle, QPoint lokal) override;
    void doppelklicke(CTafelZelle& zelle) override;

    const CKursRaster& raster() const { return m_raster; }
    int ersteZeile() const { return m_ersteZeile; }
    void rolleZuZeile(int erste);
    CKurseKopf& kopf() { return *m_kopf; }
    CKurseKurs& kurs(int zeile);
    CTafelZelle* zelleBei(QPoint punkt) override;
    // The width the pane needs: a row plus the scroll bar and the frame.
    int benoetigteBreite(int zeichenBreite) const;

signals:
    void kursDoppelklick(CPLN_O_Kurs* kurs);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    // Counts the courses with hours left, unlinks every course from its cell, sets the scroll
    // bar and fills the rows from the first row on.
    void fuelle(CPLN_Daten& plan) override;

private:
    void platziereZellen();
    void aktiviere(CTafelZelle& zelle);
    void rolle(int aktion);

    CKursRaster m_raster;
    std::unique_ptr<CKurseKopf> m_kopf;
    std::vector<std::unique_ptr<CKurseKurs>> m_kurse;
    int m_ersteZeile = 1;
    CFAktiv m_aktiv;
};
