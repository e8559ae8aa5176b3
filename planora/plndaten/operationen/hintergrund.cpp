/*
 * Runs a worker thread while the calling thread blocks in a modal abort dialog, then ends the run.
 * The shared CPLN_Daten fields carry the state between the two functions: the abort flag, the
 * running flag and the result, which the worker stores through beendeHintergrundArbeit before the
 * caller reads it.
 */
#include "hintergrund.h"

#include <memory>
#include <thread>

#include "plndaten/oberflaeche.h"
#include "plndaten/pln_daten.h"
#include "wartedialog.h"

int fuehreMitAbbruchDialogAus(CPLN_Daten& daten, CPLN_O_Kurs* argument,
                              const std::function<void(CAbbruchDialog&)>& arbeit) {
    if (!daten.bearbeitenErlaubt()) {
        return 0;
    }
    daten.hintergrund = kBeschaeftigt;
    daten.kursImTest = argument;
    CPlanungsAnsicht* ansicht = daten.ansicht();
    std::unique_ptr<CAbbruchDialog> dialog = ansicht != nullptr
                                                 ? ansicht->erzeugeAbbruchDialog(daten.abbruch)
                                                 : std::make_unique<CWarteDialog>(daten.abbruch);
    daten.abbruch = 0;
    // Raised before the worker starts, so that a dialog closed at once still waits for it.
    daten.hintergrundLaeuft = 1;
    std::thread arbeiter([&] { arbeit(*dialog); });
    dialog->zeigeModal();
    // Raised once the dialog returns, for whatever reason, so the worker stops at its next step;
    // join waits for it before the flags are lowered and the result is read.
    daten.abbruch = 1;
    arbeiter.join();
    daten.hintergrundLaeuft = 0;
    daten.hintergrund = kLeerlauf;
    return daten.hintergrundErgebnis;
}

void beendeHintergrundArbeit(CPLN_Daten& daten, CAbbruchDialog* dialog, bool gescheitert) {
    if (gescheitert) {
        daten.stelleAlleKurseWiederHer();
    }
    daten.hintergrundErgebnis = gescheitert ? 0 : 1;
    if (dialog != nullptr && !dialog->abgebrochen()) {
        dialog->schliessen();
    }
    daten.hintergrundLaeuft = 0;
}
