/*
 * Keeps a record set over one table or one SELECT: opening reads every row into memory, and
 * navigation, Seek and Find then walk that in-memory list without going back to SQLite.
 * Datensatzgruppe::Impl holds the loaded rows, the cursor and the edit buffer; addNew or edit
 * fills the buffer, setzeFeld changes it, and update writes it with a cached INSERT or UPDATE,
 * reads the stored row back by rowid and reloads when the index order may have moved. Deleted rows
 * stay in the list flagged geloescht, and lebende counts the rest. Each set registers with its
 * database's Impl, and trenne cuts that link.
 */
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "abfrage.h"
#include "anweisung.h"
#include "bezeichner.h"
#include "datenbank.h"
#include "datenbank_impl.h"
#include "feldwert.h"
#include "kriterium.h"

namespace blockdb {

namespace {

// One loaded row, with its values in the set's field order; a row removed by loesche stays in
// place with geloescht set, and every move and search skips it.
struct Zeile {
    std::int64_t schluessel = 0;  // rowid in the source table (changeable sets only)
    std::vector<Wert> werte;
    bool geloescht = false;
};

// Whether the edit buffer is empty, holds a new row from addNew, or holds a copy of the current
// row from edit.
enum class Modus { Keiner, Neu, Aendern };

// Raised when the cursor is before the first row or after the last, or when there is no live row
// to move to.
[[noreturn]] void keinAktuellerDatensatz() {
    throw DbFehler(kFehlerKeinAktuellerDatensatz, "Kein aktueller Datensatz.");
}

// The values of the row being stored, as the caller gave them; none for a field the set does
// not have.
using WertVon = std::function<std::optional<Wert>(const std::string& feld)>;

// `LE_KUERZ = "AB"` for each field of the index whose value is known.
std::string schluesselText(const std::vector<std::string>& felder, const WertVon& wertVon) {
    std::string text;
    for (const std::string& feld : felder) {
        // Fields the caller gave no value for are skipped without a separator, so the text can be
        // empty; doppelterSchluessel then leaves the key part out of its message.
        if (const std::optional<Wert> wert = wertVon(feld)) {
            text += (text.empty() ? "" : ", ") + feld + " = \"" + alsText(*wert) + "\"";
        }
    }
    return text;
}

// A broken unique index, named as the layout names it, with the repeated value. SQLite names
// the table and fields: "UNIQUE constraint failed: lehrer.LE_KUERZ".
DbFehler doppelterSchluessel(const TabellenDef& tabelle, const std::string& sqliteText,
                             const WertVon& wertVon) {
    std::vector<std::string> felder;
    // The field list follows the first ": "; for "UNIQUE constraint failed: lehrer.LE_KUERZ,
    // lehrer.LE_VORNAME" felder becomes {LE_KUERZ, LE_VORNAME}. Without ": " felder stays empty.
    const auto doppelpunkt = sqliteText.find(": ");
    if (doppelpunkt != std::string::npos) {
        std::string_view liste = std::string_view(sqliteText).substr(doppelpunkt + 2);
        while (!liste.empty()) {
            const auto komma = liste.find(", ");
            std::string_view eintrag = liste.substr(0, komma);
            if (const auto punkt = eintrag.find('.'); punkt != std::string_view::npos) {
                // Drops the table prefix, so lehrer.LE_KUERZ becomes LE_KUERZ.
                eintrag.remove_prefix(punkt + 1);
            }
            felder.emplace_back(eintrag);
            // When there is no further ", " this entry was the last one and the list ends.
            liste = komma == std::string_view::npos ? std::string_view{} : liste.substr(komma + 2);
        }
    }
    for (const IndexDef& index : tabelle.indexe) {
        // An index matches only when it is unique or primary and its fields are exactly the
        // reported ones in the same order, compared with gleicherName.
        if ((index.eindeutig || index.primaer) && index.felder.size() == felder.size() &&
            std::equal(
                felder.begin(), felder.end(), index.felder.begin(),
                [](const std::string& a, const std::string& b) { return gleicherName(a, b); })) {
            const std::string schluessel = schluesselText(index.felder, wertVon);
            return DbFehler(kFehlerDoppelterSchluessel,
                            "Doppelter Wert im eindeutigen Index " + index.name + " der Tabelle " +
                                tabelle.name + (schluessel.empty() ? "" : ": " + schluessel) +
                                ".");
        }
    }
    // No index matched the reported fields, so the message names only the table.
    return DbFehler(kFehlerDoppelterSchluessel,
                    "Doppelter Wert in einem eindeutigen Index der Tabelle " + tabelle.name + ".");
}

// A CHECK constraint carries the name of its field: "CHECK constraint failed: KS_BEZ".
DbFehler grenzeVerletzt(const TabellenDef& tabelle, const std::string& sqliteText) {
    // Everything after the first ": " is taken as the field name.
    const auto doppelpunkt = sqliteText.find(": ");
    const std::string feldName =
        doppelpunkt == std::string::npos ? "" : sqliteText.substr(doppelpunkt + 2);
    for (const FeldDef& feld : tabelle.felder) {
        if (gleicherName(feld.name, feldName)) {
            // On a text field the failed check is reported as exceeding the length limit, with
            // groesse as the maximum; any other type gets a range message.
            if (feld.typ == FeldTyp::Text) {
                return DbFehler(kFehlerFeldZuKlein,
                                "Der Wert in Feld " + feld.name + " ist zu lang (höchstens " +
                                    std::to_string(feld.groesse) + " Zeichen).");
            }
            return DbFehler(kFehlerUngueltigerWert,
                            "Der Wert in Feld " + feld.name + " liegt außerhalb seines Bereichs.");
        }
    }
    // A name that matches no field keeps SQLite's own text, still under kFehlerUngueltigerWert.
    return DbFehler(kFehlerUngueltigerWert, sqliteText);
}

}  // namespace

// The state of one record set. felder, zeilen, puffer and gesetzt are all indexed by the field
// order in abfrage.namen, so they must be rebuilt together whenever abfrage changes.
struct Datensatzgruppe::Impl {
    Datenbank* datenbank = nullptr;  // null once the database object is gone
    bool offen = false;
    Art art = Art::Tabelle;
    // The table name or SELECT text given to oeffne; lade tests it again to tell a table set from
    // a query set.
    std::string quelle;
    // Bound only to a SELECT; a table set takes none.
    std::vector<Wert> parameter;
    // The SQL the rows are read with and the set's field names; with mitSchluessel the SQL's first
    // column is the rowid.
    Abfrage abfrage;
    std::optional<TabellenDef> tabelle;  // source table of a changeable set
    std::vector<const FeldDef*> felder;  // per field of the set its definition, null for none
    // The index chosen by setzeIndex; lade passes its fields to tabellenAbfrage, and none passes
    // no fields.
    std::optional<IndexDef> index;
    std::vector<Zeile> zeilen;
    long position = -1;  // -1 before the first row, zeilen.size() after the last
    long lebende = 0;    // rows not deleted
    // The outcome of the last Seek, FindFirst or FindNext; reset to false by each load.
    bool keinTreffer = false;
    Modus modus = Modus::Keiner;
    // One value per field for the row being added or edited; empty while modus is Keiner.
    std::vector<Wert> puffer;
    // Which buffer fields setzeFeld has set; update writes only those.
    std::vector<bool> gesetzt;
    // Rowid of the row last written by update, which moveLastModified looks for.
    std::optional<std::int64_t> letzteAenderung;
    // The statements that change rows and read them back, kept while the set is open: a
    // writer adds thousands of rows through one set.
    std::map<std::string, std::unique_ptr<Anweisung>> anweisungen;

    long groesse() const { return static_cast<long>(zeilen.size()); }

    // Throws when the set has been detached or, through offen, when the database has no open file,
    // so callers get an Impl with a live connection.
    Datenbank::Impl& verbindung() const {
        if (datenbank == nullptr) {
            throw DbFehler(kFehlerObjektUngueltig,
                           "Die Datenbank dieser Datensatzgruppe gibt es nicht mehr.");
        }
        datenbank->m_impl->offen();
        return *datenbank->m_impl;
    }

    void pruefeOffen() const {
        if (!offen) {
            throw DbFehler(kFehlerObjektUngueltig, "Die Datensatzgruppe ist nicht geöffnet.");
        }
    }

    // The checks run in a fixed order: the set must be open, the database writable, and the set
    // must have a source table, which a query set lacks when its SELECT gave no key column.
    sqlite3* pruefeAenderbar() const {
        pruefeOffen();
        sqlite3* roh = verbindung().schreibbar();
        if (!tabelle) {
            throw DbFehler(kFehlerNurLesen, "Diese Abfrage kann nicht geändert werden.");
        }
        return roh;
    }

    // The row under the cursor; throws when the cursor is off either end or the row has been
    // deleted.
    Zeile& aktuelle() {
        pruefeOffen();
        if (position < 0 || position >= groesse()) {
            keinAktuellerDatensatz();
        }
        Zeile& zeile = zeilen[static_cast<std::size_t>(position)];
        if (zeile.geloescht) {
            throw DbFehler(kFehlerDatensatzGeloescht, "Der Datensatz ist gelöscht.");
        }
        return zeile;
    }

    // First non-deleted row at or after ab, or groesse() when there is none.
    long naechsteLebende(long ab) const {
        while (ab < groesse() && zeilen[static_cast<std::size_t>(ab)].geloescht) {
            ++ab;
        }
        return ab;
    }

    // Last non-deleted row at or before ab, or -1 when there is none.
    long vorigeLebende(long ab) const {
        while (ab >= 0 && zeilen[static_cast<std::size_t>(ab)].geloescht) {
            --ab;
        }
        return ab;
    }

    // Finds a field by name with gleicherName; the first match wins.
    int feldNummer(const std::string& name) const {
        pruefeOffen();
        for (std::size_t i = 0; i < abfrage.namen.size(); ++i) {
            if (gleicherName(abfrage.namen[i], name)) {
                return static_cast<int>(i);
            }
        }
        throw DbFehler(kFehlerFeldUnbekannt,
                       "Das Feld " + name + " gibt es in dieser Datensatzgruppe nicht.");
    }

    // Accepts positions from 0 up to the field count minus one, for example 0 to 4 for five
    // fields.
    int pruefePosition(int position_) const {
        pruefeOffen();
        if (position_ < 0 || position_ >= static_cast<int>(abfrage.namen.size())) {
            throw DbFehler(kFehlerFeldUnbekannt,
                           "Es gibt kein Feld an Position " + std::to_string(position_) + ".");
        }
        return position_;
    }

    // The value of a field in the row being added or edited.
    std::optional<Wert> pufferWert(const std::string& feld) const {
        // The loop stops at the shorter of the field list and the buffer, so outside addNew or
        // edit no value is found; fields without a definition never match.
        for (std::size_t i = 0; i < abfrage.namen.size() && i < puffer.size(); ++i) {
            if (felder[i] != nullptr && gleicherName(felder[i]->name, feld)) {
                return puffer[i];
            }
        }
        return std::nullopt;
    }

    // Prepares each distinct SQL text once while the set is open and resets it before handing it
    // out, so the previous run's state does not carry over; schliesse empties the cache.
    Anweisung& anweisung(const std::string& sql) {
        // The map's operator[] inserts an empty pointer on first use, which the check below fills.
        auto& gespeichert = anweisungen[sql];
        if (!gespeichert) {
            gespeichert = std::make_unique<Anweisung>(verbindung().roh(), sql);
        }
        gespeichert->zuruecksetzen();
        return *gespeichert;
    }

    void verwirfBearbeitung() {
        modus = Modus::Keiner;
        puffer.clear();
        gesetzt.clear();
    }

    // A plain name is a table and takes no parameters; any other text is accepted only as a SELECT
    // in a Dynaset, and anything else is reported as a missing table. index and tabelle are reset
    // first, so a failed open leaves neither behind.
    void bereiteVor(Art artNeu, const std::string& text, const std::vector<Wert>& werte) {
        Datenbank::Impl& db = verbindung();
        art = artNeu;
        quelle = text;
        parameter = werte;
        index.reset();
        tabelle.reset();
        if (istBezeichner(text)) {
            if (!werte.empty()) {
                throw DbFehler(kFehlerParameter, "Eine Tabelle nimmt keine Parameter.");
            }
            // definition throws kFehlerTabelleFehlt when the table does not exist.
            tabelle = db.definition(text);
            abfrage = tabellenAbfrage(*tabelle, {});
        } else if (art == Art::Dynaset && istSelect(text)) {
            abfrage = selectAbfrage(db.roh(), text, werte.size());
            // A SELECT can be changed only when selectAbfrage found a key column; then its table's
            // definition is loaded for writing and for the field definitions.
            if (abfrage.mitSchluessel) {
                tabelle = db.definition(abfrage.tabelle);
            }
        } else {
            throw DbFehler(kFehlerTabelleFehlt, "Tabelle '" + text + "' nicht gefunden.");
        }
        felder.clear();
        // Each field of the set gets the definition of its source field, the last match winning.
        // The pointers aim into tabelle, so they are valid only until tabelle is reset or assigned
        // again.
        for (std::size_t i = 0; i < abfrage.namen.size(); ++i) {
            const FeldDef* feld = nullptr;
            if (tabelle) {
                for (const FeldDef& kandidat : tabelle->felder) {
                    if (gleicherName(kandidat.name, abfrage.quellFelder[i])) {
                        feld = &kandidat;
                    }
                }
            }
            felder.push_back(feld);
        }
    }

    // Runs the set's SQL again and replaces every row; a table set rebuilds its SQL first so the
    // current index applies. Any pending addNew or edit is dropped, and position is left
    // untouched, so callers follow with stelleAuf.
    void lade() {
        Datenbank::Impl& db = verbindung();
        const bool aufTabelle = istBezeichner(quelle);
        if (aufTabelle) {
            abfrage.sql =
                tabellenAbfrage(*tabelle, index ? index->felder : std::vector<std::string>{}).sql;
        }
        Anweisung anweisung(db.roh(), abfrage.sql);
        anweisung.bindeAlle(aufTabelle ? std::vector<Wert>{} : parameter);
        std::vector<Zeile> neu;
        // With a key, column 0 holds the rowid and the values start at column 1, so 4 result
        // columns give 3 values per row.
        const int versatz = abfrage.mitSchluessel ? 1 : 0;
        const int anzahl = anweisung.spaltenAnzahl() - versatz;
        while (anweisung.schritt()) {
            Zeile zeile;
            if (abfrage.mitSchluessel) {
                zeile.schluessel = alsZahl(anweisung.spalte(0));
            }
            zeile.werte.reserve(static_cast<std::size_t>(anzahl));
            for (int i = 0; i < anzahl; ++i) {
                zeile.werte.push_back(anweisung.spalte(i + versatz));
            }
            neu.push_back(std::move(zeile));
        }
        // The rows are replaced only after every row was read, so a failing step leaves the
        // previous rows in place.
        zeilen = std::move(neu);
        lebende = groesse();
        keinTreffer = false;
        verwirfBearbeitung();
    }

    // After loading: on the row with this key when it is still there, else on the first row.
    void stelleAuf(std::optional<std::int64_t> schluessel) {
        // After a load no row is deleted, so this is 0; with no rows read, 0 equals groesse() and
        // counts as past the end.
        position = naechsteLebende(0);
        // Without a key nothing is searched and the first row stays current.
        for (long i = 0; schluessel && i < groesse(); ++i) {
            if (zeilen[static_cast<std::size_t>(i)].schluessel == *schluessel) {
                position = i;
                return;
            }
        }
    }

    // Reads the rows again and stays on the current row when it is still there, else goes to
    // the first row; `endenBehalten` keeps a position before the first or after the last row.
    void ladeNeu(bool endenBehalten) {
        // The key and whether the cursor is off either end must be taken before lade replaces the
        // rows.
        const auto schluessel = aktuellerSchluessel();
        const bool vorne = position < 0;
        const bool hinten = position >= groesse();
        lade();
        stelleAuf(schluessel);
        // With endenBehalten, a cursor past the last row stays past the last row instead of
        // landing on row 0, so eof remains true after update.
        if (endenBehalten && vorne) {
            position = -1;
        } else if (endenBehalten && hinten) {
            position = groesse();
        }
    }

    // Only sets that read a rowid can name a key; a deleted row or a cursor off either end has
    // none.
    std::optional<std::int64_t> aktuellerSchluessel() const {
        if (abfrage.mitSchluessel && position >= 0 && position < groesse() &&
            !zeilen[static_cast<std::size_t>(position)].geloescht) {
            return zeilen[static_cast<std::size_t>(position)].schluessel;
        }
        return std::nullopt;
    }

    // The stored row as the set shows it.
    std::vector<Wert> liesZeile(std::int64_t schluessel) {
        // A field without a definition is selected as NULL, so the returned values keep the set's
        // field order; fields {LE_KUERZ, none} read LE_KUERZ and NULL.
        std::string spalten;
        for (const FeldDef* feld : felder) {
            spalten += (spalten.empty() ? "" : ", ") +
                       (feld != nullptr ? sqlName(feld->name) : std::string("NULL"));
        }
        Anweisung& lesen =
            anweisung("SELECT " + spalten + " FROM " + sqlName(tabelle->name) + " WHERE rowid = ?");
        lesen.binde(1, schluessel);
        std::vector<Wert> werte(felder.size());
        // When no row has this rowid, every value stays default-constructed.
        if (lesen.schritt()) {
            for (std::size_t i = 0; i < werte.size(); ++i) {
                werte[i] = lesen.spalte(static_cast<int>(i));
            }
        }
        lesen.zuruecksetzen();
        return werte;
    }

    // Resets the statement on both paths so the cached statement can run again. A duplicate-key
    // failure is rewritten to name the index and the buffer's values, and a kFehlerUngueltigerWert
    // to name the field; other errors pass unchanged.
    void fuehreAenderungAus(Anweisung& aenderung) {
        try {
            aenderung.schritt();
            aenderung.zuruecksetzen();
        } catch (const DbFehler& fehler) {
            aenderung.zuruecksetzen();
            if (fehler.nummer() == kFehlerDoppelterSchluessel) {
                throw doppelterSchluessel(*tabelle, fehler.beschreibung(), [this](const std::string& feld) {
                    return pufferWert(feld);
                });
            }
            if (fehler.nummer() == kFehlerUngueltigerWert) {
                throw grenzeVerletzt(*tabelle, fehler.beschreibung());
            }
            throw;
        }
    }

    // Scans the loaded rows in order from ab; a row matches when every condition holds, and a
    // field holding std::monostate matches no condition at all. A hit makes that row current; a
    // miss puts the cursor past the end and sets keinTreffer. An empty condition list matches the
    // first live row.
    bool suche(const std::vector<std::pair<int, Bedingung>>& bedingungen, long ab) {
        verwirfBearbeitung();
        // A negative start is clamped to the first row.
        for (long i = std::max(ab, 0L); i < groesse(); ++i) {
            const Zeile& zeile = zeilen[static_cast<std::size_t>(i)];
            const bool trifft =
                !zeile.geloescht &&
                std::all_of(bedingungen.begin(), bedingungen.end(), [&](const auto& paar) {
                    const Wert& wert = zeile.werte[static_cast<std::size_t>(paar.first)];
                    if (std::holds_alternative<std::monostate>(wert)) {
                        return false;
                    }
                    // gleich's result must equal whether the condition asks for equality, so
                    // Gleich needs equal values and any other Vergleich needs unequal ones.
                    return gleich(wert, paar.second.wert) ==
                           (paar.second.vergleich == Vergleich::Gleich);
                });
            if (trifft) {
                position = i;
                keinTreffer = false;
                return true;
            }
        }
        position = groesse();
        keinTreffer = true;
        return false;
    }

    // The set's field for a name, with the value turned into that field's type.
    std::pair<int, Bedingung> bedingungFuerFeld(Bedingung bedingung) const {
        const int nummer = feldNummer(bedingung.feld);
        if (const FeldDef* feld = felder[static_cast<std::size_t>(nummer)]) {
            bedingung.wert = alsFeldTyp(bedingung.wert, feld->typ);
        }
        return {nummer, std::move(bedingung)};
    }

    // Every condition from leseKriterium is resolved before searching, so an unknown field throws
    // without moving the cursor.
    bool finde(const std::string& kriterium, long ab) {
        pruefeOffen();
        std::vector<std::pair<int, Bedingung>> bedingungen;
        for (Bedingung& bedingung : leseKriterium(kriterium)) {
            bedingungen.push_back(bedingungFuerFeld(std::move(bedingung)));
        }
        return suche(bedingungen, ab);
    }
};

// Registers this set in the database's gruppen; the destructor removes it again unless trenne has
// already cut the link.
Datensatzgruppe::Datensatzgruppe(Datenbank& datenbank) : m_impl(std::make_unique<Impl>()) {
    m_impl->datenbank = &datenbank;
    datenbank.m_impl->gruppen.insert(this);
}

Datensatzgruppe::~Datensatzgruppe() {
    if (m_impl->datenbank != nullptr) {
        m_impl->datenbank->m_impl->gruppen.erase(this);
    }
}

// Closes the set and drops the database pointer, after which verbindung throws and the destructor
// leaves gruppen alone.
void Datensatzgruppe::trenne() {
    schliesse();
    m_impl->datenbank = nullptr;
}

// True only for an open set with a source table of that name, compared with gleicherName.
bool Datensatzgruppe::benutztTabelle(const std::string& gespeicherterName) const {
    return m_impl->offen && m_impl->tabelle &&
           gleicherName(m_impl->tabelle->name, gespeicherterName);
}

// Closes first, so a failed open leaves the set closed; offen is set only after the rows loaded,
// and the cursor starts on the first row.
void Datensatzgruppe::oeffne(Art art, const std::string& tabelleOderSelect,
                             const std::vector<Wert>& parameter) {
    schliesse();
    m_impl->bereiteVor(art, tabelleOderSelect, parameter);
    m_impl->lade();
    m_impl->offen = true;
    m_impl->stelleAuf(std::nullopt);
}

// Drops the rows, cached statements and buffer; felder is cleared with tabelle because its
// pointers aim into it. art, quelle, parameter and abfrage keep their values.
void Datensatzgruppe::schliesse() {
    m_impl->offen = false;
    m_impl->zeilen.clear();
    m_impl->tabelle.reset();
    m_impl->felder.clear();
    m_impl->index.reset();
    m_impl->position = -1;
    m_impl->lebende = 0;
    m_impl->letzteAenderung.reset();
    m_impl->anweisungen.clear();
    m_impl->verwirfBearbeitung();
}

bool Datensatzgruppe::istOffen() const {
    return m_impl->offen;
}

// Stays on the current row by key; from either end, or in a set without keys, the cursor goes to
// the first row.
void Datensatzgruppe::requery() {
    m_impl->pruefeOffen();
    m_impl->ladeNeu(false);
}

// Answers without throwing, unlike pruefeAenderbar.
bool Datensatzgruppe::aenderbar() const {
    return m_impl->offen && m_impl->tabelle && m_impl->datenbank != nullptr &&
           !m_impl->datenbank->nurLesen();
}

// Also true when no live row exists, wherever the cursor is.
bool Datensatzgruppe::eof() const {
    m_impl->pruefeOffen();
    return m_impl->position >= m_impl->groesse() || m_impl->lebende == 0;
}

bool Datensatzgruppe::bof() const {
    m_impl->pruefeOffen();
    return m_impl->position < 0 || m_impl->lebende == 0;
}

void Datensatzgruppe::moveFirst() {
    m_impl->pruefeOffen();
    m_impl->verwirfBearbeitung();
    if (m_impl->lebende == 0) {
        keinAktuellerDatensatz();
    }
    m_impl->position = m_impl->naechsteLebende(0);
}

// Throws only when already past the end; from before the first row it moves to the first live row,
// and from the last live row to groesse(), where eof becomes true.
void Datensatzgruppe::moveNext() {
    m_impl->pruefeOffen();
    m_impl->verwirfBearbeitung();
    if (m_impl->position >= m_impl->groesse()) {
        keinAktuellerDatensatz();
    }
    m_impl->position = m_impl->naechsteLebende(m_impl->position + 1);
}

// Throws only when already before the first row; from the first live row it moves to -1, where bof
// becomes true.
void Datensatzgruppe::movePrevious() {
    m_impl->pruefeOffen();
    m_impl->verwirfBearbeitung();
    if (m_impl->position < 0) {
        keinAktuellerDatensatz();
    }
    m_impl->position = m_impl->vorigeLebende(m_impl->position - 1);
}

void Datensatzgruppe::moveLast() {
    m_impl->pruefeOffen();
    m_impl->verwirfBearbeitung();
    if (m_impl->lebende == 0) {
        keinAktuellerDatensatz();
    }
    m_impl->position = m_impl->vorigeLebende(m_impl->groesse() - 1);
}

// Counts live rows, including rows added through update since the last load.
int Datensatzgruppe::anzahl() const {
    m_impl->pruefeOffen();
    return static_cast<int>(m_impl->lebende);
}

// Only a table set takes an index, and such a set always has tabelle after oeffne. An empty name
// clears the index; the rows are reloaded and the first row becomes current, dropping any pending
// edit.
void Datensatzgruppe::setzeIndex(const std::string& indexName) {
    m_impl->pruefeOffen();
    if (m_impl->art != Art::Tabelle) {
        throw DbFehler(kFehlerNichtUnterstuetzt,
                       "Einen Index gibt es nur bei einer Tabelle, nicht bei einem Dynaset.");
    }
    if (indexName.empty()) {
        m_impl->index.reset();
    } else {
        const auto& indexe = m_impl->tabelle->indexe;
        const auto gefunden = std::find_if(
            indexe.begin(), indexe.end(),
            [&](const IndexDef& index) { return gleicherName(index.name, indexName); });
        if (gefunden == indexe.end()) {
            throw DbFehler(kFehlerIndexUnbekannt, indexName + " ist kein Index der Tabelle " +
                                                      m_impl->tabelle->name + ".");
        }
        m_impl->index = *gefunden;
    }
    m_impl->lade();
    m_impl->stelleAuf(std::nullopt);
}

// Accepts only "=" with optional spaces, and scans the loaded rows from the first for the leading
// index fields, so any pending edit is dropped.
bool Datensatzgruppe::seek(const std::string& vergleich, const std::vector<Wert>& schluessel) {
    m_impl->pruefeOffen();
    if (m_impl->art != Art::Tabelle) {
        throw DbFehler(kFehlerNichtUnterstuetzt,
                       "Seek gibt es nur bei einer Tabelle, nicht bei einem Dynaset.");
    }
    if (!m_impl->index) {
        throw DbFehler(kFehlerKeinIndex, "Für Seek ist kein Index gesetzt.");
    }
    const auto zeichen = vergleich.find_first_not_of(' ');
    if (zeichen == std::string::npos || vergleich[zeichen] != '=' ||
        vergleich.find_first_not_of(' ', zeichen + 1) != std::string::npos) {
        throw DbFehler(kFehlerNichtUnterstuetzt, "Seek kennt nur den Vergleich \"=\".");
    }
    const std::vector<std::string>& indexFelder = m_impl->index->felder;
    // An index of two fields takes one or two values; one value matches on the first field alone.
    if (schluessel.empty() || schluessel.size() > indexFelder.size()) {
        throw DbFehler(kFehlerAllgemein, "Seek braucht 1 bis " +
                                             std::to_string(indexFelder.size()) +
                                             " Werte für den Index " + m_impl->index->name + ".");
    }
    std::vector<std::pair<int, Bedingung>> bedingungen;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        // Each index field must also be a field of the set, or feldNummer throws
        // kFehlerFieldUnbekannt.
        bedingungen.push_back(
            m_impl->bedingungFuerFeld({indexFelder[i], Vergleich::Gleich, schluessel[i]}));
    }
    return m_impl->suche(bedingungen, 0);
}

bool Datensatzgruppe::findFirst(const std::string& kriterium) {
    return m_impl->finde(kriterium, 0);
}

// Searches after the current row; from past the end nothing is scanned and keinTreffer becomes
// true.
bool Datensatzgruppe::findNext(const std::string& kriterium) {
    return m_impl->finde(kriterium, m_impl->position + 1);
}

bool Datensatzgruppe::keinTreffer() const {
    m_impl->pruefeOffen();
    return m_impl->keinTreffer;
}

Wert Datensatzgruppe::feld(const std::string& name) const {
    return feld(m_impl->feldNummer(name));
}

// During addNew or edit the buffer is returned, so values set by setzeFeld read back before
// update.
Wert Datensatzgruppe::feld(int position) const {
    const auto spalte = static_cast<std::size_t>(m_impl->pruefePosition(position));
    if (m_impl->modus != Modus::Keiner) {
        return m_impl->puffer[spalte];
    }
    return m_impl->aktuelle().werte[spalte];
}

std::string Datensatzgruppe::text(const std::string& name) const {
    return alsText(feld(name));
}

std::int64_t Datensatzgruppe::zahl(const std::string& name) const {
    return alsZahl(feld(name));
}

int Datensatzgruppe::feldAnzahl() const {
    m_impl->pruefeOffen();
    return static_cast<int>(m_impl->abfrage.namen.size());
}

std::string Datensatzgruppe::feldName(int position) const {
    return m_impl->abfrage.namen[static_cast<std::size_t>(m_impl->pruefePosition(position))];
}

void Datensatzgruppe::setzeFeld(const std::string& name, const Wert& wert) {
    setzeFeld(m_impl->feldNummer(name), wert);
}

// Refuses fields without a source field definition and fields marked autoWert, so update can rely
// on a definition for every set field.
void Datensatzgruppe::setzeFeld(int position, const Wert& wert) {
    const auto spalte = static_cast<std::size_t>(m_impl->pruefePosition(position));
    if (m_impl->modus == Modus::Keiner) {
        throw DbFehler(kFehlerOhneAddNewEdit,
                       "Ein Feld kann nur nach addNew oder edit gesetzt werden.");
    }
    const FeldDef* feld = m_impl->felder[spalte];
    if (feld == nullptr || feld->autoWert) {
        throw DbFehler(kFehlerFeldNichtAenderbar, "Das Feld " + m_impl->abfrage.namen[spalte] +
                                                      " kann nicht geändert werden.");
    }
    m_impl->puffer[spalte] = wert;
    m_impl->gesetzt[spalte] = true;
}

// The buffer starts as all std::monostate with no field marked set; the cursor stays where it was.
void Datensatzgruppe::addNew() {
    m_impl->pruefeAenderbar();
    m_impl->verwirfBearbeitung();
    m_impl->modus = Modus::Neu;
    m_impl->puffer.assign(m_impl->abfrage.namen.size(), std::monostate{});
    m_impl->gesetzt.assign(m_impl->abfrage.namen.size(), false);
}

// The pending edit is discarded before aktuelle, so when there is no current row the old buffer is
// lost as well.
void Datensatzgruppe::edit() {
    m_impl->pruefeAenderbar();
    m_impl->verwirfBearbeitung();
    const Zeile& zeile = m_impl->aktuelle();
    m_impl->modus = Modus::Aendern;
    m_impl->puffer = zeile.werte;
    m_impl->gesetzt.assign(m_impl->abfrage.namen.size(), false);
}

// Writes the buffer and leaves the set on the same row: a new row is appended to the loaded list,
// an edited row is updated in place, and either is read back by rowid. When an index is set and
// its order may have changed, the rows are reloaded.
void Datensatzgruppe::update() {
    Impl& impl = *m_impl;
    impl.pruefeOffen();
    if (impl.modus == Modus::Keiner) {
        throw DbFehler(kFehlerOhneAddNewEdit, "update ohne vorheriges addNew oder edit.");
    }
    sqlite3* verbindung = impl.pruefeAenderbar();

    // The fields given, checked and converted; the stored row is read back afterwards.
    std::vector<std::pair<const FeldDef*, Wert>> werte;
    bool indexGeaendert = false;
    // Only fields touched by setzeFeld are written, and setzeFeld accepted only fields with a
    // definition, so feld is never null here.
    for (std::size_t i = 0; i < impl.puffer.size(); ++i) {
        if (!impl.gesetzt[i]) {
            continue;
        }
        const FeldDef* feld = impl.felder[i];
        // zumSpeichern converts the value for the field's definition and may throw before anything
        // is written.
        werte.emplace_back(feld, zumSpeichern(impl.puffer[i], *feld));
        if (impl.index) {
            for (const std::string& indexFeld : impl.index->felder) {
                indexGeaendert = indexGeaendert || gleicherName(indexFeld, feld->name);
            }
        }
    }

    const std::string tabelle = sqlName(impl.tabelle->name);
    std::int64_t schluessel = 0;
    if (impl.modus == Modus::Neu) {
        std::string namen;
        std::string platzhalter;
        for (const auto& [feld, wert] : werte) {
            namen += (namen.empty() ? "" : ", ") + sqlName(feld->name);
            platzhalter += platzhalter.empty() ? "?" : ", ?";
        }
        Anweisung& einfuegen =
            impl.anweisung(werte.empty() ? "INSERT INTO " + tabelle + " DEFAULT VALUES"
                                         : "INSERT INTO " + tabelle + " (" + namen + ") VALUES (" +
                                               platzhalter + ")");
        for (std::size_t i = 0; i < werte.size(); ++i) {
            einfuegen.binde(static_cast<int>(i + 1), werte[i].second);
        }
        impl.fuehreAenderungAus(einfuegen);
        // The rowid SQLite gave the inserted row, used to read it back and to find it again.
        schluessel = sqlite3_last_insert_rowid(verbindung);
        Zeile zeile{schluessel, impl.liesZeile(schluessel), false};
        // The new row is appended; with 3 rows and the cursor at 3, it moves to 4 so eof stays
        // true, while any other position is kept.
        const bool amEnde = impl.position >= impl.groesse();
        impl.zeilen.push_back(std::move(zeile));
        ++impl.lebende;
        if (amEnde) {
            impl.position = impl.groesse();
        }
        // Any new row in an indexed set must be moved into place by the reload.
        indexGeaendert = impl.index.has_value();
    } else {
        // An edit with no field set sends nothing and keeps the loaded row unchanged.
        Zeile& zeile = impl.aktuelle();
        schluessel = zeile.schluessel;
        if (!werte.empty()) {
            std::string zuweisungen;
            for (const auto& [feld, wert] : werte) {
                zuweisungen += (zuweisungen.empty() ? "" : ", ") + sqlName(feld->name) + " = ?";
            }
            Anweisung& aendern =
                impl.anweisung("UPDATE " + tabelle + " SET " + zuweisungen + " WHERE rowid = ?");
            for (std::size_t i = 0; i < werte.size(); ++i) {
                aendern.binde(static_cast<int>(i + 1), werte[i].second);
            }
            aendern.binde(static_cast<int>(werte.size() + 1), schluessel);
            impl.fuehreAenderungAus(aendern);
            // No changed row means no row had this rowid any more.
            if (sqlite3_changes(verbindung) == 0) {
                throw DbFehler(kFehlerDatensatzGeloescht, "Der Datensatz ist gelöscht.");
            }
            // Read back so the set shows the values as stored rather than as given.
            zeile.werte = impl.liesZeile(schluessel);
        }
    }
    impl.verwirfBearbeitung();
    // Set even when an edit changed no field, so moveLastModified finds that row.
    impl.letzteAenderung = schluessel;
    if (indexGeaendert) {
        // The row takes its place in the index order; the current row stays current.
        impl.ladeNeu(true);
    }
}

void Datensatzgruppe::cancelUpdate() {
    m_impl->pruefeOffen();
    if (m_impl->modus == Modus::Keiner) {
        throw DbFehler(kFehlerOhneAddNewEdit, "cancelUpdate ohne vorheriges addNew oder edit.");
    }
    m_impl->verwirfBearbeitung();
}

// Deletes by rowid and marks the row in the list; the cursor stays on it, so reading a field
// throws kFehlerDatensatzGeloescht until the cursor moves.
void Datensatzgruppe::loesche() {
    m_impl->pruefeAenderbar();
    m_impl->verwirfBearbeitung();
    Zeile& zeile = m_impl->aktuelle();
    Anweisung& loeschen =
        m_impl->anweisung("DELETE FROM " + sqlName(m_impl->tabelle->name) + " WHERE rowid = ?");
    loeschen.binde(1, zeile.schluessel);
    m_impl->fuehreAenderungAus(loeschen);
    // Marked only after the DELETE succeeded, so a failed delete leaves the row live and lebende
    // unchanged.
    zeile.geloescht = true;
    --m_impl->lebende;
}

// Looks the last written row up by key in the loaded list; throws when nothing was written, the
// set has no keys, or that row is deleted.
void Datensatzgruppe::moveLastModified() {
    m_impl->pruefeOffen();
    m_impl->verwirfBearbeitung();
    if (m_impl->letzteAenderung && m_impl->abfrage.mitSchluessel) {
        for (long i = 0; i < m_impl->groesse(); ++i) {
            const Zeile& zeile = m_impl->zeilen[static_cast<std::size_t>(i)];
            if (!zeile.geloescht && zeile.schluessel == *m_impl->letzteAenderung) {
                m_impl->position = i;
                return;
            }
        }
    }
    keinAktuellerDatensatz();
}

}  // namespace blockdb
