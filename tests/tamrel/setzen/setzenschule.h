/*
 * Test helpers for the course setting board. SetzenSchule queues rows for a fresh Block file,
 * writes them at fertig(), and afterwards reads or edits that file directly, so tests can compare
 * stored enrolments with what the board did. Its zustand points the board at the file: builder
 * calls belong before fertig() and the board's lade() after it. TestSetzenDialoge stands in for
 * the board's dialogs, logging each message and question as a pipe-joined string and answering
 * from queues filled beforehand. nichtVerteilt and schienen turn board lists into strings for
 * comparison.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockdb/datenbank.h"
#include "support/blockdatei.h"
#include "tamrel/glkub.h"
#include "tamrel/setzen/setzendialoge.h"
#include "tamrel/setzen/setzenkurse.h"

namespace setzentest {

// A small Block database for the course setting board, school year 2024/2025 ("000024"):
// rows are gathered and written in one transaction by fertig(). Students of the cohort 2024
// use slot BG_KS_ID_12, those of 2023 slot BG_KS_ID_13.
class SetzenSchule {
public:
    struct Kurs {
        std::string id;
        std::string bez;
        std::string fach1;           // KS_FA_ID1 (and KS_FA_ID2)
        std::string fach3;           // KS_FA_ID3 (and KS_FA_ID4)
        std::string art = "K";       // KS_LKGK
        std::string std = "3";       // KS_STD
        std::string jgst = "11";     // KS_JGST
        std::string schj = "000024"; // KS_SCHJ
    };

    // erzeuge creates the file before its path is read; the schjahr row is only queued. The board
    // state gets the file's folder as data and start folder, and the same school year text and id
    // as that row, so board and file agree on "000024".
    SetzenSchule() {
        m_datei.erzeuge();
        zeile("schjahr", {{"SJ_SCHJ", std::string("2024/2025")}, {"SJ_VFP_ID", std::string("000024")}});
        const PfadTeile teile = TrennePfad(m_datei.pfad());
        zustand.datenOrdner = teile.ordner;
        zustand.datenDatei = teile.datei;
        zustand.startOrdner = teile.ordner;
        zustand.schuljahrText = "2024/2025";
        zustand.schuljahrId = "000024";
    }

    // FA_BEZ is the id cut to three characters: "FM3" keeps all three and "FM" stays "FM".
    void fach(const std::string& id, const std::string& stdGk, const std::string& kursph = "2024") {
        zeile("fachang", {{"FA_VFP_ID", id}, {"FA_STDGK", stdGk}, {"FA_KURSPH", kursph}, {"FA_BEZ", id.substr(0, 3)}});
    }
    // KS_SORT counts up from 1 across all kurs and gk calls, so courses sort in the order they are
    // added. Each subject id is written twice, to fields 1 and 2 and to fields 3 and 4.
    void kurs(const Kurs& kurs) {
        zeile("kurs", {{"KS_VFP_ID", kurs.id},
                       {"KS_BEZ", kurs.bez},
                       {"KS_SCHJ", kurs.schj},
                       {"KS_SORT", blockdb::Wert(std::int64_t{++m_sortierung})},
                       {"KS_FA_ID1", kurs.fach1},
                       {"KS_FA_ID2", kurs.fach1},
                       {"KS_FA_ID3", kurs.fach3},
                       {"KS_FA_ID4", kurs.fach3},
                       {"KS_JGST", kurs.jgst},
                       {"KS_LKGK", kurs.art},
                       {"KS_STD", kurs.std}});
    }
    // A basic course of the cohort 2024 with 3 hours.
    void gk(const std::string& id, const std::string& bez, const std::string& fach) { kurs({id, bez, fach, ""}); }
    // Every student gets the same KO_PARLLKL "a".
    void schueler(const std::string& id, const std::string& famName, const std::string& kursph = "2024",
                  const std::string& rufName = "Anna") {
        zeile("kolleg", {{"KO_VFP_ID", id}, {"KO_FAMNAME", famName}, {"KO_RUFNAME", rufName},
                         {"KO_KURSPH", kursph}, {"KO_PARLLKL", std::string("a")}});
    }
    // An enrolment of the student in the course of this year (slot by the cohort).
    void belegt(const std::string& koId, const std::string& kursId, bool k13 = false) {
        // The course goes into exactly one slot and the other is stored empty: belegt("S6", "M3",
        // true) writes "" to BG_KS_ID_12 and "M3" to BG_KS_ID_13. BG_VFP_ID is the running count
        // "1", "2", … across all enrolments.
        zeile("belegung", {{"BG_KO_ID", koId},
                           {"BG_KS_ID_12", k13 ? std::string() : kursId},
                           {"BG_KS_ID_13", k13 ? kursId : std::string()},
                           {"BG_ART", std::string("S")},
                           {"BG_VFP_ID", std::to_string(++m_belegungen)}});
    }
    // Blocks are numbered by the file in the order they are added: add them as 1, 2, 3 ...
    void block(long long blId, const std::string& bez, int stunden, const std::string& schj = "000024") {
        // BL_VFP_ID goes through the same rechtsbuendig call as CK_BL_ID in platz, so platz with
        // the same blId refers to this block. BL_SORT keeps the plain number.
        zeile("block", {{"BL_BEZ", bez},
                        {"BL_STD", blockdb::Wert(std::int64_t{stunden})},
                        {"BL_SCHJ", schj},
                        {"BL_VFP_ID", rechtsbuendig(blId)},
                        {"BL_SORT", blockdb::Wert(std::int64_t{blId})}});
    }
    void platz(long long blId, const std::string& kursId) {
        // Every placement made here has CK_FIX "0".
        zeile("ckkurs", {{"CK_BL_ID", rechtsbuendig(blId)}, {"CK_KS_ID", kursId}, {"CK_FIX", std::string("0")}});
    }
    // Writes the rows gathered so far.
    void fertig() {
        // Clearing after the write means a later fertig() writes only the rows queued since.
        m_datei.zeilen(m_zeilen);
        m_zeilen.clear();
    }
    // Runs SQL on the finished file (with values bound), e.g. to change it behind the board.
    void aendere(const std::string& tabelle, const std::string& sql, const std::vector<blockdb::Wert>& werte,
                 const std::string& feld, const blockdb::Wert& wert) {
        // Opens its own connection to the written file, apart from any board that has it loaded.
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_datei.pfad(), false, false);
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Dynaset, "SELECT * FROM " + tabelle + " WHERE " + sql, werte);
        // A condition matching no row fails here; being fatal, the assertion returns from aendere
        // before any edit.
        ASSERT_GT(saetze.anzahl(), 0) << tabelle << " " << sql;
        // Every matching row gets the same field and value, each through edit and update.
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            saetze.edit();
            saetze.setzeFeld(feld, wert);
            saetze.update();
        }
    }

    std::vector<std::string> inhalt(const std::string& tabelle) const { return m_datei.inhalt(tabelle); }
    // "BG_KO_ID:slot12:slot13" per enrolment, in table order.
    std::vector<std::string> belegungen() const {
        std::vector<std::string> zeilen;
        blockdb::Datenbank datenbank;
        datenbank.oeffne(m_datei.pfad(), false, true);
        blockdb::Datensatzgruppe saetze(datenbank);
        saetze.oeffne(blockdb::Datensatzgruppe::Art::Tabelle, "belegung");
        for (saetze.moveFirst(); !saetze.eof(); saetze.moveNext()) {
            // A first-year enrolment reads "S1:M1:", the second-year one "S6::M3".
            zeilen.push_back(saetze.text("BG_KO_ID") + ":" + saetze.text("BG_KS_ID_12") + ":" +
                             saetze.text("BG_KS_ID_13"));
        }
        return zeilen;
    }
    const TestBlockDatei& datei() const { return m_datei; }

    // Public so tests can pass it to CSetzenKurse and read or change it.
    CTamrelZustand zustand;

private:
    // Only queues; nothing reaches the file until fertig().
    void zeile(const std::string& tabelle, TestBlockDatei::Felder felder) {
        m_zeilen.emplace_back(tabelle, std::move(felder));
    }

    TestBlockDatei m_datei;
    // Kept in call order, which is the order fertig hands them on.
    std::vector<std::pair<std::string, TestBlockDatei::Felder>> m_zeilen;
    // This counter and the next start at 0 and are raised before use, so the first KS_SORT and
    // BG_VFP_ID are 1.
    int m_sortierung = 0;
    int m_belegungen = 0;
};

// Records what the board shows and answers its questions from queues (Yes, the default
// button, when a queue is empty).
class TestSetzenDialoge : public CSetzenDialoge {
public:
    void meldung(Symbol symbol, std::string_view titel, std::string_view text) override {
        // Any symbol other than Fehler and Warnung is logged as "Info".
        const char* art = symbol == Symbol::Fehler ? "Fehler" : symbol == Symbol::Warnung ? "Warnung" : "Info";
        meldungen.push_back(std::string(art) + "|" + std::string(titel) + "|" + std::string(text));
    }
    bool frage(std::string_view titel, std::string_view text, bool neinVorgabe) override {
        // The log records which button is the default; the answer comes from jaNein, or is true
        // once it is empty.
        fragen.push_back(std::string(titel) + "|" + std::string(text) + (neinVorgabe ? "|Nein" : "|Ja"));
        return nimm(jaNein, true);
    }
    Antwort frageMitAbbruch(std::string_view titel, std::string_view text) override {
        fragen.push_back(std::string(titel) + "|" + std::string(text));
        // Without a queued answer this returns Antwort::Ja.
        return nimm(speichern, Antwort::Ja);
    }
    std::optional<std::string> eingabe(std::string_view titel, std::string_view text,
                                       std::string_view vorschlag) override {
        fragen.push_back(std::string(titel) + "|" + std::string(text) + "|" + std::string(vorschlag));
        // Without queued input the answer is an empty optional.
        return nimm(eingaben, std::optional<std::string>());
    }
    std::string waehleParallelkurs(std::string_view kursName, std::string_view kursId,
                                   const std::vector<std::string>& eintraege) override {
        std::string frage = "Kursauswahl|" + std::string(kursName) + "|" + std::string(kursId);
        for (const std::string& eintrag : eintraege) {
            frage += "|" + eintrag;
        }
        fragen.push_back(frage);
        // Each offered entry is appended to the logged question; an empty queue answers with an
        // empty string.
        return nimm(parallelkurse, std::string());
    }
    std::string waehleDatendatei(std::string_view startOrdner) override {
        fragen.push_back("Datei|" + std::string(startOrdner));
        return nimm(dateien, std::string());
    }
    void meldungsListe(std::string_view titel, std::string_view text) override {
        listen.push_back(std::string(titel) + "|" + std::string(text));
    }
    void statusZeile(std::string_view text) override { status.emplace_back(text); }
    // Each on counts up and each off down, so balanced calls leave sanduhr at 0.
    void beschaeftigt(bool an) override { sanduhr += an ? 1 : -1; }

    // Answer queues, consumed front first, one entry per call of the matching method.
    std::deque<bool> jaNein;
    std::deque<Antwort> speichern;
    std::deque<std::optional<std::string>> eingaben;
    std::deque<std::string> parallelkurse;
    std::deque<std::string> dateien;

    std::vector<std::string> meldungen;  // "Fehler|title|text"
    std::vector<std::string> fragen;
    std::vector<std::string> listen;
    std::vector<std::string> status;
    int sanduhr = 0;

private:
    template <class T>
    static T nimm(std::deque<T>& schlange, T vorgabe) {
        // An empty queue yields the given default without changing anything.
        if (schlange.empty()) {
            return vorgabe;
        }
        T wert = schlange.front();
        schlange.pop_front();
        return wert;
    }
};

// The texts of the entries of "Nicht verteilte Kurse" as "bez:hours".
inline std::vector<std::string> nichtVerteilt(const CSetzenKurse& brett) {
    std::vector<std::string> liste;
    for (const NichtVerteilterKurs& kurs : brett.nichtVerteilte()) {
        // After the 3-hour m1 goes into the 2-hour GK4 its entry reads "m1:1".
        liste.push_back(kurs.bez + ":" + std::to_string(kurs.stunden));
    }
    return liste;
}

// The course names per rail as "header name: course course ...".
inline std::vector<std::string> schienen(const CSetzenKurse& brett) {
    std::vector<std::string> liste;
    for (const Schiene& schiene : brett.tabelle().schienen()) {
        // Name, hours and student count, then each course: "GK3 3 3: m1". An empty rail ends at
        // the colon, as in "GK3 3 0:".
        std::string zeile = schiene.name + " " + std::to_string(schiene.inhalt.stunden) + " " +
                            std::to_string(schiene.inhalt.schueler) + ":";
        for (const SchienenKurs& kurs : schiene.inhalt.kurse) {
            zeile += " " + kurs.bez;
        }
        liste.push_back(zeile);
    }
    return liste;
}

}  // namespace setzentest
