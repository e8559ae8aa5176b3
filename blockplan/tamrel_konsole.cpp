/*
 * Puts the preparation program's messages on the console and loads its start-up state from a Block
 * database named on the command line. Each message is converted from the core's text, has the
 * user's path put in for the working copy's path, loses its CR characters and is printed line by
 * line. Whether messages go to the error output or the normal output depends on the message kind
 * and on the constructor's flags.
 */
#include "tamrel_konsole.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "blockdb/datenbank.h"
#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "sitzung.h"

namespace {

// Windows-1252 text with CR LF line ends as UTF-8 lines.
void druckeZeilen(std::string_view cp1252, bool alsFehler, const PfadErsatz& ersatz) {
    // The path is swapped only after conversion, because PfadErsatz compares UTF-8 text.
    std::string text = ersatz(konsole::ausKern(cp1252));
    // With every CR removed, getline splits on LF alone; a CR LF text would otherwise leave a
    // trailing CR on each printed line.
    std::erase(text, '\r');
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        alsFehler ? konsole::fehler(zeile) : konsole::zeile(zeile);
    }
}

}  // namespace

std::string PfadErsatz::operator()(std::string text) const { return konsole::ersetzt(std::move(text), von, nach); }

void TamrelKonsolenDialoge::hinweis(std::string_view, std::string_view text) {
    druckeZeilen(text, m_hinweiseAlsFehler, m_ersatz);
}

// The retry default is ignored, and a file error always goes to the error output.
int TamrelKonsolenDialoge::dateiFehler(std::string_view text, bool) {
    druckeZeilen(text, true, m_ersatz);
    return 2;
}

void TamrelKonsolenDialoge::statusZeile(std::string_view text) {
    // An empty status text prints nothing.
    if (m_statusZeigen && !text.empty()) {
        konsole::zeile(m_ersatz(konsole::ausKern(text)));
    }
}

CTamrelZustand tamrelZustandVon(const std::filesystem::path& datei) {
    pruefeEingabeDatei(datei);
    CTamrelZustand zustand;
    // Only the data file is set, converted from the path; the data folder stays empty.
    zustand.datenOrdner.clear();
    zustand.datenDatei = zeichensatz::ausDateiPfad(datei);
    try {
        // A non-empty answer means the file is not usable, and it becomes an Eingabefehler that
        // begins with the path.
        const std::string problem = TestBBOkDatei(datei);
        if (!problem.empty()) {
            throw Eingabefehler(konsole::pfad(datei) + ": " + konsole::ausKern(problem));
        }
        LiesSchj(zustand);
    } catch (const blockdb::DbFehler& dbFehler) {
        throw Eingabefehler(konsole::mitPfad(dbFehler.beschreibung(), datei));
    }
    return zustand;
}
