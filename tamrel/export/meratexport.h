#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CMeratSchreiber;
class CTamrelDialoge;

// Records written per file.
struct MeratAnzahlen {
    int kollegiaten = 0;
    int grundkurse = 0;
    int bloecke = 0;
    int kurseInBloecken = 0;
};

// The export of one cohort from a Block database into the administration program's text
// files. The database is opened read-only for each call and closed again. Every failure of the
// database or of a file throws CExportFehler.
//
// Identifiers are compared without trailing blanks, and an identifier that is empty (or only
// blanks, as the planning program stores an empty text) refers to nothing: an enrolment whose
// course slots are blank has no course.
class CMeratExport {
public:
    // The school year as the preparation program holds it: `schuljahrText` "2024/2025",
    // `schuljahrId` the SJ_VFP_ID that the blocks of that year carry in BL_SCHJ.
    CMeratExport(const std::string& blockDatenbank, std::string schuljahrText, std::string schuljahrId);
    // The database as a file-system path (every character the system allows).
    CMeratExport(std::filesystem::path blockDatenbank, std::string schuljahrText, std::string schuljahrId);

    static const char* const kDateiNamen[4];  // "MERAT.KO", "MERAT.GK", "MERAT.BL", "MERAT.CK"

    // The cohorts that can be exported: the first-year cohort (the year the school year
    // begins) and then the one before, each only when it has students.
    std::vector<std::string> kursphasen() const;
    // Writes the four files into `ordner` (ending in a separator) in the order KO, GK, BL, CK
    // and replaces the old ones as one set: all four or, when anything fails, none (the
    // administration program would read a mix of two exports as one). The texts are
    // Windows-1252 bytes with CR LF after every line. Progress goes to the status line of
    // `dialoge`, file errors to its DateiFehlerMeldung box.
    MeratAnzahlen exportiere(const std::string& kursphase, const std::string& ordner,
                             CTamrelDialoge& dialoge) const;
    MeratAnzahlen exportiereInOrdner(const std::string& kursphase, const std::filesystem::path& ordner,
                                     CTamrelDialoge& dialoge) const;

    // "Zum ausgewählten Schuljahr gibt es keine Kursphasen!" (Windows-1252).
    static std::string keineKursphasenText();

private:
    MeratAnzahlen exportiereMit(const std::string& kursphase, CMeratSchreiber& schreiber,
                                CTamrelDialoge& dialoge) const;

    std::filesystem::path m_blockDatenbank;
    std::string m_schuljahrText;
    std::string m_schuljahrId;
};
