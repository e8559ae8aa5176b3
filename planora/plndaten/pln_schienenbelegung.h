#pragma once

#include <string>
#include <vector>

class CPLN_O_Schiene;

// The working set of rails of one student's courses: adding a rail that is already in it
// proves a collision. Savepoints let a search drop the rails of a trial course again.
class CPLN_SchienenBelegung {
public:
    CPLN_SchienenBelegung();

    void leeren();
    // None counts as success; false when the rail is already in the set.
    bool fuegeEindeutigHinzu(CPLN_O_Schiene* schiene);
    CPLN_O_Schiene* erste();
    CPLN_O_Schiene* naechste();
    int anzahl() const { return static_cast<int>(m_schienen.size()); }
    CPLN_O_Schiene* schiene(int i) const { return m_schienen[static_cast<size_t>(i)]; }
    const std::string& name(int i) const { return m_namen[static_cast<size_t>(i)]; }

    // Pushes the current element count; returns the new stack depth.
    int sicherungspunkt();
    // The set returns to the count saved at depth d; the stack depth becomes d - 1. Depths
    // deeper than the current one are ignored.
    void zurueckZu(int tiefe);

private:
    std::vector<CPLN_O_Schiene*> m_schienen;
    std::vector<std::string> m_namen;
    std::vector<size_t> m_sicherungen;  // saved element counts; m_tiefe of them in use
    size_t m_tiefe = 0;
    size_t m_position = 0;
};
