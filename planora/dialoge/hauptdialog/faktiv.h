#pragma once

// Where a cell of the board sits: the pane kind, its column and its row. Every cell carries
// one; each pane keeps the one of its active cell, and the board the one of the cell last
// pressed (the drag source; pane kind 0 means no drag is under way).
struct CFAktiv {
    static constexpr int kKeine = 0;      // none, or the course pane's header
    static constexpr int kSchienen = 310;  // rail pane
    static constexpr int kKurse = 320;     // course pane

    int art = kKeine;
    int spalte = 0;  // rail pane: from 1; course pane: always 1
    int zeile = 0;   // 0 is the header cell, the cells below count from 1

    bool ziehtGerade() const { return art != kKeine; }
    bool istKopf() const { return zeile == 0; }
    void loeschen() { *this = CFAktiv{}; }
    bool operator==(const CFAktiv&) const = default;
};
