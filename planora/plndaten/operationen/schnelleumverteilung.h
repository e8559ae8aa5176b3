#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "umverteiler.h"

class CPLN_O_Belegung;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

// The fast engine of the per-student redistribution. It walks the same search in the same
// order as the reference form and gives exactly its results, but keeps
// - the course-size value as a running sum that changes only for the two courses a trial
//   moves a student between, instead of a sum over all courses at every complete choice;
// - the rails of the student's chosen courses as a bit set;
// - courses and enrolments as index arrays built when the engine is made.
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
        std::vector<int> schienen;     // rail indexes (placements without the vacated rail, plus the tentative)
        bool selbstKollision = false;  // a rail twice in its own list
        bool zaehlt = false;           // contributes to the course-size value
        int teilnehmer = 0;
        long long beitrag = 0;
    };
    enum class Modus { OhneFach, NichtImSpiel, Behalten, KeineKurse, Waehlen };
    struct Eintrag {
        CPLN_O_Belegung* belegung = nullptr;
        Modus modus = Modus::Waehlen;
        int aktuell = -1;         // course index, -1 for none
        int ersterKandidat = 0;   // range in m_kandidaten
        int kandidatEnde = 0;
        int bester = -1;
        long long gesetztUm = 0;  // clock of the last trial assignment, 0 for none
    };

    int kursIndex(CPLN_O_Kurs* kurs);
    long long beitrag(const Kurs& kurs) const;
    void zaehle(int kurs, int aenderung);
    void setze(Eintrag& eintrag, int kurs);
    bool passt(int kurs) const;
    void belege(int kurs, bool setzen);
    int wert() const;
    int rest(int naechster);
    int suche(int index);
    void bereiteKollegiatVor(CPLN_O_Kollegiat& kollegiat);

    CPLN_Daten& m_daten;
    std::vector<Kurs> m_kurse;
    std::unordered_map<const CPLN_O_Kurs*, int> m_kursIndex;
    std::unordered_map<const CPLN_O_Schiene*, int> m_schienenIndex;
    long long m_wert = 0;
    std::vector<std::uint64_t> m_belegt;
    std::vector<Eintrag> m_eintraege;
    std::vector<int> m_kandidaten;
    CPLN_O_Kollegiat* m_kollegiat = nullptr;
    long long m_uhr = 0;
    long long m_start = 0;
};
