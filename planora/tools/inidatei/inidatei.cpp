/*
 * Reads INI-style files into a CINIDaten store, answers text and number lookups, and writes the
 * whole store back with CR LF line ends. Loading reads the given file and then, if its
 * "[INIDATEI]" entry names another file, merges that one too. beenden() runs at the latest in the
 * destructor and writes the store to that named file, so without the entry nothing is ever saved.
 */
#include "inidatei.h"

#include <fstream>

#include "blockdb/zeichensatz.h"
#include "tools/utility.h"

namespace {
constexpr std::string_view kIniSektion = "[INIDATEI]";
constexpr std::string_view kIniSchluessel = "INIDATEI";
constexpr std::string_view kEndeSektion = "[ENDE]";
constexpr std::string_view kEndeSchluessel = "Bestätigung";
constexpr std::string_view kEndeWert = "---";
constexpr std::string_view kZeilenende = "\r\n";
}  // namespace

CINIDatei::~CINIDatei() {
    if (!m_beendet) {
        try {
            // m_beendet is set at the start of beenden(), so an earlier call is not repeated here,
            // even one that threw.
            beenden();
        } catch (...) {
            // Ending must not throw; the settings are then simply not written.
        }
    }
}

void CINIDatei::laden(const std::string& pfad) {
    ladeDatei(pfad.empty() ? std::filesystem::path() : zeichensatz::dateiPfad(pfad));
    // Set after loading so that pfad() answers the caller's text exactly, replacing the converted
    // form that ladeDatei stored; an empty text reads nothing.
    m_pfad = pfad;
}

void CINIDatei::ladeDatei(const std::filesystem::path& datei) {
    m_pfad = zeichensatz::ausDateiPfad(datei);
    liesDatei(datei);
    // The second file goes into the same store, so for a key both files have, the second file's
    // value replaces the first.
    const std::string zweite = zielDatei();
    if (!zweite.empty()) {
        liesDatei(zeichensatz::dateiPfad(zweite));
    }
}

bool CINIDatei::liesDatei(const std::filesystem::path& pfad) {
    if (pfad.empty()) {
        return false;
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open()) {
        return false;
    }
    std::string sektion;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        // getline splits at LF only, so trimming here also drops the CR of CR LF lines.
        zeile = CINIDaten::trimme(zeile);
        if (zeile.empty()) {
            continue;
        }
        if (zeile.front() == '[') {
            // The whole trimmed header, brackets included, becomes the section of the lines that
            // follow.
            sektion = zeile;
            continue;
        }
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos) {
            m_daten.setzeText(sektion, "", "");
        } else {
            m_daten.setzeText(sektion, std::string_view(zeile).substr(0, gleich),
                              std::string_view(zeile).substr(gleich + 1));
        }
    }
    return true;
}

std::string CINIDatei::text(std::string_view sektion, std::string_view schluessel,
                            std::string_view standard) const {
    return m_daten.text(sektion, schluessel, standard);
}

int CINIDatei::zahl(std::string_view sektion, std::string_view schluessel, int standard) const {
    const CPLN_O_INI* ini = m_daten.eintrag(sektion, schluessel);
    // A present but empty value also yields the default, unlike text(), which answers the empty
    // value.
    if (ini == nullptr || ini->wert().empty()) {
        return standard;
    }
    return fuehrendeZahl(ini->wert());
}

void CINIDatei::setzeText(std::string_view sektion, std::string_view schluessel,
                          std::string_view wert) {
    m_daten.setzeText(sektion, schluessel, wert);
}

void CINIDatei::setzeZahl(std::string_view sektion, std::string_view schluessel, int wert) {
    m_daten.setzeText(sektion, schluessel, zahlText(wert));
}

bool CINIDatei::schreiben(const std::string& pfad) {
    // Added before the path check, so the store gains the confirmation entry even when nothing is
    // written.
    m_daten.setzeText(kEndeSektion, kEndeSchluessel, kEndeWert);
    if (pfad.empty()) {
        return false;
    }
    std::string inhalt;
    std::string letzteSektion;
    for (const CPLN_O_INI* ini : m_daten.eintraege()) {
        // Entries of one section stand together, so each header is written once; entries of the
        // empty section come first and get no header line. Example: ([A], k, v) alone gives CR LF,
        // "[A]", CR LF, "k=v", CR LF, then a closing CR LF.
        if (ini->sektion() != letzteSektion) {
            inhalt += kZeilenende;
            inhalt += ini->sektion();
            inhalt += kZeilenende;
            letzteSektion = ini->sektion();
        }
        inhalt += ini->schluessel();
        inhalt += '=';
        inhalt += ini->wert();
        inhalt += kZeilenende;
    }
    inhalt += kZeilenende;

    std::ofstream datei(zeichensatz::dateiPfad(pfad), std::ios::binary | std::ios::trunc);
    if (!datei.is_open()) {
        return false;
    }
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return !datei.fail();
}

std::string CINIDatei::zielDatei() const {
    return m_daten.text(kIniSektion, kIniSchluessel, "");
}

bool CINIDatei::beenden() {
    m_beendet = true;
    const std::string ziel = zielDatei();
    return !ziel.empty() && schreiben(ziel);
}
