#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the export files go. Folders are Windows-1252 texts that end in a separator, so that
// a file name is appended directly; "\" and "/" both separate folders.

// The folder of the administration database container: the path without its file name when
// it names MR.DBC (any case), none otherwise. A container in the root of a drive gives that
// root ("\MR.DBC" -> "\"). Where file names ignore case the folder is in upper case.
std::optional<std::string> ExportOrdner(std::string_view verwaltungsPfad);

// A folder given by the user, with a separator appended when it has none ("" stays "").
std::string OrdnerMitTrenner(std::string_view ordner);
