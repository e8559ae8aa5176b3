#pragma once

#include <optional>
#include <string>

#include "tamrel/glkub.h"

// The data file of the preparation program at start-up and when the planner picks another one
// (the part of WaehleDatendatei after its open-file dialog, and the reading of TCLASSK with the
// retry of DateiFehlerMeldung). Paths are Windows-1252 texts like every path of the core.

enum class DatendateiWahl {
    Gesetzt,                   // TCLASSK names the file; DatenOrdner and DatenDatei are set
    Ungueltig,                 // no folder or no file name: "ungültiger Datenpfadname!"
    Leer,                      // length 0 (or not readable): "Datendatei ist leer!"
    TclasskSchreibgeschuetzt,  // TCLASSK could not be written: the choice counts as cancelled
};

// The chosen name trimmed (and in upper case where file names ignore case), split with
// TrennePfad, checked, and written as the only line of TCLASSK in `tclasskOrdner` (which ends
// in a separator). Only a successful choice changes `zustand`.
DatendateiWahl UebernimmDatendatei(CTamrelZustand& zustand, const std::string& gewaehlt,
                                   const std::string& tclasskOrdner);

// The texts the window shows for Ungueltig and Leer (Windows-1252).
std::string UngueltigerDatenpfadText();
std::string LeereDatendateiText();

// Whether "TCLASSK" exists in `ordner` (the folder is used as given: the name is appended).
bool TclasskVorhanden(const std::string& ordner);

// Start-up step 3: the path TCLASSK in `ordner` names. A file that exists but cannot be opened
// goes through DateiFehlerMeldung (error 75) and is tried again as long as the planner asks for
// it; none when it cannot be read in the end.
std::optional<std::string> LiesTclasskMitWiederholung(const std::string& ordner, CTamrelDialoge& dialoge);

// How the data file the state names looks on disk (start-up steps 4 and 5).
enum class DatendateiZustand { Vorhanden, OrdnerFehlt, DateiFehlt, DateiLeer };
DatendateiZustand PruefeDatendatei(const CTamrelZustand& zustand);
