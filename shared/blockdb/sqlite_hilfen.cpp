/*
 * Opens SQLite connections owned by a unique_ptr whose deleter calls close_v2, runs fixed SQL, and
 * turns SQLite result codes into DbFehler values. Both oeffneVerbindung and fuehreAus report
 * failures through sqlFehler, which matches the primary code (the low byte) and, for read-only and
 * constraint failures, also the full extended code.
 */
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
    // The handle is owned before the result is checked, since SQLite can return a connection even
    // when opening fails; sqlFehler reads its message before the throw unwinds and closes it.
    Verbindung verbindung(roh);
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(roh, ergebnis);
    }
    sqlite3_extended_result_codes(roh, 1);
    sqlite3_busy_timeout(roh, 0);
    return verbindung;
}

DbFehler sqlFehler(sqlite3* verbindung, int ergebnis) {
    // With no connection the message comes from the result code alone; either way it is converted
    // to Windows-1252 before any text below uses it.
    const std::string text = zeichensatz::utf8NachCp1252(
        verbindung != nullptr ? sqlite3_errmsg(verbindung) : sqlite3_errstr(ergebnis));
    // SQLITE_READONLY_ROLLBACK masks down to SQLITE_READONLY here, and the full extended value is
    // then compared inside that case.
    switch (ergebnis & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbFehler(kFehlerGesperrt,
                            "Die Datenbank ist gesperrt: ein anderes Programm benutzt sie.");
        case SQLITE_READONLY:
            if (ergebnis == SQLITE_READONLY_ROLLBACK) {
                return DbFehler(kFehlerKeinZugriff,
                                "Die Datei wurde beim letzten Speichern nicht fertig geschrieben. Die "
                                "unfertige Änderung lässt sich nur mit Schreibrecht auf die Datei und "
                                "ihren Ordner zurücknehmen.");
            }
            return DbFehler(kFehlerNurLesen, "Die Datenbank ist nur zum Lesen geöffnet.");
        case SQLITE_FULL:
            return DbFehler(kFehlerAllgemein, "Der Datenträger ist voll (" + text + ").");
        case SQLITE_CORRUPT:
            return DbFehler(kFehlerAllgemein, "Die Datei ist beschädigt (" + text + ").");
        case SQLITE_IOERR:
            return DbFehler(kFehlerAllgemein, "Lese- oder Schreibfehler des Datenträgers (" + text + ").");
        case SQLITE_CANTOPEN:
            return DbFehler(kFehlerAllgemein, "Die Datei lässt sich nicht öffnen (" + text + ").");
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return DbFehler(kFehlerAllgemein, "Keine Berechtigung (" + text + ").");
        case SQLITE_NOMEM:
            return DbFehler(kFehlerAllgemein, "Nicht genug Arbeitsspeicher (" + text + ").");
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
            // Example: "no such table: Kunden" becomes "Tabelle 'Kunden' nicht gefunden."; other
            // SQLITE_ERROR texts fall through to kFehlerAllgemein.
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
        // The extended code, not the plain return value, lets sqlFehler tell unique from check
        // constraints and detect the unfinished rollback.
        throw sqlFehler(verbindung, sqlite3_extended_errcode(verbindung));
    }
}

}  // namespace blockdb
