#pragma once

#include <memory>
#include <string>

#include "datenbank.h"

struct sqlite3;

// The thin layer over the SQLite C interface that the engine is built on.
namespace blockdb {

struct VerbindungSchliessen {
    void operator()(sqlite3* verbindung) const;
};
using Verbindung = std::unique_ptr<sqlite3, VerbindungSchliessen>;

// Opens with extended result codes and no busy waiting: a locked file fails at once.
Verbindung oeffneVerbindung(const std::string& utf8Pfad, int flags);

// The engine error for a failed SQLite call: the numbers the programs test for where the cause
// is known, else kFehlerAllgemein with SQLite's own text (in Windows-1252).
DbFehler sqlFehler(sqlite3* verbindung, int ergebnis);

// Runs SQL text that holds no values (fixed statements and schema built from checked names).
void fuehreAus(sqlite3* verbindung, const std::string& sql);

}  // namespace blockdb
