#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datenbank.h"

struct sqlite3;

// How a table definition is stored in SQLite and read back from it.
//
// Types: Text(n) is TEXT(n) with the collation NOCASE (so unique indexes, "=" in queries and
// the index order ignore the case of ASCII letters), Integer SMALLINT, Byte TINYINT, Long INT;
// the auto-increment Long
// is the row key (INTEGER PRIMARY KEY AUTOINCREMENT), so rows keep the order of adding and
// numbers are never reused. Sizes and ranges are CHECK constraints named after their field.
// Every index of the definition is a named index; a primary index is unique and its fields
// are the table's primary key (the auto-increment field when there is one).
namespace blockdb {

// The statements that create the table and its indexes. Fails with kFehlerUngueltigerName or
// kFehlerAllgemein for a definition the file cannot hold.
std::vector<std::string> tabellenSql(const TabellenDef& tabelle);

// The table's name as stored (tables are found regardless of case); none when it is missing.
std::optional<std::string> gespeicherterName(sqlite3* verbindung, std::string_view name);
bool hatIndex(sqlite3* verbindung, std::string_view indexName);
TabellenDef liesTabellenDef(sqlite3* verbindung, const std::string& gespeicherterTabellenName);

}  // namespace blockdb
