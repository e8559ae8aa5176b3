#pragma once

#include "tools/konstanten.h"

// One consistent picture of an automatic run: the numbers belong to the same moment (the
// search updates them together under one lock), so that "5 proposals, best 0/120, 812
// placements evaluated" never mixes two states.
struct CAutomatikStand {
    long long bewertungen = 0;   // placements evaluated by the search
    int vorschlaege = 0;         // proposals in the store
    int besteKollisionen = -1;   // key of the best proposal, -1 while there is none
    int besterWert = -1;
    int phase = kLeerlauf;       // kLeerlauf, kSucht, kFertig
    // Once the search has ended: whether it went through every placement (it was not
    // stopped or ended before).
    bool vollstaendig = false;
};

// What a front end learns about an automatic run while it searches, and how it stops the
// search (as QGIS's feedback object: a callback and a cancel question, no window types).
//
// Both are called on the notifier thread of the run: at most every 500 ms while the search
// runs, and once more with phase kFertig when it has ended. An implementation that touches
// windows hands the snapshot to its main thread.
class CAutomatikFortschritt {
public:
    virtual ~CAutomatikFortschritt() = default;
    virtual void meldeStand(const CAutomatikStand& stand) = 0;
    // True stops the search after the evaluation in hand; the proposals found so far stay
    // for showing and taking over.
    virtual bool abbrechen() { return false; }
    // The run has ended (after the take-over, if any, and the refresh of the board); called on
    // the search thread just before the run flag clears.
    virtual void laufBeendet(bool /*uebernommen*/) {}
};
