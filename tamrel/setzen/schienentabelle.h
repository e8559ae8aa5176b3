#pragma once

#include <optional>
#include <string>
#include <vector>

// A course in a rail: what its cell shows besides the rail's hours.
struct SchienenKurs {
    std::string id;    // KS_VFP_ID
    std::string bez;   // KS_BEZ
    std::string schj;  // KS_SCHJ
};

// What moves with a rail when its contents are cut and pasted: hours, student count and
// courses. The block (name, ids) stays in its column.
struct SchienenInhalt {
    int stunden = 0;
    int schueler = 0;
    std::vector<SchienenKurs> kurse;  // from row 1 down, without gaps
};

struct Schiene {
    std::string name;   // BL_BEZ as read
    long long blId = 0; // BL_ID
    SchienenInhalt inhalt;
};

// The selection of the rail table: the current cell and the selected range (columns are
// rails from 0, rows count the header as row 0). An empty range selects nothing.
struct TabellenAuswahl {
    int zeile = 1;
    int spalte = 0;
    int spalteVon = 0;
    int spalteBis = -1;
    int zeileVon = 0;
    int zeileBis = -1;

    bool leer() const { return spalteBis < spalteVon || zeileBis < zeileVon; }
    static TabellenAuswahl zelle(int zeile, int spalte) { return {zeile, spalte, spalte, spalte, zeile, zeile}; }
    static TabellenAuswahl spalten(int von, int bis, int zeilen) { return {1, von, von, bis, 0, zeilen - 1}; }
};

// The rail table of the course setting board: one column per block of the school year with
// its header, the courses of each rail in rows 1 and following, and the cut rail waiting to
// be pasted.
class CSchienenTabelle {
public:
    void leere();
    void fuegeHinzu(Schiene schiene);

    int spalten() const { return static_cast<int>(m_schienen.size()); }
    // Rows with the header row: MaxKvS() + 1, at least 2.
    int zeilen() const;
    const Schiene& schiene(int spalte) const { return m_schienen.at(static_cast<std::size_t>(spalte)); }
    Schiene& schiene(int spalte) { return m_schienen.at(static_cast<std::size_t>(spalte)); }
    const std::vector<Schiene>& schienen() const { return m_schienen; }

    std::string kopfText(int spalte) const;
    // The text of a course cell (row from 1); "" for an empty cell.
    std::string zellText(int zeile, int spalte) const;
    // The course of a cell, nothing for an empty cell or the header.
    const SchienenKurs* kursIn(int zeile, int spalte) const;

    int AnzKvS(int spalte) const;
    int MaxKvS() const;
    bool enthaelt(int spalte, const std::string& kursId) const;
    // The hours of all rails that hold the course.
    int stundenMitKurs(const std::string& kursId) const;

    // Cut: the rail's contents are kept and the rail is left with 0 hours and no course.
    // Refused (false) while something cut waits to be pasted.
    bool ausschneiden(int spalte);
    bool kannEinfuegen() const { return m_ausgeschnitten.has_value(); }
    // Paste on rail `spalte`: on the cut rail everything goes back; elsewhere the rails between
    // the target and the cut rail move one place towards the cut rail and the kept contents go
    // into the target.
    void einfuegen(int spalte);
    int ausgeschnitteneSpalte() const { return m_ausgeschnitten ? m_ausgeschnitten->spalte : -1; }

private:
    struct Ausgeschnitten {
        int spalte = 0;
        SchienenInhalt inhalt;
    };

    std::vector<Schiene> m_schienen;
    std::optional<Ausgeschnitten> m_ausgeschnitten;
};
