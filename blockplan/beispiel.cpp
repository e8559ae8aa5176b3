/*
 * Builds the built-in sample plan in a fresh data object, then prints the messages its
 * construction left in the message list, a line of counts, and the course-size value report.
 */
#include "beispiel.h"

#include <fmt/format.h>

#include "konsole.h"
#include "plndaten/oberflaeche.h"
#include "plndaten/pln_beispiel.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_text.h"
#include "tools/global.h"

int zeigeBeispiel() {
    CGlobal global;
    CPLN_Daten daten(global);
    baueBeispielplan(daten);

    konsole::zeile("Beispielplan: Meldungen nach dem Aufbau");
    konsole::zeile("----------------------------------------");
    for (const CPLN_O_Text* zeile : daten.meldungen().saetze<CPLN_O_Text>()) {
        konsole::kernZeile(zeile->text());
    }
    konsole::zeile("");
    konsole::zeile(fmt::format("Kollegiaten: {}, Kurse: {}, Schienen: {}, Kurse ohne Schiene: {}",
                               daten.anzahlKollegiaten(), daten.kurse().anzahl(), daten.schienenAnzahl,
                               daten.kurseOhnePlatzierung));
    // Placements are counted before the report is written, as in aktuellerKurswert.
    daten.zaehlePlatzierungen();
    CTextMeldungsBereich bericht;
    daten.schreibeKurswertBericht(bericht);
    konsole::kernZeile(bericht.text());
    return 0;
}
