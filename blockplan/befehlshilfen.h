#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}
class CPLN_Daten;
class CPLN_O_Kurs;
class CPLN_O_Schiene;
class Sitzung;

// Look-ups and options shared by the planning commands. Names on the command line are UTF-8;
// a name that is not found is bad input (Eingabefehler).
CPLN_O_Kurs& findeKurs(CPLN_Daten& daten, const std::string& nameUtf8);
CPLN_O_Schiene& findeSchiene(CPLN_Daten& daten, const std::string& nameUtf8);
// "all", "subject", "move" -> the swap mode numbers.
int tauschModus(const std::string& name);
const std::vector<std::string>& tauschModusNamen();
// "--engine fast|reference" for the planning commands; the answer goes into CPLN_Daten::maschine.
void fuegeMaschinenOptionHinzu(CLI::App& befehl, std::string& maschine);
void setzeMaschine(CPLN_Daten& daten, const std::string& maschine);

// "--force": an existing target file other than the open one is replaced only with it.
void fuegeUeberschreibenHinzu(CLI::App& befehl, bool& ueberschreiben);

// "--save OUT" with its "--force" for the commands that change a plan; `wann` says when the
// result is saved ("nur bei Erfolg").
struct SpeicherZiel {
    std::filesystem::path pfad;
    bool ueberschreiben = false;
};
void fuegeSpeicherZielHinzu(CLI::App& befehl, SpeicherZiel& ziel, const std::string& wann);
// Saves when the operation succeeded and a target was given; answers the saved path as the
// user typed it, empty when nothing was saved.
std::string speichereBeiErfolg(Sitzung& sitzung, const SpeicherZiel& ziel, bool erfolg);
// The saved path for --json: the path, or null when nothing was saved.
nlohmann::json gespeichertAlsJson(const std::string& gespeichert);

// The rails a course lies in (UTF-8 names, in the order of its placements).
std::vector<std::string> schienenVon(const CPLN_O_Kurs& kurs);
// A course that has all its hours placed is not placed again by mistake: refused (Ablehnung)
// with where it lies, unless `auch` (--also, the board's Ctrl-drop) asks for another rail.
// `ausweg` says what the command offers instead.
void pruefeNochZuSetzen(const CPLN_O_Kurs& kurs, const std::string& nameUtf8, bool auch, std::string_view ausweg);

// "1 Vorschlag", "3 Vorschläge".
std::string anzahlText(long long anzahl, std::string_view einzahl, std::string_view mehrzahl);

// The lines of a message area text (UTF-8).
std::vector<std::string> zeilenAusKern(const std::string& cp1252);
// The course-size value of the plan as it stands (placements counted first).
int aktuellerKurswert(CPLN_Daten& daten);
void druckeJson(const nlohmann::json& wert);
