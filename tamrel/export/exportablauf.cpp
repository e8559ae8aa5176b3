/*
 * Runs the export dialog. The container path comes from MERAT.INI or the chooser, its folder from
 * ExportOrdner, and the cohort from the cohort window; then CMeratExport writes the files. Each
 * refusal, cancellation and CExportFehler shows a message where needed and returns false.
 */
#include "tamrel/export/exportablauf.h"

#include "tamrel/export/exportfehler.h"
#include "tamrel/export/exportordner.h"
#include "tamrel/export/meratexport.h"
#include "tamrel/glkub.h"

std::string KeinExportOrdnerText(const std::string& pfad) {
    return "Der Pfad der Verwaltungsdatenbank nennt keine Datei MR.DBC:\n" + pfad + "\nExport nicht möglich!";
}

bool Exportieren(CTamrelZustand& zustand, CTamrelDialoge& dialoge, const ExportAuswahl& auswahl) {
    std::string container = LiesVerwaltungsPfad(zustand.meratIni);
    // The chooser is asked only when the INI gives no path and a chooser is set.
    if (container.empty() && auswahl.waehleContainer) {
        container = auswahl.waehleContainer();
    }
    if (container.empty()) {
        return false;
    }
    // The path is stored in zustand before it is checked, so it stays there even when the export
    // is later refused.
    zustand.verwaltungsPfad = pfadInGross(container);
    const auto ordner = ExportOrdner(zustand.verwaltungsPfad);
    if (!ordner) {
        dialoge.hinweis(kTamrelTitel, KeinExportOrdnerText(zustand.verwaltungsPfad));
        return false;
    }
    const CMeratExport merat(zustand.datenPfad(), zustand.schuljahrText, zustand.schuljahrId);
    try {
        const std::vector<std::string> kursphasen = merat.kursphasen();
        if (kursphasen.empty()) {
            dialoge.hinweis(kTamrelTitel, CMeratExport::keineKursphasenText());
            return false;
        }
        // An unset cohort chooser counts as a cancellation.
        const std::string kursphase = auswahl.waehleKursphase ? auswahl.waehleKursphase(kursphasen) : "";
        if (kursphase.empty()) {
            return false;
        }
        merat.exportiere(kursphase, *ordner, dialoge);
    } catch (const CExportFehler& fehler) {
        dialoge.hinweis(kTamrelTitel, fehler.meldung());
        return false;
    }
    return true;
}
