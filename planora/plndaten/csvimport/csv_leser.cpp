#include "csv_leser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "blockdb/zeichensatz.h"
#include "csv_fehler.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr char kTrenner = ';';
constexpr char kAnfuehrung = '"';

bool istLeer(char zeichen) { return zeichen == ' ' || zeichen == '\t' || zeichen == '\r'; }

std::string ohneRand(std::string_view text) {
    size_t anfang = 0;
    size_t ende = text.size();
    while (anfang < ende && istLeer(text[anfang])) {
        ++anfang;
    }
    while (ende > anfang && istLeer(text[ende - 1])) {
        --ende;
    }
    return std::string(text.substr(anfang, ende - anfang));
}

// Reads the table value by value; `zeile` counts the line breaks passed (also inside quotes).
class Zerleger {
public:
    explicit Zerleger(std::string_view text) : m_text(text) {}

    bool amEnde() const { return m_pos >= m_text.size(); }
    int zeile() const { return m_zeile; }

    // One record; `leer` when the line held nothing but blanks.
    std::vector<std::string> naechsterSatz(bool& leer) {
        std::vector<std::string> werte;
        leer = true;
        while (true) {
            bool inAnfuehrung = false;
            std::string wert = naechsterWert(inAnfuehrung);
            if (inAnfuehrung || !wert.empty()) {
                leer = false;
            }
            werte.push_back(wert == "--" ? std::string() : std::move(wert));
            if (!amEnde() && m_text[m_pos] == kTrenner) {
                ++m_pos;
                leer = false;
                continue;
            }
            if (!amEnde() && m_text[m_pos] == '\n') {
                ++m_pos;
                ++m_zeile;
            }
            return werte;
        }
    }

private:
    // Stops before the separator or the line break that ends the value.
    std::string naechsterWert(bool& inAnfuehrung) {
        size_t start = m_pos;
        while (start < m_text.size() && (m_text[start] == ' ' || m_text[start] == '\t')) {
            ++start;
        }
        if (start >= m_text.size() || m_text[start] != kAnfuehrung) {
            return ohneRand(bisEnde());
        }
        inAnfuehrung = true;
        m_pos = start + 1;
        std::string wert;
        while (m_pos < m_text.size()) {
            const char zeichen = m_text[m_pos];
            if (zeichen == kAnfuehrung) {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == kAnfuehrung) {
                    wert += kAnfuehrung;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (zeichen == '\n') {
                ++m_zeile;
                if (!wert.empty() && wert.back() == '\r') {
                    wert.pop_back();
                }
            }
            wert += zeichen;
            ++m_pos;
        }
        // Anything between the closing quote and the separator belongs to the value.
        wert += ohneRand(bisEnde());
        return wert;
    }

    std::string_view bisEnde() {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != kTrenner && m_text[m_pos] != '\n') {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_zeile = 1;
};

std::string vergleichsForm(std::string_view name) { return inGrossbuchstaben(ohneRand(name)); }

}  // namespace

CCsvLeser::CCsvLeser(std::string_view utf8Text, std::string dateiName) : m_dateiName(std::move(dateiName)) {
    if (utf8Text.starts_with(kBom)) {
        utf8Text.remove_prefix(kBom.size());
    }
    zerlege(zeichensatz::utf8NachCp1252(utf8Text));
}

void CCsvLeser::zerlege(std::string_view text) {
    Zerleger zerleger(text);
    bool kopfGelesen = false;
    while (!zerleger.amEnde()) {
        const int nummer = zerleger.zeile();
        bool leer = false;
        std::vector<std::string> werte = zerleger.naechsterSatz(leer);
        if (leer) {
            continue;
        }
        if (!kopfGelesen) {
            m_kopf = std::move(werte);
            kopfGelesen = true;
        } else {
            m_zeilen.push_back({nummer, std::move(werte)});
        }
    }
    if (!kopfGelesen) {
        throw CCsvFehler("Die Datei " + m_dateiName + " ist leer: ihr fehlt die Kopfzeile mit den Spaltennamen.");
    }
}

CCsvLeser CCsvLeser::ausDatei(const fs::path& pfad) {
    const std::string name = zeichensatz::ausDateiPfad(pfad.filename());
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open()) {
        throw CCsvFehler("Die Datei " + name + " kann nicht gelesen werden.");
    }
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) {
        throw CCsvFehler("Die Datei " + name + " kann nicht gelesen werden.");
    }
    return CCsvLeser(inhalt, name);
}

std::optional<fs::path> CCsvLeser::findeDatei(const fs::path& ordner, std::string_view name) {
    const std::string gesucht = inGrossbuchstaben(name);
    std::vector<fs::path> treffer;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string kandidat = zeichensatz::ausDateiPfad(it->path().filename());
        std::error_code egal;
        if (inGrossbuchstaben(kandidat) == gesucht && it->is_regular_file(egal)) {
            if (kandidat == name) {
                return it->path();
            }
            treffer.push_back(it->path());
        }
    }
    if (treffer.empty()) {
        return std::nullopt;
    }
    // Several spellings of the name (a file system that keeps case): the same one every time.
    return *std::min_element(treffer.begin(), treffer.end());
}

std::optional<int> CCsvLeser::spalteWennDa(std::initializer_list<std::string_view> namen) const {
    for (std::string_view name : namen) {
        const std::string gesucht = vergleichsForm(name);
        for (size_t i = 0; i < m_kopf.size(); ++i) {
            if (vergleichsForm(m_kopf[i]) == gesucht) {
                return static_cast<int>(i);
            }
        }
    }
    return std::nullopt;
}

int CCsvLeser::spalte(std::initializer_list<std::string_view> namen) const {
    if (std::optional<int> gefunden = spalteWennDa(namen)) {
        return *gefunden;
    }
    std::string genannt;
    for (std::string_view name : namen) {
        genannt += (genannt.empty() ? "\"" : " oder \"") + std::string(name) + "\"";
    }
    throw CCsvFehler("In der Datei " + m_dateiName + " fehlt die Spalte " + genannt + ".");
}

const std::string& CCsvLeser::wert(int zeile, int spalte) const {
    static const std::string leer;
    if (zeile < 0 || zeile >= zeilen() || spalte < 0) {
        return leer;
    }
    const std::vector<std::string>& werte = m_zeilen[static_cast<size_t>(zeile)].werte;
    return static_cast<size_t>(spalte) < werte.size() ? werte[static_cast<size_t>(spalte)] : leer;
}

int CCsvLeser::zeilenNummer(int zeile) const {
    return zeile >= 0 && zeile < zeilen() ? m_zeilen[static_cast<size_t>(zeile)].nummer : 0;
}
