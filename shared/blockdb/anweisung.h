#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datenbank.h"

struct sqlite3;
struct sqlite3_stmt;

namespace blockdb {

// One prepared SQL statement, finalized with the object. Values are always bound; texts are
// Windows-1252 on this side and UTF-8 in SQLite.
class Anweisung {
public:
    Anweisung(sqlite3* verbindung, std::string_view sql);
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    // SQL text after the first statement (blank when the text held just one).
    std::string_view rest() const { return m_rest; }
    sqlite3_stmt* roh() const { return m_anweisung; }

    void binde(int nummer, const Wert& wert);  // nummer counts from 1
    // Binds all placeholders in order; fails with kFehlerParameter when the count differs.
    void bindeAlle(const std::vector<Wert>& werte);
    // Runs to the next row: true with a row, false when done.
    bool schritt();
    // Ready to run again, with no values bound.
    void zuruecksetzen();

    int spaltenAnzahl() const;
    std::string spaltenName(int spalte) const;
    Wert spalte(int spalte) const;

private:
    sqlite3_stmt* m_anweisung = nullptr;
    std::string_view m_rest;
};

}  // namespace blockdb
