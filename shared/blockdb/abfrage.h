#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datenbank.h"

struct sqlite3;

namespace blockdb {

// The SELECT that fills a record set. With `mitSchluessel` its first column is the rowid of
// the row in `tabelle`, and the set's fields follow; a set without it is read-only.
struct Abfrage {
    std::string sql;
    bool mitSchluessel = false;
    std::string tabelle;                   // source table of a changeable set
    std::vector<std::string> namen;        // the set's field names
    std::vector<std::string> quellFelder;  // per field its field in `tabelle` ("" for none)
};

// All rows of a table, in the order of adding or in the order of the index fields.
Abfrage tabellenAbfrage(const TabellenDef& tabelle, const std::vector<std::string>& indexFelder);
// A caller's SELECT (one statement, read-only, `parameterAnzahl` placeholders). It becomes
// changeable when every column comes straight from one table and nothing groups the rows.
Abfrage selectAbfrage(sqlite3* verbindung, std::string_view select, std::size_t parameterAnzahl);
bool istSelect(std::string_view text);

}  // namespace blockdb
