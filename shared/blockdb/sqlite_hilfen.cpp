#include "sqlite_hilfen.h"

#include <sqlite3.h>

#include <string_view>

#include "zeichensatz.h"

namespace blockdb {

void VerbindungSchliessen::operator()(sqlite3* verbindung) const {
    // close_v2 defers the close until every statement is finalized, so it cannot fail here.
    sqlite3_close_v2(verbindung);
}

Verbindung oeffneVerbindung(const std::string& utf8Pfad, int flags) {
    sqlite3* roh = nullptr;
    const int ergebnis = sqlite3_open_v2(utf8Pfad.c_str(), &roh, flags, nullptr);
    Verbindung verbindung(roh);
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(roh, ergebnis);
    }
    sqlite3_extended_result_codes(roh, 1);
    sqlite3_busy_timeout(roh, 0);
    return verbindung;
}

DbFehler sqlFehler(sqlite3* verbindung, int ergebnis) {
    const std::string text = zeichensatz::utf8NachCp1252(
        verbindung != nullptr ? sqlite3_errmsg(verbindung) : sqlite3_errstr(ergebnis));
    switch (ergebnis & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbFehler(kFehlerGesperrt,
                            "Die Datenbank ist gesperrt: ein anderes Programm benutzt sie.");
        case SQLITE_READONLY:
            return DbFehler(kFehlerNurLesen, "Die Datenbank ist nur zum Lesen geöffnet.");
        case SQLITE_NOTADB:
            return DbFehler(kFehlerKeineBlockDatenbank, "Die Datei ist keine Block-Datenbank.");
        case SQLITE_CONSTRAINT:
            // The callers turn these into texts that name the index or field.
            if (ergebnis == SQLITE_CONSTRAINT_UNIQUE || ergebnis == SQLITE_CONSTRAINT_PRIMARYKEY) {
                return DbFehler(kFehlerDoppelterSchluessel, text);
            }
            if (ergebnis == SQLITE_CONSTRAINT_CHECK) {
                return DbFehler(kFehlerUngueltigerWert, text);
            }
            break;
        case SQLITE_ERROR: {
            constexpr std::string_view kFehlt = "no such table: ";
            if (text.starts_with(kFehlt)) {
                return DbFehler(kFehlerTabelleFehlt,
                                "Tabelle '" + text.substr(kFehlt.size()) + "' nicht gefunden.");
            }
            break;
        }
        default:
            break;
    }
    return DbFehler(kFehlerAllgemein, text);
}

void fuehreAus(sqlite3* verbindung, const std::string& sql) {
    const int ergebnis = sqlite3_exec(verbindung, sql.c_str(), nullptr, nullptr, nullptr);
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(verbindung, sqlite3_extended_errcode(verbindung));
    }
}

}  // namespace blockdb
