#include "tabellenschema.h"

#include <algorithm>
#include <set>

#include "anweisung.h"
#include "bezeichner.h"

namespace blockdb {

namespace {

[[noreturn]] void ungueltig(const std::string& tabelle, const std::string& grund) {
    throw DbFehler(kFehlerAllgemein,
                   "Die Tabelle " + tabelle + " kann so nicht angelegt werden: " + grund);
}

const FeldDef* suche(const TabellenDef& tabelle, const std::string& name) {
    const auto feld = std::find_if(tabelle.felder.begin(), tabelle.felder.end(),
                                   [&](const FeldDef& f) { return gleicherName(f.name, name); });
    return feld != tabelle.felder.end() ? &*feld : nullptr;
}

void pruefeFelder(const TabellenDef& tabelle) {
    if (tabelle.felder.empty()) {
        ungueltig(tabelle.name, "sie hat keine Felder.");
    }
    // Names are collected in their kleinName form, so two fields that kleinName maps to the same
    // text count as duplicates.
    std::set<std::string> namen;
    int autoWerte = 0;
    for (const FeldDef& feld : tabelle.felder) {
        sqlName(feld.name);
        const std::string klein = kleinName(feld.name);
        // SQLite's own names for the row key would hide it.
        if (klein == "rowid" || klein == "oid" || klein == "_rowid_" ||
            !namen.insert(klein).second) {
            ungueltig(tabelle.name, "der Feldname " + feld.name + " ist doppelt oder reserviert.");
        }
        // The size range 1 to 255 is enforced only for Text; other types ignore groesse.
        if (feld.typ == FeldTyp::Text && (feld.groesse < 1 || feld.groesse > 255)) {
            ungueltig(tabelle.name, "Feld " + feld.name + " braucht eine Größe von 1 bis 255.");
        }
        // The order of the tests matters: an auto field that is not Long fails at once, and the
        // counter only advances for auto Long fields, so the second such field fails.
        if (feld.autoWert && (feld.typ != FeldTyp::Long || ++autoWerte > 1)) {
            ungueltig(tabelle.name, "nur ein Long-Feld kann automatisch nummeriert werden.");
        }
    }
}

void pruefeIndexe(const TabellenDef& tabelle) {
    std::set<std::string> namen;
    const FeldDef* autoFeld = nullptr;
    for (const FeldDef& feld : tabelle.felder) {
        if (feld.autoWert) {
            autoFeld = &feld;
        }
    }
    int primaere = 0;
    for (const IndexDef& index : tabelle.indexe) {
        sqlName(index.name);
        if (!namen.insert(kleinName(index.name)).second || index.felder.empty()) {
            ungueltig(tabelle.name, "Index " + index.name + " ist doppelt oder hat keine Felder.");
        }
        std::set<std::string> felder;
        for (const std::string& feld : index.felder) {
            // Each index field must name a field of the table and appear only once in this index.
            if (suche(tabelle, feld) == nullptr || !felder.insert(kleinName(feld)).second) {
                ungueltig(tabelle.name,
                          "Index " + index.name + " nennt ein unbekanntes oder doppeltes Feld.");
            }
        }
        // At most one primary index; with auto field Nr, a primary index on (Nr) passes, while one
        // on (Nr, Datum) or (Name) is refused.
        if (index.primaer) {
            ++primaere;
            // The auto-increment field is the row key; a primary key on other fields would
            // need a second one.
            if (primaere > 1 ||
                (autoFeld != nullptr && (index.felder.size() != 1 ||
                                         !gleicherName(index.felder.front(), autoFeld->name)))) {
                ungueltig(tabelle.name, "der Primärindex " + index.name + " ist nicht möglich.");
            }
        }
    }
}

std::string feldSql(const FeldDef& feld) {
    const std::string name = sqlName(feld.name);
    // Each CHECK constraint carries the field's own name, so SQLite's message for a violation
    // names the field.
    const std::string pruefung = " CONSTRAINT " + name + " CHECK (";
    switch (feld.typ) {
        case FeldTyp::Text:
            // NOCASE: "=", the indexes and their order ignore the case of ASCII letters, as
            // the engine the files come from did; a built-in collation keeps the file usable
            // by any SQLite tool.
            return name + " TEXT(" + std::to_string(feld.groesse) + ") COLLATE NOCASE" + pruefung +
                   "length(" + name + ") <= " + std::to_string(feld.groesse) + ")";
        case FeldTyp::Integer:
            // The CHECK ranges are those of signed 16-bit (Integer), unsigned 8-bit (Byte) and
            // signed 32-bit (Long) values; without them SQLite would store any integer in these
            // columns.
            return name + " SMALLINT" + pruefung + name + " BETWEEN -32768 AND 32767)";
        case FeldTyp::Byte:
            return name + " TINYINT" + pruefung + name + " BETWEEN 0 AND 255)";
        case FeldTyp::Long:
            if (feld.autoWert) {
                // SQLite makes a column the row key only when its type is spelled INTEGER, which
                // is why this case is not INT; it gets no CHECK.
                return name + " INTEGER PRIMARY KEY AUTOINCREMENT";
            }
            return name + " INT" + pruefung + name + " BETWEEN -2147483648 AND 2147483647)";
    }
    return name;
}

std::string namensListe(const std::vector<std::string>& namen) {
    std::string liste;
    for (const std::string& name : namen) {
        liste += (liste.empty() ? "" : ", ") + sqlName(name);
    }
    return liste;
}

FeldDef feldAusTyp(const std::string& name, std::string typ, bool zeilenSchluessel) {
    std::transform(typ.begin(), typ.end(), typ.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    FeldDef feld{name, FeldTyp::Text, 0, false};
    // INTEGER on the sole primary-key column is SQLite's row key, the form feldSql writes for the
    // auto field, so it is read back as auto-increment even when the file was made without
    // AUTOINCREMENT.
    if (typ == "INTEGER" && zeilenSchluessel) {
        feld.typ = FeldTyp::Long;
        feld.autoWert = true;
    } else if (typ == "INT" || typ == "INTEGER") {
        feld.typ = FeldTyp::Long;
    } else if (typ == "SMALLINT") {
        feld.typ = FeldTyp::Integer;
    } else if (typ == "TINYINT") {
        feld.typ = FeldTyp::Byte;
    } else if (typ.starts_with("TEXT(")) {
        // A text type without a size (a table made by other means) has no size limit: 0.
        feld.groesse = std::atoi(typ.c_str() + 5);
    }
    return feld;
}

std::vector<std::string> textSpalte(sqlite3* verbindung, const std::string& sql,
                                    const std::vector<Wert>& werte) {
    Anweisung anweisung(verbindung, sql);
    // Values are bound in order to the placeholders; each result row contributes its first column
    // as text.
    anweisung.bindeAlle(werte);
    std::vector<std::string> ergebnis;
    while (anweisung.schritt()) {
        ergebnis.push_back(alsText(anweisung.spalte(0)));
    }
    return ergebnis;
}

}  // namespace

std::vector<std::string> tabellenSql(const TabellenDef& tabelle) {
    const std::string name = sqlName(tabelle.name);
    // SQLite reserves table names starting with sqlite_; the check uses the kleinName form.
    if (kleinName(tabelle.name).starts_with("sqlite_")) {
        throw DbFehler(kFehlerUngueltigerName, "'" + tabelle.name + "' ist kein gültiger Name.");
    }
    pruefeFelder(tabelle);
    pruefeIndexe(tabelle);

    std::string spalten;
    bool autoFeld = false;
    for (const FeldDef& feld : tabelle.felder) {
        spalten += (spalten.empty() ? "" : ", ") + feldSql(feld);
        autoFeld = autoFeld || feld.autoWert;
    }
    // With an auto field its column already is the primary key, and pruefeIndexe has made sure the
    // primary index names only that field, so no table-level key is added.
    for (const IndexDef& index : tabelle.indexe) {
        if (index.primaer && !autoFeld) {
            spalten += ", PRIMARY KEY (" + namensListe(index.felder) + ")";
        }
    }
    std::vector<std::string> sql{"CREATE TABLE " + name + " (" + spalten + ")"};
    // Every index, the primary one included, becomes its own named index after the CREATE TABLE,
    // which must run first; liesTabellenDef finds the primary index again among these named
    // indexes.
    for (const IndexDef& index : tabelle.indexe) {
        sql.push_back(std::string("CREATE ") + (index.primaer || index.eindeutig ? "UNIQUE " : "") +
                      "INDEX " + sqlName(index.name) + " ON " + name + " (" +
                      namensListe(index.felder) + ")");
    }
    return sql;
}

std::optional<std::string> gespeicherterName(sqlite3* verbindung, std::string_view name) {
    // With ESCAPE '!' the underscore in 'sqlite!_%' is literal, so only names starting with
    // sqlite_, such as sqlite_sequence, are left out; the name match ignores ASCII case and the
    // first hit wins.
    const auto namen = textSpalte(
        verbindung,
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE "
        "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'",
        {std::string(name)});
    if (namen.empty()) {
        return std::nullopt;
    }
    return namen.front();
}

bool hatIndex(sqlite3* verbindung, std::string_view indexName) {
    return !textSpalte(
                verbindung,
                "SELECT name FROM sqlite_schema WHERE type = 'index' AND name = ? COLLATE NOCASE",
                {std::string(indexName)})
                .empty();
}

TabellenDef liesTabellenDef(sqlite3* verbindung, const std::string& gespeicherterTabellenName) {
    TabellenDef tabelle;
    tabelle.name = gespeicherterTabellenName;

    std::vector<std::string> schluessel;
    {
        // pk is 0 for columns outside the primary key, and otherwise the column's 1-based position
        // in it.
        Anweisung spalten(verbindung,
                          "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
        spalten.binde(1, tabelle.name);
        std::vector<std::pair<std::string, std::string>> namenTypen;
        std::vector<std::pair<std::int64_t, std::string>> pk;
        while (spalten.schritt()) {
            namenTypen.emplace_back(alsText(spalten.spalte(0)), alsText(spalten.spalte(1)));
            if (const std::int64_t nummer = alsZahl(spalten.spalte(2)); nummer > 0) {
                pk.emplace_back(nummer, namenTypen.back().first);
            }
        }
        // Sorting the (position, name) pairs puts the key columns in key order: pk 2 for Datum and
        // 1 for Nr gives (Nr, Datum).
        std::sort(pk.begin(), pk.end());
        for (const auto& [nummer, name] : pk) {
            schluessel.push_back(name);
        }
        for (const auto& [name, typ] : namenTypen) {
            // Only a single-column key can be the row key; an INTEGER column in a key of two
            // columns is read as a plain Long.
            const bool zeilenSchluessel = schluessel.size() == 1 && schluessel.front() == name;
            tabelle.felder.push_back(feldAusTyp(name, typ, zeilenSchluessel));
        }
    }

    // Indexes in the order they were made; SQLite's own (unnamed) indexes have no SQL text.
    const auto indexNamen = textSpalte(verbindung,
                                       "SELECT name FROM sqlite_schema WHERE type = 'index' AND "
                                       "tbl_name = ? AND sql IS NOT NULL ORDER BY rowid",
                                       {tabelle.name});
    for (const std::string& name : indexNamen) {
        IndexDef index;
        index.name = name;
        index.felder =
            textSpalte(verbindung, "SELECT name FROM pragma_index_info(?) ORDER BY seqno", {name});
        index.eindeutig =
            !textSpalte(verbindung,
                        "SELECT name FROM pragma_index_list(?) WHERE name = ? AND \"unique\" = 1",
                        {tabelle.name, name})
                 .empty();
        // Primary means unique with fields equal to the primary key in the same order under
        // gleicherName; a table without a primary key has no primary index.
        index.primaer =
            index.eindeutig && !schluessel.empty() && index.felder.size() == schluessel.size() &&
            std::equal(
                index.felder.begin(), index.felder.end(), schluessel.begin(),
                [](const std::string& a, const std::string& b) { return gleicherName(a, b); });
        tabelle.indexe.push_back(index);
    }
    return tabelle;
}

}  // namespace blockdb
