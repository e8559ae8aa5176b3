/*
 * Builds Abfrage descriptions for the block database: tabellenAbfrage from a table definition,
 * selectAbfrage from the caller's SQL. selectAbfrage prepares the text and accepts only one
 * read-only statement with the expected number of parameters. It then tries to make rows editable
 * by putting the source table's rowid in front, but only when every column is a plain column of
 * one table in the main database and no grouping word appears. istSelect is a cheap textual check
 * of how a statement begins.
 */
#include "abfrage.h"

#include <sqlite3.h>

#include <array>
#include <cctype>

#include "anweisung.h"
#include "bezeichner.h"
#include "zeichensatz.h"

namespace blockdb {

namespace {

std::string_view ohneAnfangsLeer(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    return anfang == std::string_view::npos ? std::string_view{} : text.substr(anfang);
}

// Used on the text left after the first statement: only blanks and semicolons may remain.
bool nurLeerOderSemikolon(std::string_view text) {
    return text.find_first_not_of(" \t\r\n;") == std::string_view::npos;
}

// Words outside quotes and brackets that make rows no longer stand for one table row each.
bool gruppiert(std::string_view sql) {
    static constexpr std::array<std::string_view, 6> kWoerter = {"GROUP", "HAVING",    "DISTINCT",
                                                                 "UNION", "INTERSECT", "EXCEPT"};
    std::size_t i = 0;
    while (i < sql.size()) {
        const char zeichen = sql[i];
        // Quoted text and bracketed names are skipped whole, so GROUP inside a string does not
        // count; an unclosed quote ends the scan.
        if (zeichen == '\'' || zeichen == '"' || zeichen == '`' || zeichen == '[') {
            const char ende = zeichen == '[' ? ']' : zeichen;
            const auto schluss = sql.find(ende, i + 1);
            i = schluss == std::string_view::npos ? sql.size() : schluss + 1;
        } else if (std::isalpha(static_cast<unsigned char>(zeichen)) || zeichen == '_') {
            std::size_t j = i;
            while (j < sql.size() &&
                   (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) {
                ++j;
            }
            for (std::string_view wort : kWoerter) {
                // Whole words only: group_id is one word and does not match.
                if (gleicherName(sql.substr(i, j - i), wort)) {
                    return true;
                }
            }
            i = j;
        } else {
            ++i;
        }
    }
    return false;
}

// The one table all columns come from, when each is a plain column of it.
std::optional<std::string> einzigeQuelle(sqlite3_stmt* anweisung,
                                         std::vector<std::string>& quellFelder) {
    std::optional<std::string> quelle;
    for (int i = 0; i < sqlite3_column_count(anweisung); ++i) {
        const char* datenbank = sqlite3_column_database_name(anweisung, i);
        const char* tabelle = sqlite3_column_table_name(anweisung, i);
        const char* feld = sqlite3_column_origin_name(anweisung, i);
        // Expression columns have no origin and give null names, which ends the search; so do
        // columns from an attached database or from a second table.
        if (datenbank == nullptr || tabelle == nullptr || feld == nullptr ||
            std::string_view(datenbank) != "main" || (quelle && !gleicherName(*quelle, tabelle))) {
            return std::nullopt;
        }
        quelle = tabelle;
        quellFelder.emplace_back(feld);
    }
    // A statement without columns yields no source.
    return quelle;
}

}  // namespace

bool istSelect(std::string_view text) {
    const std::string_view rest = ohneAnfangsLeer(text);
    // The six letters must be followed by a blank or '*': "SELECT*FROM t" passes, while "SELECTED"
    // and a bare "SELECT" do not.
    return rest.size() > 6 && gleicherName(rest.substr(0, 6), "SELECT") &&
           std::string_view(" \t\r\n*").find(rest[6]) != std::string_view::npos;
}

Abfrage tabellenAbfrage(const TabellenDef& tabelle, const std::vector<std::string>& indexFelder) {
    Abfrage abfrage;
    abfrage.mitSchluessel = true;
    abfrage.tabelle = tabelle.name;
    std::string spalten;
    for (const FeldDef& feld : tabelle.felder) {
        spalten += ", " + sqlName(feld.name);
        abfrage.namen.push_back(feld.name);
        abfrage.quellFelder.push_back(feld.name);
    }
    std::string ordnung;
    for (const std::string& feld : indexFelder) {
        ordnung += sqlName(feld) + ", ";
    }
    // rowid closes the ORDER BY so rows with equal index values keep a fixed order. With index
    // field b this gives SELECT rowid, a, b FROM t ORDER BY b, rowid, with names quoted by
    // sqlName.
    abfrage.sql = "SELECT rowid" + spalten + " FROM " + sqlName(tabelle.name) + " ORDER BY " +
                  ordnung + "rowid";
    return abfrage;
}

Abfrage selectAbfrage(sqlite3* verbindung, std::string_view select, std::size_t parameterAnzahl) {
    Abfrage abfrage;
    abfrage.sql = std::string(select);
    Anweisung anweisung(verbindung, select);
    // A rest holding more than blanks or semicolons means a second statement;
    // sqlite3_stmt_readonly turns away anything that writes.
    if (!nurLeerOderSemikolon(anweisung.rest()) || !sqlite3_stmt_readonly(anweisung.roh())) {
        throw DbFehler(kFehlerAllgemein,
                       "Eine Abfrage darf nur aus einer SELECT-Anweisung bestehen.");
    }
    const int erwartet = sqlite3_bind_parameter_count(anweisung.roh());
    if (static_cast<std::size_t>(erwartet) != parameterAnzahl) {
        throw DbFehler(kFehlerParameter, "Die Abfrage erwartet " + std::to_string(erwartet) +
                                             " Parameter, übergeben wurden " +
                                             std::to_string(parameterAnzahl) + ".");
    }
    for (int i = 0; i < anweisung.spaltenAnzahl(); ++i) {
        abfrage.namen.push_back(anweisung.spaltenName(i));
    }

    std::vector<std::string> quellFelder;
    const auto quelle = einzigeQuelle(anweisung.roh(), quellFelder);
    if (!quelle || !istBezeichner(*quelle) || gruppiert(select)) {
        return abfrage;
    }
    // The same SELECT with the row key of the source table in front. Only our own checked
    // name is added to the caller's text; when SQLite does not accept the result (an alias,
    // the table twice) the set stays read-only.
    const std::string_view nachSelect = ohneAnfangsLeer(select).substr(6);
    // Example: "SELECT name FROM K" becomes "SELECT " + sqlName(K) + ".rowid, name FROM K", which
    // has two columns against the original one.
    const std::string mitSchluessel =
        "SELECT " + sqlName(*quelle) + ".rowid," + std::string(nachSelect);
    sqlite3_stmt* probe = nullptr;
    const bool passt =
        sqlite3_prepare_v2(verbindung, mitSchluessel.c_str(), -1, &probe, nullptr) == SQLITE_OK &&
        probe != nullptr && sqlite3_column_count(probe) == anweisung.spaltenAnzahl() + 1;
    sqlite3_finalize(probe);
    if (passt) {
        abfrage.sql = mitSchluessel;
        abfrage.mitSchluessel = true;
        abfrage.tabelle = *quelle;
        for (std::string& feld : quellFelder) {
            // SQLite reports origin names in UTF-8; they are stored in Windows-1252 like the
            // core's other texts.
            abfrage.quellFelder.push_back(zeichensatz::utf8NachCp1252(feld));
        }
    }
    return abfrage;
}

}  // namespace blockdb
