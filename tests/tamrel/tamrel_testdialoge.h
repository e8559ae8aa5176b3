#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tamrel/glkub.h"
#include "tamrel/import/importanzeige.h"

// Own namespace: the export's tests have fixtures of the same names in the same executable.
namespace tamreltest {

// Boxes, status lines and progress labels of the preparation program, recorded for tests.
class TestDialoge : public CTamrelDialoge {
public:
    void hinweis(std::string_view titel, std::string_view text) override {
        hinweise.push_back(std::string(titel) + "|" + std::string(text));
    }
    int dateiFehler(std::string_view text, bool wiederholenVorgabe) override {
        dateiFehlerTexte.push_back(std::string(text) + (wiederholenVorgabe ? "|Wiederholen" : "|Abbrechen"));
        return antwort;
    }
    void statusZeile(std::string_view text) override { status.emplace_back(text); }

    int antwort = 2;
    std::vector<std::string> hinweise;  // "title|text"
    std::vector<std::string> dateiFehlerTexte;
    std::vector<std::string> status;
};

class TestAnzeige : public CImportAnzeige {
public:
    void datenPfad(std::string_view pfad) override { zeilen.push_back("Datenpfad: " + std::string(pfad)); }
    void tabelle(std::string_view name) override { zeilen.push_back("Erzeuge Tabelle: " + std::string(name)); }
    void kopie(std::string_view quelle, std::string_view ziel) override {
        zeilen.emplace_back(quelle);
        zeilen.emplace_back(ziel);
    }

    std::vector<std::string> zeilen;
};

// The state of the preparation program on a Block database file of a test and a school year.
inline CTamrelZustand zustandFuer(const std::string& pfad, const std::string& schuljahrText,
                                  const std::string& schuljahrId) {
    CTamrelZustand zustand;
    const PfadTeile teile = TrennePfad(pfad);
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    zustand.schuljahrText = schuljahrText;
    zustand.schuljahrId = schuljahrId;
    return zustand;
}

}  // namespace tamreltest
