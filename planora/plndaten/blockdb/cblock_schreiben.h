#pragma once

#include <filesystem>
#include <string>

class CPLN_Daten;
namespace blockdb {
class Datenbank;
}

// Stores the whole plan into an existing Block database: gives every record a fresh
// identifier, takes all references from the links between the records, and rewrites the
// nine tables. The file is changed all-or-nothing: the tables are emptied and written in one
// transaction, so a failed save leaves the file exactly as it was.
class CBLOCK_Schreiben {
public:
    explicit CBLOCK_Schreiben(CPLN_Daten& daten);

    // 1 when every step succeeded, else 0. The file must already hold the nine tables.
    int schreibe(const std::string& pfad) { return schreibeDatei(pfad, pfad); }
    // Writes the file `datei` and names it `name` in the messages (a save that goes through a
    // working copy names the target).
    int schreibeDatei(const std::string& datei, const std::string& name);
    int schreibeInDatei(const std::filesystem::path& datei, const std::string& name);

    // New identifiers and sort numbers in list order; references from the links.
    void nummeriereNeu();

    // The engine's text of the last failure (also shown in the message box); empty after
    // success.
    const std::string& fehlerText() const { return m_fehlerText; }

private:
    struct Schritt;
    void schreibeSchule(blockdb::Datenbank& datenbank);
    void schreibeSchuljahr(blockdb::Datenbank& datenbank);
    void schreibeFaecher(blockdb::Datenbank& datenbank);
    void schreibeLehrer(blockdb::Datenbank& datenbank);
    void schreibeKurse(blockdb::Datenbank& datenbank);
    void schreibeKollegiaten(blockdb::Datenbank& datenbank);
    void schreibeBelegungen(blockdb::Datenbank& datenbank);
    void schreibeSchienen(blockdb::Datenbank& datenbank);
    void schreibeKurseInSchienen(blockdb::Datenbank& datenbank);

    void meldeFehler(const std::string& text);

    CPLN_Daten& m_daten;
    std::string m_fehlerText;
};
