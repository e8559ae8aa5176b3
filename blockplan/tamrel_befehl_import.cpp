/*
 * Registers the import command, which builds a new Block database from one school year of an
 * administration container and presets its courses. The callback finds the container, checks the
 * school year and cohorts against the container's tables, checks the target and TCLASSK, then
 * imports and presets into BLOCK.MDB in a private temporary folder. Console texts name that
 * working copy by the target path through PfadErsatz. Only after import and presetting succeed
 * does the copy take the target's place in one step and TCLASSK point at it; the working folder is
 * removed when the callback ends, whether it returns or throws.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <filesystem>
#include <vector>

#include "befehle.h"
#include "blockdb/dateifehler.h"
#include "blockdb/datenbank.h"
#include "blockdb/ersatzdatei.h"
#include "blockdb/systemfehler.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "tamrel_konsole.h"
#include "sitzung.h"
#include "tamrel/glkub.h"
#include "tamrel/import/erzkub.h"
#include "tamrel/import/importanzeige.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/verwaltungslisten.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "tools/inidatei/tclassk.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

// Each line of a core text (CR LF or LF) as its own console line.
void kernZeilen(std::string_view cp1252) {
    std::string zeile;
    // Splits at LF and drops every CR, so CR LF and LF give the same lines. Empty lines inside are
    // printed, a last line without LF is printed too, and a final LF adds no empty line.
    for (const char zeichen : cp1252) {
        if (zeichen == '\n') {
            konsole::kernZeile(zeile);
            zeile.clear();
        } else if (zeichen != '\r') {
            zeile += zeichen;
        }
    }
    if (!zeile.empty()) {
        konsole::kernZeile(zeile);
    }
}

// Shows the import's progress on the console; every line passes through m_ersatz, so the working
// copy appears under the target's path.
class KonsolenImportAnzeige : public CImportAnzeige {
public:
    explicit KonsolenImportAnzeige(PfadErsatz ersatz) : m_ersatz(std::move(ersatz)) {}
    void datenPfad(std::string_view pfad) override { zeile(std::string("Datenpfad: ") + std::string(pfad)); }
    void tabelle(std::string_view name) override { zeile(std::string("Erzeuge Tabelle: ") + std::string(name)); }
    void kopie(std::string_view quelle, std::string_view ziel) override {
        zeile(quelle);
        zeile(ziel);
    }

private:
    // The text is converted from Windows-1252 first and replaced afterwards; the PfadErsatz built
    // in the callback holds console texts, so the order matters for a match.
    void zeile(std::string_view cp1252) const { konsole::zeile(m_ersatz(konsole::ausKern(cp1252))); }
    PfadErsatz m_ersatz;
};

// A private folder for the new database while it is made; removed with everything in it.
// Its path is plain ASCII, which every path text of the import can hold.
class ArbeitsOrdner {
public:
    ArbeitsOrdner() {
        std::random_device zufall;
        std::error_code fehler;
        const fs::path basis = fs::temp_directory_path(fehler);
        // Up to 100 random names under the temporary folder; create_directory returns false for a
        // name already there, so an existing folder is never taken over and the next number is
        // tried.
        for (int versuch = 0; versuch < 100 && m_pfad.empty(); ++versuch) {
            const fs::path kandidat = basis / ("blockplan-import-" + std::to_string(zufall()));
            if (fs::create_directory(kandidat, fehler)) {
                m_pfad = kandidat;
            }
        }
        if (m_pfad.empty()) {
            throw Systemfehler("Kein Arbeitsordner für den Import in " + konsole::pfad(basis) + ": " +
                               konsole::ausKern(blockdb::systemFehlerText(fehler)) + ".");
        }
    }
    ~ArbeitsOrdner() {
        std::error_code egal;
        // Errors are ignored, so cleanup cannot throw while the callback is already unwinding from
        // an error.
        fs::remove_all(m_pfad, egal);
    }
    ArbeitsOrdner(const ArbeitsOrdner&) = delete;
    ArbeitsOrdner& operator=(const ArbeitsOrdner&) = delete;
    const fs::path& pfad() const { return m_pfad; }

private:
    fs::path m_pfad;
};

std::string verbunden(const std::vector<std::string>& teile) {
    std::string text;
    for (const std::string& teil : teile) {
        text += (text.empty() ? "" : ", ") + konsole::ausKern(teil);
    }
    // An empty list shows as "keine", so no message ends in an empty list.
    return text.empty() ? "keine" : text;
}

// MR.DBC: the given file, MR.DBC in the given folder, or for "-" the path MERAT.INI names.
std::string containerPfad(const std::string& angabe, const CTamrelZustand& zustand) {
    // "-" reads the path from zustand.meratIni, which the callback must set from --merat-ini
    // before this call. Otherwise a folder gets MR.DBC appended and the result is turned into
    // Windows-1252 from its console form.
    if (angabe == "-") {
        const std::string pfad = LiesVerwaltungsPfad(zustand.meratIni);
        if (pfad.empty()) {
            throw Eingabefehler("MERAT.INI (" + konsole::ausKern(zustand.meratIni) +
                                ") fehlt oder nennt im Abschnitt [Pfad] keinen Eintrag \"Daten =\".");
        }
        konsole::kernZeile("Datenpfad zu Sekura: " + pfad);
        return pfad;
    }
    std::error_code fehler;
    const fs::path pfad = fs::u8path(angabe);
    return kernText(konsole::pfad(fs::is_directory(pfad, fehler) ? pfad / "MR.DBC" : pfad));
}

// The school year, the previous-year id and the cohorts as the import window lets the
// planner pick them; anything not on its lists is bad input.
ImportAuswahl waehleAus(const blockdb::VerwaltungsContainer& container, const std::string& jahr,
                        const std::vector<std::string>& kohorten) {
    const std::vector<std::string> schuljahre = VerwaltungsSchuljahre(container);
    const std::string gesucht = kernText(jahr);
    const auto eintrag = std::find_if(schuljahre.begin(), schuljahre.end(),
                                      [&](const std::string& e) { return linkerTeil(e, 9) == gesucht; });
    if (eintrag == schuljahre.end()) {
        std::vector<std::string> jahre;
        for (const std::string& e : schuljahre) {
            jahre.push_back(linkerTeil(e, 9));
        }
        throw Eingabefehler("Das Schuljahr " + jahr + " gibt es in der Tabelle schjahr nicht (vorhanden: " +
                            verbunden(jahre) + ").");
    }
    ImportAuswahl auswahl;
    auswahl.schuljahrText = linkerTeil(*eintrag, 9);
    // The id is the entry's last 6 characters; the previous-year id is taken from the whole list.
    auswahl.schuljahrId = rechterTeil(*eintrag, 6);
    auswahl.vorjahrId = VorjahrId(schuljahre, auswahl.schuljahrText);

    const std::vector<std::string> liste = Kursphasen(container, auswahl.schuljahrText);
    if (liste.empty()) {
        throw Eingabefehler("Zum ausgewählten Schuljahr gibt es keine Kursphasen!");
    }
    // Only one or two cohorts are accepted; the refusal lists the cohorts of the year.
    if (kohorten.empty() || kohorten.size() > 2) {
        throw Eingabefehler("Wählen Sie einen oder zwei Kollegiatenjahrgänge (--cohorts " + verbunden(liste) + ").");
    }
    for (const std::string& kohorte : kohorten) {
        if (std::find(liste.begin(), liste.end(), kernText(kohorte)) == liste.end()) {
            throw Eingabefehler("Zum Jahrgang " + kohorte + " gibt es im Schuljahr " + jahr +
                                " keine Kollegiaten (Jahrgänge: " + verbunden(liste) + ").");
        }
    }
    // In list order, each once.
    for (const std::string& eintragListe : liste) {
        // Here the list entry is converted to console text for the comparison, and the entry
        // itself, in Windows-1252, is kept, so the selection uses the list's spelling.
        if (std::find(kohorten.begin(), kohorten.end(), konsole::ausKern(eintragListe)) != kohorten.end()) {
            auswahl.kohorten.push_back(eintragListe);
        }
    }
    return auswahl;
}

// The folder of TCLASSK: the given one, else the planning program's.
fs::path tclasskOrdner(const fs::path& angabe) {
    // An empty --tclassk uses the planning program's folder, which depends on setzeProgrammPfad. A
    // given folder is made absolute; if that fails, it is used as given.
    if (angabe.empty()) {
        return Sitzung::tclasskOrdner();
    }
    std::error_code fehler;
    const fs::path absolut = fs::absolute(angabe, fehler);
    return fehler ? angabe : absolut;
}

// Whether TCLASSK can be written there, checked before anything is imported.
bool tclasskBeschreibbar(const fs::path& ordner) {
    std::error_code fehler;
    const fs::path datei = ordner / "TCLASSK";
    // An existing TCLASSK without owner write permission refuses; status errors count as writable
    // here, and then the folder test decides.
    if (fs::exists(datei, fehler) &&
        (fs::status(datei, fehler).permissions() & fs::perms::owner_write) == fs::perms::none) {
        return false;
    }
    return tclassk::ordnerBeschreibbar(ordner);
}

// The finished working copy in the target's place, in one step (see blockdb::ErsatzDatei).
void stelleAufsZiel(const fs::path& kopie, const fs::path& ziel, bool ueberschreiben) {
    try {
        // The copy goes into the ErsatzDatei for ziel first and takes the target's place only with
        // uebernehmen; a DateiFehler at any step becomes the command's refusal through
        // alsBefehlsfehler.
        blockdb::ErsatzDatei neu(ziel);
        neu.kopiereVon(kopie);
        neu.uebernehmen(ueberschreiben);
    } catch (const blockdb::DateiFehler& fehler) {
        throw alsBefehlsfehler(fehler);
    }
}

void druckeErgebnis(const ImportErgebnis& ergebnis) {
    std::string zeilen;
    // Joins table name and row count pairs, for example tables A with 3 and B with 5 rows give "A
    // 3, B 5".
    for (const auto& [tabelle, anzahl] : ergebnis.zeilen) {
        zeilen += fmt::format("{}{} {}", zeilen.empty() ? "" : ", ", konsole::ausKern(tabelle), anzahl);
    }
    konsole::zeile("Übernommene Zeilen: " + zeilen);
}

void registriereImport(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "import", "Importiert ein Schuljahr aus dem Verwaltungs-Container (MR.DBC) in eine neue Block-Datenbank "
                  "und besetzt die Kurse vor");
    static std::string container;
    static fs::path ziel;
    static bool ueberschreiben = false;
    static std::string jahr;
    static std::vector<std::string> kohorten;
    static fs::path tclasskAngabe;
    static std::string meratIni;
    static bool ausfuehrlich = false;
    befehl->add_option("CONTAINER", container, "MR.DBC oder sein Ordner; \"-\" nimmt den Pfad aus MERAT.INI")
        ->required();
    befehl->add_option("OUT", ziel, "Neue Block-Datenbank (.MDB)")->required();
    fuegeUeberschreibenHinzu(*befehl, ueberschreiben);
    befehl->add_option("--year", jahr, "Schuljahr, z. B. 2024/2025")->required();
    befehl->add_option("--cohorts", kohorten, "Kollegiatenjahrgänge (Kursphasen), z. B. 2024 oder 2024,2023")
        ->required()
        ->delimiter(',');
    befehl->add_option("--tclassk", tclasskAngabe, "Ordner der Datei TCLASSK (Vorgabe: der des Planungsprogramms)");
    befehl->add_option("--merat-ini", meratIni, "MERAT.INI der Verwaltung (Vorgabe: " +
                                                    konsole::ausKern(standardMeratIni()) + ")");
    befehl->add_flag("--verbose", ausfuehrlich, "Jede Kurszuweisung der Vorbesetzung zeigen");
    befehl->callback([&ergebnis] {
        CTamrelZustand zustand;
        // Set before containerPfad, because "-" reads this MERAT.INI.
        if (!meratIni.empty()) {
            zustand.meratIni = kernText(meratIni);
        }
        TamrelKonsolenDialoge dialoge(ausfuehrlich, false);
        zustand.verwaltungsPfad = containerPfad(container, zustand);
        std::error_code fehler;
        // An error from is_regular_file counts as a missing container.
        if (!fs::is_regular_file(zeichensatz::dateiPfad(zustand.verwaltungsPfad), fehler)) {
            throw Eingabefehler("Verwaltungs-Container nicht gefunden: " + konsole::ausKern(zustand.verwaltungsPfad));
        }
        ImportAuswahl auswahl;
        try {
            // The container stays open only inside the try; any DbFehler while reading it or
            // choosing from it is bad input.
            const blockdb::VerwaltungsContainer quelle(zustand.verwaltungsPfad);
            auswahl = waehleAus(quelle, jahr, kohorten);
        } catch (const blockdb::DbFehler& problem) {
            throw Eingabefehler("Der Verwaltungs-Container " + konsole::ausKern(zustand.verwaltungsPfad) +
                                " ist nicht lesbar: " + konsole::ausKern(problem.beschreibung()));
        }
        // Everything that can refuse the import is checked before it starts.
        pruefeZielFrei(ziel, ueberschreiben);
        const fs::path tclasskZiel = tclasskOrdner(tclasskAngabe);
        if (!tclasskBeschreibbar(tclasskZiel)) {
            // The engine's hint text is shown before the refusal, and nothing has been imported
            // yet.
            dialoge.hinweis(kTclasskTitel, TclasskSchreibgeschuetztText());
            throw Eingabefehler("TCLASSK in " + konsole::pfad(tclasskZiel) + " ist nicht beschreibbar; der Import beginnt nicht.");
        }

        // The import and the presetting work on a copy of their own; the target changes only
        // when both are done, so a failure leaves an existing file as it was.
        const ArbeitsOrdner arbeit;
        // Engine paths are Windows-1252 text ending in a slash; BLOCK.MDB is the working copy
        // inside it.
        const std::string arbeitsOrdner = zeichensatz::ausDateiPfad(arbeit.pfad()) + "/";
        const std::string kopie = arbeitsOrdner + "BLOCK.MDB";
        // Pairs the console form of the working copy with the console form of the target, for the
        // dialogs and the progress display alike.
        const PfadErsatz ersatz{konsole::ausKern(kopie), konsole::pfad(ziel)};
        dialoge.setzeErsatz(ersatz);
        KonsolenImportAnzeige anzeige(ersatz);
        // The start folder and the school year must be in zustand before
        // BlockbildungsDatenbankName sets the working copy as the database; any result other than
        // Gesetzt stops the command.
        zustand.startOrdner = arbeitsOrdner;
        zustand.schuljahrText = auswahl.schuljahrText;
        zustand.schuljahrId = auswahl.schuljahrId;
        if (BlockbildungsDatenbankName(zustand, kopie, arbeitsOrdner, dialoge) != DatenbankNamensErgebnis::Gesetzt) {
            throw Systemfehler("Der Arbeitsordner " + konsole::pfad(arbeit.pfad()) + " ist nicht benutzbar.");
        }
        try {
            const ImportErgebnis import = Importiere(zustand, auswahl, dialoge, anzeige);
            // A failed import is reported as Eingabefehler; the target has not been touched.
            if (!import.erfolgreich) {
                throw Eingabefehler("Der Import ist fehlgeschlagen.");
            }
            druckeErgebnis(import);
            // The school year is read from the new database after the import and before the
            // presetting works on it.
            LiesSchj(zustand, dialoge);
            dialoge.hinweis(kTamrelTitel, "Kurse werden vorbesetzt!");
            const VorbesetzungsErgebnis vorbesetzung = KurseVorbesetzen(zustand, dialoge);
            konsole::zeile(fmt::format("Vorbesetzt: {} Belegungen, ohne passenden Kurs: {}", vorbesetzung.gesetzt,
                                       vorbesetzung.ohneKurs));
            if (!vorbesetzung.meldungen.empty()) {
                konsole::zeile("");
                konsole::zeile("Kurszuweisung nicht möglich:");
                kernZeilen(vorbesetzung.meldungen);
            }
        } catch (const blockdb::DbFehler& problem) {
            // The working copy's path in the engine's text is replaced by the target's.
            throw Systemfehler("Fehler in der Block-Datenbank: " + ersatz(konsole::ausKern(problem.beschreibung())));
        }
        // Reached only when import and presetting are done; until here an existing target is
        // unchanged.
        stelleAufsZiel(arbeit.pfad() / "BLOCK.MDB", ziel, ueberschreiben);
        const fs::path absolut = fs::absolute(ziel, fehler);
        // TCLASSK is written only after the target is in place; if that fails it is only reported,
        // and the exit code below still says done.
        if (SchreibeTclasskPfad(tclasskZiel, absolut)) {
            konsole::zeile("TCLASSK: " + konsole::pfad(tclasskZiel / "TCLASSK"));
        } else {
            konsole::fehler("TCLASSK in " + konsole::pfad(tclasskZiel) + " ließ sich nicht schreiben.");
        }
        konsole::zeile("Block-Datenbank: " + konsole::pfad(absolut));
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}

const BefehlsEintrag eintrag(110, registriereImport);

}  // namespace
