/*
 * Builds the text of one export file in memory: the header's last two digits fix how many value
 * lines every record has, and satz() fills those lines by number, writing "*" for the rest. Each
 * line goes through zeile(), which blanks CR and LF in the value and appends CR LF.
 */
#include "tamrel/export/merattext.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

// Example: "06_KO_68" gives 6 * 10 + 8 = 68 value lines; a header shorter than two characters or
// not ending in two digits throws invalid_argument.
int zeilenAusKopf(const std::string& kopf) {
    if (kopf.size() < 2 || !std::isdigit(static_cast<unsigned char>(kopf[kopf.size() - 2])) ||
        !std::isdigit(static_cast<unsigned char>(kopf.back()))) {
        throw std::invalid_argument("Kopfzeile ohne Zeilenzahl: " + kopf);
    }
    return (kopf[kopf.size() - 2] - '0') * 10 + (kopf.back() - '0');
}

}  // namespace

CMeratText::CMeratText(std::string kopf) : m_kopf(std::move(kopf)), m_wertZeilen(zeilenAusKopf(m_kopf)) {}

void CMeratText::schreibeKopf() { zeile(m_kopf); }

void CMeratText::satz(std::initializer_list<std::pair<int, std::string_view>> werte) {
    // Every value line starts as "*"; only the numbered ones are overwritten.
    std::vector<std::string_view> zeilen(static_cast<std::size_t>(m_wertZeilen), "*");
    for (const auto& [nummer, wert] : werte) {
        // A bad number throws before anything is appended, so the text and the record count stay
        // unchanged. When a number repeats, the later value wins.
        if (nummer < 1 || nummer > m_wertZeilen) {
            throw std::out_of_range("Wertzeile " + std::to_string(nummer) + " in " + m_kopf);
        }
        zeilen[static_cast<std::size_t>(nummer - 1)] = wert;
    }
    zeile("*SYNC*");
    for (std::string_view wert : zeilen) {
        zeile(wert);
    }
    ++m_saetze;
}

// Appends nothing but CR LF.
void CMeratText::leereZeile() { zeile({}); }

void CMeratText::zeile(std::string_view inhalt) {
    const std::size_t anfang = m_text.size();
    m_text += inhalt;
    // Only the part just appended is scanned, so earlier lines are never touched again.
    for (std::size_t i = anfang; i < m_text.size(); ++i) {
        if (m_text[i] == '\r' || m_text[i] == '\n') {
            m_text[i] = ' ';
        }
    }
    m_text += "\r\n";
}
