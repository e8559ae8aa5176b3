/*
 * Parses a search criterion by hand. leseKriterium hands the text to a Leser, which walks it with
 * a single position m_pos. For each condition it reads a field name, a comparison and a value, and
 * it expects AND before each further condition. Each reading step moves m_pos past what it
 * consumed, and any deviation throws kFehlerKriterium quoting the whole text.
 */
#include "kriterium.h"

#include <charconv>

#include "bezeichner.h"

namespace blockdb {

namespace {

// Only ASCII letters, digits and the underscore count; bytes above 127 never do.
bool istWortzeichen(char zeichen) {
    return (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z') ||
           (zeichen >= '0' && zeichen <= '9') || zeichen == '_';
}

// A Leser reads its text once; the position only moves forward, except where schluesselwort puts
// it back before failing.
class Leser {
public:
    explicit Leser(std::string_view text) : m_text(text) {}

    // At least one condition is read; after each one, either the text ends or the next word has to
    // be AND.
    std::vector<Bedingung> alle() {
        std::vector<Bedingung> bedingungen;
        do {
            bedingungen.push_back(bedingung());
            leerzeichen();
        } while (!amEnde() && schluesselwort("AND"));
        if (!amEnde()) {
            fehler();
        }
        return bedingungen;
    }

private:
    Bedingung bedingung() {
        Bedingung ergebnis;
        leerzeichen();
        ergebnis.feld = wort();
        if (!istBezeichner(ergebnis.feld)) {
            fehler();
        }
        leerzeichen();
        // "<>" is tried before "=".
        if (zeichen("<>")) {
            ergebnis.vergleich = Vergleich::Ungleich;
        } else if (zeichen("=")) {
            ergebnis.vergleich = Vergleich::Gleich;
        } else {
            fehler();
        }
        leerzeichen();
        ergebnis.wert = wert();
        return ergebnis;
    }

    Wert wert() {
        if (amEnde()) {
            fehler();
        }
        const char anfang = m_text[m_pos];
        if (anfang == '\'' || anfang == '"') {
            return zitat(anfang);
        }
        // The number span is an optional sign plus word characters, so "12abc" is taken whole and
        // rejected by the full-match check instead of leaving "abc" behind.
        std::size_t ende = m_pos;
        if (m_text[ende] == '-' || m_text[ende] == '+') {
            ++ende;
        }
        while (ende < m_text.size() && istWortzeichen(m_text[ende])) {
            ++ende;
        }
        std::string_view zahlText = m_text.substr(m_pos, ende - m_pos);
        // from_chars does not accept a leading '+', so it is dropped: "+7" reads as 7, and a lone
        // "-" fails.
        if (zahlText.starts_with('+')) {
            zahlText.remove_prefix(1);
        }
        std::int64_t zahl = 0;
        const auto [rest, fehlerCode] =
            std::from_chars(zahlText.data(), zahlText.data() + zahlText.size(), zahl);
        if (zahlText.empty() || fehlerCode != std::errc{} ||
            rest != zahlText.data() + zahlText.size()) {
            fehler();
        }
        m_pos = ende;
        return zahl;
    }

    std::string zitat(char quote) {
        std::string inhalt;
        for (std::size_t i = m_pos + 1; i < m_text.size(); ++i) {
            if (m_text[i] != quote) {
                inhalt += m_text[i];
            } else if (i + 1 < m_text.size() && m_text[i + 1] == quote) {
                inhalt += quote;
                ++i;
            } else {
                m_pos = i + 1;
                return inhalt;
            }
        }
        // The text ended before a closing quote.
        fehler();
    }

    std::string wort() {
        const std::size_t anfang = m_pos;
        while (!amEnde() && istWortzeichen(m_text[m_pos])) {
            ++m_pos;
        }
        return std::string(m_text.substr(anfang, m_pos - anfang));
    }

    // Never returns false: a word that is not the keyword fails the whole criterion. Because the
    // whole word is read, "ANDX" is not AND.
    bool schluesselwort(std::string_view wortText) {
        const std::size_t anfang = m_pos;
        if (gleicherName(wort(), wortText)) {
            return true;
        }
        m_pos = anfang;
        fehler();
    }

    // Moves on only when the sequence matches, so a failed test leaves the position for the next
    // one.
    bool zeichen(std::string_view folge) {
        if (m_text.substr(m_pos).starts_with(folge)) {
            m_pos += folge.size();
            return true;
        }
        return false;
    }

    void leerzeichen() {
        while (!amEnde() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                             m_text[m_pos] == '\r' || m_text[m_pos] == '\n')) {
            ++m_pos;
        }
    }

    bool amEnde() const { return m_pos >= m_text.size(); }

    [[noreturn]] void fehler() const {
        throw DbFehler(kFehlerKriterium,
                       "Das Suchkriterium '" + std::string(m_text) + "' ist ungültig.");
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

std::vector<Bedingung> leseKriterium(std::string_view text) {
    return Leser(text).alle();
}

}  // namespace blockdb
