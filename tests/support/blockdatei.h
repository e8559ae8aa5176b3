#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"

// A Block database in a temporary folder, deleted with the object; rows can be added
// field by field to build small fixture files.
class TestBlockDatei {
public:
    explicit TestBlockDatei(const std::string& name = "test.mdb") {
        static int zaehler = 0;
        m_ordner = std::filesystem::temp_directory_path() /
                   ("blockplan_test_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        std::filesystem::create_directories(m_ordner);
        m_pfad = (m_ordner / name).string();
    }
    ~TestBlockDatei() {
        std::error_code fehler;
        std::filesystem::remove_all(m_ordner, fehler);
    }
    TestBlockDatei(const TestBlockDatei&) = delete;
    TestBlockDatei& operator=(const TestBlockDatei&) = delete;

    const std::string& pfad() const { return m_pfad; }
    std::string imOrdner(const std::string& name) const { return (m_ordner / name).string(); }
    void erzeuge() { blockdb::erzeugeBlockDatenbank(m_pfad); }

    using Felder = std::vector<std::pair<std::string, blockdb::Wert>>;
    void zeile(const std::string& tabelle, const Felder& felder) { zeilen({{tabelle, felder}}); }

    // Many rows of any tables through one connection in one transaction (a file sync per row
    // is slow).
    void zeilen(const std::vector<std::pair<std::string, Felder>>& zeilen) {
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_pfad, false, false);
        datenbank.beginneTransaktion();
        for (const auto& [tabelle, felder] : zeilen) {
            blockdb::Datensatzgruppe saetze(datenbank);
            saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
            saetze.addNew();
            for (const auto& [feld, wert] : felder) {
                saetze.setzeFeld(feld, wert);
            }
            saetze.update();
        }
        datenbank.bestaetigeTransaktion();
        datenbank.schliesse();
    }

    // Every row of a table as "FIELD=value|..." lines, in row order (row numbers left out).
    std::vector<std::string> inhalt(const std::string& tabelle) const {
        std::vector<std::string> zeilen;
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_pfad, false, true);
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, tabelle);
        if (saetze.anzahl() == 0) {
            return zeilen;
        }
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            std::string zeile;
            for (int i = 1; i < saetze.feldAnzahl(); ++i) {
                zeile += saetze.feldName(i) + "=" + blockdb::alsText(saetze.feld(i)) + "|";
            }
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

private:
    std::filesystem::path m_ordner;
    std::string m_pfad;
};
