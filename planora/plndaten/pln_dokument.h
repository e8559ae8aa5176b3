#pragma once

#include <string>

class CPLN_Daten;

// The document steps of the planning program that need no window: opening a Block database
// into the planning data and saving the planning data into a Block database. The windows add
// the splash picture, the title and the board refresh around them.
class CPLN_Dokument {
public:
    // `tclasskOrdner`: where the data path file is written after a save.
    CPLN_Dokument(CPLN_Daten& daten, std::string tclasskOrdner);

    // Empties the planning data and reads the file (an administration container "...MR.DBC" is
    // not read and suppresses the restart of the preparation program). Answers success, as the
    // document does: problems of the file are in the message list and in leseErgebnis.
    bool oeffne(const std::string& pfad);

    // Saves under `pfad`: under another name the open file is copied first, so that tables the
    // planning program does not rewrite come along. The target file changes only when the whole
    // save succeeds. Answers whether it succeeded; afterwards the data path file names the file.
    bool speichere(const std::string& pfad);

private:
    bool schreibeInKopie(const std::string& pfad);

    CPLN_Daten& m_daten;
    std::string m_tclasskOrdner;
};

// Whether two paths name the same file for the document: equal, or equal ignoring case and
// one file on a file system that ignores case.
bool gleicherPfad(const std::string& a, const std::string& b);
