#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "befehle.h"
#include "konsole.h"
#include "plndaten/csvimport/csv_fehler.h"
#include "plndaten/csvimport/csv_import.h"
#include "sitzung.h"

namespace {

void druckeZuordnung(const char* titel, const std::vector<std::pair<std::string, std::string>>& liste) {
    if (liste.empty()) {
        return;
    }
    konsole::zeile(titel);
    for (const auto& [von, nach] : liste) {
        konsole::zeile("  " + konsole::ausKern(von) + " -> " + konsole::ausKern(nach));
    }
}

void druckeListe(const char* titel, const std::vector<std::string>& liste) {
    if (liste.empty()) {
        return;
    }
    konsole::zeile(fmt::format("{} ({}):", titel, liste.size()));
    for (const std::string& zeile : liste) {
        konsole::zeile("  " + konsole::ausKern(zeile));
    }
}

void druckeBericht(const CCsvImport::Bericht& bericht) {
    druckeZuordnung("Fächer (Kurzbezeichnung höchstens 3 Zeichen):", bericht.faecher);
    druckeZuordnung("Kurse (Bezeichnung höchstens 6 Zeichen):", bericht.kurse);
    druckeZuordnung("Lehrer (Kürzel höchstens 4 Zeichen):", bericht.lehrer);
    druckeZuordnung("Klassen (höchstens 2 Zeichen):", bericht.klassen);
    druckeListe("Gekürzte Namen", bericht.gekuerzt);
    druckeListe("Fachwahlen ohne Kollegiat, übersprungen", bericht.unbekannteKollegiaten);
    druckeListe("Fachwahlen in Fächern ohne Kurs ihrer Art", bericht.ohneKursDerArt);
    druckeListe("Ohne kollisionsfreie Wahl, mit den ersten Parallelkursen", bericht.ohneKollisionsfreieWahl);
    druckeListe("Kollisionen wie importiert (beim Öffnen nimmt der Kollisionstest den Kurs aus der Schiene)",
                bericht.kollisionen);
    druckeListe("Hinweise", bericht.hinweise);
}

void druckeAnzahlen(CPLN_Daten& daten, const CCsvImport::Bericht& bericht) {
    konsole::zeile(fmt::format("Fächer: {}  Kurse: {}  Schienen: {}  Kurse in Schienen: {}", daten.faecher().anzahl(),
                               daten.kurse().anzahl(), daten.schienen().anzahl(), daten.kursInSchienen().anzahl()));
    konsole::zeile(fmt::format("Kollegiaten: {}  Belegungen: {}  Kollegiaten mit verteilten Kursen: {}",
                               daten.anzahlKollegiaten(), daten.belegungen().anzahl(), bericht.verteilt));
}

}  // namespace

void registriereImportCsv(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "import-csv", "Erzeugt eine Block-Datenbank aus der Kurswahl-Ausgabe einer Schule (Kurse.txt, "
                      "Schueler.txt, Fachwahlen.txt, Blockplan.txt)");
    static std::string ordner;
    static std::string ziel;
    static std::string schuljahr;
    static bool ueberschreiben = false;
    befehl->add_option("FOLDER", ordner, "Ordner mit den Dateien der Ausgabe")->required();
    befehl->add_option("OUT", ziel, "Ziel (.MDB)")->required();
    befehl->add_option("--year", schuljahr, "Schuljahr, z. B. 2024/2025; alle Kollegiaten kommen in dessen K12")
        ->required();
    befehl->add_flag("--force", ueberschreiben, "Eine vorhandene Datei ersetzen");
    befehl->callback([&ergebnis] {
        pruefeZielFrei(ziel, ueberschreiben);
        Sitzung sitzung;
        CCsvImport import(sitzung.daten());
        try {
            import.importiere(std::filesystem::u8path(ordner), kernText(schuljahr));
        } catch (const CCsvFehler& csvFehler) {
            throw Eingabefehler(konsole::ausKern(csvFehler.what()));
        }
        druckeBericht(import.bericht());
        druckeAnzahlen(sitzung.daten(), import.bericht());
        sitzung.speichere(ziel, ueberschreiben);
        konsole::zeile("Gespeichert: " + ziel);
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
