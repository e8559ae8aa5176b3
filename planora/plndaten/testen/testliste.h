#pragma once

#include <string>
#include <vector>

#include "testauswahl.h"

class CINIDaten;
class CPLN_Daten;

// The lines of the data listing: for each selected category, in the fixed category order, a
// rule, the title and the records field by field. The data test window shows them.
//
// Not const on the planning data: listing a rail resets hours above 6 to 1 in the rail, as
// saving does. Main thread only.
class CTestListe {
public:
    // `ini` is the settings store for the category "INI-Daten"; without one that category
    // shows only its title.
    CTestListe(CPLN_Daten& daten, const CINIDaten* ini);

    std::vector<std::string> zeilen(const CTestAuswahl& auswahl);
    // What the window shows before the first listing.
    static std::vector<std::string> startZeilen();

private:
    void regelUndTitel(const char* titel);
    void dateien();
    void schuldaten();
    void fachangebot();
    void kurse();
    void kollegiaten();
    void belegung();
    void schienen();
    void kurseInSchienen();
    void lehrer();
    void iniDaten();

    CPLN_Daten& m_daten;
    const CINIDaten* m_ini;
    std::vector<std::string> m_zeilen;
};
