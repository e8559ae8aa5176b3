#pragma once

namespace CLI {
class App;
}

// Each command adds itself to the program; its callback sets the exit code.
// Exit codes: 0 done, 1 the operation said no (e.g. a rejected placement), 2 bad input.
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
