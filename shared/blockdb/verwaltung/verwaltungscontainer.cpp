/*
 * Opens a container file found in a folder regardless of the case of its name, and serves its list
 * of tables and the tables themselves as DbfTabelle objects. The constructor matches the given
 * path against the folder's actual listing, so m_pfad holds the spelling on disk and m_ordner
 * holds the folder, both as Windows-1252 text. The container is loaded on the first call to
 * container(). Each table is loaded on its first call to tabelle() and kept in m_geladen for later
 * calls. tabellen() reads names from the container's OBJECTTYPE/OBJECTNAME rows and lists the
 * folder's .dbf files when those rows give none.
 */
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "dbf_text.h"

namespace blockdb {

namespace {

struct OrdnerDatei {
    std::string name;  // Windows-1252
    std::filesystem::path pfad;
};

// The files of a folder, sorted by name; kFehlerDateiNichtGefunden when it cannot be listed.
std::vector<OrdnerDatei> dateienIm(const std::filesystem::path& ordner,
                                   const std::string& pfadFuerMeldung) {
    std::vector<OrdnerDatei> dateien;
    // The error_code overload reports a missing or unreadable folder without throwing; that case
    // becomes the same not-found error as a missing file, quoting the caller's path.
    std::error_code fehler;
    std::filesystem::directory_iterator eintraege(ordner, fehler);
    if (fehler) {
        throw DbFehler(kFehlerDateiNichtGefunden,
                       "Die Datei " + pfadFuerMeldung + " wurde nicht gefunden.");
    }
    for (const auto& eintrag : eintraege) {
        // With the error_code overload, an entry whose status cannot be read counts as not a file
        // instead of throwing; folders and other entries are skipped.
        if (eintrag.is_regular_file(fehler)) {
            dateien.push_back(
                {zeichensatz::ausDateiPfad(eintrag.path().filename()), eintrag.path()});
        }
    }
    // Sorting by the byte values of the Windows-1252 names makes matches and the table list
    // independent of the order the system lists entries; "KURS.DBF" sorts before "kurs.dbf"
    // because 'K' < 'k'.
    std::sort(dateien.begin(), dateien.end(),
              [](const OrdnerDatei& a, const OrdnerDatei& b) { return a.name < b.name; });
    return dateien;
}

// The file of that name ignoring case; the exact spelling wins when there are several.
const OrdnerDatei* finde(const std::vector<OrdnerDatei>& dateien, const std::string& name) {
    const OrdnerDatei* gefunden = nullptr;
    // An exact match returns at once, even after a case-insensitive match was seen; otherwise the
    // first case-insensitive match in sorted order is kept. Seeking "kurs.dbf" among "KURS.DBF"
    // and "Kurs.dbf" gives "KURS.DBF".
    for (const OrdnerDatei& datei : dateien) {
        if (datei.name == name) {
            return &datei;
        }
        if (gefunden == nullptr && dbftext::gleichOhneGross(datei.name, name)) {
            gefunden = &datei;
        }
    }
    return gefunden;
}

std::filesystem::path ordnerVon(const std::filesystem::path& datei) {
    // A bare file name has no parent path, so "." stands in and the current folder is listed.
    return datei.has_parent_path() ? datei.parent_path() : std::filesystem::path(".");
}

std::string_view textVon(const Wert& wert) {
    // Any Wert that does not hold a std::string reads as empty text, so such a type never matches
    // "Table" and such a name is dropped as empty.
    const auto* text = std::get_if<std::string>(&wert);
    return text == nullptr ? std::string_view() : std::string_view(*text);
}

}  // namespace

VerwaltungsContainer::VerwaltungsContainer(const std::string& pfad) {
    const std::filesystem::path datei = zeichensatz::dateiPfad(pfad);
    const std::filesystem::path ordner = ordnerVon(datei);
    const std::vector<OrdnerDatei> dateien = dateienIm(ordner, pfad);
    // Looking the name up in the listing, instead of testing for existence, finds a file given in
    // the wrong case; m_pfad then holds the spelling on disk.
    const OrdnerDatei* gefunden = finde(dateien, zeichensatz::ausDateiPfad(datei.filename()));
    if (gefunden == nullptr) {
        throw DbFehler(kFehlerDateiNichtGefunden, "Die Datei " + pfad + " wurde nicht gefunden.");
    }
    m_pfad = zeichensatz::ausDateiPfad(gefunden->pfad);
    m_ordner = zeichensatz::ausDateiPfad(ordner);
}

const DbfTabelle& VerwaltungsContainer::container() const {
    if (!m_container) {
        // If lade throws, m_container stays empty and the next call tries again.
        m_container = DbfTabelle::lade(m_pfad);
    }
    return *m_container;
}

std::vector<std::string> VerwaltungsContainer::tabellen() const {
    const DbfTabelle& dbc = container();
    const int typ = dbc.feldIndex("OBJECTTYPE");
    const int name = dbc.feldIndex("OBJECTNAME");
    std::vector<std::string> namen;
    // A negative index means the field is missing; then no container rows are read and the folder
    // listing below is used.
    if (typ >= 0 && name >= 0) {
        for (int zeile = 0; zeile < dbc.zeilen(); ++zeile) {
            // The type is trimmed and compared without case, so " TABLE " counts as a table.
            if (!dbftext::gleichOhneGross(dbftext::ohneRandLeer(textVon(dbc.wert(zeile, typ))),
                                          "Table")) {
                continue;
            }
            std::string tabelle =
                dbftext::kleinGeschrieben(dbftext::ohneRandLeer(textVon(dbc.wert(zeile, name))));
            // Empty names and repeats are dropped. Container order is kept, while the folder
            // fallback is sorted.
            if (!tabelle.empty() && std::find(namen.begin(), namen.end(), tabelle) == namen.end()) {
                namen.push_back(std::move(tabelle));
            }
        }
    }
    if (!namen.empty()) {
        return namen;
    }
    for (const OrdnerDatei& datei : dateienIm(zeichensatz::dateiPfad(m_ordner), m_ordner)) {
        const std::string_view stamm = dbftext::dateiStamm(datei.name);
        // dateiStamm strips only the last extension, so the rest of the name is that extension
        // with its dot: "KURS.DBF" gives "KURS" and ".DBF". A name such as ".dbf" keeps the whole
        // name as its stem and an empty rest, so it is not a table.
        if (!dbftext::gleichOhneGross(std::string_view(datei.name).substr(stamm.size()), ".dbf")) {
            continue;
        }
        std::string tabelle = dbftext::kleinGeschrieben(stamm);
        if (std::find(namen.begin(), namen.end(), tabelle) == namen.end()) {
            namen.push_back(std::move(tabelle));
        }
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

const DbfTabelle& VerwaltungsContainer::tabelle(const std::string& name) const {
    const std::string gesucht = dbftext::kleinGeschrieben(name);
    for (const auto& geladen : m_geladen) {
        if (geladen->name() == gesucht) {
            return *geladen;
        }
    }
    // The folder is listed again on each cache miss, so a file added after construction is still
    // found.
    const std::vector<OrdnerDatei> dateien = dateienIm(zeichensatz::dateiPfad(m_ordner), m_ordner);
    // Only a file of the folder can match: a name with a folder in it finds nothing.
    const OrdnerDatei* datei = finde(dateien, gesucht + ".dbf");
    if (datei == nullptr) {
        throw DbFehler(kFehlerTabelleFehlt, "Tabelle '" + name + "' nicht gefunden: im Ordner " +
                                                m_ordner + " gibt es keine Datei " + gesucht +
                                                ".dbf.");
    }
    // The returned reference points to the stored object, not to the vector slot, so it stays
    // valid when m_geladen grows.
    m_geladen.push_back(DbfTabelle::lade(zeichensatz::ausDateiPfad(datei->pfad)));
    return *m_geladen.back();
}

}  // namespace blockdb
