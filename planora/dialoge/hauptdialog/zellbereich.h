#pragma once

#include <QAbstractScrollArea>
#include <atomic>
#include <mutex>

#include "zelltafel.h"

class CHauptDialog;
class CPLN_Daten;
class CTafelZelle;

// What both panes of the board share: a scroll area whose viewport shows painted cells, the
// lock over what the cells show and the repaint from any thread, and the mouse: a press on a
// cell goes to druecke(), a double click to doppelklicke(), a press beside the cells clears the
// drag source, and every release goes to the board, which finds the cell it falls on.
class CZellBereich : public QAbstractScrollArea, public CZellTafel {
    Q_OBJECT
public:
    explicit CZellBereich(CHauptDialog& tafel);

    // The cell at a point of the viewport, none in the gaps.
    virtual CTafelZelle* zelleBei(QPoint punkt) = 0;
    // `lokal`: relative to the cell.
    virtual void druecke(CTafelZelle& zelle, QPoint lokal) = 0;
    virtual void doppelklicke(CTafelZelle& zelle) = 0;

    std::mutex& zellSperre() override { return m_zellSperre; }
    void zellenGeaendert() override;

    // Fills the cells from the plan anew. Skipped while a background operation runs (its worker
    // owns the plan then; its caller refreshes when it has ended) and while a refresh runs.
    // Holds the distribution lock: a shown proposal changes the rails' course lists, and the
    // search holds this lock while it evaluates, so a pane never sees half an evaluation.
    void aktualisiere();

protected:
    virtual void fuelle(CPLN_Daten& plan) = 0;
    CPLN_Daten& daten();
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    // The columns and rows move by refilling the cells, not by shifting the viewport.
    void scrollContentsBy(int, int) override {}

    CHauptDialog& m_tafel;

private:
    bool m_beschaeftigt = false;
    std::mutex m_zellSperre;
    std::atomic<bool> m_neuZeichnenGeplant{false};
};
