#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/konstanten.h"

#include "exaktewahl.h"
#include "wahlbestaetigung.h"
#include "umverteiler.h"

class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

// The fast engine of the per-student redistribution. It gives exactly the reference form's
// results (the same courses, values, messages and participant order) without enumerating the
// student's choices: from the student's present courses, exchanges along negative cycles and
// chains reach the reference's choice or prove it (CWahlBestaetigung; most students keep most
// of their courses from one visit to the next); a row with courses of several rails among at
// most three is tried course by course that way. Where they cannot (more such rows or courses,
// no collision-free choice, the value at its cap), the choice is solved as an assignment
// problem (CExakteWahl). Both take polynomial time also when every student must fill every
// rail. It keeps
// - the course-size value as a running sum that changes only for the courses a student
//   moves between, instead of a sum over all courses at every complete choice;
// - courses and enrolments as index arrays built when the engine is made, read anew (and
//   kept where they stay) when one engine serves a series of evaluations;
// - from a student's second visit on, its exchanges' problems and its entries: stamps on the
//   courses' rails and the subjects' flags tell when they must be built anew (a candidate
//   moved to a rail the problem has a column for is only moved), so a visit mostly gives new
//   amounts and present courses to a problem it has.
// Students with an enrolment without a subject (each visit of it is reported), with a course
// without rails that two of their enrolments could both take (the value then does not add up
// per enrolment), or with too many courses of several rails are searched in full, in the
// reference's order.
// The model is written only when a student's search has ended: the best courses (or, after a
// failure, the courses of the last trials) are set in the order the reference would set them,
// so that participant lists come out in the same order too (unless the caller leaves that order
// open: see CUmverteiler::setzeTeilnehmerFolgeOffen()).
class CSchnelleUmverteilung : public CUmverteiler {
public:
    explicit CSchnelleUmverteilung(CPLN_Daten& daten);
    int verteileKollegiat(CPLN_O_Kollegiat& kollegiat) override;
    void liesPlanNeu() override;
    Maschine maschine() const override { return Maschine::Schnell; }
    void setzeTeilnehmerFolgeOffen(bool offen) override { m_folgeOffen = offen; }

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
        long long geaendertUm = 0;  // change clock of the last change of its participants
    };
    // What a student's choice reads of every candidate course, kept small and apart from the
    // rest: the amounts by which the value grows when one more joins it (zuwachs) and when the
    // student who is in it already chooses it again (abgang), and its rail.
    struct KursKurz {
        long long zuwachs = 0;
        long long abgang = 0;
        int schiene = 0;  // the one rail's index, or one of the marks below
        long long schienenUm = 0;  // m_aufbauUhr when its rails last changed
    };
    static constexpr int kOhneSchiene = -1;
    static constexpr int kMehrereSchienen = -2;
    static constexpr int kSelbstKollision = -3;
    // What the search needs of a subject at one level, the same for all its students.
    struct FachNiveau {
        CPLN_O_Fach* fach = nullptr;
        bool imSpiel = false;
        bool eingefroren = false;
        bool hatKurse = false;              // a filled course slot (fixed ones too)
        int kandidatAnfang = 0;             // its free courses in slot order, in m_fachKandidaten
        int kandidatEnde = 0;
        bool mehrereSchienen = false;       // one of them lies in several rails
        long long flaggenUm = 0;            // m_aufbauUhr when its flags last changed
        long long aufbauUm = 0;             // the later of that and its candidates' rail stamps
    };
    enum class Modus { OhneFach, NichtImSpiel, Behalten, KeineKurse, Waehlen };
    struct Eintrag {
        CPLN_O_Belegung* belegung = nullptr;
        Modus modus = Modus::Waehlen;
        int aktuell = -1;         // course index, -1 for none
        int ersterKandidat = 0;   // range in m_fachKandidaten
        int kandidatEnde = 0;
        bool mehrereSchienen = false;  // a candidate lies in several rails
        int fach = -1;                 // its subject at its level in m_faecher, -1 none
        long long aufbauUm = 0;        // its subject's stamps, 0 without one
        long long flaggenUm = 0;
        int bester = -1;
        long long gesetztUm = 0;  // clock of the last trial assignment, 0 for none
        int zeile = -1;           // its row in the exact search, when it chooses
    };

    int kursIndex(CPLN_O_Kurs* kurs);
    int neuerKurs(CPLN_O_Kurs* kurs);
    // Reads the course's participants, limits and rails from the plan.
    void liesKurs(std::size_t index);
    // Whether the plan's courses are those the engine holds first, in the same order.
    bool gleicheKursListe() const;
    int schienenIndex(const CPLN_O_Schiene* schiene);
    // The subject at the level, found once per engine: its index in m_faecher (the LK entry,
    // the GK entry after it).
    int fachNiveau(CPLN_O_Fach& fach, Niveau niveau);
    // Appends the candidates to m_fachKandidaten.
    FachNiveau liesFachNiveau(CPLN_O_Fach& fach, Niveau art);
    void liesFaecherNeu();
    static long long beitrag(const Kurs& kurs, long long teilnehmer);
    long long beitrag(const Kurs& kurs) const;
    void zaehle(int kurs, int aenderung);
    void setze(Eintrag& eintrag, int kurs);
    bool passt(int kurs) const;
    void belege(int kurs, bool setzen);
    int wert() const;
    int rest(int naechster);
    int suche(int index);

    // The full search in the reference's order, with the model written as the reference
    // leaves it.
    int sucheVoll(CPLN_O_Kollegiat& kollegiat);
    // Counts the student's choosing entries per course, for ohneEigene().
    void zaehleEigene();
    // A course's participants without the student's choosing entries.
    int ohneEigene(int index) const;
    // What the value grows by when the student joins the course.
    long long zuwachs(int index) const;
    void merkeZuwaechse(int index);
    // The exact search's choice reached from the student's present courses by a few
    // exchanges; false when that does not work (the caller then solves in full).
    bool verbessereAktuelleWahl();
    using Ergebnis = CWahlBestaetigung::Ergebnis;
    // The exchanges' problem from the present courses, with the row of entry `verzweigung`
    // (-1: none) alone on its candidate `nummer`; solved in the student's kept problem for it.
    Ergebnis pruefeZweig(int verzweigung, int nummer);
    // Builds that problem into the student's `aufgabe` (its solver, the course of each
    // candidate, its columns); Erreicht when it is ready to be solved, else the answer it ends
    // with (given up; no choice on the branch's course).
    struct Aufgabe;
    Ergebnis baueZweig(int verzweigung, int nummer, Aufgabe& aufgabe);
    // Takes the rails of a course kept or tried for the others; false when one is taken.
    bool belegeFest(const Kurs& kurs);
    // Sets every entry's `bester` course from the exchanges' answer.
    void uebernimmZweig(const Aufgabe& aufgabe);
    // The student's choice as an assignment problem; false when it needs the full search.
    bool stelleWahlAuf();
    std::uint64_t lokaleSchienen(const Kurs& kurs);
    void setzeGewaehlt();
    // Sets every entry's `bester` course, in the order of the entries.
    void setzeBeste();
    // Whether no candidate course of the student's choosing entries has changed its
    // participants since `stand`: then the search would choose the same again.
    bool unveraendertSeit(long long stand) const;
    // An active enrolment as the student's entries start from it.
    struct Vorlage {
        CPLN_O_Belegung* belegung = nullptr;
        int fach = -1;  // index in m_faecher, -1 without a subject
        bool fixiert = false;
    };
    // A student's exchanges problem (without a branch, or one branch), kept from one visit to
    // the next: its rows, columns and candidates depend on the rails of its candidates and kept
    // courses, the flags and the plan's lists only, so a next visit gives only the amounts and
    // the present courses anew. Every candidate of a row is given, those that cannot be taken
    // (on a kept course's rail, in a rail twice) on the one blocked column.
    struct Aufgabe {
        CWahlBestaetigung pruefung;
        std::vector<int> kurse;  // the course of each candidate given
        int spalten = 0;
        int gesperrt = -1;       // the blocked column, -1: none yet
        int verzweigung = -1;    // the branch's entry, -1: none
        int lesung = -1;         // m_lesung when it was built, -1: none
        long long gebautUm = 0;  // m_aufbauUhr then
        std::vector<int> spalteVon;  // per rail (then per row's "no rail" place): its column, -1 none
    };
    // Moves the candidates whose rails changed to their new rails' columns (a rail or "no
    // rail" place without one gets a new column); false when more than that changed (it is
    // built anew then).
    bool passeSpaltenAn(Aufgabe& aufgabe);
    // The kept problem's column for a rail or "no rail" place, made when it has none.
    int spalteFuer(Aufgabe& aufgabe, int schluessel);
    int gesperrteSpalte(Aufgabe& aufgabe);
    // Whether a course is a candidate of the kept problem outside the row's range.
    bool inAndererZeile(const Aufgabe& aufgabe, int kurs, int anfang, int ende) const;
    // Gives the kept problem (of the branch on candidate `nummer`) the present amounts and
    // courses; false when its rows are not the student's choosing entries.
    bool erneuereAufgabe(Aufgabe& aufgabe, int nummer);
    // The student's problem at `platz` (0: without a branch, 1 + n: the branch on candidate n).
    Aufgabe& aufgabeFuer(size_t platz);
    // Whether the flags of the student's subjects, the rails of its kept courses and (with
    // `mitKandidaten`) the rails of its candidates are those of `stand`.
    bool gleicherAufbauSeit(long long stand, bool mitKandidaten) const;
    // Notes a problem just built as kept: what it rests on, and its columns by rail.
    void merkeAufbau(Aufgabe& aufgabe, int verzweigung);
    // What the engine keeps of a student from one visit to the next.
    struct Gedaechtnis {
        CPLN_O_Kollegiat* kollegiat = nullptr;
        long long stand = 0;  // change clock when its last choice was set
        bool gueltig = false;
        // The active enrolments, found once (in m_vorlagen): an engine that reads the plan anew
        // serves a series of evaluations, in which the students' enrolments do not change.
        int vorlagenAnfang = 0;
        int vorlagenAnzahl = 0;
        int epoche = -1;  // m_faecherEpoche when they were found
        std::vector<Aufgabe> aufgaben;  // without a branch, then per branch, from its second visit
        bool besucht = false;
        // Its entries, kept while the plan is not read anew (m_leseNummer when they were made).
        std::vector<Eintrag> eintraege;
        int eintraegeGelesen = -1;
        int eintraegeLesung = -1;  // m_lesung and m_faecherEpoche then: see frischeAuf()
        int eintraegeEpoche = -1;
        // Found with the entries: the choosing ones in their order (the exchanges' rows; on a
        // first visit in m_waehlendeEinmalig, so that a single pass allocates nothing per
        // student), the one whose candidates lie in several rails (-1: none), and whether the
        // exchanges cannot model them (an entry without a subject, more or longer such rows).
        std::vector<int> waehlende;
        int verzweigung = -1;
        bool ohneTausch = false;
    };
    Gedaechtnis& gedaechtnis(CPLN_O_Kollegiat& kollegiat);
    // verteileKollegiat() with the student's entries in m_eintraege.
    int verteile(CPLN_O_Kollegiat& kollegiat, Gedaechtnis& gemerkt);
    void findeBelegungen(Gedaechtnis& gedaechtnis);
    void bereiteKollegiatVor(Gedaechtnis& gedaechtnis);
    void ordneZeilen(Gedaechtnis& gedaechtnis);
    // The student in hand's choosing entries (see Gedaechtnis::waehlende).
    const std::vector<int>& waehlende() const {
        return m_gemerkt->besucht ? m_gemerkt->waehlende : m_waehlendeEinmalig;
    }
    // Takes the entries of an earlier reading of the plan over when what they were made from
    // still holds (the same lists, the subjects' flags, the present courses); false when they
    // must be made anew.
    bool frischeAuf(const Gedaechtnis& gedaechtnis);
    // An entry as a visit starts it: no best course or trial yet, no row.
    static void beginneBesuch(Eintrag& eintrag);
    // The student's present courses with the potentials of its last choice, as a guess.
    void vermuteAktuelleWahl();
    void merkePotentiale();
    void setzeLetzteProben();
    int kandidat(const Eintrag& eintrag, int nummer) const {
        return m_fachKandidaten[static_cast<size_t>(eintrag.ersterKandidat + nummer)];
    }
    long long beitragBei(const Kurs& kurs, int teilnehmer) const;

    CPLN_Daten& m_daten;
    std::vector<Kurs> m_kurse;  // the plan's courses first, then those of other school years
    int m_planKurse = 0;
    std::vector<KursKurz> m_kurz;  // parallel to m_kurse
    // Parallel to m_kurse: each course's zuwachs, outside erneuereAufgabe() always.
    std::vector<long long> m_jetzt;
    std::vector<const CPLN_O_Schiene*> m_schienen;  // in rail-list order; the index is the bit
    std::vector<const CPLN_O_Schiene*> m_alteSchienen;  // those of the last reading
    long long m_wert = 0;
    std::vector<std::uint64_t> m_belegt;
    bool m_einWort = true;  // every rail index below 64: sets are one word
    std::vector<Eintrag> m_eintraege;
    std::vector<FachNiveau> m_faecher;
    std::vector<Vorlage> m_vorlagen;  // the students' active enrolments, see Gedaechtnis
    int m_faecherEpoche = 0;  // counts the times m_faecher was emptied
    std::vector<int> m_fachKandidaten;
    CPLN_O_Kollegiat* m_kollegiat = nullptr;
    long long m_uhr = 0;
    long long m_start = 0;

    CExakteWahl m_wahl;
    long long m_aenderungen = 0;       // change clock of the participant counts
    std::vector<Gedaechtnis> m_gedaechtnisse;
    std::vector<int> m_eigeneUm;       // per course: the student whose choosing entries sit in it
    std::vector<int> m_eigene;         // how many of them
    std::vector<int> m_eigeneKurse;
    std::vector<int> m_vermutung;
    std::array<long long, 64> m_potentialSchiene{};
    long long m_basis = 0;             // the value with the choosing entries out of their courses
    std::vector<int> m_zeilenEintrag;  // per row: its entry
    int m_kollegiatNummer = 0;
    std::vector<int> m_gesehenUm;      // per course: the student for whom it was last a candidate without rails
    std::vector<int> m_besitzer;       // per course: the row it was that for
    Gedaechtnis* m_gemerkt = nullptr;  // the student in hand's
    CWahlBestaetigung::Arbeitsraum m_arbeitsraum;  // shared by all kept problems
    std::vector<Aufgabe> m_einmalig;  // the problems of a student's first visit, not kept
    std::vector<int> m_waehlendeEinmalig;  // its choosing entries
    int m_lesung = 0;                  // counts the times more than rails and subjects' flags changed
    int m_leseNummer = 0;              // counts the times the plan was read
    bool m_strukturGeaendert = false;  // while the plan is read: more than that changed
    long long m_aufbauUhr = 0;         // stamps the changes of courses' rails and subjects' flags
    std::vector<int> m_zeilenAktuell;  // per row of a kept problem: its entry's present course
    int m_zweigNummer = 0;               // counts the exchanges' problems
    std::vector<int> m_festUm;           // per rail: the problem in which a kept course takes it
    std::vector<int> m_zweigGesehenUm;   // per course: the problem in which a row had it without rails
    std::vector<int> m_knotenUm;         // per rail (rows after them): the problem it has a column for
    std::vector<int> m_knotenDerSchiene; // per rail (rows after them): that column
    std::vector<int> m_lokalUm;        // per rail: the student for whom it has a local bit
    std::vector<int> m_lokaleSchiene;  // per rail: that bit
    std::vector<int> m_lokalZuSchiene; // per bit: the rail
    int m_lokaleAnzahl = 0;
    // Contributions of the counted courses for the participant numbers they will likely see.
    std::vector<long long> m_tabelle;
    bool m_folgeOffen = false;  // see setzeTeilnehmerFolgeOffen()
};
