#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// The database engine operations both programs use, over one SQLite file per Block database.
// Texts cross this interface as Windows-1252 bytes (the code page of the planning data); the
// file stores UTF-8. No SQL text is ever built from a value: values are bound.
namespace blockdb {

// Engine error numbers the programs rely on (the numbering of the desktop engine the files
// used to live in, so that messages and checks keep their meaning).
inline constexpr int kFehlerKeinAktuellerDatensatz = 3021;  // EOF/BOF, MoveFirst on empty set
inline constexpr int kFehlerDoppelterSchluessel = 3022;     // unique or primary index broken
inline constexpr int kFehlerDateiNichtGefunden = 3024;
inline constexpr int kFehlerTabelleFehlt = 3078;            // a named table does not exist
inline constexpr int kFehlerFeldZuKlein = 3163;             // text longer than the field
inline constexpr int kFehlerUngueltigerWert = 3421;         // number outside Integer/Byte range
inline constexpr int kFehlerFeldUnbekannt = 3265;           // no field of that name/position
inline constexpr int kFehlerKeineBlockDatenbank = 3343;     // not a Block database
inline constexpr int kFehlerAccessFormat = 3344;            // old Access file, must be converted
inline constexpr int kFehlerGesperrt = 3008;                // opened exclusively elsewhere
inline constexpr int kFehlerNurLesen = 3027;                // write on a read-only database
inline constexpr int kFehlerKriterium = 3077;               // criteria text not understood
inline constexpr int kFehlerAllgemein = 3000;
inline constexpr int kFehlerTabelleExistiert = 3010;
inline constexpr int kFehlerIndexUnbekannt = 3015;          // no index of that name in the table
inline constexpr int kFehlerKeinIndex = 3019;               // Seek without a chosen index
inline constexpr int kFehlerOhneAddNewEdit = 3020;          // update/setzeFeld without addNew or edit
inline constexpr int kFehlerKeineTransaktion = 3034;        // commit or rollback without begin
inline constexpr int kFehlerUngueltigerPfad = 3044;         // folder of a new file missing
inline constexpr int kFehlerKeinZugriff = 3051;             // file exists but cannot be read
inline constexpr int kFehlerParameter = 3061;               // wrong number of query parameters
inline constexpr int kFehlerUngueltigerName = 3125;         // table/field/index name not allowed
inline constexpr int kFehlerFeldNichtAenderbar = 3164;      // auto-increment field written
inline constexpr int kFehlerDatensatzGeloescht = 3167;      // current row was deleted
inline constexpr int kFehlerKeinTreiber = 3170;             // connect text not understood
inline constexpr int kFehlerDateiExistiert = 3204;          // create on an existing path
inline constexpr int kFehlerTabelleInBenutzung = 3211;      // delete a table with an open set
inline constexpr int kFehlerNichtUnterstuetzt = 3251;       // operation not possible on this set
inline constexpr int kFehlerObjektUngueltig = 3420;         // database or record set not open

// The mark of a Block database file (SQLite application_id, "BLKD") and the layout version
// it carries (user_version). Version 2: text fields compare without regard to ASCII case.
inline constexpr int kAnwendungsKennung = 0x424C4B44;
inline constexpr int kLayoutVersion = 2;

// An engine error: a number and a description (German where the engine knows the cause,
// else SQLite's own text).
class DbFehler : public std::runtime_error {
public:
    DbFehler(int nummer, const std::string& beschreibung)
        : std::runtime_error(beschreibung), m_nummer(nummer) {}
    int nummer() const { return m_nummer; }
    std::string beschreibung() const { return what(); }

private:
    int m_nummer;
};

enum class FeldTyp { Text, Integer, Long, Byte };

struct FeldDef {
    std::string name;
    FeldTyp typ = FeldTyp::Text;
    int groesse = 0;          // maximum characters of a Text field
    bool autoWert = false;    // Long with auto-increment: the engine numbers new rows
};

struct IndexDef {
    std::string name;
    std::vector<std::string> felder;  // ascending
    bool primaer = false;
    bool eindeutig = false;
};

struct TabellenDef {
    std::string name;
    std::vector<FeldDef> felder;
    std::vector<IndexDef> indexe;
};

// A field value: null, a number or a Windows-1252 text.
using Wert = std::variant<std::monostate, std::int64_t, std::string>;
std::string alsText(const Wert& wert);   // null gives "", numbers their decimal text
std::int64_t alsZahl(const Wert& wert);  // null gives 0, texts their leading number

class Datenbank {
public:
    Datenbank();
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    // Creates a new, empty database file and leaves it open (shared, writable). The file
    // must not exist (kFehlerDateiExistiert). `gebietsschema` (";LANGID=0x0409;CP=1252;...")
    // is accepted for the record only: texts are always stored as UTF-8. The general sort order
    // it names compares texts without regard to case; text fields do so for ASCII letters
    // (SQLite's NOCASE), other letters such as umlauts compare by their bytes ("Ä" is not "ä").
    // Paths are Windows-1252 like every text of the interface.
    void erzeuge(const std::string& pfad, const std::string& gebietsschema);
    // Opens an existing file. Refuses files that are not databases of this suite with
    // kFehlerKeineBlockDatenbank, and files in the old Access format with kFehlerAccessFormat.
    // `exklusiv` keeps other connections out until close; `nurLesen` refuses every write.
    // Exclusive and read-only together can only hold a shared lock: nobody can write the file
    // meanwhile and nobody can open it exclusively for writing, but others may still read it.
    // `verbindung` must be empty (a Block database); any other text fails with kFehlerKeinTreiber.
    void oeffne(const std::string& pfad, bool exklusiv, bool nurLesen, const std::string& verbindung = "");
    void schliesse();
    bool istOffen() const;
    const std::string& pfad() const;
    bool nurLesen() const;

    void definiereTabelle(const TabellenDef& tabelle);
    void loescheTabelle(const std::string& name);
    bool hatTabelle(const std::string& name) const;
    // The definition of an existing table (fields, sizes, indexes) as it was defined.
    TabellenDef tabellenDef(const std::string& name) const;

    // All-or-nothing groups of changes; they do not nest. Rolling back reads every open record
    // set of this database again, so that none shows rows the rollback undid.
    void beginneTransaktion();
    void bestaetigeTransaktion();
    void verwerfeTransaktion();
    bool inTransaktion() const;

    sqlite3* handle() const;

private:
    friend class Datensatzgruppe;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A record set over one table (rows in the order they were added, or in the order of a
// chosen index) or a dynaset over a table or a SELECT with bound parameters.
// The set reads its rows when it is opened and then sees its own changes only; requery()
// reads them again. Rows added through the set come at its end, or at their place in the
// order of a chosen index. A SELECT that reads the rows of one table (no grouping, DISTINCT
// or UNION) can be changed; any other is read-only.
// Closing or destroying the database closes its record sets.
class Datensatzgruppe {
public:
    enum class Art { Tabelle, Dynaset };

    explicit Datensatzgruppe(Datenbank& datenbank);
    ~Datensatzgruppe();
    Datensatzgruppe(const Datensatzgruppe&) = delete;
    Datensatzgruppe& operator=(const Datensatzgruppe&) = delete;

    // Opens on a table by name (kFehlerTabelleFehlt when it does not exist), or, for a
    // dynaset, on "SELECT ..." text whose "?" placeholders take `parameter` in order.
    void oeffne(Art art, const std::string& tabelleOderSelect, const std::vector<Wert>& parameter = {});
    void schliesse();  // never throws
    bool istOffen() const;
    // Reads the rows again and stays on the current row if it still exists, else goes to the
    // first row.
    void requery();
    // Whether addNew/edit/loesche are possible (a table, or a SELECT over one table's rows).
    bool aenderbar() const;

    bool eof() const;
    bool bof() const;
    void moveFirst();  // fails with kFehlerKeinAktuellerDatensatz on an empty set
    void moveNext();
    void movePrevious();
    void moveLast();
    int anzahl() const;  // record count

    // Seek on a named index of a table record set: the rows take that index's order, and
    // seek positions on the first row whose index fields equal the values. Only "=" is
    // supported; fewer values than index fields compare the leading fields. An empty name
    // goes back to the order of adding.
    void setzeIndex(const std::string& indexName);
    bool seek(const std::string& vergleich, const std::vector<Wert>& schluessel);
    // Criteria: FIELD = 'value' or FIELD <> 'value' (also numbers unquoted), joined by AND;
    // a quote inside a value is doubled. Values are compared, never executed; a null field
    // matches neither "=" nor "<>". Texts compare as the text fields do: ASCII letters without
    // regard to case, every other character by its bytes.
    // Seek and Find return whether a row was found; without one the set stands at its end.
    bool findFirst(const std::string& kriterium);
    bool findNext(const std::string& kriterium);
    bool keinTreffer() const;

    // Fields of the current row (or of the row being edited).
    Wert feld(const std::string& name) const;
    Wert feld(int position) const;
    std::string text(const std::string& name) const;
    std::int64_t zahl(const std::string& name) const;
    int feldAnzahl() const;
    std::string feldName(int position) const;
    void setzeFeld(const std::string& name, const Wert& wert);
    void setzeFeld(int position, const Wert& wert);

    // The current row stays current after addNew/update (as before the addNew); go to the
    // stored row with moveLastModified(), e.g. to read its auto-increment number.
    void addNew();
    void edit();
    // Stores the new or edited row; checks sizes, ranges and unique indexes.
    void update();
    void cancelUpdate();
    void loesche();  // the current row; the set stays on it until it moves
    void moveLastModified();  // the row last stored by update()

private:
    friend class Datenbank;
    void trenne();  // the database object is gone
    bool benutztTabelle(const std::string& gespeicherterName) const;

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace blockdb
