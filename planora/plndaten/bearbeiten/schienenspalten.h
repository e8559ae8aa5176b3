#pragma once

class CPLN_Daten;
class CPLN_O_Schiene;

// Which rail a column of the rail pane shows. A rail is shown when it has no courses, or a
// course of a year group whose display is on. Without pinning, column i (from 1) shows the
// (erste + i - 1)-th shown rail; with fixed rails pinned, the k fixed shown rails stand in the
// first k columns and column i > k shows the (erste + i - k - 1)-th other shown rail.
class CSchienenSpalten {
public:
    // The rail of the column for the scroll position `ersteSchiene` (from 1), none past the end.
    static CPLN_O_Schiene* schiene(CPLN_Daten& daten, int ersteSchiene, int spalte, bool angeheftet);
    // The number of shown rails.
    static int anzahlGezeigt(CPLN_Daten& daten);
};
