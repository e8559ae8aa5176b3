#include <CLI/CLI.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "befehle.h"
#include "blockdb/zeichensatz.h"
#include "konsole.h"
#include "sitzung.h"
#include "tools/inidatei/inistartdatei.h"
#include "tools/inidatei/inizugriff.h"

namespace {
std::vector<std::pair<int, BefehlsRegistrierung>>& eingetrageneBefehle() {
    static std::vector<std::pair<int, BefehlsRegistrierung>> befehle;
    return befehle;
}
}  // namespace

BefehlsEintrag::BefehlsEintrag(int reihenfolge, BefehlsRegistrierung registrierung) {
    eingetrageneBefehle().emplace_back(reihenfolge, registrierung);
}

void registriereEingetrageneBefehle(CLI::App& app, int& ergebnis) {
    auto befehle = eingetrageneBefehle();
    std::stable_sort(befehle.begin(), befehle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [reihenfolge, registrierung] : befehle) {
        registrierung(app, ergebnis);
    }
}

int main(int argc, char** argv) {
    setzeProgrammPfad(argv[0]);
    // The settings file beside the program, as the planning program locates its own.
    std::vector<std::string> argumente;
    for (int i = 0; i < argc; ++i) {
        argumente.push_back(zeichensatz::utf8NachCp1252(argv[i]));
    }
    CINIStartDatei einstellungen(argumente);
    setzeIniStart(&einstellungen);
    struct Abmelden {
        ~Abmelden() { setzeIniStart(nullptr); }
    } abmelden;
    CLI::App app{"blockplan – Kurs- und Blockplanung der Kollegstufe ohne Bildschirm"};
    app.require_subcommand(1);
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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& fehler) {
        return app.exit(fehler) == 0 ? 0 : 2;
    } catch (const Eingabefehler& fehler) {
        konsole::fehler(fehler.what());
        return 2;
    }
    return ergebnis;
}
