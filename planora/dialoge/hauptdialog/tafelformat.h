#pragma once

struct CFormatDaten;

// The display settings the board and its dialogs use: those of the program's settings file,
// or the defaults while no settings file is registered (a window made on its own in a test).
CFormatDaten& tafelFormat();
