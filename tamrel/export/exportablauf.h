#pragma once

#include <functional>
#include <string>
#include <vector>

class CTamrelDialoge;
struct CTamrelZustand;

// What the export asks the user through windows of its own.
struct ExportAuswahl {
    // The open-file dialog for "FoxPro-Datenbanken (*.dbc)|*.dbc"; "" when cancelled.
    std::function<std::string()> waehleContainer;
    // The course-phase window with the cohorts offered; the chosen one, "" when cancelled.
    std::function<std::string(const std::vector<std::string>&)> waehleKursphase;
};

// The export as the menu "&Exportieren" and the button "Übertragen nach Sekura" run it, for the
// data file and school year of `zustand`: the container from MERAT.INI (or the dialog), which
// becomes `zustand.verwaltungsPfad`; the files beside it; the cohort from the window. Messages
// go to `dialoge` with the title "Kurs- und Blockbildung". Answers whether the files were written.
bool Exportieren(CTamrelZustand& zustand, CTamrelDialoge& dialoge, const ExportAuswahl& auswahl);

// The refusal when the container's path names no MR.DBC, so that there is no folder beside it
// (Windows-1252; `pfad` is put in).
std::string KeinExportOrdnerText(const std::string& pfad);
