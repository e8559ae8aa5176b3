/*
 * Wraps the planning engine for console commands: a Sitzung owns the global state, a console
 * message sink and view, and the planning data object, and opens and saves Block databases through
 * a document object that lives for one call. Engine messages reach KonsolenHinweis, which is
 * switched to collecting around each open or save so its texts can go into the one error message
 * or be printed afterwards. Failures are thrown as Eingabefehler (bad input) or Systemfehler (file
 * system or engine). The free functions check input and target paths before work starts;
 * setzeProgrammPfad must run before tclasskOrdner is used, since that folder comes from the stored
 * program path.
 */
#include "sitzung.h"

#include <filesystem>

#include "blockdb/dateifehler.h"
#include "blockdb/datenbank.h"
#include "blockdb/ersatzdatei.h"
#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_text.h"
#include "tools/inidatei/tclassk.h"

namespace fs = std::filesystem;

namespace {

// A function-local static, so the path exists on first use from any caller; it stays empty until
// setzeProgrammPfad sets it.
fs::path& programmPfad() {
    static fs::path pfad;
    return pfad;
}

// "<path>: <reason>." as the user typed the path.
std::string dateiText(const fs::path& pfad, const std::string& grundCp1252) {
    return konsole::pfad(pfad) + ": " + konsole::ausKern(grundCp1252) + ".";
}

std::string gibtEsSchonText(const fs::path& ziel) {
    return "Die Datei " + konsole::pfad(ziel) + " gibt es schon (--force ersetzt sie).";
}

// Whether an engine error says the file is no Block database (bad input) rather than that the
// system or the engine could not read it (no right, locked, damaged).
bool keineBlockDatenbank(int fehlerNummer) {
    // Case 0, an error without a number, also counts as bad input, as do a missing file, a missing
    // table and an unknown field; every other number is reported as a Systemfehler by the callers.
    switch (fehlerNummer) {
        case 0:
        case blockdb::kFehlerKeineBlockDatenbank:
        case blockdb::kFehlerAccessFormat:
        case blockdb::kFehlerDateiNichtGefunden:
        case blockdb::kFehlerTabelleFehlt:
        case blockdb::kFehlerFeldUnbekannt:
            return true;
        default:
            return false;
    }
}

}  // namespace

void KonsolenHinweis::zeige(std::string_view text) {
    // While collecting, which oeffne and speichere switch on, texts are kept in order for the
    // caller; otherwise each goes straight to the console as an error line, converted from
    // Windows-1252.
    if (m_sammeln) {
        m_gesammelt.emplace_back(text);
    } else {
        konsole::fehler(konsole::ausKern(text));
    }
}

std::string kernText(const std::string& utf8) { return zeichensatz::utf8NachCp1252(utf8); }

// Any Art other than ZielVorhanden and ZielUngeeignet leaves the switch and becomes a
// Systemfehler, including System.
Befehlsfehler alsBefehlsfehler(const blockdb::DateiFehler& fehler) {
    switch (fehler.art()) {
        case blockdb::DateiFehler::Art::ZielVorhanden:
            return Eingabefehler(gibtEsSchonText(fehler.pfad()));
        case blockdb::DateiFehler::Art::ZielUngeeignet:
            return Eingabefehler(dateiText(fehler.pfad(), fehler.grund()));
        case blockdb::DateiFehler::Art::System:
            break;
    }
    return Systemfehler(dateiText(fehler.pfad(), fehler.grund()));
}

// endZiel is the path ErsatzDatei::zielFuer gives for ziel; a DateiFehler from that call is turned
// into the command's refusal by alsBefehlsfehler.
void pruefeZielFrei(const fs::path& ziel, bool ueberschreiben, const fs::path& offen) {
    fs::path endZiel;
    try {
        endZiel = blockdb::ErsatzDatei::zielFuer(ziel);
    } catch (const blockdb::DateiFehler& fehler) {
        throw alsBefehlsfehler(fehler);
    }
    std::error_code egal;
    // fs::exists with an error code returns false on error, so a target whose status cannot be
    // read counts as free. Replacing the open file itself is allowed without --force.
    if (!ueberschreiben && fs::exists(endZiel, egal) && (offen.empty() || !gleicheDatei(ziel, offen))) {
        throw Eingabefehler(gibtEsSchonText(ziel));
    }
}

// Both pointers must be in m_global before CPLN_Daten is built from it; m_daten is declared last,
// so it is destroyed first and the pointed-to members outlive it.
Sitzung::Sitzung() {
    m_global.hinweisBox = &m_hinweis;
    m_global.ansicht = &m_ansicht;
    m_daten = std::make_unique<CPLN_Daten>(m_global);
}

Sitzung::~Sitzung() = default;

void setzeProgrammPfad(const fs::path& programm) { programmPfad() = programm; }

// Built from the folder of the stored program path; before setzeProgrammPfad that parent path is
// empty.
fs::path Sitzung::tclasskOrdner() { return tclassk::ordnerFuer(programmPfad().parent_path()); }

void pruefeEingabeDatei(const fs::path& datei) {
    std::error_code fehler;
    // With an error code, a failed status has no known type and fs::exists returns false, so any
    // unreadable path is reported as not found.
    const fs::file_status status = fs::status(datei, fehler);
    if (!fs::exists(status)) {
        throw Eingabefehler("Datei nicht gefunden: " + konsole::pfad(datei));
    }
    if (fs::is_directory(status)) {
        throw Eingabefehler(konsole::pfad(datei) + " ist ein Ordner, keine Datei.");
    }
    if (!fs::is_regular_file(status)) {
        throw Eingabefehler(konsole::pfad(datei) + " ist keine gewöhnliche Datei.");
    }
}

// The document works on the shared m_daten and lives only for this call. Collecting is on only
// around oeffneDatei, so the kept hints are exactly those of this read.
void Sitzung::oeffne(const fs::path& datei) {
    pruefeEingabeDatei(datei);
    CPLN_Dokument dokument(*m_daten, tclasskOrdner());
    m_hinweis.sammle(true);
    dokument.oeffneDatei(datei);
    m_hinweis.sammle(false);
    // Only leseErgebnis 1 counts as success. On failure the engine's message list is printed
    // first, then every collected hint is appended to the error with the path filled in.
    if (m_daten->leseErgebnis != 1) {
        druckeMeldungen();
        std::string grund;
        for (const std::string& text : m_hinweis.gesammelt()) {
            grund += " " + konsole::mitPfad(text, datei);
        }
        const std::string meldung =
            "Die Datei " + konsole::pfad(datei) + " konnte nicht als Block-Datenbank gelesen werden." + grund;
        if (keineBlockDatenbank(dokument.leseFehlerNummer())) {
            throw Eingabefehler(meldung);
        }
        throw Systemfehler(meldung);
    }
    // Hints from a successful read are still shown as error lines, and only then does m_datei
    // change.
    for (const std::string& text : m_hinweis.gesammelt()) {
        konsole::fehler(konsole::mitPfad(text, datei));
    }
    m_datei = datei;
}

void Sitzung::pruefeZiel(const fs::path& ziel, bool ueberschreiben) const {
    // The open file m_datei is passed, so saving over it needs no --force.
    if (!ziel.empty()) {
        pruefeZielFrei(ziel, ueberschreiben, m_datei);
    }
}

void Sitzung::speichere(const fs::path& ziel, bool ueberschreiben) {
    using Art = CPLN_Dokument::Fehlschlag::Art;
    std::error_code egal;
    // Taken before writing, so the failure message can say whether an existing file was left
    // unchanged or no file was made.
    const bool vorher = fs::exists(ziel, egal);
    CPLN_Dokument dokument(*m_daten, tclasskOrdner());
    m_hinweis.sammle(true);
    const bool gespeichert = dokument.speichereDatei(
        ziel, ueberschreiben ? CPLN_Dokument::Vorhandene::Ersetzen : CPLN_Dokument::Vorhandene::Behalten);
    m_hinweis.sammle(false);
    if (gespeichert) {
        // The saved target becomes the open file, so a later save to it needs no --force.
        m_datei = ziel;
        return;
    }
    const CPLN_Dokument::Fehlschlag& fehlschlag = dokument.fehlschlag();
    // Keiner and Ziel are both reported as an unsuitable target; only System and Datenbank go on
    // to the Systemfehler below.
    switch (fehlschlag.art) {
        case Art::Keiner:
        case Art::Ziel:
            throw Eingabefehler(dateiText(fehlschlag.pfad, fehlschlag.grund));
        case Art::Vorhanden:
            throw Eingabefehler(gibtEsSchonText(ziel));
        case Art::System:
        case Art::Datenbank:
            break;
    }
    // The writer's lines end with what it could not write; its progress before that is undone.
    std::string schritt;
    // Each matching line overwrites schritt, so only the last line starting with "Probleme beim"
    // ends up in the message.
    for (const CPLN_O_Text* zeile : m_daten->meldungen().saetze<CPLN_O_Text>()) {
        if (zeile->text().starts_with("Probleme beim")) {
            schritt = " (" + konsole::ausKern(zeile->text()) + ")";
        }
    }
    // A system failure names its own path; an engine failure gets the target put into its text by
    // mitPfad.
    const std::string grund = fehlschlag.art == Art::System ? dateiText(fehlschlag.pfad, fehlschlag.grund)
                                                            : konsole::mitPfad(fehlschlag.grund, ziel);
    throw Systemfehler("Speichern nach " + konsole::pfad(ziel) + " ist fehlgeschlagen" + schritt + ": " + grund +
                       (vorher ? " Die Datei blieb unverändert." : " Es wurde keine Datei angelegt."));
}

void Sitzung::druckeMeldungen() {
    for (const CPLN_O_Text* zeile : m_daten->meldungen().saetze<CPLN_O_Text>()) {
        konsole::kernZeile(zeile->text());
    }
}
