#pragma once

#include <vector>

class CPLN_Daten;
class CPLN_O_Schiene;

// Which rails the columns of the rail pane show (the participants window follows the same
// columns). A rail is shown when it has no courses, or a course of a year group whose display
// is on. Without pinning, column i (from 1) shows the (ersteSchiene + i - 1)-th shown rail; with
// fixed rails pinned, the fixed shown rails stand first and do not scroll, and the other shown
// rails follow from the ersteSchiene-th on.
class CSchienenSpalten {
public:
    // The rails of columns 1 to `spalten` (index 0 is column 1), none past the last rail.
    static std::vector<CPLN_O_Schiene*> schienen(CPLN_Daten& daten, int ersteSchiene, int spalten, bool angeheftet);
    // The number of shown rails.
    static int anzahlGezeigt(CPLN_Daten& daten);
};
