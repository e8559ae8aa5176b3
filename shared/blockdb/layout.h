#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "datenbank.h"

// The layout of the Block database: nine tables with their fields and named indexes, in the
// order in which they are created.
namespace blockdb {

inline constexpr const char* kGebietsschema = ";LANGID=0x0409;CP=1252;COUNTRY=0";

const std::vector<TabellenDef>& blockLayout();
const TabellenDef& tabelle(const std::string& name);

// Creates a new Block database file with the nine tables and closes it.
void erzeugeBlockDatenbank(const std::string& pfad);
void erzeugeBlockDatenbankDatei(const std::filesystem::path& datei);

}  // namespace blockdb
