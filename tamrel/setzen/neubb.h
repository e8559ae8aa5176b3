#pragma once

#include <string>

class CSetzenDialoge;
struct CTamrelZustand;

// NeuBB: asks for another Block database to save the placements in. The chosen name, trimmed
// (and in upper case where file names ignore case), must differ from the current database
// ("gleicher Dateiname!") and have a folder and a file name ("ungültiger Datenpfadname!");
// both show the dialog again. Answers the path, or "" when the planner cancelled.
std::string NeuBB(const CTamrelZustand& zustand, CSetzenDialoge& dialoge);

// Copies the current Block database to `ziel` in one step: the copy is made beside the target
// and replaces it only when complete. Answers "" or the reason it failed.
std::string kopiereDatendatei(const std::string& quelle, const std::string& ziel);
