#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/konstanten.h"

#include "umverteiler.h"

class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

// The fast engine of the per-student redistribution. It walks the same search in the same
// order as the reference form and gives exactly its results, but keeps
// - the course-size value as a running sum that changes only for the two courses a trial
//   moves a student between, instead of a sum over all courses at every complete choice;
// - the rails of the student's chosen courses as a bit set;
// - courses and enrolments as index arrays built when the engine is made.
// - a lower bound of the value below each choice: the student's remaining choices change the
//   value independently of each other (their candidate courses are distinct), so the value of
//   any completion is at least the value without them plus, for each, its cheapest candidate.
//   The reference keeps the last complete choice with the smallest value; the fast engine
//   finds that value first (cutting every subtree whose bound reaches the best found, starting
//   from the student's present courses when they are a valid choice), then walks the
//   reference's order backwards and stops at the first choice with that value. Without any
//   valid choice nothing is cut, so the courses of the last trial are the reference's.
//   (Students with an enrolment without a subject are searched in full: each visit reports it.)
// The model is written only when a student's search has ended: the best courses (or, after a
// failure, the courses of the last trial) are set in the order the reference would set them,
// so that participant lists come out in the same order too.
class CSchnelleUmverteilung : public CUmverteiler {
public:
    explicit CSchnelleUmverteilung(CPLN_Daten& daten);
    int verteileKollegiat(CPLN_O_Kollegiat& kollegiat) override;

private:
    struct Kurs {
        CPLN_O_Kurs* kurs = nullptr;
        // Rail indexes: the placements without the vacated rail, plus the tentative rail.
        std::array<int, kMaxPlatzierungen + 1> schienen{};
        int schienenAnzahl = 0;
        std::uint64_t maske = 0;       // the same as bits, while every rail index is below 64
        bool selbstKollision = false;  // a rail twice in its own list
        bool zaehlt = false;           // contributes to the course-size value
        int teilnehmer = 0;
        long long beitrag = 0;
        int opt = 0;  // the limits, kept here for the value formula
        int max = 0;
        int min = 0;
        int tabellenAnfang = 0;  // contributions for 0.. participants in m_tabelle
        int tabellenLaenge = 0;
        bool fixiert = false;
    };
    // What the search needs of a subject at one level, the same for all its students.
    struct FachNiveau {
        const CPLN_O_Fach* fach = nullptr;
        bool imSpiel = false;
        bool eingefroren = false;
        bool hatKurse = false;              // a filled course slot (fixed ones too)
        int kandidatAnfang = 0;             // its free courses in slot order, in m_fachKandidaten
        int kandidatEnde = 0;
    };
    enum class Modus { OhneFach, NichtImSpiel, Behalten, KeineKurse, Waehlen };
    struct Eintrag {
        CPLN_O_Belegung* belegung = nullptr;
        Modus modus = Modus::Waehlen;
        int aktuell = -1;         // course index, -1 for none
        int ersterKandidat = 0;   // range in m_fachKandidaten
        int kandidatEnde = 0;
        int zuwachsAnfang = 0;    // its candidates' value increases start here in m_kandidatZuwachs
        int bester = -1;
        long long gesetztUm = 0;  // clock of the last trial assignment, 0 for none
        int waehlenDanach = 0;    // choosing entries after this one
        long long herausnahme = 0;  // how much the value drops when this entry leaves its course
        long long restZuwachs = 0;  // sum of the cheapest increases of the choosing entries after it
    };

    int kursIndex(CPLN_O_Kurs* kurs);
    int neuerKurs(CPLN_O_Kurs* kurs);
    int schienenIndex(const CPLN_O_Schiene* schiene);
    const FachNiveau& fachNiveau(CPLN_O_Fach& fach, Niveau niveau);
    static long long beitrag(const Kurs& kurs, long long teilnehmer);
    long long beitrag(const Kurs& kurs) const;
    void zaehle(int kurs, int aenderung);
    void setze(Eintrag& eintrag, int kurs);
    bool passt(int kurs) const;
    void belege(int kurs, bool setzen);
    int wert() const;
    int rest(int naechster);
    int suche(int index);
    void bereiteKollegiatVor(CPLN_O_Kollegiat& kollegiat);
    // Whether each course of a choosing entry (its candidates and its course at the start)
    // belongs to that entry alone: then the choices change the value independently.
    bool schrankeMoeglich();
    long long schranke(const Eintrag& eintrag, long long basis, int k) const;

    // The bounded search in two passes: the smallest value of a complete choice, then the last
    // complete choice with that value, found by walking the reference's order backwards.
    void sucheMinimum(int index);
    bool sucheLetzteBeste(int index, long long ziel);
    long long wertDerJetzigenWahl();
    void bereiteSchrankeVor();
    long long beitragBei(const Kurs& kurs, int teilnehmer) const;
    // The value with the choosing entries from `index` on taken out of their courses.
    long long wertOhneWahlenAb(int index) const;
    void merkeHerausnahme(Eintrag& eintrag) const;

    CPLN_Daten& m_daten;
    std::vector<Kurs> m_kurse;
    std::vector<const CPLN_O_Schiene*> m_schienen;  // in rail-list order; the index is the bit
    long long m_wert = 0;
    std::vector<std::uint64_t> m_belegt;
    bool m_einWort = true;  // every rail index below 64: sets are one word
    std::vector<Eintrag> m_eintraege;
    std::vector<FachNiveau> m_faecher;
    std::vector<int> m_fachKandidaten;
    CPLN_O_Kollegiat* m_kollegiat = nullptr;
    long long m_uhr = 0;
    bool m_schranke = false;  // bound pruning allowed for this student
    // The value of the student's present courses when they are a collision-free choice of the
    // search: no better choice can be worse, so bounds prune from the first step.
    long long m_obergrenze = kMaxWert;
    long long m_bestes = kMaxWert;

    bool m_abgebrochen = false;
    std::vector<int> m_gesehenUm;   // per course: the student for whom it was last seen
    std::vector<int> m_besitzer;    // per course: the entry of that student it belongs to
    int m_kollegiatNummer = 0;
    std::vector<long long> m_kandidatZuwachs;  // per student: value increase of joining each candidate
    // Contributions of the counted courses for the participant numbers they will likely see.
    std::vector<long long> m_tabelle;
    long long m_start = 0;
};
