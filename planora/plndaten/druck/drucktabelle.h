#pragma once

// The table of one printout: its columns, rows and pages, in the letters of the page layout.
struct CDruckTabelle {
    static constexpr int kNamensSpalte = 10;   // characters
    static constexpr int kSchienenSpalte = 5;  // characters
    static constexpr int kSpaltenAbstand = 1;  // pixels

    int schienenSpalten = 0;   // N: rails printed, or courses of the student with the most
    int maxKurse = 0;          // M: most courses in one printed rail
    int kopfZeilen = 0;        // k: header rows under line 1 (M + 1; 0 for the course table)
    int zeilen = 0;            // L: student and footer lines per page
    int kollegiaten = 0;       // S: students printed
    int fussZeilen = 0;        // F: the last footer row (footer rows 0 to F)
    int spaltenBreite = 0;     // pixels of a rail column: 5 characters, or the widest name
    int spaltenJeSeite = 0;    // C: rail columns per page
    int seitenQuer = 0;        // A: groups of columns
    int seitenHoch = 0;        // D: pages of each group

    int letzteSeite() const { return seitenQuer * seitenHoch; }
};
