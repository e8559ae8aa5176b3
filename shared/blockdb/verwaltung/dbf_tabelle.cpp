/*
 * Loads a FoxPro table file into memory and answers lookups on it. lade reads the file's bytes
 * with dateiInhalt, and ausSpeicher hands them to liesDbf and builds an immutable DbfTabelle named
 * after the lower-cased file stem. The constructor makes every row as wide as the field list,
 * which lets wert and zeilenWo index rows without checking them again. zeilenWo resolves each
 * condition's field once, then tests the rows through erfuellt.
 */
#include "dbf_tabelle.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "blockdb/zeichensatz.h"
#include "dbf_leser.h"
#include "dbf_text.h"

// Literals here stay ASCII (Windows-1252 bytes as octal escapes): the fuzzing build compiles
// this file with clang, whose execution character set is always UTF-8.
namespace blockdb {

namespace {

// Existence is checked first so a missing file gets its own error. A directory counts as
// unreadable instead of yielding an empty table. Only bad() is checked after the read, because
// reaching the end sets eof and fail on every successful read.
std::string dateiInhalt(const std::string& pfad) {
    const std::filesystem::path datei = zeichensatz::dateiPfad(pfad);
    std::error_code fehler;
    if (!std::filesystem::exists(datei, fehler)) {
        throw DbFehler(kFehlerDateiNichtGefunden, "Die Datei " + pfad + " wurde nicht gefunden.");
    }
    std::ifstream ein(datei, std::ios::binary);
    if (!ein || std::filesystem::is_directory(datei, fehler)) {
        throw DbFehler(kFehlerKeinZugriff, "Die Datei " + pfad + " kann nicht gelesen werden.");
    }
    std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) {
        throw DbFehler(kFehlerKeinZugriff, "Die Datei " + pfad + " kann nicht gelesen werden.");
    }
    return inhalt;
}

// A field of a number type: its value compares by the decimal text, without blanks around.
bool istZahlenFeld(char typ) {
    return typ == 'N' || typ == 'F' || typ == 'I';
}

// A stored number compares its decimal text with the trimmed condition: 12 matches " 12 " but not
// "12.0" or "012". Null never matches. A number kept as text compares trimmed and exact, so
// "12.50" does not equal "12.5". A character value drops trailing blanks and ignores ASCII case:
// "Abc  " equals "ABC".
bool erfuellt(const Wert& wert, char typ, const std::string& vergleich) {
    if (const auto* zahl = std::get_if<std::int64_t>(&wert)) {
        return std::to_string(*zahl) == dbftext::ohneRandLeer(vergleich);
    }
    const auto* text = std::get_if<std::string>(&wert);
    if (text == nullptr) {
        return false;
    }
    if (istZahlenFeld(typ)) {
        return dbftext::ohneRandLeer(*text) == dbftext::ohneRandLeer(vergleich);
    }
    return dbftext::gleichOhneAsciiGross(dbftext::ohneEndLeer(*text), dbftext::ohneEndLeer(vergleich));
}

}  // namespace

DbfTabelle::DbfTabelle(std::string name, std::vector<DbfFeld> felder,
                       std::vector<std::vector<Wert>> zeilen)
    : m_name(std::move(name)), m_felder(std::move(felder)), m_zeilen(std::move(zeilen)) {
    for (const auto& zeile : m_zeilen) {
        if (zeile.size() != m_felder.size()) {
            throw DbFehler(kFehlerAllgemein, "Die Tabelle " + m_name + " hat " +
                                                 std::to_string(m_felder.size()) +
                                                 " Felder, eine Zeile aber " +
                                                 std::to_string(zeile.size()) + " Werte.");
        }
    }
}

std::shared_ptr<const DbfTabelle> DbfTabelle::lade(const std::string& pfad) {
    return ausSpeicher(pfad, dateiInhalt(pfad));
}

std::shared_ptr<const DbfTabelle> DbfTabelle::ausSpeicher(const std::string& pfad,
                                                          std::string_view inhalt) {
    DbfInhalt gelesen = liesDbf(pfad, inhalt);
    return std::make_shared<const DbfTabelle>(dbftext::kleinGeschrieben(dbftext::dateiStamm(pfad)),
                                              std::move(gelesen.felder), std::move(gelesen.zeilen));
}

// A linear search that returns the first field whose name matches, ignoring case.
int DbfTabelle::feldIndex(const std::string& name) const {
    for (std::size_t i = 0; i < m_felder.size(); ++i) {
        if (dbftext::gleichOhneGross(m_felder[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Wert& DbfTabelle::wert(int zeile, int feld) const {
    if (zeile < 0 || zeile >= zeilen()) {
        throw DbFehler(kFehlerKeinAktuellerDatensatz,
                       "Die Tabelle " + m_name + " hat keine Zeile " + std::to_string(zeile) + ".");
    }
    if (feld < 0 || feld >= static_cast<int>(m_felder.size())) {
        throw DbFehler(kFehlerFeldUnbekannt,
                       "Die Tabelle " + m_name + " hat kein Feld " + std::to_string(feld) + ".");
    }
    return m_zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(feld)];
}

const Wert& DbfTabelle::wert(int zeile, const std::string& feld) const {
    const int index = feldIndex(feld);
    if (index < 0) {
        throw DbFehler(kFehlerFeldUnbekannt,
                       "Die Tabelle " + m_name + " hat kein Feld " + feld + ".");
    }
    return wert(zeile, index);
}

// Fields are resolved before the scan, so an unknown field throws even on an empty table. Each
// Pruefung points into oderGruppen, which is only valid during this call.
std::vector<int> DbfTabelle::zeilenWo(
    const std::vector<std::vector<Bedingung>>& oderGruppen) const {
    struct Pruefung {
        int feld;
        const std::string* wert;
    };
    std::vector<std::vector<Pruefung>> gruppen;
    for (const auto& gruppe : oderGruppen) {
        std::vector<Pruefung> pruefungen;
        for (const Bedingung& bedingung : gruppe) {
            const int index = feldIndex(bedingung.feld);
            if (index < 0) {
                throw DbFehler(kFehlerFeldUnbekannt,
                               "Die Tabelle " + m_name + " hat kein Feld " + bedingung.feld + ".");
            }
            pruefungen.push_back({index, &bedingung.wert});
        }
        gruppen.push_back(std::move(pruefungen));
    }

    std::vector<int> treffer;
    for (std::size_t zeile = 0; zeile < m_zeilen.size(); ++zeile) {
        // After the first group that holds, the row is counted once and its other groups are
        // skipped, so results are ascending and free of repeats. An empty group holds for every
        // row, while no groups at all match no row.
        for (const auto& gruppe : gruppen) {
            bool alle = true;
            for (const Pruefung& pruefung : gruppe) {
                const auto feld = static_cast<std::size_t>(pruefung.feld);
                if (!erfuellt(m_zeilen[zeile][feld], m_felder[feld].typ, *pruefung.wert)) {
                    alle = false;
                    break;
                }
            }
            if (alle) {
                treffer.push_back(static_cast<int>(zeile));
                break;
            }
        }
    }
    return treffer;
}

}  // namespace blockdb
