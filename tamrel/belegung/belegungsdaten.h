#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CTamrelZustand;

// A subject of a cohort's offering (fachang).
struct FachEintrag {
    std::string id;     // FA_VFP_ID
    std::string bez;    // FA_BEZ
    std::string beleg;  // FA_BELEG, the enrolment kinds the subject offers
};

struct KollegiatEintrag {
    std::string id;  // KO_VFP_ID
    std::string famName;
    std::string rufName;
};

// One enrolment of a student as the enrolment window shows it.
struct BelegungsZeile {
    std::int64_t bgId = 0;  // BG_ID; 0 for a row without enrolment
    std::string fachId;     // BG_FA_ID
    std::string art;        // BG_ART
    std::string kurs12;     // name of the course in BG_KS_ID_12 ("" when empty, the id when unknown)
    std::string kurs13;     // the same for BG_KS_ID_13

    bool operator==(const BelegungsZeile&) const = default;
};

struct KollegiatenBelegungen {
    std::vector<BelegungsZeile> leistungskurse;  // the first two of kind L, in table order
    std::vector<BelegungsZeile> grundkurse;      // all others, in table order
    // "Kollegiat hat keine Leistungskursbelegung!" or "Zu viele Leistungskurse!", else "".
    std::string meldung;
};

// The outcome of a change: done, or refused with the message to show (nothing written then).
struct BelegungsAenderung {
    bool erfolgt = false;
    std::string meldung;
    BelegungsZeile zeile;  // the enrolment as it is afterwards
};

// The data steps of the enrolment change window (frmBeleg) on the current Block database of a
// state (data file, school year): the cohorts, their students and subjects, a student's
// enrolments, and the three changes, each written at once in one transaction. The course slot
// of the cohort's current year is filled again with the course lookup of the presetting (year
// group "11" for the cohort that starts in the school year, "12" for the one before, then
// "50"), only for enrolment kinds that take a course in that year. Engine errors come as
// blockdb::DbFehler. Texts are Windows-1252.
class CBelegungsDaten {
public:
    explicit CBelegungsDaten(const CTamrelZustand& zustand);

    // The cohort that starts in the school year and the one before, each only with students.
    std::vector<std::string> kursphasen() const;
    // The students of a cohort, by family name and first name.
    std::vector<KollegiatEintrag> kollegiaten(const std::string& kursphase) const;
    // Subjects whose FA_BELEG begins with L (advanced courses), in table order.
    std::vector<FachEintrag> lkFaecher(const std::string& kursphase) const;
    // Subjects whose trimmed FA_BELEG is neither empty nor "L" (basic courses), in table order.
    std::vector<FachEintrag> gkFaecher(const std::string& kursphase) const;
    // The enrolment kinds of an offering pattern: its letters, blanks skipped.
    static std::vector<std::string> arten(const std::string& beleg);

    KollegiatenBelegungen belegungen(const std::string& kollegiatId) const;

    // Exchanges the subject of an advanced-course enrolment: both slots emptied, then the
    // first advanced course of the new subject into the current year's slot. Refused for a
    // row without enrolment, for an emptied row and for a subject the student already has in
    // another enrolment.
    BelegungsAenderung aendereLkFach(const std::string& kursphase, std::int64_t bgId,
                                     const std::string& neuesFach) const;
    // Exchanges the subject of a basic-course enrolment, keeping its kind: both slots are
    // emptied and the first basic course of the new subject fills the current year's slot.
    // Refused for a row without enrolment, for an emptied row, for an enrolment of kind L and
    // for a subject the student already has in another enrolment.
    BelegungsAenderung aendereGkFach(const std::string& kursphase, std::int64_t bgId,
                                     const std::string& neuesFach) const;
    // Changes the kind of a basic-course enrolment; L is refused. Kind B empties the first-year
    // slot, kind A the second-year slot.
    BelegungsAenderung aendereArt(std::int64_t bgId, const std::string& neueArt) const;

    static std::string keineKollegiatenText();  // "Zum ausgewählten Kursphase gibt es keinen Kollegiaten!"
    static std::string keinLkText();            // "Kollegiat hat keine Leistungskursbelegung!"
    static std::string zuVieleLkText();         // "Zu viele Leistungskurse!"
    static std::string erweiternText();         // "Erweitern der Belegung wird noch nicht unterstützt!"
    static std::string loeschenText();          // "Löschen der Belegung wird noch nicht unterstützt!"
    static std::string artLText();              // "Belegungsart L nicht erlaubt!"
    static std::string fachBelegtText();        // "Fach bereits belegt!"

private:
    BelegungsAenderung tauscheFach(const std::string& kursphase, std::int64_t bgId, const std::string& neuesFach,
                                   bool leistungskurs) const;

    std::string m_blockDatenbank;
    std::string m_schuljahrText;
    std::string m_schuljahrId;
};
