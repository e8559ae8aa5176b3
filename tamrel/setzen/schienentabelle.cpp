/*
 * Holds the rail columns of the placement grid and answers cell texts, course lookups and counts
 * for them. Row 0 holds no course, and row r of a column shows the column's course r - 1. One
 * column's content can be cut out and later inserted at another column, shifting the columns in
 * between.
 */
#include "tamrel/setzen/schienentabelle.h"

#include <algorithm>
#include <utility>

#include "tamrel/setzen/setzentexte.h"

void CSchienenTabelle::leere() {
    m_schienen.clear();
    // Clearing the table also drops any pending cut.
    m_ausgeschnitten.reset();
}

void CSchienenTabelle::fuegeHinzu(Schiene schiene) {
    m_schienen.push_back(std::move(schiene));
}

int CSchienenTabelle::zeilen() const {
    // One row more than the longest column, but at least 2. Columns with 3 and 1 courses give 4
    // rows, and an empty table gives 2.
    return std::max(MaxKvS() + 1, 2);
}

std::string CSchienenTabelle::kopfText(int spalte) const {
    const Schiene& s = schiene(spalte);
    return schienenKopf(s.name, s.inhalt.stunden, s.inhalt.schueler, s.blId);
}

const SchienenKurs* CSchienenTabelle::kursIn(int zeile, int spalte) const {
    // An out-of-range row or column gives nullptr, which zellText shows as empty text.
    if (spalte < 0 || spalte >= spalten() || zeile < 1 || zeile > AnzKvS(spalte)) {
        return nullptr;
    }
    return &schiene(spalte).inhalt.kurse[static_cast<std::size_t>(zeile - 1)];
}

std::string CSchienenTabelle::zellText(int zeile, int spalte) const {
    const SchienenKurs* kurs = kursIn(zeile, spalte);
    return kurs == nullptr ? std::string() : kursZeile(kurs->bez, schiene(spalte).inhalt.stunden, kurs->schj, kurs->id);
}

int CSchienenTabelle::AnzKvS(int spalte) const {
    return static_cast<int>(schiene(spalte).inhalt.kurse.size());
}

int CSchienenTabelle::MaxKvS() const {
    int groesste = 0;
    for (int spalte = 0; spalte < spalten(); ++spalte) {
        groesste = std::max(groesste, AnzKvS(spalte));
    }
    return groesste;
}

bool CSchienenTabelle::enthaelt(int spalte, const std::string& kursId) const {
    const std::vector<SchienenKurs>& kurse = schiene(spalte).inhalt.kurse;
    return std::any_of(kurse.begin(), kurse.end(), [&](const SchienenKurs& kurs) { return kurs.id == kursId; });
}

int CSchienenTabelle::stundenMitKurs(const std::string& kursId) const {
    int stunden = 0;
    for (int spalte = 0; spalte < spalten(); ++spalte) {
        if (enthaelt(spalte, kursId)) {
            // Adds up the hours of every rail that holds the course, so a 3-hour rail and a 2-hour
            // rail give 5.
            stunden += schiene(spalte).inhalt.stunden;
        }
    }
    return stunden;
}

bool CSchienenTabelle::ausschneiden(int spalte) {
    // Only one cut can be pending at a time. The column keeps its name and place but gets empty
    // content.
    if (m_ausgeschnitten || spalte < 0 || spalte >= spalten()) {
        return false;
    }
    m_ausgeschnitten = Ausgeschnitten{spalte, std::exchange(schiene(spalte).inhalt, SchienenInhalt{})};
    return true;
}

void CSchienenTabelle::einfuegen(int spalte) {
    if (!m_ausgeschnitten || spalte < 0 || spalte >= spalten()) {
        return;
    }
    const int von = m_ausgeschnitten->spalte;
    // Contents between the two columns shift by one toward the cut column. For example, cutting
    // column 1 and inserting at 3 moves columns 2 and 3 to 1 and 2.
    if (spalte < von) {
        for (int i = von; i > spalte; --i) {
            schiene(i).inhalt = std::move(schiene(i - 1).inhalt);
        }
    } else {
        for (int i = von; i < spalte; ++i) {
            schiene(i).inhalt = std::move(schiene(i + 1).inhalt);
        }
    }
    schiene(spalte).inhalt = std::move(m_ausgeschnitten->inhalt);
    m_ausgeschnitten.reset();
}
