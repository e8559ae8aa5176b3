#pragma once

#include <QString>

class CMDIKundB;

// The start-up sequence of the preparation program: find TCLASSK in the folder of the command
// line or beside the program (the missing-pointer window when there is none), read the path of
// the Block database, let the planner choose another file where the folder or the file is
// missing or empty, check the file (TestBBOk), take its school year into the caption and show
// the selection window. Without a usable file it leads to the import.
class CTamrelStart {
public:
    explicit CTamrelStart(CMDIKundB& fenster) : m_fenster(fenster) {}

    void fuehreAus(const QString& befehlszeile, const QString& programmOrdner);

private:
    // Steps 3 to 6; false when the sequence goes on with the import hint (step 7).
    bool ladeDatendatei();
    void importHinweis();
    void importiere();

    CMDIKundB& m_fenster;
};
