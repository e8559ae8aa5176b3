/*
 * Asks the planner for a new Block database file and copies the current database there. NeuBB
 * repeats the file dialog until a choice passes its checks or the planner cancels.
 * kopiereDatendatei writes a ".kopie" file beside the target and then renames it into place.
 */
#include "tamrel/setzen/neubb.h"

#include <filesystem>
#include <system_error>

#include "blockdb/zeichensatz.h"
#include "plndaten/pln_dokument.h"
#include "tamrel/glkub.h"
#include "tamrel/setzen/setzendialoge.h"

namespace fs = std::filesystem;

std::string NeuBB(const CTamrelZustand& zustand, CSetzenDialoge& dialoge) {
    for (;;) {
        const std::string gewaehlt = dialoge.waehleDatendatei(zustand.datenOrdner);
        if (gewaehlt.empty()) {
            return {};
        }
        const std::string pfad = pfadInGross(ohneLeerzeichen(gewaehlt));
        // Both paths get the same normalisation, so the trimmed choice is compared in the same
        // form as the current path.
        if (gleicherPfad(pfad, pfadInGross(zustand.datenPfad()))) {
            dialoge.meldung(CSetzenDialoge::Symbol::Information, kTamrelTitel, "gleicher Dateiname!");
            continue;
        }
        const PfadTeile teile = TrennePfad(pfad);
        if (teile.ordner.empty() || teile.datei.empty()) {
            dialoge.meldung(CSetzenDialoge::Symbol::Information, kTamrelTitel, "ungültiger Datenpfadname!");
            continue;
        }
        // The answer is rebuilt from the split parts rather than taken from the raw choice.
        return teile.ordner + teile.datei;
    }
}

std::string kopiereDatendatei(const std::string& quelle, const std::string& ziel) {
    const fs::path von = zeichensatz::dateiPfad(quelle);
    const fs::path nach = zeichensatz::dateiPfad(ziel);
    fs::path kopie = nach;
    kopie += ".kopie";
    std::error_code fehler;
    fs::copy_file(von, kopie, fs::copy_options::overwrite_existing, fehler);
    // The rename runs only after a complete copy, so a failed copy leaves any existing target as
    // it was.
    if (!fehler) {
        fs::rename(kopie, nach, fehler);
    }
    if (fehler) {
        std::error_code egal;
        // The cleanup uses its own error code, so the message reported is the one from the first
        // failure.
        fs::remove(kopie, egal);
        return "Die Datei " + ziel + " kann nicht angelegt werden: " + zeichensatz::utf8NachCp1252(fehler.message());
    }
    return {};
}
