#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blockdb/verwaltung/dbf_tabelle.h"

namespace blockdb {

struct DbfInhalt {
    std::vector<DbfFeld> felder;
    std::vector<std::vector<Wert>> zeilen;  // live rows only
};

// Parses a whole FoxPro/dBase table from its bytes. Every header value is checked against the
// others and against the size of `inhalt` before it is used; a table that does not hold
// together throws DbFehler(kFehlerTabelleBeschaedigt) naming `pfad`.
DbfInhalt liesDbf(const std::string& pfad, std::string_view inhalt);

}  // namespace blockdb
