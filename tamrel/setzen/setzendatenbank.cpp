/*
 * Reads the Block database for the course setting board and writes changes back to it. oeffne
 * clears the old state, sets the school year, opens the file and loads courses (with an id index),
 * students, subject hours and the year's blocks into memory. kurs, kollegiat and fachStunden
 * answer from those copies after cutting trailing blanks off the key. Placements, enrolments and
 * every write go to the file on each call, with all values bound as query parameters.
 * schreibeCkkurs runs the rebuild of ckkurs and any BL_STD changes in one transaction; on a
 * DbFehler it rolls back and rethrows.
 */
#include "tamrel/setzen/setzendatenbank.h"

#include <algorithm>

#include "blockdb/layout.h"
#include "tamrel/setzen/setzentexte.h"
#include "tools/utility.h"

using blockdb::Datensatzgruppe;
using blockdb::Wert;
using Art = blockdb::Datensatzgruppe::Art;

namespace {

// Slot index 0 or 1 (the `platz` arguments below) picks one of these columns. SetzenBelegung::kurs
// uses the same order.
constexpr const char* kKursSlots[2] = {"BG_KS_ID_12", "BG_KS_ID_13"};

// The fields whose set values make a course parallel to another, in the order of the query.
constexpr const char* kParallelFelder[] = {"KS_FA_ID1", "KS_FA_ID2", "KS_FA_ID3",
                                           "KS_FA_ID4", "KS_JGST",   "KS_LKGK"};

// Only trailing blanks are cut, the same way the lookup maps and the RTRIM conditions compare ids.
std::string feld(const Datensatzgruppe& saetze, const char* name) {
    return ohneEndLeer(saetze.text(name));
}

// True when nothing is left after ohneLeerzeichen. Blank ids are refused through this before any
// lookup or query.
bool leer(std::string_view text) {
    return ohneLeerzeichen(text).empty();
}

// Every row of an opened set through `zeile`.
template <class Funktion>
void jedeZeile(Datensatzgruppe& saetze, Funktion zeile) {
    // An empty set is left before moveFirst, so the loop never starts on a set without a current
    // row.
    if (saetze.anzahl() == 0) {
        return;
    }
    for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
        zeile(saetze);
    }
}

SetzenKurs leseKurs(const Datensatzgruppe& saetze) {
    SetzenKurs kurs;
    kurs.id = feld(saetze, "KS_VFP_ID");
    kurs.bez = feld(saetze, "KS_BEZ");
    kurs.schj = feld(saetze, "KS_SCHJ");
    // KS_FA_ID1..KS_FA_ID4 go into fach[0..3]. These, KS_JGST, KS_LKGK and KS_STD pass through
    // ohneLeerzeichen, while the id fields only lose trailing blanks.
    for (int i = 0; i < 4; ++i) {
        kurs.fach[i] = ohneLeerzeichen(saetze.text("KS_FA_ID" + std::to_string(i + 1)));
    }
    kurs.jgst = ohneLeerzeichen(saetze.text("KS_JGST"));
    kurs.art = ohneLeerzeichen(saetze.text("KS_LKGK"));
    kurs.std = ohneLeerzeichen(saetze.text("KS_STD"));
    kurs.sort = saetze.zahl("KS_SORT");
    return kurs;
}

SetzenBelegung leseBelegung(const Datensatzgruppe& saetze) {
    SetzenBelegung belegung;
    belegung.bgId = saetze.zahl("BG_ID");
    belegung.koId = feld(saetze, "BG_KO_ID");
    belegung.kurs[0] = feld(saetze, kKursSlots[0]);
    belegung.kurs[1] = feld(saetze, kKursSlots[1]);
    return belegung;
}

}  // namespace

void CSetzenDatenbank::oeffne(const std::string& pfad, const std::string& schuljahrId) {
    // Clearing first makes a second oeffne start from empty caches instead of appending to the old
    // ones.
    schliesse();
    // Trimmed once here because every year comparison (RTRIM(BL_SCHJ) = ?, kurs.schj ==,
    // RTRIM(KS_SCHJ) = ?) works on values without trailing blanks.
    m_schuljahrId = ohneEndLeer(schuljahrId);
    m_datenbank.oeffne(pfad, false, false);
    leseKurse();
    leseKollegiaten();
    leseFaecher();
    leseBloecke();
}

void CSetzenDatenbank::schliesse() {
    m_datenbank.schliesse();
    m_kurse.clear();
    m_kursIndex.clear();
    m_kollegiaten.clear();
    m_fachStunden.clear();
    m_bloecke.clear();
}

void CSetzenDatenbank::leseKurse() {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "kurs");
    jedeZeile(saetze, [this](const Datensatzgruppe& zeile) { m_kurse.push_back(leseKurs(zeile)); });
    m_kursIndex.clear();
    for (std::size_t i = 0; i < m_kurse.size(); ++i) {
        m_kursIndex.emplace(m_kurse[i].id, i);  // the first of equal ids, as a seek finds it
    }
}

void CSetzenDatenbank::leseKollegiaten() {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "kolleg");
    jedeZeile(saetze, [this](const Datensatzgruppe& zeile) {
        SetzenKollegiat kollegiat{feld(zeile, "KO_VFP_ID"), ohneLeerzeichen(zeile.text("KO_KURSPH")),
                                  schuelerName(zeile.text("KO_FAMNAME"), zeile.text("KO_RUFNAME")),
                                  ohneLeerzeichen(zeile.text("KO_PARLLKL"))};
        // emplace keeps the first student of equal ids; later duplicates are dropped.
        m_kollegiaten.emplace(kollegiat.id, std::move(kollegiat));
    });
}

void CSetzenDatenbank::leseFaecher() {
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "fachang");
    jedeZeile(saetze, [this](const Datensatzgruppe& zeile) {
        // Subject hours come from FA_STDGK through fuehrendeZahl. The first subject of an id wins.
        m_fachStunden.emplace(feld(zeile, "FA_VFP_ID"), fuehrendeZahl(zeile.text("FA_STDGK")));
    });
}

void CSetzenDatenbank::leseBloecke() {
    Datensatzgruppe saetze(m_datenbank);
    // BL_ID order gives the board its column order. BL_BEZ is kept as read, untrimmed, because
    // schreibeSchienen looks blocks up by name.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM block WHERE RTRIM(BL_SCHJ) = ? ORDER BY BL_ID", {m_schuljahrId});
    jedeZeile(saetze, [this](const Datensatzgruppe& zeile) {
        m_bloecke.push_back({zeile.zahl("BL_ID"), zeile.text("BL_BEZ"), feld(zeile, "BL_VFP_ID"),
                             static_cast<int>(zeile.zahl("BL_STD"))});
    });
}

// Read from the file on every call, not cached, so the rows reflect ckkurs as last written.
std::vector<std::pair<std::string, std::string>> CSetzenDatenbank::platzierungen() {
    std::vector<std::pair<std::string, std::string>> zeilen;
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Tabelle, "ckkurs");
    jedeZeile(saetze, [&zeilen](const Datensatzgruppe& zeile) {
        zeilen.emplace_back(feld(zeile, "CK_BL_ID"), feld(zeile, "CK_KS_ID"));
    });
    return zeilen;
}

// Pointers into m_kurse; erase in loescheKurs or clear in schliesse makes them dangle. stable_sort
// keeps table order among courses with equal KS_SORT.
std::vector<const SetzenKurs*> CSetzenDatenbank::kurseDesSchuljahrs() const {
    std::vector<const SetzenKurs*> kurse;
    for (const SetzenKurs& kurs : m_kurse) {
        if (kurs.schj == m_schuljahrId) {
            kurse.push_back(&kurs);
        }
    }
    std::stable_sort(kurse.begin(), kurse.end(),
                     [](const SetzenKurs* a, const SetzenKurs* b) { return a->sort < b->sort; });
    return kurse;
}

const SetzenKurs* CSetzenDatenbank::kurs(std::string_view id) const {
    // The key is trimmed, so "ABC  " finds "ABC". A blank id still answers nullptr even if a
    // course with a blank id was loaded.
    const auto gefunden = m_kursIndex.find(ohneEndLeer(id));
    return gefunden == m_kursIndex.end() || leer(id) ? nullptr : &m_kurse[gefunden->second];
}

const SetzenKollegiat* CSetzenDatenbank::kollegiat(std::string_view id) const {
    const auto gefunden = m_kollegiaten.find(ohneEndLeer(id));
    return gefunden == m_kollegiaten.end() ? nullptr : &gefunden->second;
}

std::optional<int> CSetzenDatenbank::fachStunden(std::string_view fachId) const {
    const auto gefunden = m_fachStunden.find(ohneEndLeer(fachId));
    // The leer test makes a blank subject id answer nothing, so a course without a subject in that
    // field has no hours from here.
    if (gefunden == m_fachStunden.end() || leer(fachId)) {
        return std::nullopt;
    }
    return gefunden->second;
}

int CSetzenDatenbank::zaehleKursBelegungen(std::string_view kursId) {
    // A blank course answers 0 without a query.
    if (leer(kursId)) {
        return 0;
    }
    const std::string id = ohneEndLeer(kursId);
    Datensatzgruppe saetze(m_datenbank);
    // OR counts each enrolment row once. An enrolment holding the course in both slots adds 1, not
    // 2.
    saetze.oeffne(Art::Dynaset,
                  "SELECT COUNT(*) AS anzahl FROM belegung WHERE RTRIM(BG_KS_ID_12) = ? OR RTRIM(BG_KS_ID_13) = ?",
                  {id, id});
    // COUNT(*) always gives one row, so moveFirst needs no anzahl check here.
    saetze.moveFirst();
    return static_cast<int>(saetze.zahl("anzahl"));
}

std::vector<SetzenBelegung> CSetzenDatenbank::belegungenMitKurs(std::string_view kursId, int platz) {
    std::vector<SetzenBelegung> belegungen;
    if (leer(kursId)) {
        return belegungen;
    }
    const std::string id = ohneEndLeer(kursId);
    Datensatzgruppe saetze(m_datenbank);
    // A negative slot selects enrolments with the course in either column; 0 or 1 selects the
    // column named in kKursSlots.
    if (platz < 0) {
        saetze.oeffne(Art::Dynaset,
                      "SELECT * FROM belegung WHERE RTRIM(BG_KS_ID_12) = ? OR RTRIM(BG_KS_ID_13) = ? ORDER BY BG_ID",
                      {id, id});
    } else {
        // The slot's field name comes from the fixed list above, never from outside.
        saetze.oeffne(Art::Dynaset,
                      std::string("SELECT * FROM belegung WHERE RTRIM(") + kKursSlots[platz] + ") = ? ORDER BY BG_ID",
                      {id});
    }
    jedeZeile(saetze, [&belegungen](const Datensatzgruppe& zeile) { belegungen.push_back(leseBelegung(zeile)); });
    return belegungen;
}

std::vector<SetzenBelegung> CSetzenDatenbank::belegungenVon(std::string_view koId) {
    std::vector<SetzenBelegung> belegungen;
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Dynaset, "SELECT * FROM belegung WHERE RTRIM(BG_KO_ID) = ? ORDER BY BG_ID",
                  {ohneEndLeer(koId)});
    jedeZeile(saetze, [&belegungen](const Datensatzgruppe& zeile) { belegungen.push_back(leseBelegung(zeile)); });
    return belegungen;
}

void CSetzenDatenbank::setzeKurs(long long bgId, int platz, const std::string& kursId) {
    Datensatzgruppe saetze(m_datenbank);
    // Looks up the single enrolment by BG_ID. The value is written with edit, setzeFeld and update
    // outside any transaction.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM belegung WHERE BG_ID = ?", {Wert(std::int64_t{bgId})});
    if (saetze.anzahl() == 0) {
        throw blockdb::DbFehler(blockdb::kFehlerKeinAktuellerDatensatz,
                                "Die Belegung " + std::to_string(bgId) + " gibt es nicht mehr.");
    }
    saetze.moveFirst();
    saetze.edit();
    saetze.setzeFeld(kKursSlots[platz], kursId);
    saetze.update();
}

std::vector<SetzenKurs> CSetzenDatenbank::parallelKurse(const SetzenKurs& kurs) {
    // werte follows the order of kParallelFelder, so index i pairs each value with its column.
    const std::string werte[] = {kurs.fach[0], kurs.fach[1], kurs.fach[2], kurs.fach[3], kurs.jgst, kurs.art};
    std::string bedingungen;
    std::vector<Wert> parameter;
    for (std::size_t i = 0; i < std::size(kParallelFelder); ++i) {
        if (werte[i].empty()) {
            continue;
        }
        // Only set values become conditions. Example: fach[0] "M", jgst "12", the rest empty gives
        // "TRIM(KS_FA_ID1) = ? AND TRIM(KS_JGST) = ?" with parameters {"M", "12"}.
        bedingungen += (bedingungen.empty() ? "" : " AND ") + std::string("TRIM(") + kParallelFelder[i] + ") = ?";
        parameter.emplace_back(werte[i]);
    }
    std::vector<SetzenKurs> parallele;
    // With no value set there is nothing to compare, so the answer is empty and no query runs.
    if (bedingungen.empty()) {
        return parallele;
    }
    Datensatzgruppe saetze(m_datenbank);
    saetze.oeffne(Art::Dynaset, "SELECT * FROM kurs WHERE " + bedingungen + " ORDER BY KS_ID", parameter);
    jedeZeile(saetze, [&](const Datensatzgruppe& zeile) {
        SetzenKurs parallel = leseKurs(zeile);
        // There is no KS_SCHJ condition, so parallels come from any school year. Only the course's
        // own id is left out.
        if (parallel.id != kurs.id) {
            parallele.push_back(std::move(parallel));
        }
    });
    return parallele;
}

void CSetzenDatenbank::loescheKurs(std::string_view kursId) {
    Datensatzgruppe saetze(m_datenbank);
    // Only the first matching row by KS_ID is deleted.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM kurs WHERE RTRIM(KS_VFP_ID) = ? AND RTRIM(KS_SCHJ) = ? ORDER BY KS_ID",
                  {ohneEndLeer(kursId), m_schuljahrId});
    if (saetze.anzahl() == 0) {
        return;
    }
    saetze.moveFirst();
    saetze.loesche();
    saetze.schliesse();
    // The in-memory copy is removed by the same id and year rule, again only the first match.
    const auto weg = std::find_if(m_kurse.begin(), m_kurse.end(), [&](const SetzenKurs& kurs) {
        return kurs.id == ohneEndLeer(kursId) && kurs.schj == m_schuljahrId;
    });
    if (weg != m_kurse.end()) {
        m_kurse.erase(weg);
    }
    // Erasing shifts every later position in m_kurse, so the whole index is rebuilt.
    m_kursIndex.clear();
    for (std::size_t i = 0; i < m_kurse.size(); ++i) {
        m_kursIndex.emplace(m_kurse[i].id, i);
    }
}

bool CSetzenDatenbank::setzeBlockStunden(long long blId, int stunden) {
    Datensatzgruppe saetze(m_datenbank);
    // The year condition limits the change to this year's blocks. m_bloecke keeps its old BL_STD.
    saetze.oeffne(Art::Dynaset, "SELECT * FROM block WHERE BL_ID = ? AND RTRIM(BL_SCHJ) = ?",
                  {Wert(std::int64_t{blId}), m_schuljahrId});
    if (saetze.anzahl() == 0) {
        return false;
    }
    saetze.moveFirst();
    saetze.edit();
    saetze.setzeFeld("BL_STD", Wert(std::int64_t{stunden}));
    saetze.update();
    return true;
}

void CSetzenDatenbank::schreibeCkkurs(const std::vector<CkkursSchiene>& schienen) {
    m_datenbank.beginneTransaktion();
    try {
        schreibeSchienen(schienen);
        m_datenbank.bestaetigeTransaktion();
    } catch (const blockdb::DbFehler&) {
        // Rolls back only while the transaction is still open, then passes the same error on.
        // Other exception types are not caught here.
        if (m_datenbank.inTransaktion()) {
            m_datenbank.verwerfeTransaktion();
        }
        throw;
    }
}

void CSetzenDatenbank::schreibeSchienen(const std::vector<CkkursSchiene>& schienen) {
    // ckkurs is dropped and defined again, so its rows are exactly the given rails: in rail order,
    // and each rail's courses from the top.
    if (m_datenbank.hatTabelle("ckkurs")) {
        m_datenbank.loescheTabelle("ckkurs");
    }
    m_datenbank.definiereTabelle(blockdb::tabelle("ckkurs"));
    Datensatzgruppe bloecke(m_datenbank);
    bloecke.oeffne(Art::Tabelle, "block");
    // The seek below looks up the index's key as (school year, name).
    bloecke.setzeIndex("BL_SCHJ_BEZ_I");
    Datensatzgruppe ckkurs(m_datenbank);
    ckkurs.oeffne(Art::Tabelle, "ckkurs");
    for (const CkkursSchiene& schiene : schienen) {
        // The header keeps the name padded to six characters; the file may hold it without
        // the blanks.
        const bool gefunden = bloecke.seek("=", {m_schuljahrId, schiene.name}) ||
                              bloecke.seek("=", {m_schuljahrId, ohneEndLeer(schiene.name)});
        // Without a block, both CK_BL_ID and CK_VFP_ID stay empty. CK_VFP_ID holds BL_ID as text.
        const std::string blVfpId = gefunden ? bloecke.text("BL_VFP_ID") : std::string();
        const std::string ckVfpId = gefunden ? std::to_string(bloecke.zahl("BL_ID")) : std::string();
        // Example: a rail of 3 hours whose block has BL_STD 2 sets BL_STD to 3. A rail of 0 hours,
        // or equal hours, leaves the row untouched.
        if (gefunden && schiene.stunden > 0 && bloecke.zahl("BL_STD") != schiene.stunden) {
            bloecke.edit();
            bloecke.setzeFeld("BL_STD", Wert(std::int64_t{schiene.stunden}));
            bloecke.update();
        }
        for (const std::string& kursId : schiene.kursIds) {
            ckkurs.addNew();
            ckkurs.setzeFeld("CK_BL_ID", blVfpId);
            ckkurs.setzeFeld("CK_KS_ID", kursId);
            ckkurs.setzeFeld("CK_VFP_ID", ckVfpId);
            // Every written placement gets CK_FIX "0".
            ckkurs.setzeFeld("CK_FIX", std::string("0"));
            ckkurs.update();
        }
    }
    ckkurs.schliesse();
    bloecke.schliesse();
}
