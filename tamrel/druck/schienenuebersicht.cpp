/*
 * Builds the rail overview. liesSchienen reads each block of the school year with its courses and
 * each course's enrolment count. SchienenUebersicht lays the blocks out five to a band, one column
 * each, and puts everything on a single page that CDruckText::blaetter later splits into sheets.
 */
#include "tamrel/druck/schienenuebersicht.h"

#include <algorithm>
#include <vector>

#include "blockdb/datenbank.h"
#include "tamrel/druck/blockleser.h"
#include "tamrel/druck/kursbelegungen.h"
#include "tamrel/druck/seitenkopf.h"
#include "tamrel/glkub.h"
#include "tools/utility.h"

namespace {

constexpr size_t kSchienenJeBand = 5;
// Each column is 14 characters wide, and five of them make a band line of at most 70 characters.
constexpr size_t kSpalte = 14;

struct Schiene {
    std::string kopf;                 // name and hours
    std::vector<std::string> kurse;   // name and number of students
};

std::vector<Schiene> liesSchienen(const CTamrelZustand& zustand) {
    blockdb::Datenbank datenbank;
    datenbank.oeffne(zustand.datenPfad(), false, true);
    CBlockLeser leser(datenbank);
    std::vector<Schiene> schienen;
    for (const CBlockEintrag& block : leser.bloecke(zustand.schuljahrId)) {
        // The head is the block name in six characters followed by the hours and a dot.
        Schiene schiene{aufBreite(block.bez, 6) + std::to_string(block.stunden) + ".", {}};
        for (const std::string& kursId : leser.kurseImBlock(block.id)) {
            // Runs one ZaehleKursBelegungen query per course, on the same open database as the
            // reader.
            schiene.kurse.push_back(aufBreite(leser.kursName(kursId), 6) + ": " +
                                    std::to_string(ZaehleKursBelegungen(datenbank, kursId)));
        }
        schienen.push_back(std::move(schiene));
    }
    return schienen;
}

}  // namespace

CDruckText SchienenUebersicht(const CTamrelZustand& zustand, const std::string& stand) {
    const std::vector<Schiene> schienen = liesSchienen(zustand);
    std::vector<CDruckZeile> zeilen = SeitenKopf(zustand, stand);
    zeilen.push_back({"Kursestatistik über gesetze Kurse"});
    zeilen.push_back({""});
    // For example, 12 rails give bands 0 to 4, 5 to 9, and 10 to 11; the last band is narrower.
    for (size_t erste = 0; erste < schienen.size(); erste += kSchienenJeBand) {
        const size_t ende = std::min(schienen.size(), erste + kSchienenJeBand);
        size_t laengste = 0;
        for (size_t i = erste; i < ende; ++i) {
            laengste = std::max(laengste, schienen[i].kurse.size());
        }
        // Line 0 holds the names, lines 1 to the longest rail's course count the courses.
        for (size_t zeile = 0; zeile <= laengste; ++zeile) {
            std::string text;
            for (size_t i = erste; i < ende; ++i) {
                const Schiene& schiene = schienen[i];
                const std::string spalte =
                    zeile == 0 ? schiene.kopf
                               : (zeile <= schiene.kurse.size() ? schiene.kurse[zeile - 1] : " ............");
                text += aufBreite(spalte, kSpalte);
            }
            // Trailing blanks are cut. mitNaechster binds each band line to the next, including
            // the last band line to the empty line that follows, so a band stays on one sheet
            // where it fits.
            zeilen.push_back({ohneEndLeer(text), false, false, true});
        }
        // An empty line between two bands; the band keeps together with it.
        zeilen.push_back({""});
    }
    CDruckText druck;
    druck.punkte = 12;
    // A single page is used, and sheet breaks come only from the line count and the bound bands.
    druck.seiten.push_back(std::move(zeilen));
    return druck;
}
