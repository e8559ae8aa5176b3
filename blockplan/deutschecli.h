#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class Error;
class Validator;
}  // namespace CLI

// CLI11 speaks English; the program speaks German. Before the commands are added:
// vorbereiten() gives the help its German headings and the help option a German text (new
// commands and options take them over); after they are added, abschliessen() puts the
// commands into the group "Befehle" and names the value types in German.
void bereiteDeutscheHilfeVor(CLI::App& app);
void schliesseDeutscheHilfeAb(CLI::App& app);

// The German message of a wrong call (CLI11's own texts translated, the names and values it
// mentions kept), followed by where help is found.
std::string deutscheMeldung(const CLI::Error& fehler);

// Checks with German messages: a whole number from `min` to `max`, a number above 0, one of
// the names.
CLI::Validator zahlZwischen(long long min, long long max);
CLI::Validator positiveZahl();
CLI::Validator eineVon(const std::vector<std::string>& namen);
