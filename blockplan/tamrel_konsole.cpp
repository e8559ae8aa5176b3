#include "tamrel_konsole.h"

#include <sstream>
#include <string>

#include "konsole.h"

namespace {

// Windows-1252 text with CR LF line ends as UTF-8 lines.
void druckeZeilen(std::string_view cp1252, bool alsFehler) {
    std::string text = konsole::ausKern(cp1252);
    std::erase(text, '\r');
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        alsFehler ? konsole::fehler(zeile) : konsole::zeile(zeile);
    }
}

}  // namespace

void TamrelKonsolenDialoge::hinweis(std::string_view, std::string_view text) {
    druckeZeilen(text, m_hinweiseAlsFehler);
}

int TamrelKonsolenDialoge::dateiFehler(std::string_view text, bool) {
    druckeZeilen(text, true);
    return 2;
}

void TamrelKonsolenDialoge::statusZeile(std::string_view text) {
    if (m_statusZeigen && !text.empty()) {
        konsole::kernZeile(text);
    }
}
