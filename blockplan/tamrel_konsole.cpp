#include "tamrel_konsole.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "blockdb/datenbank.h"
#include "konsole.h"
#include "sitzung.h"

namespace {

// Windows-1252 text with CR LF line ends as UTF-8 lines.
void druckeZeilen(std::string_view cp1252, bool alsFehler) {
    std::string text = konsole::ausKern(cp1252);
    std::erase(text, '\r');
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        alsFehler ? konsole::fehler(zeile) : konsole::zeile(zeile);
    }
}

}  // namespace

void TamrelKonsolenDialoge::hinweis(std::string_view, std::string_view text) {
    druckeZeilen(text, m_hinweiseAlsFehler);
}

int TamrelKonsolenDialoge::dateiFehler(std::string_view text, bool) {
    druckeZeilen(text, true);
    return 2;
}

void TamrelKonsolenDialoge::statusZeile(std::string_view text) {
    if (m_statusZeigen && !text.empty()) {
        konsole::kernZeile(text);
    }
}

CTamrelZustand tamrelZustandVon(const std::string& dateiUtf8) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(std::filesystem::u8path(dateiUtf8), fehler)) {
        throw Eingabefehler("Datei nicht gefunden: " + dateiUtf8);
    }
    CTamrelZustand zustand;
    zustand.datenOrdner.clear();
    zustand.datenDatei = kernText(dateiUtf8);
    try {
        const std::string problem = TestBBOk(zustand.datenPfad());
        if (!problem.empty()) {
            throw Eingabefehler(dateiUtf8 + ": " + konsole::ausKern(problem));
        }
        LiesSchj(zustand);
    } catch (const blockdb::DbFehler& dbFehler) {
        throw Eingabefehler(dateiUtf8 + ": " + konsole::ausKern(dbFehler.beschreibung()));
    }
    return zustand;
}
