/*
 * Entry point of blockplan. It sets the program path and settings, builds the CLI11 app with
 * German help and registers the commands. It then parses the arguments and maps each kind of
 * exception to a message and an exit code. Commands report their outcome through the shared
 * ergebnis, which is returned when nothing was thrown. With --json among the arguments, errors are
 * printed as JSON on standard output instead of text on standard error.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "befehle.h"
#include "befehlsfehler.h"
#include "befehlshilfen.h"
#include "blockdb/dateifehler.h"
#include "blockdb/datenbank.h"
#include "blockdb/zeichensatz.h"
#include "deutschecli.h"
#include "konsole.h"
#include "sitzung.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"
#include "tools/programmdatei.h"

namespace {

std::vector<std::pair<int, BefehlsRegistrierung>>& eingetrageneBefehle() {
    // A function-local static is created on its first call, so BefehlsEintrag objects built during
    // the static initialisation of other files find it ready.
    static std::vector<std::pair<int, BefehlsRegistrierung>> befehle;
    return befehle;
}

// Scripts that ask for JSON get their errors as JSON too, on the standard output.
bool jsonGewuenscht(int argc, char** argv) {
    // Scanned before parsing, so even a parse error comes out as JSON; words after "--" are
    // values, so "info -- --json" gives false.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        if (std::strcmp(argv[i], "--json") == 0) {
            return true;
        }
    }
    return false;
}

int melde(const std::string& meldung, Ausgang ausgang, bool json) {
    if (json) {
        druckeJson({{"error", meldung}, {"code", exitCode(ausgang)}});
    } else {
        konsole::fehler(meldung);
    }
    return exitCode(ausgang);
}

}  // namespace

BefehlsEintrag::BefehlsEintrag(int reihenfolge, BefehlsRegistrierung registrierung) {
    eingetrageneBefehle().emplace_back(reihenfolge, registrierung);
}

void registriereEingetrageneBefehle(CLI::App& app, int& ergebnis) {
    // Sorted on a copy by order number; stable_sort keeps equal numbers in the order they were
    // entered.
    auto befehle = eingetrageneBefehle();
    std::stable_sort(befehle.begin(), befehle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [reihenfolge, registrierung] : befehle) {
        registrierung(app, ergebnis);
    }
}

int main(int argc, char** argv) {
    // The folder of the settings file and of TCLASSK is the program's own, also when it was
    // started by name through PATH from another folder.
    const std::filesystem::path programm = laufendesProgramm(argv[0]);
    setzeProgrammPfad(programm);
    std::vector<std::string> argumente;
    // Every argument, argv[0] included, is converted to Windows-1252 for the settings reader.
    for (int i = 0; i < argc; ++i) {
        argumente.push_back(zeichensatz::utf8NachCp1252(argv[i]));
    }
    CINIStartDatei einstellungen(programm, argumente);
    setzeIniStart(&einstellungen);
    // Declared after einstellungen, so on every return it is destroyed first and clears the global
    // pointer before the object it points to goes away.
    struct Abmelden {
        ~Abmelden() { setzeIniStart(nullptr); }
    } abmelden;
    CLI::App app{"blockplan – Kurs- und Blockplanung der Kollegstufe ohne Bildschirm"};
    bereiteDeutscheHilfeVor(app);
    app.require_subcommand(1);
    // "-i/--ini" is read by CINIStartDatei above; here it is only accepted and explained.
    std::string ini;
    app.add_option("-i,--ini", ini, "Einstellungsdatei statt der neben dem Programm (blockplan.INI)");
    // fallthrough lets options of the app, such as -i, also follow the command name.
    app.fallthrough();
    int ergebnis = 0;
    registriereBeispiel(app, ergebnis);
    registriereDemo(app, ergebnis);
    registriereInfo(app, ergebnis);
    registrierePruefen(app, ergebnis);
    registriereListe(app, ergebnis);
    registriereSpeichern(app, ergebnis);
    registriereNeuVerteilen(app, ergebnis);
    registrierePlatzieren(app, ergebnis);
    registriereAutomatik(app, ergebnis);
    registriereImportCsv(app, ergebnis);
    registriereEingetrageneBefehle(app, ergebnis);
    schliesseDeutscheHilfeAb(app);
    const bool json = jsonGewuenscht(argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& hilfe) {
        return app.exit(hilfe);
    } catch (const CLI::ParseError& fehler) {
        return melde(deutscheMeldung(fehler), Ausgang::Eingabe, json);
    } catch (const Befehlsfehler& fehler) {
        return melde(fehler.what(), fehler.ausgang(), json);
    } catch (const blockdb::DateiFehler& fehler) {
        const Befehlsfehler befehlsfehler = alsBefehlsfehler(fehler);
        return melde(befehlsfehler.what(), befehlsfehler.ausgang(), json);
    } catch (const blockdb::DbFehler& fehler) {
        // The engine's description is Windows-1252 and is converted before printing.
        return melde(konsole::ausKern(fehler.beschreibung()), Ausgang::Dateisystem, json);
    } catch (const std::bad_alloc&) {
        return melde("Nicht genug Arbeitsspeicher.", Ausgang::Dateisystem, json);
    }
    return ergebnis;
}
