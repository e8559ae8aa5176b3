/*
 * Runs the open-file dialog for a Block database in a loop and hands each chosen path to
 * UebernimmDatendatei. Each of its four outcomes becomes either a return value or a message box
 * after which the dialog opens again.
 */
#include "datendateiwahl.h"

#include "fenster/dateiwahl.h"
#include "fenster/qttext.h"
#include "fenster/rueckfrage.h"
#include "kernpfad.h"
#include "tamrel/glkub.h"
#include "tamrel/start/datendatei.h"

bool WaehleDatendatei(QWidget* eltern, CTamrelZustand& zustand, const std::string& tclasskOrdner,
                      const std::string& startOrdner, const QString& titel) {
    const QString boxTitel = qttext::ausKern(kTamrelTitel);
    // The loop ends when a file is taken, when the dialog is cancelled or when TCLASSK cannot be
    // written. An invalid or empty file only shows its error box, and the dialog opens again.
    for (;;) {
        const QString gewaehlt = dateiwahl::waehle(
            eltern, {dateiwahl::Art::Oeffnen, titel.isEmpty() ? QStringLiteral("Block-Datenbank wählen") : titel,
                     startOrdner.empty() ? QString() : ausKernPfad(startOrdner),
                     dateiwahl::filterAusListe(QStringLiteral("Alle Datendateien (*.MDB)|*.MDB")), {}});
        if (gewaehlt.isEmpty()) {
            return false;
        }
        // The chosen path is turned into core form before the check. In the error cases, break
        // leaves only the switch, so the for loop asks again.
        switch (UebernimmDatendatei(zustand, inKernPfad(gewaehlt), tclasskOrdner)) {
            case DatendateiWahl::Gesetzt:
                return true;
            case DatendateiWahl::Ungueltig:
                rueckfrage::fehler(eltern, qttext::ausKern(UngueltigerDatenpfadText()), boxTitel);
                break;
            case DatendateiWahl::Leer:
                rueckfrage::fehler(eltern, qttext::ausKern(LeereDatendateiText()), boxTitel);
                break;
            case DatendateiWahl::TclasskSchreibgeschuetzt:
                rueckfrage::warnung(eltern, qttext::ausKern(TclasskSchreibgeschuetztText()),
                                    qttext::ausKern(kTclasskTitel));
                return false;
        }
    }
}
