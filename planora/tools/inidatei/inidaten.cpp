/*
 * Keeps the settings entries in a CPLN_Zeiger list and finds them by linear search. setzeText
 * either updates the first match or inserts a new entry so that the entries of one section stay
 * next to each other.
 */
#include "inidaten.h"

namespace {
constexpr std::string_view kWeissraum = " \t\r\n\v\f";
}  // namespace

CINIDaten::CINIDaten() {
    m_liste.macheKopf(true);
}

std::string CINIDaten::trimme(std::string_view text) {
    const auto anfang = text.find_first_not_of(kWeissraum);
    if (anfang == std::string_view::npos) {
        return {};
    }
    const auto ende = text.find_last_not_of(kWeissraum);
    // Example: "  ab" followed by a tab gives anfang 2 and ende 3, so the result is "ab".
    return std::string(text.substr(anfang, ende - anfang + 1));
}

CPLN_O_INI* CINIDaten::eintrag(std::string_view sektion, std::string_view schluessel) const {
    const std::string gesuchteSektion = trimme(sektion);
    const std::string gesuchterSchluessel = trimme(schluessel);
    for (CPLN_O_INI* ini : eintraege()) {
        if (ini->sektion() == gesuchteSektion && ini->schluessel() == gesuchterSchluessel) {
            return ini;
        }
    }
    return nullptr;
}

std::string CINIDaten::text(std::string_view sektion, std::string_view schluessel,
                            std::string_view standard) const {
    const CPLN_O_INI* ini = eintrag(sektion, schluessel);
    return ini != nullptr ? ini->wert() : std::string(standard);
}

void CINIDaten::setzeText(std::string_view sektion, std::string_view schluessel,
                          std::string_view wert) {
    if (CPLN_O_INI* vorhanden = eintrag(sektion, schluessel)) {
        vorhanden->setzeWert(trimme(wert));
        return;
    }
    // All three texts are trimmed on insert, matching the trimmed comparison in eintrag().
    auto* neu = new CPLN_O_INI(trimme(sektion), trimme(schluessel), trimme(wert));
    CPLN_Zeiger* ersterDerSektion = nullptr;
    for (CPLN_Zeiger* knoten = m_liste.ersterKnoten(); knoten != nullptr;
         knoten = knoten->nachbarDanach()) {
        const auto* ini = knoten->satzAls<CPLN_O_INI>();
        if (ini != nullptr && ini->sektion() == neu->sektion()) {
            ersterDerSektion = knoten;
            break;
        }
    }
    // The new entry is first appended at the end, then moved in front of its section's first
    // entry. Example: with "[A] a" and "[B] b", adding ([A], c) yields "[A] c", "[A] a", "[B] b";
    // a new section [C] stays at the end.
    CPLN_Zeiger* neuerKnoten = m_liste.anhaengen(neu);
    if (ersterDerSektion != nullptr) {
        ersterDerSektion->einfuegenDavor(neuerKnoten);
    }
}
