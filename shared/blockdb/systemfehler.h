#pragma once

#include <string>
#include <system_error>

namespace blockdb {

// The German text of a failed system call for the user, followed by the system's own text in
// brackets ("Kein Platz mehr auf dem Datenträger (No space left on device)"), so that a
// German message stays German and the original is still there for whoever looks it up.
// Windows-1252 like every text of the core. Codes without a German text give the original.
std::string systemFehlerText(std::error_code fehler);
std::string systemFehlerText(int errnoWert);

}  // namespace blockdb
