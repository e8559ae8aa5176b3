#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockzeilen.h"
#include "support/tempordner.h"

// A temporary folder per test, removed afterwards; file names inside are plain ASCII, so the
// Windows-1252 path the engine takes is the same as the file system's.
class Testordner : public ::testing::Test {
public:
    using Felder = ZeilenFelder;

protected:
    std::string pfad(const std::string& name = "block.mdb") const {
        return m_ordner.datei(name);
    }

    static std::string dateiInhalt(const std::string& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    static void schreibeDatei(const std::string& datei, const std::string& inhalt) {
        std::ofstream(datei, std::ios::binary) << inhalt;
    }

    // Adds one row through a table record set and returns its auto-increment number.
    static std::int64_t zeile(blockdb::Datenbank& datenbank, const std::string& tabelle,
                              const Felder& felder) {
        return fuegeZeileHinzu(datenbank, tabelle, felder);
    }

    // One field of every row of a record set, in the set's order.
    static std::vector<std::string> spalte(blockdb::Datensatzgruppe& saetze,
                                           const std::string& feld) {
        std::vector<std::string> werte;
        if (saetze.anzahl() == 0) {
            return werte;
        }
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            werte.push_back(saetze.text(feld));
        }
        return werte;
    }

    static std::vector<std::string> spalte(blockdb::Datenbank& datenbank,
                                           const std::string& tabelle, const std::string& feld) {
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
        return spalte(saetze, feld);
    }

    // A text result of raw SQL on the file, to look at what is really stored.
    static std::string sqlText(blockdb::Datenbank& datenbank, const std::string& sql) {
        sqlite3_stmt* anweisung = nullptr;
        std::string ergebnis;
        if (sqlite3_prepare_v2(datenbank.handle(), sql.c_str(), -1, &anweisung, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(anweisung) == SQLITE_ROW && sqlite3_column_text(anweisung, 0) != nullptr) {
            ergebnis = reinterpret_cast<const char*>(sqlite3_column_text(anweisung, 0));
        }
        sqlite3_finalize(anweisung);
        return ergebnis;
    }

    TempOrdner m_ordner;
};

// Runs a call that must fail with an engine error and gives that error's number and text.
template <class Aufruf>
std::pair<int, std::string> fehlerVon(Aufruf&& aufruf) {
    try {
        aufruf();
    } catch (const blockdb::DbFehler& fehler) {
        return {fehler.nummer(), fehler.beschreibung()};
    }
    return {0, "kein Fehler"};
}
