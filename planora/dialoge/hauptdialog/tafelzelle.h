#pragma once

#include <QColor>
#include <QRect>
#include <mutex>

#include "faktiv.h"
#include "zelltafel.h"

struct CZellStil;

// What every cell of the board has: its place (pane kind, column, row), its rectangle in the
// pane, and whether it is the active cell. Cells are plain objects painted by their pane; the
// pane keeps them for its whole life, so the planning core may hold on to them.
class CTafelZelle {
public:
    CTafelZelle(CZellTafel& tafel, CFAktiv eintrag) : m_tafel(tafel), m_eintrag(eintrag) {}
    virtual ~CTafelZelle() = default;
    CTafelZelle(const CTafelZelle&) = delete;
    CTafelZelle& operator=(const CTafelZelle&) = delete;

    const CFAktiv& eintrag() const { return m_eintrag; }
    const QRect& rechteck() const { return m_rechteck; }
    void setzeRechteck(const QRect& rechteck) { m_rechteck = rechteck; }
    bool aktiv() const { return m_aktiv; }
    void setzeAktiv(bool aktiv);
    // The cell's background: the active colour, else the head or the normal colour.
    QColor grund(const CZellStil& stil) const;

protected:
    // Changes what the cell shows under the pane's lock, then asks for a repaint.
    template <class Aenderung>
    void aendere(Aenderung aenderung) {
        {
            std::lock_guard<std::mutex> sperre(m_tafel.zellSperre());
            aenderung();
        }
        m_tafel.zellenGeaendert();
    }
    // Reads what the cell shows under the pane's lock.
    template <class Lesen>
    auto lies(Lesen lesen) const {
        std::lock_guard<std::mutex> sperre(m_tafel.zellSperre());
        return lesen();
    }

private:
    CZellTafel& m_tafel;
    CFAktiv m_eintrag;
    QRect m_rechteck;
    bool m_aktiv = false;
};
