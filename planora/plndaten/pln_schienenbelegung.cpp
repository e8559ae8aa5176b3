/*
 * Keeps the rails in a vector with a parallel vector of their short names, a read cursor for erste
 * and naechste, and a stack of saved element counts. Rails are only appended, so going back to a
 * savepoint just truncates both vectors to the count saved there.
 */
#include "pln_schienenbelegung.h"

#include <algorithm>

#include "pln_o_schiene.h"

CPLN_SchienenBelegung::CPLN_SchienenBelegung() {
    m_schienen.reserve(16);
    m_namen.reserve(16);
}

void CPLN_SchienenBelegung::leeren() {
    m_schienen.clear();
    m_namen.clear();
    m_tiefe = 0;
    m_position = 0;
}

bool CPLN_SchienenBelegung::fuegeEindeutigHinzu(CPLN_O_Schiene* schiene) {
    if (schiene == nullptr) {
        return true;
    }
    if (std::find(m_schienen.begin(), m_schienen.end(), schiene) != m_schienen.end()) {
        return false;
    }
    m_schienen.push_back(schiene);
    m_namen.push_back(schiene->bez);
    return true;
}

CPLN_O_Schiene* CPLN_SchienenBelegung::erste() {
    m_position = 0;
    return naechste();
}

CPLN_O_Schiene* CPLN_SchienenBelegung::naechste() {
    if (m_position >= m_schienen.size()) {
        return nullptr;
    }
    return m_schienen[m_position++];
}

int CPLN_SchienenBelegung::sicherungspunkt() {
    if (m_tiefe >= m_sicherungen.size()) {
        // The stack vector only grows; entries above the current depth are reused by later
        // savepoints.
        m_sicherungen.resize(m_tiefe + 1);
    }
    m_sicherungen[m_tiefe++] = m_schienen.size();
    return static_cast<int>(m_tiefe);
}

void CPLN_SchienenBelegung::zurueckZu(int tiefe) {
    if (tiefe < 1 || tiefe > static_cast<int>(m_tiefe)) {
        return;
    }
    const size_t anzahlDamals = m_sicherungen[static_cast<size_t>(tiefe - 1)];
    // Example: a savepoint taken at 3 rails, followed by 2 more rails, cuts the rails and names
    // back to 3.
    m_schienen.resize(std::min(anzahlDamals, m_schienen.size()));
    m_namen.resize(m_schienen.size());
    m_tiefe = static_cast<size_t>(tiefe - 1);
}
