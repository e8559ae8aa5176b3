#pragma once

#include <utility>
#include <vector>

namespace CLI {
class App;
}

// Commands in files of their own register themselves with a static BefehlsEintrag; main adds
// them in the order of their numbers.
using BefehlsRegistrierung = void (*)(CLI::App& app, int& ergebnis);
struct BefehlsEintrag {
    BefehlsEintrag(int reihenfolge, BefehlsRegistrierung registrierung);
};
void registriereEingetrageneBefehle(CLI::App& app, int& ergebnis);

// Each command adds itself to the program; its callback sets the exit code.
// Exit codes: see Ausgang in befehlsfehler.h (0 done, 1 no, 2 bad input, 3 file system).
void registriereBeispiel(CLI::App& app, int& ergebnis);
void registriereDemo(CLI::App& app, int& ergebnis);
void registriereInfo(CLI::App& app, int& ergebnis);
void registrierePruefen(CLI::App& app, int& ergebnis);
void registriereListe(CLI::App& app, int& ergebnis);
void registriereSpeichern(CLI::App& app, int& ergebnis);
void registriereNeuVerteilen(CLI::App& app, int& ergebnis);
void registrierePlatzieren(CLI::App& app, int& ergebnis);
void registriereAutomatik(CLI::App& app, int& ergebnis);
void registriereImportCsv(CLI::App& app, int& ergebnis);
