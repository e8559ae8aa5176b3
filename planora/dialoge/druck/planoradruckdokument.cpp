/*
 * Adapts the printing component to druckausgabe::Dokument: beginne creates the Qt painter adapter
 * and lets the component lay out its pages, maleSeite draws one page, and beende ends the run and
 * drops the adapter.
 */
#include "planoradruckdokument.h"

#include "plndaten/druck/pln_druck.h"
#include "qtdruckmaler.h"

CPlanoraDruckDokument::CPlanoraDruckDokument(CPLN_Druck& druck) : m_druck(druck) {}

CPlanoraDruckDokument::~CPlanoraDruckDokument() = default;

int CPlanoraDruckDokument::beginne(QPrinter& drucker, QPainter* maler) {
    m_maler = std::make_unique<CQtDruckMaler>(drucker, maler);
    return m_druck.beginne(*m_maler);
}

void CPlanoraDruckDokument::maleSeite(int seite) {
    if (m_maler) {
        m_druck.druckeSeite(*m_maler, seite);
    }
}

void CPlanoraDruckDokument::beende() {
    m_druck.beende();
    m_maler.reset();
}
