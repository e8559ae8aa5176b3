#pragma once

#include <filesystem>
#include <string>

class CPLN_Daten;

// The document steps of the planning program that need no window: opening a Block database
// into the planning data and saving the planning data into a Block database. The windows add
// the splash picture, the title and the board refresh around them.
//
// Paths come as Windows-1252 texts (like every text of the core) or as file-system paths,
// which keep every character the system allows; the text functions convert and call the
// path functions.
class CPLN_Dokument {
public:
    // `tclasskOrdner`: where the data path file is written after a save.
    CPLN_Dokument(CPLN_Daten& daten, std::string tclasskOrdner);
    CPLN_Dokument(CPLN_Daten& daten, std::filesystem::path tclasskOrdner);

    // Empties the planning data and reads the file (an administration container "...MR.DBC" is
    // not read and suppresses the restart of the preparation program). Answers success, as the
    // document does: problems of the file are in the message list and in leseErgebnis.
    bool oeffne(const std::string& pfad);
    bool oeffneDatei(const std::filesystem::path& datei);
    // The engine's error number that ended the last read (0 when none did; see CBLOCK_Lesen).
    int leseFehlerNummer() const { return m_leseFehlerNummer; }

    // What a save does with a target that exists and is not the open file.
    enum class Vorhandene { Ersetzen, Behalten };

    // Saves under `pfad`: under another name the open file is copied first, so that tables the
    // planning program does not rewrite come along. The target changes in one step when the
    // whole save succeeded and not at all otherwise (see blockdb::ErsatzDatei: links are
    // written through, a folder or device is refused, a replaced file keeps its permissions).
    // Answers whether it succeeded (fehlschlag() says why not); afterwards the data path file
    // names the file by its absolute path.
    bool speichere(const std::string& pfad);
    bool speichereDatei(const std::filesystem::path& ziel, Vorhandene vorhandene = Vorhandene::Ersetzen);

    // Why the last save failed. The engine's or the file system's text has also gone to the
    // message box (CPLN_Daten::zeigeHinweis).
    struct Fehlschlag {
        enum class Art {
            Keiner,
            Ziel,       // the target is no file, or its folder does not exist
            Vorhanden,  // the target exists and was to be kept
            System,     // the file system refused (full, no permission, I/O error)
            Datenbank,  // the engine refused while writing (its text is in `grund`)
        };
        Art art = Art::Keiner;
        std::filesystem::path pfad;  // the file concerned as the caller named it
        std::string grund;           // German, Windows-1252, without the path
    };
    const Fehlschlag& fehlschlag() const { return m_fehlschlag; }

private:
    bool schreibeInKopie(const std::filesystem::path& ziel, Vorhandene vorhandene);
    void scheitere(Fehlschlag::Art art, const std::filesystem::path& pfad, const std::string& grund);

    CPLN_Daten& m_daten;
    std::filesystem::path m_tclasskOrdner;
    Fehlschlag m_fehlschlag;
    int m_leseFehlerNummer = 0;
};

// Whether two paths name the same file for the document: equal, or equal ignoring case and
// one file on a file system that ignores case.
bool gleicherPfad(const std::string& a, const std::string& b);
// The same for file-system paths: equal, or one file (a link, another spelling where case
// does not count).
bool gleicheDatei(const std::filesystem::path& a, const std::filesystem::path& b);
