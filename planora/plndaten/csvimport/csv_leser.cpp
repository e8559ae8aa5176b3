/*
 * Parses one semicolon table from UTF-8 text into a header and rows whose values are converted to
 * Windows-1252. The constructor drops a BOM and hands the text to zerlege, which pulls records one
 * by one from a Zerleger. The first record that is not blank becomes the header and fixes how many
 * columns are named. Every later record must pass feldanzahlPasst before it is kept together with
 * the line it starts on. Columns are looked up by trimmed, upper-cased header names, and
 * out-of-range lookups return an empty value or 0.
 */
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

// '\r' counts as a blank, so the CR of a CR LF ending is trimmed off the last unquoted value of a
// line.
bool istLeer(char zeichen) { return zeichen == ' ' || zeichen == '\t' || zeichen == '\r'; }

// Trims on both sides and returns its own copy, so " a\r" gives "a" even after the viewed text is
// gone.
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

// One record of the file as it stands there (UTF-8).
struct Satz {
    std::vector<std::string> werte;
    // Stays true only when every value is empty and unquoted and no separator was met, so a line
    // ";" is a record with two empty fields.
    bool leer = true;            // nothing but blanks
    // zerlege passes the negation as amDateiende, so a short record at the very end of the file
    // throws instead of being skipped.
    bool mitZeilenende = false;  // ended by a line break, not by the end of the file
};

// Reads the table value by value; `zeile` counts the line breaks passed (also inside quotes).
class Zerleger {
public:
    Zerleger(std::string_view text, const std::string& dateiName) : m_text(text), m_dateiName(dateiName) {}

    bool amEnde() const { return m_pos >= m_text.size(); }
    int zeile() const { return m_zeile; }

    Satz naechsterSatz() {
        Satz satz;
        while (true) {
            bool inAnfuehrung = false;
            std::string wert = naechsterWert(inAnfuehrung);
            if (inAnfuehrung || !wert.empty()) {
                satz.leer = false;
            }
            // The comparison runs after trimming and after unquoting, so a quoted "--" also
            // becomes an empty field.
            satz.werte.push_back(wert == "--" ? std::string() : std::move(wert));
            if (!amEnde() && m_text[m_pos] == kTrenner) {
                ++m_pos;
                satz.leer = false;
                continue;
            }
            // When neither a separator nor a line break follows, the text has ended and the record
            // is returned without mitZeilenende.
            if (!amEnde() && m_text[m_pos] == '\n') {
                ++m_pos;
                ++m_zeile;
                satz.mitZeilenende = true;
            }
            return satz;
        }
    }

private:
    // Stops before the separator or the line break that ends the value.
    std::string naechsterWert(bool& inAnfuehrung) {
        // The leading blanks are skipped only to look for a quote; an unquoted value is read from
        // m_pos, and ohneRand trims those blanks afterwards.
        size_t start = m_pos;
        while (start < m_text.size() && (m_text[start] == ' ' || m_text[start] == '\t')) {
            ++start;
        }
        if (start >= m_text.size() || m_text[start] != kAnfuehrung) {
            return ohneRand(bisEnde());
        }
        inAnfuehrung = true;
        const int anfangsZeile = m_zeile;
        // The opening quote is remembered as anfangsZeile above, so an error names the line where
        // the quoted value began, not the end of the file.
        m_pos = start + 1;
        std::string wert;
        bool geschlossen = false;
        while (m_pos < m_text.size() && !geschlossen) {
            const char zeichen = m_text[m_pos];
            if (zeichen == kAnfuehrung) {
                // A doubled quote stands for one quote, so "a""b" reads as a"b.
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == kAnfuehrung) {
                    wert += kAnfuehrung;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                geschlossen = true;
                break;
            }
            // Counting breaks inside quotes keeps the start line of the following records correct,
            // and dropping the CR turns an embedded CR LF into LF: "a\r\nb" gives "a\nb".
            if (zeichen == '\n') {
                ++m_zeile;
                if (!wert.empty() && wert.back() == '\r') {
                    wert.pop_back();
                }
            }
            wert += zeichen;
            ++m_pos;
        }
        if (!geschlossen) {
            // The rest of the file would be one value: the quote is a fault of the file.
            throw CCsvFehler("In der Datei " + m_dateiName + " wird das Anführungszeichen in Zeile " +
                             zahlText(anfangsZeile) + " nicht geschlossen.");
        }
        // Anything between the closing quote and the separator belongs to the value.
        wert += ohneRand(bisEnde());
        return wert;
    }

    // Leaves m_pos on the separator or line break, so naechsterSatz can decide whether the record
    // goes on.
    std::string_view bisEnde() {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != kTrenner && m_text[m_pos] != '\n') {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    std::string_view m_text;
    // Only a reference: the name must outlive the Zerleger, which zerlege ensures by passing the
    // reader's own member.
    const std::string& m_dateiName;
    size_t m_pos = 0;
    int m_zeile = 1;
};

// Lets " kurs " match a header "Kurs".
std::string vergleichsForm(std::string_view name) { return inGrossbuchstaben(ohneRand(name)); }

}  // namespace

// utf8Text is only a view; zerlege copies every value into strings, so the reader does not depend
// on the caller's buffer after construction.
CCsvLeser::CCsvLeser(std::string_view utf8Text, std::string dateiName) : m_dateiName(std::move(dateiName)) {
    if (utf8Text.starts_with(kBom)) {
        utf8Text.remove_prefix(kBom.size());
    }
    zerlege(utf8Text);
}

std::string CCsvLeser::ort(int zeilenNummerInDatei) const {
    return m_dateiName + ", Zeile " + zahlText(zeilenNummerInDatei) + ": ";
}

std::string CCsvLeser::alsCp1252(const std::string& utf8, int zeilenNummerInDatei) {
    bool umgeschrieben = false;
    std::string text = zeichensatz::utf8NachCp1252Umschrift(utf8, umgeschrieben);
    if (umgeschrieben) {
        // Each converted value is stored with its line, so the same text on two lines is listed
        // twice.
        m_umschriften.push_back({zeilenNummerInDatei, utf8, text});
    }
    return text;
}

// With a header "A;B;" (three columns, two named), the row "x;y" passes, "x;y;;" passes because
// the extra fields are empty, "x" is skipped or throws at the end of the file, and "x;y;;z" is
// skipped.
bool CCsvLeser::feldanzahlPasst(const std::vector<std::string>& werte, int nummer, bool amDateiende) {
    if (werte.size() < m_benannteSpalten) {
        if (amDateiende) {
            throw CCsvFehler("Die Datei " + m_dateiName + " endet mitten in Zeile " + zahlText(nummer) + " (" +
                             zahlText(static_cast<long long>(werte.size())) + " von " +
                             zahlText(static_cast<long long>(m_benannteSpalten)) +
                             " Feldern): sie ist unvollständig.");
        }
        m_hinweise.push_back(ort(nummer) + "die Zeile hat nur " + zahlText(static_cast<long long>(werte.size())) +
                             " von " + zahlText(static_cast<long long>(m_benannteSpalten)) +
                             " Feldern; sie ist übersprungen");
        return false;
    }
    // The min keeps the start inside the row when it is shorter than the header, which is possible
    // because fewer columns may be named than the header has.
    const bool ueberzaehlig = std::any_of(werte.begin() + static_cast<std::ptrdiff_t>(std::min(werte.size(), m_kopf.size())),
                                          werte.end(), [](const std::string& wert) { return !wert.empty(); });
    if (ueberzaehlig) {
        m_hinweise.push_back(ort(nummer) + "die Zeile hat " + zahlText(static_cast<long long>(werte.size())) +
                             " Felder, die Kopfzeile nur " + zahlText(static_cast<long long>(m_kopf.size())) +
                             "; sie ist übersprungen");
        return false;
    }
    return true;
}

void CCsvLeser::zerlege(std::string_view text) {
    Zerleger zerleger(text, m_dateiName);
    bool kopfGelesen = false;
    while (!zerleger.amEnde()) {
        // Taken before the record is read, so a record whose quoted value spans lines gets the
        // number of its first line.
        const int nummer = zerleger.zeile();
        Satz satz = zerleger.naechsterSatz();
        if (satz.leer) {
            continue;
        }
        std::vector<std::string> werte;
        werte.reserve(satz.werte.size());
        for (const std::string& wert : satz.werte) {
            werte.push_back(alsCp1252(wert, nummer));
        }
        if (!kopfGelesen) {
            m_kopf = std::move(werte);
            m_benannteSpalten = m_kopf.size();
            // Header names that are blank after trimming do not count at the end: "Kurs;Fach;;"
            // has four columns, two of them named.
            while (m_benannteSpalten > 0 && ohneRand(m_kopf[m_benannteSpalten - 1]).empty()) {
                --m_benannteSpalten;
            }
            // Clears the header's conversions, so umschriften() lists only values from rows.
            m_umschriften.clear();
            kopfGelesen = true;
        } else if (feldanzahlPasst(werte, nummer, !satz.mitZeilenende)) {
            m_zeilen.push_back({nummer, std::move(werte)});
        }
    }
    // A file holding only a header passes here and has zero rows.
    if (!kopfGelesen) {
        throw CCsvFehler("Die Datei " + m_dateiName + " ist leer: ihr fehlt die Kopfzeile mit den Spaltennamen.");
    }
}

CCsvLeser CCsvLeser::ausDatei(const fs::path& pfad) {
    const std::string name = zeichensatz::ausDateiPfad(pfad.filename());
    // Binary mode keeps CR LF as it is, because the Zerleger handles both line endings itself.
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open()) {
        throw CCsvFehler("Die Datei " + name + " kann nicht gelesen werden.");
    }
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    // Only bad() counts as a failure; eof and fail are expected after reading to the end.
    if (datei.bad()) {
        throw CCsvFehler("Die Datei " + name + " kann nicht gelesen werden.");
    }
    return CCsvLeser(inhalt, name);
}

std::optional<fs::path> CCsvLeser::findeDatei(const fs::path& ordner, std::string_view name) {
    const std::string gesucht = inGrossbuchstaben(name);
    std::vector<fs::path> treffer;
    std::error_code fehler;
    // An error from the directory ends the search quietly; entries whose type cannot be read are
    // treated as not being files.
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string kandidat = zeichensatz::ausDateiPfad(it->path().filename());
        std::error_code egal;
        if (inGrossbuchstaben(kandidat) == gesucht && it->is_regular_file(egal)) {
            // The exact spelling wins at once; otherwise the smallest of the case variants is
            // taken.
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

// The names are tried in the order given, so with the names {"Fach","Kursfach"} and a header
// "Kursfach;Fach" the result is 1.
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
        // Joins all the names, for example "Fach" oder "Kursfach".
        genannt += (genannt.empty() ? "\"" : " oder \"") + std::string(name) + "\"";
    }
    throw CCsvFehler("In der Datei " + m_dateiName + " fehlt die Spalte " + genannt + ".");
}

const std::string& CCsvLeser::wert(int zeile, int spalte) const {
    // A static empty string, so a reference to it stays valid for callers whatever the indices
    // were.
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
