#pragma once

#include <string>
#include <string_view>

#include "plndaten/pln_o_ini.h"
#include "tools/plnzeiger/pln_zeiger.h"

// The settings in memory: an ordered list of (section, key, value) entries. A section is the
// whole header line with its brackets ("[PLN-Format]"); entries before the first header have
// the empty section. Entries of one section always stand together, and all three texts are
// kept without surrounding white space.
//
// Main thread only.
class CINIDaten {
public:
    CINIDaten();
    CINIDaten(const CINIDaten&) = delete;
    CINIDaten& operator=(const CINIDaten&) = delete;

    // The first entry with this section and key (both compared after trimming), none if absent.
    CPLN_O_INI* eintrag(std::string_view sektion, std::string_view schluessel) const;
    std::string text(std::string_view sektion, std::string_view schluessel,
                     std::string_view standard) const;
    // Replaces the value of an existing entry. A new key of a known section goes directly in
    // front of that section's first entry (so it becomes the section's first key); a new
    // section goes to the end.
    void setzeText(std::string_view sektion, std::string_view schluessel, std::string_view wert);

    void leeren() { m_liste.leeren(true); }
    int anzahl() const { return m_liste.anzahl(); }
    // Cursor-free walk in store order.
    auto eintraege() const { return m_liste.saetze<CPLN_O_INI>(); }

    // Removes blanks, tabs and line-end characters on both sides.
    static std::string trimme(std::string_view text);

private:
    CPLN_Zeiger m_liste;
};
