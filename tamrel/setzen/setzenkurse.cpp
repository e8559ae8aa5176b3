/*
 * Drives the course setting board: a rail table of the year's blocks, and the list of courses
 * whose hours are not all placed in rails. lade opens the database, fills the rails from the
 * ckkurs placements and lists the courses that still have open hours, then counts students per
 * rail. Selecting courses in that list fills the student list from their enrolments. Students with
 * two or more of those enrolments become collisions, and the marking mode decides which of them
 * are marked. Commands change the table and lists in memory, except stundeAendern and
 * leerenKursLoeschen, which write at once. schliesse saves the rails to ckkurs in the current file
 * or in a copy. Dialogs all go through CSetzenDialoge, and DbFehler is shown instead of passed on.
 */
#include "tamrel/setzen/setzenkurse.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "blockdb/feldwert.h"
#include "blockdb/zeichensatz.h"
#include "tamrel/glkub.h"
#include "tamrel/setzen/beschaeftigt.h"
#include "tamrel/setzen/kollisionenbeseitigen.h"
#include "tamrel/setzen/kurszuweisen.h"
#include "tamrel/setzen/neubb.h"
#include "tamrel/setzen/schieneauffuellen.h"
#include "tamrel/setzen/setzendialoge.h"
#include "tamrel/setzen/setzentexte.h"
#include "tamrel/setzen/setzentitel.h"
#include "tamrel/setzen/stdkurs.h"
#include "tools/utility.h"

using Symbol = CSetzenDialoge::Symbol;

namespace {

constexpr const char* kNeuImportieren = "\nBitte erfassen Sie mit Sekura neue Kurse!\nImportieren Sie dann nochmal!";

}  // namespace

std::string NichtVerteilterKurs::text() const {
    return kursZeile(bez, stunden, schj, id);
}

// Concatenates the ids, each through aufBreite with width 6, in enrolment order.
std::string KollegiatenKurse::idText() const {
    std::string text;
    for (const std::string& id : ids) {
        text += aufBreite(id, 6);
    }
    return text;
}

std::string KollegiatenKurse::namenText() const {
    std::string text;
    for (const std::string& name : namen) {
        text += name;
    }
    return text;
}

bool KollegiatenKurse::enthaelt(const std::string& kursId) const {
    // An empty id never matches, even though ids can hold "" for an enrolment whose chosen slot is
    // empty.
    return !kursId.empty() && std::find(ids.begin(), ids.end(), kursId) != ids.end();
}

CSetzenKurse::CSetzenKurse(CTamrelZustand& zustand, CSetzenDialoge& dialoge)
    : m_zustand(zustand), m_dialoge(dialoge) {}

CSetzenKurse::~CSetzenKurse() = default;

void CSetzenKurse::zeigeFehler(const std::exception& fehler) {
    m_dialoge.meldung(Symbol::Fehler, kTamrelTitel, fehler.what());
}

// --- Loading ---

bool CSetzenKurse::lade() {
    // Everything is cleared before the open, so a failed open leaves an empty board.
    // waehlenAufheben also empties the student, collision and detail lists.
    m_tabelle.leere();
    m_nichtVerteilte.clear();
    waehlenAufheben();
    try {
        m_datenbank.oeffne(m_zustand.datenPfad(), m_zustand.schuljahrId);
        ladeSchienen();
        ladeNichtVerteilte();
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
        return false;
    }
    return true;
}

void CSetzenKurse::ladeSchienen() {
    // Placements are read once. Each block collects the courses whose CK_BL_ID equals its
    // BL_VFP_ID, in ckkurs order. Ids not found in the course copy (unknown or blank) are skipped.
    // Student counts start at 0 and are filled by kursStaerkenBerechnen.
    const std::vector<std::pair<std::string, std::string>> platzierungen = m_datenbank.platzierungen();
    for (const SetzenBlock& block : m_datenbank.bloecke()) {
        Schiene schiene{block.bez, block.blId, {block.stunden, 0, {}}};
        for (const auto& [blockId, kursId] : platzierungen) {
            if (blockId != block.vfpId) {
                continue;
            }
            if (const SetzenKurs* kurs = m_datenbank.kurs(kursId)) {
                schiene.inhalt.kurse.push_back({kurs->id, kurs->bez, kurs->schj});
            }
        }
        m_tabelle.fuegeHinzu(std::move(schiene));
    }
}

void CSetzenKurse::ladeNichtVerteilte() {
    const std::vector<const SetzenKurs*> kurse = m_datenbank.kurseDesSchuljahrs();
    for (const SetzenKurs* kurs : kurse) {
        const std::optional<int> stunden = StdKurs(*kurs, m_datenbank);
        // A course without subject, or without StdKurs hours, ends the whole load. Later courses
        // are not listed and the student counts are not computed.
        if ((kurs->fach[0].empty() && kurs->fach[2].empty()) || !stunden) {
            m_dialoge.meldung(Symbol::Fehler, kTamrelTitel,
                              "Beim Kurs " + kurs->bez + " fehlt das zugeordnete Fach!" + kNeuImportieren);
            return;
        }
        // A course of 0 hours is reported and skipped, and the loop goes on with the next one.
        if (*stunden == 0) {
            m_dialoge.meldung(Symbol::Fehler, kTamrelTitel, "Bei " + kurs->bez + " fehlt die Stundenzahl!");
            continue;
        }
        // Open hours are the course hours minus the hours of every rail holding it. Example: 4
        // hours in one rail of 3 hours leaves 1 open hour, so the course is listed. In rails of 3
        // and 2 hours the result is -1, and the course is not listed.
        const int offen = *stunden - m_tabelle.stundenMitKurs(kurs->id);
        if (offen > 0) {
            m_nichtVerteilte.push_back({kurs->id, kurs->bez, kurs->schj, offen, false});
        }
    }
    // The empty-year message comes after the loop. Student counts are computed only when there was
    // at least one course and no early return.
    if (kurse.empty()) {
        m_dialoge.meldung(Symbol::Fehler, kTamrelTitel,
                          "Für das Schuljahr: " + m_zustand.schuljahrText + " fehlen die Kurse der Kursdatei!" +
                              kNeuImportieren);
        return;
    }
    kursStaerkenBerechnen();
}

void CSetzenKurse::kursStaerkenBerechnen() {
    CBeschaeftigt beschaeftigt(m_dialoge, "Kursstärken werden berechnet!");
    // Each rail's count is the sum of the enrolment counts of its courses, one query per course.
    for (int spalte = 0; spalte < m_tabelle.spalten(); ++spalte) {
        SchienenInhalt& inhalt = m_tabelle.schiene(spalte).inhalt;
        inhalt.schueler = 0;
        for (const SchienenKurs& kurs : inhalt.kurse) {
            inhalt.schueler += m_datenbank.zaehleKursBelegungen(kurs.id);
        }
    }
}

// --- Lists ---

void CSetzenKurse::waehleKurse(const std::vector<int>& zeilen) {
    // `zeilen` holds positions in m_nichtVerteilte. Each entry is selected exactly when its
    // position is listed; positions outside the list are ignored.
    for (std::size_t i = 0; i < m_nichtVerteilte.size(); ++i) {
        m_nichtVerteilte[i].gewaehlt =
            std::find(zeilen.begin(), zeilen.end(), static_cast<int>(i)) != zeilen.end();
    }
    aktualisiereListen();
}

int CSetzenKurse::ersterGewaehlterKurs() const {
    for (std::size_t i = 0; i < m_nichtVerteilte.size(); ++i) {
        if (m_nichtVerteilte[i].gewaehlt) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CSetzenKurse::istNichtVerteilt(const std::string& kursId) const {
    return std::any_of(m_nichtVerteilte.begin(), m_nichtVerteilte.end(),
                       [&](const NichtVerteilterKurs& kurs) { return kurs.id == kursId; });
}

void CSetzenKurse::waehlenAufheben() {
    for (NichtVerteilterKurs& kurs : m_nichtVerteilte) {
        kurs.gewaehlt = false;
    }
    m_schueler.clear();
    m_kollisionen.clear();
    m_belegungDesKollidierenden.clear();
}

void CSetzenKurse::aktualisiereListen() {
    // With nothing selected, the student and collision lists are left as they were.
    if (ersterGewaehlterKurs() < 0) {
        return;
    }
    try {
        // A failure while reading students is shown. Collisions are then built from whatever
        // entries were filled before it.
        fuelleSchueler();
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
    fuelleKollisionen();
    markiereKollisionen();
    // The detail line belongs to a collision row that may no longer exist, so it is cleared.
    m_belegungDesKollidierenden.clear();
}

void CSetzenKurse::fuelleSchueler() {
    m_schueler.clear();
    for (const NichtVerteilterKurs& kurs : m_nichtVerteilte) {
        if (!kurs.gewaehlt) {
            continue;
        }
        for (int platz = 0; platz < 2; ++platz) {
            // Both slots are read for each selected course. Enrolments whose student is unknown
            // are skipped.
            for (const SetzenBelegung& belegung : m_datenbank.belegungenMitKurs(kurs.id, platz)) {
                const SetzenKollegiat* kollegiat = m_datenbank.kollegiat(belegung.koId);
                if (kollegiat == nullptr) {
                    continue;
                }
                // Slot 0 is passed as '2' and slot 1 as '3' to the entry text.
                const char ziffer = platz == 0 ? '2' : '3';
                m_schueler.push_back({kollegiat->id, kollegiat->name, kurs.id, kurs.bez, belegung.bgId, platz, false,
                                      schuelerEintrag(kollegiat->name, kollegiat->parllKl, kurs.bez, belegung.bgId,
                                                      ziffer, kollegiat->id)});
            }
        }
    }
}

void CSetzenKurse::fuelleKollisionen() {
    m_kollisionen.clear();
    std::vector<std::string> reihenfolge;
    // The map only groups entries. `reihenfolge` keeps the students in first-seen order, which
    // sorting by id in the map would lose.
    std::map<std::string, std::vector<const SchuelerEintrag*>> jeSchueler;
    for (const SchuelerEintrag& eintrag : m_schueler) {
        auto& eintraege = jeSchueler[eintrag.koId];
        if (eintraege.empty()) {
            reihenfolge.push_back(eintrag.koId);
        }
        eintraege.push_back(&eintrag);
    }
    for (const std::string& koId : reihenfolge) {
        const auto& eintraege = jeSchueler[koId];
        // A collision is a student with at least two entries among the selected courses. This
        // includes one course held in both slots, which gives two entries. Example: courses A and
        // B selected, student X in both gives one collision with kursIds {A, B}.
        if (eintraege.size() < 2) {
            continue;
        }
        KollisionsEintrag kollision;
        kollision.koId = koId;
        for (const SchuelerEintrag* eintrag : eintraege) {
            kollision.kursIds.push_back(eintrag->kursId);
            kollision.kursBez.push_back(eintrag->kursBez);
            kollision.bgIds.push_back(eintrag->bgId);
            kollision.plaetze.push_back(eintrag->platz);
        }
        kollision.text = kollisionsEintrag(eintraege.front()->name, kollision.kursBez, kollision.bgIds, koId);
        m_kollisionen.push_back(std::move(kollision));
    }
}

void CSetzenKurse::markiereKollisionen() {
    std::map<std::string, std::size_t> anzahl;
    for (const KollisionsEintrag& kollision : m_kollisionen) {
        anzahl[kollision.koId] = kollision.kursIds.size();
    }
    for (SchuelerEintrag& eintrag : m_schueler) {
        const auto gefunden = anzahl.find(eintrag.koId);
        // Markierung::Alle marks every entry of a colliding student; the other mode marks only
        // students with exactly two entries. Example: three entries are marked only under Alle.
        // Entries of students without a collision are always unmarked.
        eintrag.ausgewaehlt =
            gefunden != anzahl.end() && (m_markierung == Markierung::Alle || gefunden->second == 2);
    }
}

void CSetzenKurse::setzeMarkierung(Markierung markierung) {
    m_markierung = markierung;
    markiereKollisionen();
}

void CSetzenKurse::setzeSchuelerAuswahl(int zeile, bool ausgewaehlt) {
    // A row outside the student list is ignored.
    if (zeile >= 0 && zeile < static_cast<int>(m_schueler.size())) {
        m_schueler[static_cast<std::size_t>(zeile)].ausgewaehlt = ausgewaehlt;
    }
}

void CSetzenKurse::invertieren() {
    for (SchuelerEintrag& eintrag : m_schueler) {
        eintrag.ausgewaehlt = !eintrag.ausgewaehlt;
    }
}

KollegiatenKurse CSetzenKurse::kollegiatenKurse(const std::string& koId) {
    KollegiatenKurse kurse;
    const SetzenKollegiat* kollegiat = m_datenbank.kollegiat(koId);
    // Slot 0 is chosen when KO_KURSPH equals the first 4 characters of schuljahrText, otherwise
    // slot 1. An unknown student gets slot 1.
    kurse.platz = kollegiat != nullptr && kollegiat->kursph == linkerTeil(m_zustand.schuljahrText, 4) ? 0 : 1;
    for (const SetzenBelegung& belegung : m_datenbank.belegungenVon(koId)) {
        // Enrolments with both slots empty are skipped. Otherwise the chosen slot's id is taken
        // even when that slot alone is empty.
        if (belegung.kurs[0].empty() && belegung.kurs[1].empty()) {
            continue;
        }
        const std::string& id = belegung.kurs[kurse.platz];
        const SetzenKurs* kurs = m_datenbank.kurs(id);
        kurse.ids.push_back(id);
        // An id missing from the course copy gets an empty name at width 5, so ids and namen stay
        // the same length.
        kurse.namen.push_back(aufBreite(kurs != nullptr ? kurs->bez : std::string(), 5));
    }
    return kurse;
}

void CSetzenKurse::waehleKollision(int zeile) {
    // The detail is cleared first, so an invalid row or a read error leaves it empty.
    m_belegungDesKollidierenden.clear();
    if (zeile < 0 || zeile >= static_cast<int>(m_kollisionen.size())) {
        return;
    }
    try {
        // The full names, a blank apart: five-character names run into each other.
        const KollegiatenKurse kurse = kollegiatenKurse(m_kollisionen[static_cast<std::size_t>(zeile)].koId);
        for (std::size_t i = 0; i < kurse.ids.size(); ++i) {
            const SetzenKurs* kurs = m_datenbank.kurs(kurse.ids[i]);
            // The course copy's full name is preferred; the short name from kollegiatenKurse is
            // the fallback. Names that are empty after trimming are left out.
            const std::string name = kurs != nullptr ? ohneLeerzeichen(kurs->bez) : ohneLeerzeichen(kurse.namen[i]);
            if (!name.empty()) {
                m_belegungDesKollidierenden += (m_belegungDesKollidierenden.empty() ? "" : " ") + name;
            }
        }
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
}

void CSetzenKurse::zeigeSchuelerImBlock(const TabellenAuswahl& auswahl) {
    m_schuelerImBlock.clear();
    if (auswahl.leer() || auswahl.spalte < 0 || auswahl.spalte >= m_tabelle.spalten()) {
        return;
    }
    // Rows are clamped to 1 through the rail's course count, so the header row 0 and empty cells
    // are never read.
    const int bis = std::min(auswahl.zeileBis, m_tabelle.AnzKvS(auswahl.spalte));
    try {
        for (int zeile = std::max(auswahl.zeileVon, 1); zeile <= bis; ++zeile) {
            const SchienenKurs* kurs = m_tabelle.kursIn(zeile, auswahl.spalte);
            // Each enrolment holding the course in either slot, with a known student, gives one
            // line.
            for (const SetzenBelegung& belegung : m_datenbank.belegungenMitKurs(kurs->id, -1)) {
                if (const SetzenKollegiat* kollegiat = m_datenbank.kollegiat(belegung.koId)) {
                    m_schuelerImBlock.push_back(AbkNV(kollegiat->name, 11) + " " + aufBreite(kurs->bez, 5));
                }
            }
        }
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
    // Sorted as plain text, also after a read error.
    std::sort(m_schuelerImBlock.begin(), m_schuelerImBlock.end());
}

void CSetzenKurse::schuelerMitKursen() {
    std::vector<std::string> reihenfolge;
    std::map<std::string, std::string> zeilen;
    for (const SchuelerEintrag& eintrag : m_schueler) {
        // One line per student in first-seen order: the shortened name, then each selected course
        // name at width 5. Example: two courses give the name plus two 5-wide fields.
        auto [zeile, neu] = zeilen.try_emplace(eintrag.koId, AbkNV(eintrag.name, 11));
        if (neu) {
            reihenfolge.push_back(eintrag.koId);
        }
        zeile->second += aufBreite(eintrag.kursBez, 5);
    }
    std::string text;
    for (const std::string& koId : reihenfolge) {
        text += zeilen[koId] + "\r\n";
    }
    // With no students in the list, no window opens.
    if (!text.empty()) {
        m_dialoge.meldungsListe("Belegungen", text);
    }
}

void CSetzenKurse::sortiereNichtVerteilte() {
    std::map<std::string, std::size_t> rang;
    const std::vector<const SetzenKurs*> kurse = m_datenbank.kurseDesSchuljahrs();
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        // try_emplace keeps the first position of a duplicate id.
        rang.try_emplace(kurse[i]->id, i);
    }
    const auto rangVon = [&](const NichtVerteilterKurs& kurs) {
        const auto gefunden = rang.find(kurs.id);
        // Ids missing from the year's courses sort after all known ones. stable_sort keeps their
        // relative order.
        return gefunden == rang.end() ? kurse.size() : gefunden->second;
    };
    std::stable_sort(m_nichtVerteilte.begin(), m_nichtVerteilte.end(),
                     [&](const NichtVerteilterKurs& a, const NichtVerteilterKurs& b) { return rangVon(a) < rangVon(b); });
}

void CSetzenKurse::gibStundenZurueck(const SchienenKurs& kurs, int stunden) {
    // Returned hours are merged into an existing entry and the entry moves to the end, unselected.
    // Example: an entry with 2 open hours plus 3 returned hours becomes one entry of 5 hours.
    // Callers re-sort the list.
    const auto alt = std::find_if(m_nichtVerteilte.begin(), m_nichtVerteilte.end(),
                                  [&](const NichtVerteilterKurs& eintrag) { return eintrag.id == kurs.id; });
    if (alt != m_nichtVerteilte.end()) {
        stunden += alt->stunden;
        m_nichtVerteilte.erase(alt);
    }
    m_nichtVerteilte.push_back({kurs.id, kurs.bez, kurs.schj, stunden, false});
}

// --- Commands ---

void CSetzenKurse::schieneAuffuellen(const TabellenAuswahl& auswahl) {
    CSchieneAuffuellen(*this, auswahl).fuehreAus();
}

void CSetzenKurse::kursZuweisen() {
    CKursZuweisen(*this).fuehreAus();
}

void CSetzenKurse::kollisionenBeseitigen(const TabellenAuswahl& auswahl) {
    CKollisionenBeseitigen(*this, auswahl).fuehreAus();
}

void CSetzenKurse::ausSchieneNehmen(const TabellenAuswahl& auswahl) {
    if (auswahl.leer() || auswahl.spalte < 0 || auswahl.spalte >= m_tabelle.spalten()) {
        return;
    }
    SchienenInhalt& inhalt = m_tabelle.schiene(auswahl.spalte).inhalt;
    // The range is clamped to the rail's courses. Example: selected rows 0..5 on a rail with 3
    // courses give rows 1..3.
    const int von = std::max(auswahl.zeileVon, 1);
    const int bis = std::min(auswahl.zeileBis, static_cast<int>(inhalt.kurse.size()));
    if (von > bis) {
        return;
    }
    for (int zeile = von; zeile <= bis; ++zeile) {
        // Each removed course gets the rail's full hours back, because the rail counted those
        // hours for every course in it.
        gibStundenZurueck(inhalt.kurse[static_cast<std::size_t>(zeile - 1)], inhalt.stunden);
    }
    try {
        for (int zeile = von; zeile <= bis; ++zeile) {
            inhalt.schueler -= m_datenbank.zaehleKursBelegungen(inhalt.kurse[static_cast<std::size_t>(zeile - 1)].id);
        }
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
    // The count is clamped at 0 in case the enrolments changed since the counts were taken.
    inhalt.schueler = std::max(inhalt.schueler, 0);
    // The courses are erased only after both loops, which read them by row.
    inhalt.kurse.erase(inhalt.kurse.begin() + (von - 1), inhalt.kurse.begin() + bis);
    m_schuelerImBlock.clear();
    sortiereNichtVerteilte();
}

void CSetzenKurse::stundeAendern(const TabellenAuswahl& auswahl) {
    if (auswahl.spalte < 0 || auswahl.spalte >= m_tabelle.spalten()) {
        return;
    }
    Schiene& schiene = m_tabelle.schiene(auswahl.spalte);
    // Hours can only change on a rail without courses, so placed courses keep the hours they were
    // counted with.
    if (!schiene.inhalt.kurse.empty()) {
        m_dialoge.meldung(Symbol::Fehler, kTamrelTitel, "Schiene enthält bereits Kurse!\nÄnderungen nicht möglich!");
        return;
    }
    const std::optional<std::string> eingabe =
        m_dialoge.eingabe(kTamrelTitel, "Stundenzahl der Schiene:", std::to_string(schiene.inhalt.stunden));
    const std::optional<std::int64_t> stunden = eingabe ? blockdb::ganzeZahl(*eingabe) : std::nullopt;
    // The input is accepted only if it parses to an integer from 1 to 6 that differs from the
    // current hours; a cancel gives nothing.
    if (!stunden || *stunden == schiene.inhalt.stunden || *stunden <= 0 || *stunden >= 7) {
        return;
    }
    try {
        // The file is written first. On a DbFehler the rail keeps its old hours.
        m_datenbank.setzeBlockStunden(schiene.blId, static_cast<int>(*stunden));
        schiene.inhalt.stunden = static_cast<int>(*stunden);
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
    }
}

bool CSetzenKurse::ausschneiden(const TabellenAuswahl& auswahl) {
    // Exactly one column must be selected; a multi-column or empty range gets the warning.
    if (auswahl.leer() || auswahl.spalteVon != auswahl.spalteBis || auswahl.spalteVon < 0 ||
        auswahl.spalteVon >= m_tabelle.spalten()) {
        m_dialoge.meldung(Symbol::Warnung, kTamrelTitel,
                          "Keine Spalte in der Tabelle 'auf Schiene verteilte Kurse' ausgewählt!");
        return false;
    }
    // The table refuses while another cut is waiting; that case returns false without a message.
    if (!m_tabelle.ausschneiden(auswahl.spalteVon)) {
        return false;
    }
    m_schuelerImBlock.clear();
    return true;
}

void CSetzenKurse::einfuegen(const TabellenAuswahl& auswahl) {
    m_tabelle.einfuegen(auswahl.spalte);
    // The rails' contents may have moved, so the student list of the selected block is stale and
    // is cleared.
    m_schuelerImBlock.clear();
}

void CSetzenKurse::entferneKursAusSchienen(const std::string& kursId) {
    for (int spalte = 0; spalte < m_tabelle.spalten(); ++spalte) {
        std::vector<SchienenKurs>& kurse = m_tabelle.schiene(spalte).inhalt.kurse;
        // Every occurrence is dropped from every rail.
        std::erase_if(kurse, [&](const SchienenKurs& kurs) { return kurs.id == kursId; });
    }
}

void CSetzenKurse::leerenKursLoeschen() {
    const int zeile = ersterGewaehlterKurs();
    if (zeile < 0) {
        return;
    }
    // A copy is taken because the entry is erased below while its id is still needed.
    const NichtVerteilterKurs kurs = m_nichtVerteilte[static_cast<std::size_t>(zeile)];
    try {
        // Only a course with no enrolment in either slot may be deleted. The question has No as
        // its default button.
        if (m_datenbank.zaehleKursBelegungen(kurs.id) > 0) {
            m_dialoge.meldung(Symbol::Fehler, kTamrelTitel, "Kurs nicht leer!");
            return;
        }
        if (!m_dialoge.frage(kTamrelTitel, "Wollen Sie den Kurs " + kurs.bez + " wirklich löschen?", true)) {
            return;
        }
        m_datenbank.loescheKurs(kurs.id);
    } catch (const blockdb::DbFehler& fehler) {
        zeigeFehler(fehler);
        return;
    }
    m_nichtVerteilte.erase(m_nichtVerteilte.begin() + zeile);
    // A course that is gone must not stay in a rail: the saved placement would name it.
    entferneKursAusSchienen(kurs.id);
    // With no selection left, all dependent lists are cleared. Otherwise they are rebuilt for the
    // remaining selection.
    if (ersterGewaehlterKurs() < 0) {
        waehlenAufheben();
    } else {
        aktualisiereListen();
    }
}

// --- Closing ---

CSetzenKurse::Ende CSetzenKurse::schliesse() {
    const std::string frage = "Abspeichern Schienendaten in der Datei: " + m_zustand.datenPfad() +
                              "?\nDrücken Sie Nein für eine andere Datei, sonst Abbrechen!";
    // Yes saves into the current file. No goes on to choose another file. Cancel leaves without
    // saving.
    switch (m_dialoge.frageMitAbbruch(kSpeichernTitel, frage)) {
        case CSetzenDialoge::Antwort::Ja:
            return schreibeCkkurs() ? Ende::Gespeichert : Ende::Fehlgeschlagen;
        case CSetzenDialoge::Antwort::Nein:
            break;
        case CSetzenDialoge::Antwort::Abbrechen:
            return Ende::Verworfen;
    }
    // An empty answer from NeuBB means no target, and the rails are discarded.
    const std::string neu = NeuBB(m_zustand, m_dialoge);
    if (neu.empty()) {
        return Ende::Verworfen;
    }
    const std::string alt = m_zustand.datenPfad();
    // The database is closed so the file is not open while it is copied.
    m_datenbank.schliesse();
    const std::string fehler = kopiereDatendatei(alt, neu);
    // tclassk is written only after a successful copy.
    const bool tclassk = fehler.empty() && SchreibeTclassk(m_zustand.startOrdner, neu);
    if (!tclassk) {
        // If the copy worked but tclassk failed, the new copy is removed and a warning shown.
        // After either failure the old file is reopened.
        if (fehler.empty()) {
            std::error_code egal;
            std::filesystem::remove(zeichensatz::dateiPfad(neu), egal);
            m_dialoge.meldung(Symbol::Warnung, kTclasskTitel, TclasskSchreibgeschuetztText());
        } else {
            m_dialoge.meldung(Symbol::Fehler, kTamrelTitel, fehler);
        }
        try {
            m_datenbank.oeffne(alt, m_zustand.schuljahrId);
        } catch (const blockdb::DbFehler& dbFehler) {
            zeigeFehler(dbFehler);
        }
        return Ende::Fehlgeschlagen;
    }
    const PfadTeile teile = TrennePfad(neu);
    // The state names the new file before reopening, so datenPfad in later messages refers to it.
    m_zustand.datenOrdner = teile.ordner;
    m_zustand.datenDatei = teile.datei;
    try {
        m_datenbank.oeffne(neu, m_zustand.schuljahrId);
    } catch (const blockdb::DbFehler& dbFehler) {
        zeigeFehler(dbFehler);
        return Ende::Fehlgeschlagen;
    }
    // The rail table stays as it was while the database is reopened, so the board's rails are
    // saved into the new file.
    return schreibeCkkurs() ? Ende::Gespeichert : Ende::Fehlgeschlagen;
}

bool CSetzenKurse::schreibeCkkurs() {
    std::vector<CkkursSchiene> schienen;
    for (const Schiene& schiene : m_tabelle.schienen()) {
        // The name is brought to width 6, the padded form the block lookup tries first.
        CkkursSchiene zeile{aufBreite(schiene.name, 6), schiene.inhalt.stunden, {}};
        for (const SchienenKurs& kurs : schiene.inhalt.kurse) {
            zeile.kursIds.push_back(kurs.id);
        }
        schienen.push_back(std::move(zeile));
    }
    try {
        m_datenbank.schreibeCkkurs(schienen);
    } catch (const blockdb::DbFehler& fehler) {
        // The message can say the file is unchanged because schreibeCkkurs rolled back its
        // transaction.
        m_dialoge.meldung(Symbol::Fehler, kTamrelTitel,
                          "Die Schienendaten wurden nicht gespeichert; die Datei " + m_zustand.datenPfad() +
                              " bleibt, wie sie war.\n" + fehler.what());
        return false;
    }
    return true;
}

// --- Shared by the commands ---

std::vector<SetzenKurs> CSetzenKurse::alternativKurse(const std::string& kursId) {
    const SetzenKurs* kurs = m_datenbank.kurs(kursId);
    // The course must be in memory and belong to the board's school year, compared with the year
    // trimmed. Otherwise the warning appears and the list is empty.
    if (kurs == nullptr || kurs->schj != ohneEndLeer(m_zustand.schuljahrId)) {
        m_dialoge.meldung(Symbol::Warnung, kSetzenTitelVerschrieben, "Kurs in Kursdatei nicht gefunden!");
        return {};
    }
    return m_datenbank.parallelKurse(*kurs);
}
