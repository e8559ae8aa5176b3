#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "blockdb/datenbank.h"

// Read-only access to the administration program's database container: MR.DBC and the
// free-standing FoxPro tables (DBF files) in its folder. Nothing here ever writes a file of
// the container. Texts come out as Windows-1252 bytes (decoded from each table's code page
// mark), character fields with their trailing blanks as the table stores them.
//
// Every failure (missing file, truncated or malformed table) throws blockdb::DbFehler with a
// German description; a table that does not exist gives kFehlerTabelleFehlt (3078).
namespace blockdb {

// A file that is not a readable FoxPro table (truncated, header values that contradict each
// other or the file size); the description names the file and what is wrong.
inline constexpr int kFehlerTabelleBeschaedigt = 3049;

struct DbfFeld {
    std::string name;     // upper case as stored
    char typ = 'C';       // C, N, F, I, D, L, M (memo: its value is always null), ...
    int laenge = 0;
    int dezimalen = 0;
    bool nullbar = false;  // Visual FoxPro: the field can hold null (marked in _NullFlags)
};

// One free table. Rows are in file order; deleted rows are left out. Visual FoxPro's hidden
// system fields (_NullFlags) are not among the fields; the nulls they mark are null values.
class DbfTabelle {
public:
    // Missing file: kFehlerDateiNichtGefunden; unreadable: kFehlerKeinZugriff; not a readable
    // table: kFehlerTabelleBeschaedigt.
    static std::shared_ptr<const DbfTabelle> lade(const std::string& pfad);
    // The same from the file's bytes; `pfad` names the table (file name without extension) and
    // the file in messages. Any input either gives a table or throws DbFehler.
    static std::shared_ptr<const DbfTabelle> ausSpeicher(const std::string& pfad,
                                                         std::string_view inhalt);

    const std::string& name() const { return m_name; }  // file name without extension, lower case
    const std::vector<DbfFeld>& felder() const { return m_felder; }
    int feldIndex(const std::string& name) const;       // -1 when there is none (ignoring case)
    int zeilen() const { return static_cast<int>(m_zeilen.size()); }
    // C, D (YYYYMMDD), L ("T"/"F"/"?") as text; N without decimals and I as numbers; N with
    // decimals, F as text as stored; blank numbers, memo fields and values that Visual
    // FoxPro marks as null as null.
    // (Numbers as text lose only their blank padding: " 12.50" gives "12.50"; an N field
    // without decimals that holds no whole number, such as "***", gives its text too. Field
    // types not listed give null.) A row or field outside the table: kFehlerKeinAktuellerDatensatz
    // or kFehlerFeldUnbekannt.
    const Wert& wert(int zeile, int feld) const;
    // By field name (ignoring case); kFehlerFeldUnbekannt when there is none.
    const Wert& wert(int zeile, const std::string& feld) const;

    // Rows where all conditions of one group hold, for any of the groups (an OR of ANDs).
    // Values compare as texts: a character field equals a value when it equals the value
    // padded with blanks or trimmed of trailing blanks; numbers compare by their decimal text.
    // (So texts compare without their trailing blanks, ASCII letters without regard to case as
    // in the Block database, every other byte as it is; a number
    // field's text and the value compare without blanks around them; a null value equals
    // nothing. A group without conditions holds for every row.) An unknown field:
    // kFehlerFeldUnbekannt.
    struct Bedingung {
        std::string feld;
        std::string wert;
    };
    std::vector<int> zeilenWo(const std::vector<std::vector<Bedingung>>& oderGruppen) const;

    // For readers and tests. Every row must have one value per field (else kFehlerAllgemein).
    DbfTabelle(std::string name, std::vector<DbfFeld> felder, std::vector<std::vector<Wert>> zeilen);

private:
    std::string m_name;
    std::vector<DbfFeld> m_felder;
    std::vector<std::vector<Wert>> m_zeilen;
};

// The container: MR.DBC and its folder. Loaded tables are kept for the object's life; one
// object is not for use from several threads at once.
class VerwaltungsContainer {
public:
    // `pfad` is the path of MR.DBC (matched ignoring case within its folder). A container file
    // that is not there: kFehlerDateiNichtGefunden.
    explicit VerwaltungsContainer(const std::string& pfad);

    const std::string& pfad() const { return m_pfad; }
    // The tables the container names (OBJECTTYPE "Table", OBJECTNAME), else the DBF files of
    // the folder; names in lower case.
    // (In the container's row order without repeats; the folder's files sorted by name.)
    std::vector<std::string> tabellen() const;
    // Loads the table (DBF file of that name in the folder, ignoring case) on first use.
    const DbfTabelle& tabelle(const std::string& name) const;

private:
    const DbfTabelle& container() const;

    std::string m_pfad;
    std::string m_ordner;
    mutable std::vector<std::shared_ptr<const DbfTabelle>> m_geladen;
    mutable std::shared_ptr<const DbfTabelle> m_container;  // MR.DBC itself
};

// Writes a FoxPro free table (for generated demo containers and tests): fields of type C, N,
// I, D and L; values as texts or numbers. Code page mark 0x03 (Windows-1252).
// (Visual FoxPro layout, version 0x30, with the container back-link area; an existing file is
// replaced. Field names are written in upper case; I, D and L take their fixed lengths 4, 8
// and 1 when given 0. Null writes blanks (0 in an I field, "?" in an L field); in a nullable
// field it is marked as null in the hidden _NullFlags field, which the writer then adds as
// Visual FoxPro does. A value that
// does not fit its field fails with kFehlerFeldZuKlein, one that is no value of the field's
// type with kFehlerUngueltigerWert, a field that cannot be written with
// kFehlerUngueltigerName or kFehlerNichtUnterstuetzt; nothing is written then.)
void schreibeDbf(const std::string& pfad, const std::vector<DbfFeld>& felder,
                 const std::vector<std::vector<Wert>>& zeilen);
// Writes a container file listing the tables (a DBF with OBJECTID, PARENTID, OBJECTTYPE,
// OBJECTNAME columns as a database container has them).
void schreibeContainer(const std::string& pfad, const std::vector<std::string>& tabellen);

}  // namespace blockdb
