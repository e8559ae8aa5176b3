#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "befehle.h"
#include "blockdb/datenbank.h"
#include "blockdb/verwaltung/dbf_tabelle.h"
#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "tamrel_konsole.h"
#include "sitzung.h"
#include "tamrel/glkub.h"
#include "tamrel/import/erzkub.h"
#include "tamrel/import/importanzeige.h"
#include "tamrel/import/importauswahl.h"
#include "tamrel/import/verwaltungslisten.h"
#include "tamrel/vorbesetzung/kursevorbesetzen.h"
#include "tools/utility.h"

namespace fs = std::filesystem;

namespace {

// Each line of a core text (CR LF or LF) as its own console line.
void kernZeilen(std::string_view cp1252) {
    std::string zeile;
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

class KonsolenImportAnzeige : public CImportAnzeige {
public:
    void datenPfad(std::string_view pfad) override { konsole::kernZeile(std::string("Datenpfad: ") + std::string(pfad)); }
    void tabelle(std::string_view name) override { konsole::kernZeile(std::string("Erzeuge Tabelle: ") + std::string(name)); }
    void kopie(std::string_view quelle, std::string_view ziel) override {
        konsole::kernZeile(quelle);
        konsole::kernZeile(ziel);
    }
};

std::string utf8(const fs::path& pfad) {
    const std::u8string text = pfad.u8string();
    return std::string(text.begin(), text.end());
}

std::string verbunden(const std::vector<std::string>& teile) {
    std::string text;
    for (const std::string& teil : teile) {
        text += (text.empty() ? "" : ", ") + konsole::ausKern(teil);
    }
    return text.empty() ? "keine" : text;
}

// MR.DBC: the given file, MR.DBC in the given folder, or for "-" the path MERAT.INI names.
std::string containerPfad(const std::string& angabe, const CTamrelZustand& zustand) {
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
    return kernText(utf8(fs::is_directory(pfad, fehler) ? pfad / "MR.DBC" : pfad));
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
    auswahl.schuljahrId = rechterTeil(*eintrag, 6);
    auswahl.vorjahrId = VorjahrId(schuljahre, auswahl.schuljahrText);

    const std::vector<std::string> liste = Kursphasen(container, auswahl.schuljahrText);
    if (liste.empty()) {
        throw Eingabefehler("Zum ausgewählten Schuljahr gibt es keine Kursphasen!");
    }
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
        if (std::find(kohorten.begin(), kohorten.end(), konsole::ausKern(eintragListe)) != kohorten.end()) {
            auswahl.kohorten.push_back(eintragListe);
        }
    }
    return auswahl;
}

// The new database's path, absolute (a name alone has no folder for TrennePfad); a folder or
// a path whose folder is missing is refused before anything is deleted.
std::string zielPfad(const std::string& angabe) {
    std::error_code fehler;
    const fs::path ziel = fs::absolute(fs::u8path(angabe), fehler);
    if (fehler || fs::is_directory(ziel, fehler)) {
        throw Eingabefehler("Das Ziel " + angabe + " ist keine Datei.");
    }
    if (!fs::is_directory(ziel.parent_path(), fehler)) {
        throw Eingabefehler("Der Ordner des Ziels " + angabe + " fehlt.");
    }
    return kernText(utf8(ziel));
}

// The folder of TCLASSK, absolute and ending in a separator: the file name is appended to it.
std::string tclasskOrdner(const std::string& angabe) {
    if (angabe.empty()) {
        const std::string ordner = Sitzung::tclasskOrdner();
        return ordner.empty() ? "./" : ordner + "/";
    }
    std::error_code fehler;
    return kernText(utf8(fs::absolute(fs::u8path(angabe), fehler) / ""));
}

void druckeErgebnis(const ImportErgebnis& ergebnis) {
    std::string zeilen;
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
    static std::string ziel;
    static std::string jahr;
    static std::vector<std::string> kohorten;
    static std::string tclassk;
    static std::string meratIni;
    static bool ausfuehrlich = false;
    befehl->add_option("CONTAINER", container, "MR.DBC oder sein Ordner; \"-\" nimmt den Pfad aus MERAT.INI")
        ->required();
    befehl->add_option("OUT", ziel, "Neue Block-Datenbank (.MDB); eine vorhandene Datei wird überschrieben")
        ->required();
    befehl->add_option("--year", jahr, "Schuljahr, z. B. 2024/2025")->required();
    befehl->add_option("--cohorts", kohorten, "Kollegiatenjahrgänge (Kursphasen), z. B. 2024 oder 2024,2023")
        ->required()
        ->delimiter(',');
    befehl->add_option("--tclassk", tclassk, "Ordner der Datei TCLASSK (Vorgabe: der des Planungsprogramms)");
    befehl->add_option("--merat-ini", meratIni, "MERAT.INI der Verwaltung (Vorgabe: " +
                                                    konsole::ausKern(standardMeratIni()) + ")");
    befehl->add_flag("--verbose", ausfuehrlich, "Jede Kurszuweisung der Vorbesetzung zeigen");
    befehl->callback([&ergebnis] {
        CTamrelZustand zustand;
        if (!meratIni.empty()) {
            zustand.meratIni = kernText(meratIni);
        }
        TamrelKonsolenDialoge dialoge(ausfuehrlich, false);
        KonsolenImportAnzeige anzeige;
        zustand.verwaltungsPfad = containerPfad(container, zustand);
        std::error_code fehler;
        if (!fs::is_regular_file(zeichensatz::dateiPfad(zustand.verwaltungsPfad), fehler)) {
            throw Eingabefehler("Verwaltungs-Container nicht gefunden: " + konsole::ausKern(zustand.verwaltungsPfad));
        }
        ImportAuswahl auswahl;
        try {
            const blockdb::VerwaltungsContainer quelle(zustand.verwaltungsPfad);
            auswahl = waehleAus(quelle, jahr, kohorten);
        } catch (const blockdb::DbFehler& problem) {
            throw Eingabefehler("Der Verwaltungs-Container " + konsole::ausKern(zustand.verwaltungsPfad) +
                                " ist nicht lesbar: " + konsole::ausKern(problem.beschreibung()));
        }
        const std::string neu = zielPfad(ziel);
        zustand.startOrdner = tclasskOrdner(tclassk);
        zustand.schuljahrText = auswahl.schuljahrText;
        zustand.schuljahrId = auswahl.schuljahrId;

        switch (BlockbildungsDatenbankName(zustand, neu, zustand.startOrdner, dialoge)) {
            case DatenbankNamensErgebnis::Gesetzt:
                break;
            case DatenbankNamensErgebnis::Ungueltig:
                throw Eingabefehler("ungültiger Datenpfadname: " + ziel);
            case DatenbankNamensErgebnis::NichtLoeschbar:
                throw Eingabefehler("Die vorhandene Datei " + ziel + " lässt sich nicht überschreiben.");
            case DatenbankNamensErgebnis::TclasskSchreibgeschuetzt:
                throw Eingabefehler("TCLASSK in " + konsole::ausKern(zustand.startOrdner) +
                                    " ist nicht beschreibbar; der Import beginnt nicht.");
        }
        konsole::kernZeile("TCLASSK: " + zustand.startOrdner + "TCLASSK");

        try {
            const ImportErgebnis import = Importiere(zustand, auswahl, dialoge, anzeige);
            if (!import.erfolgreich) {
                throw Eingabefehler("Der Import ist fehlgeschlagen.");
            }
            druckeErgebnis(import);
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
            throw Eingabefehler("Fehler in der Block-Datenbank: " + konsole::ausKern(problem.beschreibung()));
        }
        konsole::kernZeile("Block-Datenbank: " + zustand.datenPfad());
        ergebnis = 0;
    });
}

const BefehlsEintrag eintrag(110, registriereImport);

}  // namespace
