#pragma once

#include <string>

class CPLN_Daten;
namespace blockdb {
class Datensatzgruppe;
}

// Loads a whole Block database into the planning data: nine read steps, one per table, each
// with its progress line, the row checks and the links between the records, then the steps
// after reading. Problems of single rows are reported in the message list and the row is
// skipped; an engine error ends the read (steps 1-7) or only its step (rails, placements).
class CBLOCK_Lesen {
public:
    explicit CBLOCK_Lesen(CPLN_Daten& daten);

    // Reads the file at the planning data's path. 1 when every step succeeded, else 0; what
    // was read before a failing step stays in the planning data.
    int lese();
    // The engine's error number of the failure that ended the read (0 when none did), so that a
    // caller can tell a file that is no Block database from one the engine could not read.
    int fehlerNummer() const { return m_fehlerNummer; }

private:
    struct Schritt;
    bool fuehreAus(const Schritt& schritt);
    void leseSchule(blockdb::Datensatzgruppe& saetze);
    void leseSchuljahr(blockdb::Datensatzgruppe& saetze);
    void leseFach(blockdb::Datensatzgruppe& saetze);
    void leseLehrer(blockdb::Datensatzgruppe& saetze);
    void leseKurs(blockdb::Datensatzgruppe& saetze);
    void leseKollegiat(blockdb::Datensatzgruppe& saetze);
    void leseBelegung(blockdb::Datensatzgruppe& saetze);
    void leseSchiene(blockdb::Datensatzgruppe& saetze);
    void leseKursInSchiene(blockdb::Datensatzgruppe& saetze);

    CPLN_Daten& m_daten;
    int m_fehlerNummer = 0;
};
