#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "support/blockzeilen.h"
#include "support/tempordner.h"

// A Block database in a temporary folder, deleted with the object; rows can be added
// field by field to build small fixture files.
class TestBlockDatei {
public:
    explicit TestBlockDatei(const std::string& name = "test.mdb") : m_pfad(m_ordner.datei(name)) {}

    const std::string& pfad() const { return m_pfad; }
    std::string imOrdner(const std::string& name) const { return m_ordner.datei(name); }
    void erzeuge() { blockdb::erzeugeBlockDatenbank(m_pfad); }

    using Felder = ZeilenFelder;
    void zeile(const std::string& tabelle, const Felder& felder) { zeilen({{tabelle, felder}}); }

    // Many rows of any tables through one connection in one transaction (a file sync per row
    // is slow).
    void zeilen(const std::vector<std::pair<std::string, Felder>>& zeilen) {
        BlockZeilen schreiber(m_pfad);
        for (const auto& [tabelle, felder] : zeilen) {
            schreiber.zeile(tabelle, felder);
        }
        schreiber.fertig();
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
    TempOrdner m_ordner;
    std::string m_pfad;
};
