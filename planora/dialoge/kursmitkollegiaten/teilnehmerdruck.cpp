/*
 * Sends the participants print through a replaceable function held in a function-local static.
 * Around the call, druckeKursTeilnehmer sets the year-group display to the course's groups and
 * restores it.
 */
#include "teilnehmerdruck.h"

#include <utility>

#include "fenster/rueckfrage.h"
#include "plndaten/pln_daten.h"
#include "plndaten/pln_o_kurs.h"

namespace {

TeilnehmerDrucker& drucker() {
    // The function starts empty, so printing only shows the notice until setzeTeilnehmerDrucker
    // installs one.
    static TeilnehmerDrucker eingesetzt;
    return eingesetzt;
}

}  // namespace

void druckeKursTeilnehmer(QWidget* eltern, CPLN_Daten& daten, CPLN_O_Kurs& kurs) {
    if (!drucker()) {
        rueckfrage::hinweis(eltern, QStringLiteral("Das Drucken der Kursteilnehmer ist nicht eingerichtet."),
                            QStringLiteral("Drucken"));
        return;
    }
    // Put back however the printing ends.
    struct Anzeige {
        CPLN_Daten& daten;
        bool k12;
        bool k13;
        // The destructor restores both flags even if the installed printer throws.
        ~Anzeige() {
            daten.anzeige.k12Zeigen = k12;
            daten.anzeige.k13Zeigen = k13;
        }
    } vorher{daten, daten.anzeige.k12Zeigen, daten.anzeige.k13Zeigen};
    daten.anzeige.k12Zeigen = kurs.istK12Kurs();
    daten.anzeige.k13Zeigen = kurs.istK13Kurs();
    drucker()(eltern, daten, kurs);
}

// The new printer takes effect at once, and the caller gets back the previous one.
TeilnehmerDrucker setzeTeilnehmerDrucker(TeilnehmerDrucker neu) { return std::exchange(drucker(), std::move(neu)); }
