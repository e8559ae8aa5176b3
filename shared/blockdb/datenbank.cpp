/*
 * Implements Datenbank over one SQLite connection held in Impl, beside the path text, the
 * read-only flag, a cache of table definitions keyed by lower-case name and the list of registered
 * record sets. Opening checks the file's first bytes, rolls back a leftover journal, opens the
 * connection, then takes the requested locks and checks the application id; creating makes the
 * file exclusively and stamps id and layout version. Defining or dropping a table drops its cached
 * definition, and closing, rollback and destruction reach every registered record set.
 */
#include "datenbank.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bezeichner.h"
#include "dateiart.h"
#include "dateistrom.h"
#include "datenbank_impl.h"
#include "systemfehler.h"
#include "tabellenschema.h"
#include "zeichensatz.h"

namespace blockdb {

namespace {

// Absolute, so that SQLite never reads a path as a "file:" URI.
std::filesystem::path dateisystemPfad(const std::string& pfad) {
    std::error_code fehler;
    std::filesystem::path ergebnis =
        std::filesystem::absolute(zeichensatz::dateiPfad(pfad), fehler);
    // When absolute() fails, the path is used as given.
    return fehler ? zeichensatz::dateiPfad(pfad) : ergebnis;
}

std::string utf8Pfad(const std::filesystem::path& datei) {
    const std::u8string text = datei.u8string();
    // u8string yields the UTF-8 bytes SQLite expects, copied into a plain string.
    return std::string(text.begin(), text.end());
}

int pragmaZahl(sqlite3* verbindung, const char* sql) {
    sqlite3_stmt* anweisung = nullptr;
    int ergebnis = sqlite3_prepare_v2(verbindung, sql, -1, &anweisung, nullptr);
    int wert = 0;
    if (ergebnis == SQLITE_OK) {
        ergebnis = sqlite3_step(anweisung);
        if (ergebnis == SQLITE_ROW) {
            wert = sqlite3_column_int(anweisung, 0);
            ergebnis = SQLITE_OK;
        }
    }
    // The statement is finalized before any throw, so it is released on every path; finalizing a
    // null statement does nothing.
    sqlite3_finalize(anweisung);
    if (ergebnis != SQLITE_OK) {
        throw sqlFehler(verbindung, sqlite3_extended_errcode(verbindung));
    }
    return wert;
}

void legeDateiAn(const std::string& pfad, const std::filesystem::path& datei) {
    // "x": fails when the file exists, so that no existing file is ever taken over.
    errno = 0;
    std::FILE* neu = oeffneStrom(datei, "wbx");
    if (neu != nullptr) {
        std::fclose(neu);
        return;
    }
    // errno is saved now because the file-system checks below may change it.
    const int ursache = errno;
    std::error_code fehler;
    // Causes are told apart in this order: the file exists, its folder is missing, else the
    // system's own reason.
    if (std::filesystem::exists(datei, fehler)) {
        throw DbFehler(kFehlerDateiExistiert, "Die Datei " + pfad + " ist bereits vorhanden.");
    }
    if (!std::filesystem::is_directory(datei.parent_path(), fehler)) {
        throw DbFehler(kFehlerUngueltigerPfad, "Der Pfad " + pfad + " ist ungültig.");
    }
    throw DbFehler(kFehlerKeinZugriff,
                   "Die Datei " + pfad + " kann nicht angelegt werden: " + systemFehlerText(ursache) + ".");
}

// A writer that was cut off leaves its journal beside the file. Only a connection that may
// write rolls it back; a read-only one cannot even read the file then. So such a file is opened
// for writing once and read, which makes the engine undo the unfinished change.
void rolleAbgebrochenesSchreibenZurueck(const std::filesystem::path& datei) {
    std::filesystem::path journal = datei;
    journal += "-journal";
    std::error_code fehler;
    if (!std::filesystem::exists(journal, fehler)) {
        return;
    }
    try {
        Verbindung schreibend = oeffneVerbindung(utf8Pfad(datei), SQLITE_OPEN_READWRITE);
        // The writable connection closes at the end of this block, before the real open.
        pragmaZahl(schreibend.get(), "PRAGMA schema_version");
    } catch (const DbFehler&) {
        // No right to write, or another program is writing right now: the open that follows
        // reports what stands in the way.
    }
}

void pruefeDateiArt(const std::string& pfad, const std::filesystem::path& datei) {
    // Only an SQLite header passes; each other kind ends in its own error before SQLite touches
    // the file.
    switch (erkenneDateiArt(datei)) {
        case DateiArt::Fehlt:
            throw DbFehler(kFehlerDateiNichtGefunden,
                           "Die Datei " + pfad + " wurde nicht gefunden.");
        case DateiArt::Unlesbar:
            throw DbFehler(kFehlerKeinZugriff, "Die Datei " + pfad + " kann nicht gelesen werden.");
        case DateiArt::Access:
            throw DbFehler(kFehlerAccessFormat,
                           "Die Datei " + pfad +
                               " hat das alte Access-Format. Sie muss erst in das neue "
                               "Format umgewandelt werden.");
        case DateiArt::Fremd:
            throw DbFehler(kFehlerKeineBlockDatenbank,
                           "Die Datei " + pfad + " ist keine Block-Datenbank.");
        case DateiArt::SQLite:
            break;
    }
}

// Takes the locks of the open mode and checks the file's mark.
void pruefeUndSperre(sqlite3* verbindung, const std::string& pfad, bool exklusiv, bool nurLesen) {
    try {
        if (exklusiv) {
            // The lock is taken now and held until close: a write lock when writable, else the
            // shared lock of the first read below, which keeps writers out.
            fuehreAus(verbindung, "PRAGMA locking_mode = EXCLUSIVE");
            if (!nurLesen) {
                // An empty exclusive transaction takes the write lock; in exclusive locking mode
                // it is kept after COMMIT.
                fuehreAus(verbindung, "BEGIN EXCLUSIVE; COMMIT");
            }
        }
        // An SQLite file made by another program carries a different application id, such as the
        // default 0, and is refused.
        if (pragmaZahl(verbindung, "PRAGMA application_id") != kAnwendungsKennung) {
            throw DbFehler(kFehlerKeineBlockDatenbank,
                           "Die Datei " + pfad + " ist keine Block-Datenbank.");
        }
    } catch (const DbFehler& fehler) {
        // Both known errors get a message naming the path; any other passes on unchanged.
        if (fehler.nummer() == kFehlerGesperrt) {
            throw DbFehler(
                kFehlerGesperrt,
                "Die Datei " + pfad + " ist gesperrt: ein anderes Programm hat sie geöffnet.");
        }
        if (fehler.nummer() == kFehlerKeineBlockDatenbank) {
            throw DbFehler(kFehlerKeineBlockDatenbank,
                           "Die Datei " + pfad + " ist keine Block-Datenbank.");
        }
        throw;
    }
}

}  // namespace

sqlite3* Datenbank::Impl::offen() const {
    if (!verbindung) {
        throw DbFehler(kFehlerObjektUngueltig, "Die Datenbank ist nicht geöffnet.");
    }
    return verbindung.get();
}

sqlite3* Datenbank::Impl::schreibbar() const {
    sqlite3* ergebnis = offen();
    if (nurLesen) {
        throw DbFehler(kFehlerNurLesen, "Die Datenbank " + pfad + " ist nur zum Lesen geöffnet.");
    }
    return ergebnis;
}

// Looks up the lower-case name in the cache and, on a miss, resolves the stored name and reads the
// definition once. The reference points into the cache, so it must not be kept across close,
// rollback or a schema change.
const TabellenDef& Datenbank::Impl::definition(const std::string& name) {
    const std::string schluessel = kleinName(name);
    auto gefunden = definitionen.find(schluessel);
    if (gefunden == definitionen.end()) {
        const auto gespeichert = gespeicherterName(offen(), name);
        if (!gespeichert) {
            throw DbFehler(kFehlerTabelleFehlt, "Tabelle '" + name + "' nicht gefunden.");
        }
        gefunden = definitionen.emplace(schluessel, liesTabellenDef(roh(), *gespeichert)).first;
    }
    return gefunden->second;
}

Datenbank::Datenbank() : m_impl(std::make_unique<Impl>()) {}

Datenbank::~Datenbank() {
    // Closing first closes every record set; trenne then lets each set know this object is going.
    schliesse();
    for (Datensatzgruppe* gruppe : m_impl->gruppen) {
        gruppe->trenne();
    }
}

void Datenbank::erzeuge(const std::string& pfad, const std::string& /*gebietsschema*/) {
    erzeugeIntern(dateisystemPfad(pfad), pfad);
}

void Datenbank::erzeugeDatei(const std::filesystem::path& datei, const std::string& /*gebietsschema*/) {
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(datei, fehler);
    // The path text for messages is the Windows-1252 form of the given path, not of the absolute
    // one.
    erzeugeIntern(fehler ? datei : absolut, zeichensatz::ausDateiPfad(datei));
}

void Datenbank::erzeugeIntern(const std::filesystem::path& datei, const std::string& pfad) {
    // The previous database is closed even when creation then fails.
    schliesse();
    legeDateiAn(pfad, datei);
    try {
        // No create flag: legeDateiAn already made the file, and SQLite takes an empty file as an
        // empty database.
        Verbindung verbindung = oeffneVerbindung(utf8Pfad(datei), SQLITE_OPEN_READWRITE);
        fuehreAus(verbindung.get(),
                  "PRAGMA application_id = " + std::to_string(kAnwendungsKennung) +
                      "; PRAGMA user_version = " + std::to_string(kLayoutVersion));
        m_impl->verbindung = std::move(verbindung);
    } catch (const DbFehler&) {
        std::error_code fehler;
        // The file made above is removed so that no half-made database stays; a failed removal is
        // ignored and the first error rethrown.
        std::filesystem::remove(datei, fehler);
        throw;
    }
    // Path and mode are set only after the connection is in place.
    m_impl->pfad = pfad;
    m_impl->nurLesen = false;
}

void Datenbank::oeffne(const std::string& pfad, bool exklusiv, bool nurLesen,
                       const std::string& verbindung) {
    oeffneIntern(dateisystemPfad(pfad), pfad, exklusiv, nurLesen, verbindung);
}

void Datenbank::oeffneDatei(const std::filesystem::path& datei, bool exklusiv, bool nurLesen,
                            const std::string& verbindung) {
    std::error_code fehler;
    const std::filesystem::path absolut = std::filesystem::absolute(datei, fehler);
    oeffneIntern(fehler ? datei : absolut, zeichensatz::ausDateiPfad(datei), exklusiv, nurLesen, verbindung);
}

void Datenbank::oeffneIntern(const std::filesystem::path& datei, const std::string& pfad, bool exklusiv,
                             bool nurLesen, const std::string& verbindung) {
    schliesse();
    // The check comes after schliesse, so a refused connection text still leaves no database open.
    if (!verbindung.empty()) {
        throw DbFehler(kFehlerKeinTreiber,
                       "Für die Verbindung '" + verbindung + "' gibt es keinen Treiber.");
    }
    // Order matters: the first bytes are checked before SQLite opens the file, the journal is
    // rolled back before a read-only open could fail on it, and the members are set only after
    // every check, so a failed open leaves the object closed.
    pruefeDateiArt(pfad, datei);
    rolleAbgebrochenesSchreibenZurueck(datei);
    Verbindung neu =
        oeffneVerbindung(utf8Pfad(datei), nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    pruefeUndSperre(neu.get(), pfad, exklusiv, nurLesen);
    m_impl->verbindung = std::move(neu);
    m_impl->pfad = pfad;
    m_impl->nurLesen = nurLesen;
}

void Datenbank::schliesse() {
    // Record sets are closed before the connection they read from goes away.
    for (Datensatzgruppe* gruppe : m_impl->gruppen) {
        gruppe->schliesse();
    }
    // An open transaction is rolled back by closing the connection.
    m_impl->verbindung.reset();
    m_impl->pfad.clear();
    m_impl->nurLesen = false;
    // Cached definitions belong to this file, so the next file starts without them.
    m_impl->definitionen.clear();
}

bool Datenbank::istOffen() const {
    return m_impl->verbindung != nullptr;
}

const std::string& Datenbank::pfad() const {
    return m_impl->pfad;
}

bool Datenbank::nurLesen() const {
    return m_impl->nurLesen;
}

void Datenbank::definiereTabelle(const TabellenDef& tabelle) {
    sqlite3* verbindung = m_impl->schreibbar();
    const std::vector<std::string> sql = tabellenSql(tabelle);
    // Existence is checked before anything runs, so a clash fails without a change.
    if (gespeicherterName(verbindung, tabelle.name)) {
        throw DbFehler(kFehlerTabelleExistiert,
                       "Die Tabelle " + tabelle.name + " ist bereits vorhanden.");
    }
    for (const IndexDef& index : tabelle.indexe) {
        // Index names are unique in the whole file, not only in their table.
        if (hatIndex(verbindung, index.name)) {
            throw DbFehler(kFehlerUngueltigerName,
                           "Den Index " + index.name + " gibt es in der Datenbank schon.");
        }
    }
    // The savepoint makes the table and its indexes appear all together or not at all, inside or
    // outside a caller's transaction.
    fuehreAus(verbindung, "SAVEPOINT tabelle_definieren");
    try {
        for (const std::string& anweisung : sql) {
            fuehreAus(verbindung, anweisung);
        }
        fuehreAus(verbindung, "RELEASE tabelle_definieren");
    } catch (const DbFehler&) {
        // Run directly with the result ignored, so the error that stopped the definition is the
        // one rethrown.
        sqlite3_exec(verbindung, "ROLLBACK TO tabelle_definieren; RELEASE tabelle_definieren",
                     nullptr, nullptr, nullptr);
        throw;
    }
    // A cached definition under this name would be stale after the change.
    m_impl->definitionen.erase(kleinName(tabelle.name));
}

void Datenbank::loescheTabelle(const std::string& name) {
    sqlite3* verbindung = m_impl->schreibbar();
    const auto gespeichert = gespeicherterName(verbindung, name);
    if (!gespeichert) {
        throw DbFehler(kFehlerTabelleFehlt, "Tabelle '" + name + "' nicht gefunden.");
    }
    // A table read by any open record set of this database is not dropped.
    for (const Datensatzgruppe* gruppe : m_impl->gruppen) {
        if (gruppe->benutztTabelle(*gespeichert)) {
            throw DbFehler(
                kFehlerTabelleInBenutzung,
                "Die Tabelle " + *gespeichert + " wird von einer offenen Datensatzgruppe benutzt.");
        }
    }
    fuehreAus(verbindung, "DROP TABLE " + sqlName(*gespeichert));
    m_impl->definitionen.erase(kleinName(*gespeichert));
}

bool Datenbank::hatTabelle(const std::string& name) const {
    return gespeicherterName(m_impl->offen(), name).has_value();
}

TabellenDef Datenbank::tabellenDef(const std::string& name) const {
    // offen() runs for its check, since definition() needs the connection only on a cache miss;
    // the caller gets a copy.
    m_impl->offen();
    return m_impl->definition(name);
}

void Datenbank::beginneTransaktion() {
    sqlite3* verbindung = m_impl->offen();
    if (inTransaktion()) {
        throw DbFehler(kFehlerAllgemein, "Es ist bereits eine Transaktion offen.");
    }
    // IMMEDIATE takes the write lock now, so a locked file fails here and not halfway through.
    fuehreAus(verbindung, m_impl->nurLesen ? "BEGIN" : "BEGIN IMMEDIATE");
}

void Datenbank::bestaetigeTransaktion() {
    sqlite3* verbindung = m_impl->offen();
    if (!inTransaktion()) {
        throw DbFehler(kFehlerKeineTransaktion, "Es ist keine Transaktion offen.");
    }
    fuehreAus(verbindung, "COMMIT");
}

void Datenbank::verwerfeTransaktion() {
    sqlite3* verbindung = m_impl->offen();
    if (!inTransaktion()) {
        throw DbFehler(kFehlerKeineTransaktion, "Es ist keine Transaktion offen.");
    }
    fuehreAus(verbindung, "ROLLBACK");
    // Tables defined or deleted inside the transaction are back as they were.
    m_impl->definitionen.clear();
    for (Datensatzgruppe* gruppe : m_impl->gruppen) {
        if (gruppe->istOffen()) {
            try {
                // A set that can no longer be read is closed, so one failure neither stops the
                // rest nor escapes the rollback.
                gruppe->requery();
            } catch (const DbFehler&) {
                gruppe->schliesse();
            }
        }
    }
}

bool Datenbank::inTransaktion() const {
    // SQLite leaves autocommit mode while a transaction is open, which makes 0 mean one is
    // running.
    return m_impl->verbindung != nullptr && sqlite3_get_autocommit(m_impl->roh()) == 0;
}

sqlite3* Datenbank::handle() const {
    return m_impl->roh();
}

}  // namespace blockdb
