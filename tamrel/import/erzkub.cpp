/*
 * Runs the import window's work after the planner has chosen a target. BlockbildungsDatenbankName
 * checks the chosen path, records it in TCLASSK and stores it as the current database in the
 * state. Importiere then calls ErzeugeDatenbank and runs the copy steps of kSchritte in a fixed
 * order against that database. When the target is drive A: or B:, the database is first built in a
 * private temporary folder, and KopDatenDat moves it to the floppy at the end. The state's
 * datenOrdner is swapped to the temporary folder during the import and set back on every path that
 * follows.
 */
#include "tamrel/import/erzkub.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "blockdb/datenbank.h"
#include "blockdb/layout.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "tamrel/import/importanzeige.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/kopierschritte.h"
#include "tamrel/import/privaterordner.h"

namespace fs = std::filesystem;

DatenbankNamensErgebnis BlockbildungsDatenbankName(CTamrelZustand& zustand, const std::string& gewaehlt,
                                                   const std::string& tclasskOrdner, CTamrelDialoge& dialoge) {
    // The existing file is deleted before the path is validated, so an invalid name can still have
    // removed a file. An empty path skips the deletion entirely.
    const std::string pfad = ohneLeerzeichen(gewaehlt);
    std::error_code fehler;
    const fs::path datei = zeichensatz::dateiPfad(pfad);
    if (!pfad.empty() && fs::exists(datei, fehler)) {
        // A directory, or a file that cannot be removed, both give NichtLoeschbar. Both checks
        // share fehler, and a failed check is reported only through the false result.
        if (!fs::is_regular_file(datei, fehler) || !fs::remove(datei, fehler)) {
            return DatenbankNamensErgebnis::NichtLoeschbar;
        }
    }
    const PfadTeile teile = TrennePfad(pfadInGross(pfad));
    if (teile.ordner.empty() || teile.datei.empty()) {
        // The untrimmed entry is kept so that the dialog shown again starts from what the planner
        // typed.
        zustand.datenOrdner = gewaehlt;
        return DatenbankNamensErgebnis::Ungueltig;
    }
    // TCLASSK is written before the state changes, so on TclasskSchreibgeschuetzt datenOrdner and
    // datenDatei keep their old values.
    if (!SchreibeTclassk(tclasskOrdner, teile.ordner + teile.datei)) {
        dialoge.hinweis(kTclasskTitel, TclasskSchreibgeschuetztText());
        return DatenbankNamensErgebnis::TclasskSchreibgeschuetzt;
    }
    zustand.datenOrdner = teile.ordner;
    zustand.datenDatei = teile.datei;
    return DatenbankNamensErgebnis::Gesetzt;
}

void ErzeugeDatenbank(const CTamrelZustand& zustand, CTamrelDialoge& dialoge) {
    const std::string pfad = zustand.datenPfad();
    blockdb::erzeugeBlockDatenbank(pfad);
    dialoge.statusZeile("Datenbank " + pfad + " wurde erstellt!");
}

bool IstDiskettenZiel(const std::string& datenOrdner) {
    // For example, "A:\DATEN\" and "b:" are floppy targets, while "C:\A:" and a lone "A" are not,
    // because fewer than two characters fail the size check.
    return datenOrdner.size() >= 2 && datenOrdner[1] == ':' &&
           (datenOrdner[0] == 'A' || datenOrdner[0] == 'B' || datenOrdner[0] == 'a' || datenOrdner[0] == 'b');
}

void KopDatenDat(const std::string& tempOrdner, const std::string& zielOrdner, const std::string& datei,
                 CTamrelDialoge& dialoge, CImportAnzeige& anzeige) {
    const fs::path quelle = zeichensatz::dateiPfad(tempOrdner + datei);
    const fs::path ziel = zeichensatz::dateiPfad(zielOrdner + datei);
    const std::string meldung = "Datei " + datei + " konnte nicht kopiert werden!";
    std::error_code fehler;
    // A missing source means the build never produced a file, so nothing is copied or deleted and
    // no message appears.
    if (!fs::is_regular_file(quelle, fehler)) {
        return;
    }
    // On error, file_size returns the all-ones value, which is greater than 0, so the !fehler test
    // keeps a failed size query from being treated as a non-empty file.
    if (fs::file_size(quelle, fehler) > 0 && !fehler) {
        anzeige.kopie("Quelle : " + tempOrdner + datei, "Ziel   : " + zielOrdner + datei);
        fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, fehler);
        if (fehler) {
            dialoge.hinweis(kTamrelTitel, meldung);
        }
    }
    // The temporary file is removed whether or not the copy worked. A failed copy and a failed
    // removal each show the same message.
    if (!fs::remove(quelle, fehler)) {
        dialoge.hinweis(kTamrelTitel, meldung);
    }
}

namespace {

// Every step shares one signature so that the table below can hold them all. The ImportAuswahl is
// passed even to steps that do not filter.
struct KopierSchritt {
    const char* name;
    int (*kopiere)(const blockdb::VerwaltungsContainer&, const std::string&, const ImportAuswahl&);
};

// These adapters take the extra ImportAuswahl parameter and drop it for the steps that copy
// without a filter.
int schule(const blockdb::VerwaltungsContainer& quelle, const std::string& ziel, const ImportAuswahl&) {
    return KopiereSchuldaten(quelle, ziel);
}
int lehrer(const blockdb::VerwaltungsContainer& quelle, const std::string& ziel, const ImportAuswahl&) {
    return KopiereLehrdaten(quelle, ziel);
}
int belegungen(const blockdb::VerwaltungsContainer& quelle, const std::string& ziel, const ImportAuswahl&) {
    return KopiereBelegungen(quelle, ziel);
}
int platzierungen(const blockdb::VerwaltungsContainer& quelle, const std::string& ziel, const ImportAuswahl&) {
    return KopiereKursInSchienen(quelle, ziel);
}

// The order is required. Belegung looks up students that Kolleg has already copied, and Ckkurs
// looks up courses that Kurse has already copied, so moving a step earlier would silently drop its
// rows. The names appear in the progress label, in the result rows and in error texts.
constexpr KopierSchritt kSchritte[] = {
    {"Schule", schule},          {"Lehrer", lehrer},           {"Schuljahr", KopiereSchuljahr},
    {"Kurse", KopiereKurse},     {"Block", KopiereBlock},      {"Kolleg", KopiereKollegiaten},
    {"Fachangebot", KopiereFachangebot}, {"Belegung", belegungen}, {"Ckkurs", platzierungen},
};

std::string kursDateiFehlt(const ImportAuswahl& auswahl) {
    return "Kursdatei fehlt für Schuljahr: " + auswahl.schuljahrText +
           "!\r\nErstellen Sie die Kursdatei in Sekura! Importieren Sie aufs Neue!";
}

}  // namespace

ImportErgebnis Importiere(CTamrelZustand& zustand, const ImportAuswahl& auswahl, CTamrelDialoge& dialoge,
                          CImportAnzeige& anzeige) {
    ImportErgebnis ergebnis;
    // The folder is upper-cased once here, so the floppy folder saved in diskette and set back
    // later is the upper-cased form.
    zustand.datenOrdner = pfadInGross(zustand.datenOrdner);
    std::optional<std::string> diskette;
    std::unique_ptr<CPrivaterOrdner> temp;
    try {
        if (IstDiskettenZiel(zustand.datenOrdner)) {
            diskette = zustand.datenOrdner;
            temp = std::make_unique<CPrivaterOrdner>("tempzu");
            // From here on datenPfad() points into the temporary folder, so ErzeugeDatenbank and
            // every copy step write there. The floppy folder survives only in diskette.
            zustand.datenOrdner = temp->ordner();
        }
    } catch (const fs::filesystem_error& fehler) {
        // Only a failure to create the temporary folder ends up here. No database exists yet, and
        // the result has erfolgreich false and no rows.
        dialoge.hinweis(kTamrelTitel, fehler.what());
        return ergebnis;
    }

    // schritt always holds the name of the work in progress, so the error text in the catch block
    // can say where the import stopped.
    std::string schritt = "Datenbank";
    try {
        ErzeugeDatenbank(zustand, dialoge);
        if (zustand.verwaltungsPfad.empty()) {
            zustand.verwaltungsPfad = LiesVerwaltungsPfad(zustand.meratIni);
        }
        if (zustand.verwaltungsPfad.empty()) {
            return ergebnis;  // the new, empty database stays
        }
        const std::string ziel = zustand.datenPfad();
        anzeige.datenPfad(ziel);
        schritt = "MR.DBC";
        // Opening the administration container can itself throw DbFehler, which is then reported
        // as step "MR.DBC".
        const blockdb::VerwaltungsContainer quelle(zustand.verwaltungsPfad);

        for (const KopierSchritt& kopierSchritt : kSchritte) {
            schritt = kopierSchritt.name;
            anzeige.tabelle(schritt);
            // Comparing the function pointer picks out the courses step. An empty kurs table only
            // triggers the warning: the step still runs and records its count.
            if (kopierSchritt.kopiere == KopiereKurse && quelle.tabelle("kurs").zeilen() == 0) {
                dialoge.hinweis(kTamrelTitel, kursDateiFehlt(auswahl));
            }
            // A row is added only after its step returns, so after an error the result lists
            // exactly the steps that finished.
            ergebnis.zeilen.emplace_back(schritt, kopierSchritt.kopiere(quelle, ziel, auswahl));
        }
        // Errors from the re-keying are reported under the same name as the placements step.
        schritt = "Ckkurs";
        BereinigeBlCk(ziel);
    } catch (const blockdb::DbFehler& fehler) {
        dialoge.statusZeile("");
        dialoge.hinweis(kTamrelTitel, "Fehler beim Import (" + schritt + "): " + fehler.beschreibung());
        // Setting back the floppy folder undoes the swap. On return, temp is destroyed and its
        // folder is removed together with the partial database inside it.
        if (diskette) {
            zustand.datenOrdner = *diskette;
        }
        return ergebnis;
    }
    dialoge.statusZeile("");

    if (diskette) {
        // This runs while datenOrdner still names the temporary folder, because that folder is the
        // copy source. The state is switched back only afterwards.
        KopDatenDat(zustand.datenOrdner, *diskette, zustand.datenDatei, dialoge, anzeige);
        zustand.datenOrdner = *diskette;
        // The temporary folder, and the database left in it, is removed only after the copy to the
        // floppy has been attempted.
        temp.reset();
    }
    ergebnis.erfolgreich = true;
    return ergebnis;
}
