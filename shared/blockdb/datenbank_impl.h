#pragma once

#include <map>
#include <set>
#include <string>

#include "datenbank.h"
#include "sqlite_hilfen.h"

// The state of an open database, shared by Datenbank and its record sets.
namespace blockdb {

struct Datenbank::Impl {
    Verbindung verbindung;
    std::string pfad;  // as given (Windows-1252)
    bool nurLesen = false;
    std::map<std::string, TabellenDef> definitionen;  // by lower-case name, read on first use
    std::set<Datensatzgruppe*> gruppen;               // every record set made on this database

    sqlite3* roh() const { return verbindung.get(); }
    // kFehlerObjektUngueltig when no file is open.
    sqlite3* offen() const;
    // Also kFehlerNurLesen on a read-only database.
    sqlite3* schreibbar() const;
    // The definition of a table (kFehlerTabelleFehlt when it does not exist).
    const TabellenDef& definition(const std::string& name);
};

}  // namespace blockdb
