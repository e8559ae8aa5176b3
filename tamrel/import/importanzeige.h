#pragma once

#include <string_view>

// The progress labels of the import window. Texts are Windows-1252.
class CImportAnzeige {
public:
    virtual ~CImportAnzeige() = default;
    // The hidden labels "Datenpfad:" and the result field with the new database path.
    virtual void datenPfad(std::string_view pfad) = 0;
    // "Erzeuge Tabelle:" and the German name of the table being filled ("Schule", "Lehrer" ...).
    virtual void tabelle(std::string_view name) = 0;
    // During the copy to a floppy target: the "Quelle : " and "Ziel   : " lines.
    virtual void kopie(std::string_view quelleZeile, std::string_view zielZeile) = 0;
};
