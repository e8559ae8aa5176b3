#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}
class CPLN_Daten;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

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

// The lines of a message area text (UTF-8).
std::vector<std::string> zeilenAusKern(const std::string& cp1252);
// The course-size value of the plan as it stands (placements counted first).
int aktuellerKurswert(CPLN_Daten& daten);
void druckeJson(const nlohmann::json& wert);
