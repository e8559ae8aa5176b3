#pragma once

#include <QAbstractScrollArea>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "hauptdialog/faktiv.h"
#include "hauptdialog/zelltafel.h"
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
class CFKurse : public QAbstractScrollArea, public CZellTafel {
    Q_OBJECT
public:
    explicit CFKurse(CHauptDialog& tafel);
    ~CFKurse() override;

    void setzeGeometrie();
    // Counts the courses with hours left, unlinks every course from its cell, sets the scroll
    // bar and fills the rows from the first row on. Skipped while a background operation runs.
    void aktualisiere();
    void setzeAktivZurueck();

    void lasseFallen(const CFAktiv& quelle);
    void druecke(CTafelZelle& zelle, QPoint lokal);
    void doppelklicke(CTafelZelle& zelle);

    const CKursRaster& raster() const { return m_raster; }
    int ersteZeile() const { return m_ersteZeile; }
    void rolleZuZeile(int erste);
    CKurseKopf& kopf() { return *m_kopf; }
    CKurseKurs& kurs(int zeile);
    CTafelZelle* zelleBei(QPoint punkt);
    // The width the pane needs: a row plus the scroll bar and the frame.
    int benoetigteBreite(int zeichenBreite) const;

    std::mutex& zellSperre() override { return m_zellSperre; }
    void zellenGeaendert() override;

signals:
    void kursDoppelklick(CPLN_O_Kurs* kurs);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void scrollContentsBy(int, int) override {}

private:
    CPLN_Daten& daten();
    void platziereZellen();
    void aktiviere(CTafelZelle& zelle);
    void rolle(int aktion);

    CHauptDialog& m_tafel;
    CKursRaster m_raster;
    std::unique_ptr<CKurseKopf> m_kopf;
    std::vector<std::unique_ptr<CKurseKurs>> m_kurse;
    int m_ersteZeile = 1;
    CFAktiv m_aktiv;
    std::mutex m_zellSperre;
    std::atomic<bool> m_neuZeichnenGeplant{false};
    bool m_beschaeftigt = false;
};
