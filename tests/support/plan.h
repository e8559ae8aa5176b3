#pragma once

#include <string>
#include <vector>

#include "plndaten/pln_aufbau.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_text.h"
#include "tools/global.h"

// A planning data object of its own for one test, with a builder for its records.
struct TestPlan {
    CGlobal global;
    CPLN_Daten daten{global};
    CPLN_Aufbau aufbau{daten};

    std::vector<std::string> meldungen() {
        std::vector<std::string> zeilen;
        for (const CPLN_O_Text* zeile : daten.meldungen().saetze<CPLN_O_Text>()) {
            zeilen.push_back(zeile->text());
        }
        return zeilen;
    }
};
