#pragma once

#include <initializer_list>

// The categories the data listing shows, in listing order. The selection dialog binds one
// check box to each flag.
struct CTestAuswahl {
    bool dateien = false;
    bool schuldaten = false;
    bool fachangebot = false;
    bool kurse = false;
    bool kollegiaten = false;
    bool belegung = false;
    bool schienen = false;
    bool kurseInSchienen = false;
    bool stundenplan = false;
    bool raeume = false;
    bool lehrer = false;
    bool iniDaten = false;

    void setzeAlles() { setzeAlle(true); }
    void setzeNichts() { setzeAlle(false); }
    static CTestAuswahl alles() {
        CTestAuswahl auswahl;
        auswahl.setzeAlles();
        return auswahl;
    }

private:
    void setzeAlle(bool wert) {
        for (bool* flagge :
             {&dateien, &schuldaten, &fachangebot, &kurse, &kollegiaten, &belegung, &schienen,
              &kurseInSchienen, &stundenplan, &raeume, &lehrer, &iniDaten}) {
            *flagge = wert;
        }
    }
};
