#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "blockdb/datenbank.h"

// Rows of fixture files, added field by field as a program adds them: through a table record
// set, so that the engine checks sizes, ranges and unique indexes.
using ZeilenFelder = std::vector<std::pair<std::string, blockdb::Wert>>;

// Adds one row and returns its auto-increment number.
inline std::int64_t fuegeZeileHinzu(blockdb::Datenbank& datenbank, const std::string& tabelle,
                                    const ZeilenFelder& felder) {
    blockdb::Datensatzgruppe saetze(datenbank);
    saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
    saetze.addNew();
    for (const auto& [feld, wert] : felder) {
        saetze.setzeFeld(feld, wert);
    }
    saetze.update();
    saetze.moveLastModified();
    return saetze.zahl(saetze.feldName(0));
}

// Many rows through one connection in one transaction (a file sync per row is slow). The rows
// are stored by fertig(); without it the transaction is rolled back at the end of the scope.
class BlockZeilen {
public:
    explicit BlockZeilen(const std::string& pfad) {
        m_datenbank.oeffne(pfad, false, false);
        m_datenbank.beginneTransaktion();
    }
    BlockZeilen(const BlockZeilen&) = delete;
    BlockZeilen& operator=(const BlockZeilen&) = delete;

    std::int64_t zeile(const std::string& tabelle, const ZeilenFelder& felder) {
        return fuegeZeileHinzu(m_datenbank, tabelle, felder);
    }
    void fertig() {
        m_datenbank.bestaetigeTransaktion();
        m_datenbank.schliesse();
    }

private:
    blockdb::Datenbank m_datenbank;
};
