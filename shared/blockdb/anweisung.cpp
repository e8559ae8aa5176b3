/*
 * Wraps one prepared SQLite statement: the constructor prepares the first statement of the text
 * and keeps the rest, binde and bindeAlle pass values in with texts turned from Windows-1252 into
 * UTF-8, schritt moves from row to row, and spalte turns each column back into a Wert. The
 * expected order is construct, bind, step until false, then zuruecksetzen before binding and
 * stepping again; the destructor finalizes.
 */
#include "anweisung.h"

#include <sqlite3.h>

#include <cmath>

#include "sqlite_hilfen.h"
#include "zeichensatz.h"

namespace blockdb {

Anweisung::Anweisung(sqlite3* verbindung, std::string_view sql) {
    const char* rest = nullptr;
    const int ergebnis = sqlite3_prepare_v2(verbindung, sql.data(), static_cast<int>(sql.size()),
                                            &m_anweisung, &rest);
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(verbindung, ergebnis);
    }
    // SQLite reports success without a statement when the text holds only blanks or comments; that
    // case is refused here.
    if (m_anweisung == nullptr) {
        throw DbFehler(kFehlerAllgemein, "Die Abfrage ist leer.");
    }
    // m_rest is a view into the caller's text, so it is valid only while that text lives.
    m_rest = sql.substr(static_cast<std::size_t>(rest - sql.data()));
}

Anweisung::~Anweisung() {
    sqlite3_finalize(m_anweisung);
}

void Anweisung::binde(int nummer, const Wert& wert) {
    int ergebnis = SQLITE_OK;
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        ergebnis = sqlite3_bind_int64(m_anweisung, nummer, *zahl);
    } else if (const auto* text = std::get_if<std::string>(&wert)) {
        const std::string utf8 = zeichensatz::cp1252NachUtf8(*text);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which the local utf8 string needs, since
        // it dies at the end of this branch.
        ergebnis = sqlite3_bind_text64(m_anweisung, nummer, utf8.data(), utf8.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        ergebnis = sqlite3_bind_null(m_anweisung, nummer);
    }
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(sqlite3_db_handle(m_anweisung), ergebnis);
    }
}

void Anweisung::bindeAlle(const std::vector<Wert>& werte) {
    const int erwartet = sqlite3_bind_parameter_count(m_anweisung);
    if (erwartet != static_cast<int>(werte.size())) {
        throw DbFehler(kFehlerParameter, "Die Abfrage erwartet " + std::to_string(erwartet) +
                                             " Parameter, übergeben wurden " +
                                             std::to_string(werte.size()) + ".");
    }
    for (int i = 0; i < erwartet; ++i) {
        // Placeholders count from 1 in SQLite, values from 0 in the vector.
        binde(i + 1, werte[static_cast<std::size_t>(i)]);
    }
}

bool Anweisung::schritt() {
    const int ergebnis = sqlite3_step(m_anweisung);
    if (ergebnis == SQLITE_ROW) {
        return true;
    }
    if (ergebnis == SQLITE_DONE) {
        return false;
    }
    // Every other step result, such as a busy file or a broken constraint, becomes a thrown error.
    throw sqlFehler(sqlite3_db_handle(m_anweisung), ergebnis);
}

void Anweisung::zuruecksetzen() {
    // reset repeats the error of the last step, which was reported then.
    sqlite3_reset(m_anweisung);
    sqlite3_clear_bindings(m_anweisung);
}

int Anweisung::spaltenAnzahl() const {
    return sqlite3_column_count(m_anweisung);
}

std::string Anweisung::spaltenName(int spalte) const {
    const char* name = sqlite3_column_name(m_anweisung, spalte);
    return zeichensatz::utf8NachCp1252(name != nullptr ? name : "");
}

Wert Anweisung::spalte(int spalte) const {
    switch (sqlite3_column_type(m_anweisung, spalte)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(m_anweisung, spalte));
        case SQLITE_FLOAT: {
            // Fields hold no fractions; a computed column shows whole numbers as numbers.
            const double zahl = sqlite3_column_double(m_anweisung, spalte);
            // Example: 3.0 becomes the number 3, while 2.5 fails the whole-number test. The 9e15
            // bound stays below 2^53, where every whole number is exact as a double.
            if (std::trunc(zahl) == zahl && std::fabs(zahl) < 9.0e15) {
                return static_cast<std::int64_t>(zahl);
            }
            break;
        }
        case SQLITE_NULL:
            return std::monostate{};
        default:
            break;
    }
    // Text and blob columns, and floats that were not whole, arrive here; column_text comes before
    // column_bytes so that the length matches the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_anweisung, spalte));
    const int laenge = sqlite3_column_bytes(m_anweisung, spalte);
    return zeichensatz::utf8NachCp1252(
        std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(laenge)));
}

}  // namespace blockdb
