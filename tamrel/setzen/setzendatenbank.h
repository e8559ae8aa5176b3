#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blockdb/datenbank.h"

// A course of the Block database as the board uses it. Ids and field values are kept as
// stored, without trailing blanks (references are compared that way).
struct SetzenKurs {
    std::string id;       // KS_VFP_ID
    std::string bez;      // KS_BEZ
    std::string schj;     // KS_SCHJ
    std::string fach[4];  // KS_FA_ID1 .. KS_FA_ID4
    std::string jgst;     // KS_JGST
    std::string art;      // KS_LKGK
    std::string std;      // KS_STD
    long long sort = 0;   // KS_SORT
};

struct SetzenKollegiat {
    std::string id;       // KO_VFP_ID
    std::string kursph;   // KO_KURSPH
    std::string name;     // "KO_FAMNAME KO_RUFNAME"
    std::string parllKl;  // KO_PARLLKL
};

struct SetzenBlock {
    long long blId = 0;  // BL_ID
    std::string bez;     // BL_BEZ
    std::string vfpId;   // BL_VFP_ID
    int stunden = 0;     // BL_STD
};

// One enrolment: its two course slots, [0] BG_KS_ID_12 and [1] BG_KS_ID_13.
struct SetzenBelegung {
    long long bgId = 0;
    std::string koId;
    std::string kurs[2];
};

// A rail as it is saved into ckkurs: its name from the header (6 characters), its hours and
// its courses from the top.
struct CkkursSchiene {
    std::string name;
    int stunden = 0;
    std::vector<std::string> kursIds;
};

// The board's access to the Block database: one connection for the board's life, the courses,
// students, subjects and this year's blocks read once (the board changes none of them except
// through the calls below), enrolments always read from and written to the file. Every value
// from the file or the planner is bound as a parameter. Engine failures are blockdb::DbFehler.
class CSetzenDatenbank {
public:
    void oeffne(const std::string& pfad, const std::string& schuljahrId);
    void schliesse();
    bool istOffen() const { return m_datenbank.istOffen(); }

    // The blocks of the school year as they were when the file was opened, in table order.
    const std::vector<SetzenBlock>& bloecke() const { return m_bloecke; }
    // The ckkurs rows (CK_BL_ID, CK_KS_ID) in table order.
    std::vector<std::pair<std::string, std::string>> platzierungen();
    // The courses of the school year by KS_SORT.
    std::vector<const SetzenKurs*> kurseDesSchuljahrs() const;
    const SetzenKurs* kurs(std::string_view id) const;
    const SetzenKollegiat* kollegiat(std::string_view id) const;
    // FA_STDGK of a subject as a number; nothing when the subject does not exist.
    std::optional<int> fachStunden(std::string_view fachId) const;

    // ZaehleKursBelegungen: enrolments whose BG_KS_ID_12 or BG_KS_ID_13 is the course.
    int zaehleKursBelegungen(std::string_view kursId);
    // Enrolments with the course in slot `platz` (0: BG_KS_ID_12, 1: BG_KS_ID_13), or in either
    // slot (platz -1), in table order.
    std::vector<SetzenBelegung> belegungenMitKurs(std::string_view kursId, int platz);
    std::vector<SetzenBelegung> belegungenVon(std::string_view koId);
    // Writes a course id into slot `platz` of the enrolment at once.
    void setzeKurs(long long bgId, int platz, const std::string& kursId);

    // AlternativKurs: the courses (of any school year) that agree with `kurs` in each of
    // KS_FA_ID1..4, KS_JGST and KS_LKGK set for it, without the course itself, in table order.
    std::vector<SetzenKurs> parallelKurse(const SetzenKurs& kurs);

    // Deletes the course row (course of the school year with this id).
    void loescheKurs(std::string_view kursId);
    // BL_STD of the block with this BL_ID among the blocks of the school year; answers whether
    // there was one.
    bool setzeBlockStunden(long long blId, int stunden);

    // SchrCkkurs: ckkurs deleted, defined again and filled from the rails, all in one
    // transaction: on any failure ckkurs (and every block) stays exactly as it was and the
    // engine error is passed on. Each rail's block is found by the school year and the name;
    // a rail without one gives rows with empty CK_BL_ID and CK_VFP_ID. A rail's hours are
    // written into its block's BL_STD when they differ (the board moves hours with a rail's
    // contents); a rail of 0 hours leaves BL_STD alone.
    void schreibeCkkurs(const std::vector<CkkursSchiene>& schienen);

private:
    void leseKurse();
    void leseKollegiaten();
    void leseFaecher();
    void leseBloecke();
    void schreibeSchienen(const std::vector<CkkursSchiene>& schienen);

    blockdb::Datenbank m_datenbank;
    std::string m_schuljahrId;
    std::vector<SetzenKurs> m_kurse;  // table order
    std::map<std::string, std::size_t, std::less<>> m_kursIndex;
    std::map<std::string, SetzenKollegiat, std::less<>> m_kollegiaten;
    std::map<std::string, int, std::less<>> m_fachStunden;
    std::vector<SetzenBlock> m_bloecke;
};
