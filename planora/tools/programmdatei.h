#pragma once

#include <filesystem>

// The running program's own file, to find the folder of its settings file and of TCLASSK: on
// Linux the target of /proc/self/exe, on Windows the module's file name. Where the system does
// not tell, `argv0` as the program was called: resolved against the current folder when it
// names a folder, else looked up in PATH as the shell did. Empty when nothing is found.
std::filesystem::path laufendesProgramm(const char* argv0);
