#include <CLI/CLI.hpp>

#include "befehle.h"
#include "befehlshilfen.h"
#include "konsole.h"
#include "plndaten/operationen/verschieben.h"
#include "plndaten/pln_o_kurs.h"
#include "sitzung.h"

void registrierePlatzieren(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand(
        "place", "Einen Kurs in eine Schiene setzen oder verschieben, mit der Prüfung der Planungstafel");
    static std::string datei;
    static std::string kursName;
    static std::string schienenName;
    static std::string vonName;
    static std::string modus = "all";
    static bool leise = false;
    static std::string ziel;
    static bool json = false;
    static std::string maschine = "fast";
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    befehl->add_option("COURSE", kursName, "Kursname")->required();
    befehl->add_option("RAIL", schienenName, "Kurzname der Zielschiene")->required();
    befehl->add_option("--from", vonName, "Schiene, aus der der Kurs kommt (verschieben)");
    befehl->add_option("--mode", modus, "Tauschmodus: all, subject, move")
        ->check(CLI::IsMember(tauschModusNamen()))
        ->capture_default_str();
    befehl->add_flag("--quiet-collisions", leise, "Bei Kollisionen keine Namen nennen");
    befehl->add_option("--save", ziel, "Ergebnis unter diesem Namen speichern (nur wenn angenommen)");
    befehl->add_flag("--json", json, "Ergebnis als JSON");
    fuegeMaschinenOptionHinzu(*befehl, maschine);
    befehl->callback([&ergebnis] {
        Sitzung sitzung;
        sitzung.oeffne(datei);
        CPLN_Daten& daten = sitzung.daten();
        setzeMaschine(daten, maschine);
        CPLN_O_Kurs& kurs = findeKurs(daten, kursName);
        CPLN_O_Schiene& schiene = findeSchiene(daten, schienenName);
        CPLN_O_Schiene* von = vonName.empty() ? nullptr : &findeSchiene(daten, vonName);
        if (kurs.platziertIn(&schiene)) {
            throw Eingabefehler("Der Kurs " + kursName + " liegt schon in der Schiene " + schienenName + ".");
        }
        if (von != nullptr && !kurs.platziertIn(von)) {
            throw Eingabefehler("Der Kurs " + kursName + " liegt nicht in der Schiene " + vonName + ".");
        }
        daten.setzeTauschModus(tauschModus(modus));
        daten.anzeige.kollisionenZeigen = !leise;
        const bool angenommen = CPLN_Verschieben(daten).platziere(kurs, schiene, von);
        if (angenommen && !ziel.empty()) {
            sitzung.speichere(ziel);
        }
        const std::vector<std::string> meldungen = zeilenAusKern(sitzung.ansicht().text());
        if (json) {
            druckeJson({{"accepted", angenommen}, {"messages", meldungen}});
        } else {
            konsole::zeile(angenommen ? "Platzierung angenommen." : "Platzierung abgelehnt.");
            for (const std::string& zeile : meldungen) {
                konsole::zeile(zeile);
            }
            if (angenommen && !ziel.empty()) {
                konsole::zeile("Gespeichert: " + ziel);
            }
        }
        ergebnis = angenommen ? 0 : 1;
    });
}
