/*
 * Registers the "list" subcommand, which opens a block database and prints the data test list for
 * all categories or only for those named with --only. The category table maps each command-line
 * name to a flag in CTestAuswahl. Both the help text and the allowed values are built from that
 * table, so a new category needs only one entry there.
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>

#include "befehle.h"
#include "deutschecli.h"
#include "konsole.h"
#include "plndaten/testen/testliste.h"
#include "sitzung.h"
#include "tools/inidatei/inidatei.h"
#include "tools/inidatei/inizugriff.h"

namespace {

// Category names on the command line (ASCII, as typed) and the flag each selects.
const std::map<std::string, bool CTestAuswahl::*>& kategorien() {
    static const std::map<std::string, bool CTestAuswahl::*> namen = {
        {"dateien", &CTestAuswahl::dateien},         {"schuldaten", &CTestAuswahl::schuldaten},
        {"fachangebot", &CTestAuswahl::fachangebot}, {"kurse", &CTestAuswahl::kurse},
        {"kollegiaten", &CTestAuswahl::kollegiaten}, {"belegung", &CTestAuswahl::belegung},
        {"schienen", &CTestAuswahl::schienen},       {"kurse-in-schienen", &CTestAuswahl::kurseInSchienen},
        {"stundenplan", &CTestAuswahl::stundenplan}, {"raeume", &CTestAuswahl::raeume},
        {"lehrer", &CTestAuswahl::lehrer},           {"inidaten", &CTestAuswahl::iniDaten},
    };
    return namen;
}

}  // namespace

void registriereListe(CLI::App& app, int& ergebnis) {
    auto* befehl = app.add_subcommand("list", "Die Datentest-Liste aller oder gewählter Kategorien");
    static std::filesystem::path datei;
    static std::vector<std::string> nur;
    befehl->add_option("FILE", datei, "Block-Datenbank (.MDB)")->required();
    std::string erlaubt;
    // std::map iterates in key order, so the help lists the names alphabetically, e.g. "belegung,
    // dateien, fachangebot, ...".
    for (const auto& [name, flagge] : kategorien()) {
        erlaubt += (erlaubt.empty() ? "" : ", ") + name;
    }
    befehl->add_option("--only", nur, "Nur diese Kategorien (durch Komma oder Leerzeichen getrennt): " + erlaubt)
        ->delimiter(',')
        ->check(eineVon([] {
            std::vector<std::string> namen;
            for (const auto& [name, flagge] : kategorien()) {
                namen.push_back(name);
            }
            return namen;
        }()));
    befehl->callback([&ergebnis] {
        // Without --only, every category is on. Otherwise the selection starts empty and only the
        // named flags are switched on; a repeated name just sets the same flag again.
        CTestAuswahl auswahl = nur.empty() ? CTestAuswahl::alles() : CTestAuswahl{};
        for (const std::string& name : nur) {
            auswahl.*kategorien().at(name) = true;
        }
        Sitzung sitzung;
        sitzung.oeffne(datei);
        // The ini settings are passed when an ini file is loaded, otherwise null.
        const CINIDaten* einstellungen = iniDatei() != nullptr ? &iniDatei()->daten() : nullptr;
        for (const std::string& zeile : CTestListe(sitzung.daten(), einstellungen).zeilen(auswahl)) {
            konsole::kernZeile(zeile);
        }
        ergebnis = exitCode(Ausgang::Erledigt);
    });
}
