#pragma once

#include <QAbstractScrollArea>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "hauptdialog/faktiv.h"
#include "hauptdialog/zelltafel.h"
#include "schienenraster.h"

class CHauptDialog;
class CPLN_Daten;
class CPLN_O_Kurs;
class CPLN_O_KursInSchiene;
class CPLN_O_Schiene;
class CSchKopf;
class CSchKurs;
class CTafelZelle;

// The rail pane: one column per rail, each headed by its header cell with the courses of the
// rail below. The planner builds the plan here by dragging courses and rail headers; every
// change goes through the operations of the planning data. The pane scrolls sideways over the
// rails (one empty "Neu" column stays after the last) and down over the courses of the rails.
//
// The cells are made once for the largest grid and only placed anew when the size or the font
// changes, so a cell the planning core holds stays valid.
class CFSchiene : public QAbstractScrollArea, public CZellTafel {
    Q_OBJECT
public:
    explicit CFSchiene(CHauptDialog& tafel);
    ~CFSchiene() override;

    // The character size and font changed: the cells are placed anew.
    void setzeGeometrie();
    // Unlinks every cell, recounts the rails, sets the scroll bars and fills every visible
    // column. Skipped while a background operation runs (its worker owns the plan then; its
    // caller refreshes when it has ended).
    void aktualisiere();
    void setzeAktivZurueck();

    // Takes the course of the cell out of its rail.
    void nimmKursHeraus(CSchKurs& zelle);
    // Takes every course shown in the column out of its rail.
    void nimmSpalteHeraus(int spalte);
    // The drop of the drag source on a cell of this pane.
    void lasseFallen(CTafelZelle& ziel, const CFAktiv& quelle, bool strg);
    void druecke(CTafelZelle& zelle, QPoint lokal);
    void doppelklicke(CTafelZelle& zelle);

    const CSchienenRaster& raster() const { return m_raster; }
    int ersteSchiene() const { return m_ersteSchiene; }
    int ersteZeile() const { return m_ersteZeile; }
    // Scrolls as the scroll bars do when the planner lets go of them (and refreshes).
    void rolleZuSchiene(int erste);
    void rolleZuZeile(int erste);
    CSchKopf& kopf(int spalte);
    CSchKurs& kurs(int spalte, int zeile);
    // The cell at a point of the viewport, none in the gaps.
    CTafelZelle* zelleBei(QPoint punkt);
    const CFAktiv& aktiveZelle() const { return m_aktiv; }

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
    void setzeRollbalken();
    void fuelleSpalte(int spalte, CPLN_O_Schiene* schiene);
    // The placement a course cell shows, none when it no longer exists (a shown proposal
    // removed by the end of an automatic run before the pane was refilled).
    CPLN_O_KursInSchiene* platzierung(const CSchKurs& zelle);
    void aktiviere(CTafelZelle& zelle);
    void rolleSeitlich(int aktion);
    void rolleSenkrecht(int aktion);
    // The drops on a rail.
    void verschiebeKurs(const CFAktiv& quelle, CPLN_O_Schiene& ziel, bool strg);
    void verschiebeSchiene(int quellSpalte, CPLN_O_Schiene& ziel);
    void setzeKurs(const CFAktiv& quelle, CPLN_O_Schiene& ziel);
    void schreibeBericht();
    // The rail dialogs.
    void aendereSchiene(CSchKopf& kopf);
    void neueSchiene();

    CHauptDialog& m_tafel;
    CSchienenRaster m_raster;
    std::vector<std::unique_ptr<CSchKopf>> m_koepfe;
    std::vector<std::unique_ptr<CSchKurs>> m_kurse;
    int m_ersteSchiene = 1;
    int m_ersteZeile = 1;
    CFAktiv m_aktiv;
    std::mutex m_zellSperre;
    std::atomic<bool> m_neuZeichnenGeplant{false};
    bool m_beschaeftigt = false;
};
