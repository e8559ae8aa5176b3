/*
 * Runs the preparation program's start-up on the main window and its shared CTamrelZustand, which
 * carries the folders and file between the steps. fuehreAus looks for TCLASSK and asks through the
 * missing-pointer window when it is absent. ladeDatendatei then reads the data path, offers
 * another file for each missing or empty case and checks the file. Whenever no data file can be
 * loaded, control ends in the import hint and the import sequence, after which the selection
 * window is shown.
 */
#include "tamrelstart.h"

#include <QDir>

#include "datendateiwahl.h"
#include "fenster/rueckfrage.h"
#include "fensterdialoge.h"
#include "frmhinwfehlt.h"
#include "kernpfad.h"
#include "mdikundb.h"
#include "tamrel/glkub.h"
#include "tamrel/start/datendatei.h"

void CTamrelStart::fuehreAus(const QString& befehlszeile, const QString& programmOrdner) {
    CTamrelZustand& zustand = m_fenster.zustand();
    // The window and its overview appear before the first dialog of the sequence.
    m_fenster.showMaximized();
    m_fenster.aktualisiereUebersicht();
    zustand.programmOrdner = kernOrdner(programmOrdner);
    // The command line is the folder as given: "TCLASSK" is appended to it directly.
    zustand.startOrdner = befehlszeile.isEmpty() ? m_fenster.programmTclasskOrdner() : inKernPfad(befehlszeile);

    if (!TclasskVorhanden(zustand.startOrdner)) {
        CFrmHinwFehlt hinweis(&m_fenster, zustand, zustand.startOrdner);
        if (hinweis.exec() != QDialog::Accepted) {
            m_fenster.beende();
            return;
        }
        // An accepted window without a folder leads straight to the import, without the import
        // hint.
        if (hinweis.ordner().empty()) {
            m_fenster.dialoge().statusZeile("Importieren der Daten aus der Kollegstufendatei.");
            importiere();
            return;
        }
        zustand.startOrdner = hinweis.ordner();
    }
    // Also reached when TCLASSK existed from the start; any failure of reading or choosing falls
    // back to the hint and the import.
    if (!ladeDatendatei()) {
        importHinweis();
        importiere();
    }
}

bool CTamrelStart::ladeDatendatei() {
    CTamrelZustand& zustand = m_fenster.zustand();
    const std::optional<std::string> tclassk = LiesTclasskMitWiederholung(zustand.startOrdner, m_fenster.dialoge());
    if (!tclassk) {
        return false;
    }
    const PfadTeile teile = TrennePfad(*tclassk);
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;

    const QString genannt = QDir::toNativeSeparators(ausKernPfad(*tclassk));
    const auto waehle = [&](const QString& grund) {
        return WaehleDatendatei(&m_fenster, zustand, zustand.startOrdner, {},
                                QStringLiteral("%1 – Block-Datenbank wählen").arg(grund));
    };
    // Each missing or empty case offers the file choice, titled with the named path and the
    // reason; cancelling it returns false. Only a missing file shows the selection window right
    // after the choice, before the block check.
    switch (PruefeDatendatei(zustand)) {
        case DatendateiZustand::Vorhanden:
            break;
        case DatendateiZustand::OrdnerFehlt:
            if (!waehle(QStringLiteral("Ordner von %1 fehlt").arg(genannt))) {
                return false;
            }
            break;
        case DatendateiZustand::DateiFehlt:
            if (!waehle(QStringLiteral("%1 fehlt").arg(genannt))) {
                return false;
            }
            m_fenster.zeigeAuswahl();
            break;
        case DatendateiZustand::DateiLeer:
            if (!waehle(QStringLiteral("%1 ist leer").arg(genannt))) {
                return false;
            }
            break;
    }
    // A file that fails pruefeBlockDatei still returns true, so no import follows; only the
    // overview is refreshed.
    if (!m_fenster.pruefeBlockDatei()) {
        m_fenster.aktualisiereUebersicht();
        return true;  // the main window stays, without the selection window
    }
    m_fenster.uebernimmSchuljahr();
    m_fenster.zeigeAuswahl();
    return true;
}

void CTamrelStart::importHinweis() {
    rueckfrage::hinweis(&m_fenster,
                        QStringLiteral("Importieren der Daten aus Kollegstufendatei\nWählen dazu Sie im Menü: Importieren"),
                        CMDIKundB::grundTitel());
}

// The selection window follows the import sequence whatever its outcome.
void CTamrelStart::importiere() {
    m_fenster.importSequenz();
    m_fenster.zeigeAuswahl();
}
