/*
 * Builds the text of the participants window: one head line and, for each enrolment, its row. In
 * rail mode, heads and rows both take their rails from CSchienenSpalten::schienen with pinning
 * off. Called with the same scroll position and column count, each column's head matches its
 * cells. In course mode, the columns number the student's courses instead.
 */
#include "teilnehmerzeile.h"

#include <vector>

#include "schienenspalten.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_belegung.h"
#include "plndaten/pln_o_kollegiat.h"
#include "plndaten/pln_o_schiene.h"
#include "tools/utility.h"

// Class and fixed mark show "-"; name and columns show runs of dashes.
CTeilnehmerZeile CTeilnehmerZeile::leer() { return {"-", "-", "-----", "-------"}; }

std::string CTeilnehmerZeile::spaltenKopf(CPLN_Daten& daten, bool kurse, int ersteSpalte, int spaltenAnzahl) {
    const std::vector<CPLN_O_Schiene*> schienen =
        kurse ? std::vector<CPLN_O_Schiene*>() : CSchienenSpalten::schienen(daten, ersteSpalte, spaltenAnzahl, false);
    std::string kopf;
    for (int spalte = 1; spalte <= spaltenAnzahl; ++spalte) {
        if (spalte > 1) {
            kopf += '\t';
        }
        if (kurse) {
            // Course mode heads are running numbers; ersteSpalte 3 with two columns gives "3." and
            // "4.".
            kopf += zahlText(ersteSpalte + spalte - 1) + ".";
        } else {
            const CPLN_O_Schiene* schiene = schienen[static_cast<size_t>(spalte - 1)];
            kopf += schiene == nullptr ? " --- " : schiene->bez;
        }
    }
    return kopf;
}

CTeilnehmerZeile CTeilnehmerZeile::von(CPLN_Daten& daten, const CPLN_O_Belegung& belegung, bool kurse,
                                       int ersteSpalte, int spaltenAnzahl) {
    if (belegung.kollegiat == nullptr) {
        return leer();
    }
    const CPLN_O_Kollegiat& kollegiat = *belegung.kollegiat;
    // An empty class shows as two blanks, so the class column keeps its width.
    CTeilnehmerZeile zeile{kollegiat.parllKl.empty() ? std::string("  ") : kollegiat.parllKl,
                           std::string(1, belegung.istFixiert() ? 'F' : '-'), kollegiat.name(), {}};
    const std::vector<CPLN_O_Schiene*> schienen =
        kurse ? std::vector<CPLN_O_Schiene*>() : CSchienenSpalten::schienen(daten, ersteSpalte, spaltenAnzahl, false);
    for (int spalte = 1; spalte <= spaltenAnzahl; ++spalte) {
        if (spalte > 1) {
            zeile.spalten += '\t';
        }
        if (kurse) {
            // The course index is zero-based: column 1 with ersteSpalte 1 asks for index 0.
            zeile.spalten += kollegiat.kursDerAktivenBelegung(ersteSpalte + spalte - 2);
        } else {
            const CPLN_O_Schiene* schiene = schienen[static_cast<size_t>(spalte - 1)];
            zeile.spalten += schiene == nullptr ? " --- " : kollegiat.kurseInSchiene(schiene);
        }
    }
    return zeile;
}
