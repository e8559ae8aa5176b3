#include "sitzung.h"

#include <filesystem>
#include <iostream>

#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "plndaten/pln_dokument.h"
#include "plndaten/pln_o_text.h"
#include "tools/inidatei/tclassk.h"

namespace fs = std::filesystem;

void KonsolenHinweis::zeige(std::string_view text) { konsole::fehler(konsole::ausKern(text)); }

void pruefeZielFrei(const std::string& zielUtf8, bool ueberschreiben) {
    std::error_code fehler;
    if (!ueberschreiben && fs::exists(fs::u8path(zielUtf8), fehler)) {
        throw Eingabefehler("Die Datei " + zielUtf8 + " gibt es schon (--force ersetzt sie).");
    }
}

std::string kernText(const std::string& utf8) { return zeichensatz::utf8NachCp1252(utf8); }

Sitzung::Sitzung() {
    m_global.hinweisBox = &m_hinweis;
    m_global.ansicht = &m_ansicht;
    m_daten = std::make_unique<CPLN_Daten>(m_global);
}

Sitzung::~Sitzung() = default;

namespace {
fs::path& programmPfad() {
    static fs::path pfad;
    return pfad;
}
}  // namespace

void setzeProgrammPfad(const char* argv0) {
    std::error_code fehler;
    programmPfad() = fs::weakly_canonical(fs::absolute(fs::u8path(argv0), fehler), fehler);
}

std::string Sitzung::tclasskOrdner() {
    return tclassk::ordner(zeichensatz::ausDateiPfad(programmPfad().parent_path()));
}

void Sitzung::oeffne(const std::string& pfadUtf8) {
    std::error_code fehler;
    if (!fs::is_regular_file(fs::u8path(pfadUtf8), fehler)) {
        throw Eingabefehler("Datei nicht gefunden: " + pfadUtf8);
    }
    CPLN_Dokument dokument(*m_daten, tclasskOrdner());
    dokument.oeffne(kernText(pfadUtf8));
    if (m_daten->leseErgebnis != 1) {
        druckeMeldungen();
        throw Eingabefehler("Die Datei " + pfadUtf8 + " konnte nicht als Block-Datenbank gelesen werden.");
    }
}

void Sitzung::speichere(const std::string& pfadUtf8) {
    CPLN_Dokument dokument(*m_daten, tclasskOrdner());
    if (!dokument.speichere(kernText(pfadUtf8))) {
        druckeMeldungen();
        throw Eingabefehler("Speichern nach " + pfadUtf8 + " ist fehlgeschlagen; die Datei blieb unverändert.");
    }
}

void Sitzung::druckeMeldungen() {
    for (const CPLN_O_Text* zeile : m_daten->meldungen().saetze<CPLN_O_Text>()) {
        konsole::kernZeile(zeile->text());
    }
}
