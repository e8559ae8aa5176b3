/*
 * Reads the print text through the caller's function, shows its pages in the print preview and
 * clears the status line at the end. A DbFehler while reading clears the line, shows the engine's
 * description under the program title and answers false.
 */
#include "tamreldruck.h"

#include <optional>

#include "blockdb/datenbank.h"
#include "fenster/druckausgabe.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "statuszeile.h"
#include "tamrel/glkub.h"
#include "textdruckdokument.h"

bool zeigeTamrelDruck(QWidget* eltern, const std::function<CDruckText()>& liste, const QString& dateiVorschlag) {
    statuszeile::zeige(eltern, QStringLiteral("Druck wird vorbereitet!"));
    std::optional<CDruckText> text;
    try {
        text = liste();
    } catch (const blockdb::DbFehler& fehler) {
        statuszeile::zeige(eltern, {});
        rueckfrage::fehler(eltern,
                           QStringLiteral("Die Blockbildungsdatei kann nicht gelesen werden:\n") +
                               qttext::ausKern(fehler.beschreibung()),
                           qttext::ausKern(kTamrelTitel));
        return false;
    }
    // Reaching this line means liste() returned, because the catch block returns, so text always
    // holds a value here.
    CTextDruckDokument dokument(std::move(*text));
    const druckausgabe::Ergebnis ergebnis = druckausgabe::vorschau(eltern, dokument, dateiVorschlag);
    statuszeile::zeige(eltern, {});
    // Only printing or saving counts; closing the preview without either answers false.
    return ergebnis == druckausgabe::Ergebnis::Gedruckt;
}
