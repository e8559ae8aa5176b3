#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tamrel/setzen/schienentabelle.h"
#include "tamrel/setzen/setzendatenbank.h"

class CSetzenKurse;
struct KollisionsEintrag;

// "Kollisionen beseitigen": each student in "Kollisionen" is moved, course by course, from a
// colliding course into a parallel course that sits in one of the selected rails, until only
// one of the chosen courses is left to the student. To get there the student's other course
// in that rail may move to a parallel in another selected rail where the student has nothing,
// and a student of the parallel course may swap into the colliding course. A move is written
// only when all of its steps are possible.
class CKollisionenBeseitigen {
public:
    CKollisionenBeseitigen(CSetzenKurse& brett, const TabellenAuswahl& auswahl);
    void fuehreAus();

private:
    struct Umbelegung {
        long long bgId = 0;
        int platz = 0;
        std::string kursId;
    };
    struct Platz {
        bool nutzbar = false;
        std::optional<Umbelegung> tausch;
    };

    void beseitige(const KollisionsEintrag& kollision);
    // The first selected rail that holds the course, or -1.
    int schieneMit(const std::string& kursId) const;
    bool schieneHaeltEinen(int spalte, const std::set<std::string>& kurse) const;
    // SchFreimachen: the moves that take the student's other courses out of rail `schiene`;
    // nothing when one of them cannot move.
    std::optional<std::vector<Umbelegung>> schieneFreimachen(const std::string& koId, int schiene,
                                                             const std::string& kursId);
    // PlFreimachen: a student of the parallel course who can swap into the colliding course,
    // else whether the parallel course still has room.
    Platz platzFreimachen(const SetzenKurs& parallel, const std::string& kursId, const std::string& koId);
    void schreibe(const Umbelegung& umbelegung);

    CSetzenKurse& m_brett;
    TabellenAuswahl m_auswahl;
    std::set<std::string> m_gewaehlt;  // the chosen courses of "Nicht verteilte Kurse"
};
