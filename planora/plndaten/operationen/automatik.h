#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "automatikfortschritt.h"
#include "umverteiler.h"

class CPLN_Daten;
class CPLN_O_Kurs;
class CPLN_O_Schiene;
class CPLN_Zeiger;

// The automatic distribution: searches placements of the marked courses into the marked
// rails, evaluates each by redistributing the affected students, and keeps the complete
// placements as ranked proposals (collision count, then course-size value; at most 99).
//
// Threads: the search and a notifier run in the background; the main thread starts the run,
// shows proposals and ends the run. The search holds the distribution lock of CGlobal while it
// sets a tentative placement, evaluates it and stores a proposal, and showing a proposal takes
// the same lock, so a proposal is never shown from a half-made evaluation.
class CPLN_Automatik {
public:
    explicit CPLN_Automatik(CPLN_Daten& daten);
    ~CPLN_Automatik();
    CPLN_Automatik(const CPLN_Automatik&) = delete;
    CPLN_Automatik& operator=(const CPLN_Automatik&) = delete;

    // "Automatik &starten": only while editing is allowed and the selection mode is on, and
    // not while a run is active. Returns at once; answers whether a run started.
    bool starte();
    // Shows the proposal at the rank the planning data names (main thread).
    void zeigeVorschlag();
    // Takes the shown placements off the rails again.
    void entferneAngezeigte();
    // Ends the run, with or without taking over the proposal shown. The search thread then
    // restores the plan (and takes the proposal over) and clears the run flag.
    void beende(bool uebernehmen);
    // Waits until the search thread has finished its cleanup (for callers without a screen).
    void warteAufEnde();
    // Stops the search after the evaluation in hand; the run stays, with the proposals found
    // so far, until it is ended. Any thread.
    void halteSucheAn();

    // Where the notifier sends its snapshots; set it while no run is active (none: no one).
    void setzeFortschritt(CAutomatikFortschritt* fortschritt) { m_fortschritt = fortschritt; }
    // The run as it stands now, and as it stood when the search had ended (before a take-over
    // evaluates the proposal once more). Any thread.
    CAutomatikStand stand() const;
    CAutomatikStand endStand() const;
    // Placements evaluated in the current run.
    long long bewertungen() const { return stand().bewertungen; }
    // After the run: whether the proposal taken over now lies in the rails.
    bool uebernahmeGelungen() const { return m_uebernahmeGelungen; }

    // One evaluation of the course tentatively in the rail, as the search makes it (for
    // measurements and checks; no run may be active). Students keep the courses it gave them:
    // save and restore them around it.
    int bewerteProbe(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene);

private:
    void notifierLauf();
    void suchLauf();
    void baueArbeitslisten();
    void suche(CPLN_Zeiger* eintrag);
    bool abgelehnt(int wert);
    int bewerte(CPLN_O_Kurs& kurs);
    void speichereVorschlag();
    bool uebernimm(int slot, CPLN_Zeiger* eintrag);
    void wecke();
    void loescheArbeitslisten();
    bool sucheEnde() const;
    void setzePhase(int phase);
    void meldeStandAnFortschritt(bool endeMelden, bool& endeGemeldet);

    CPLN_Daten& m_daten;
    std::thread m_notifier;
    std::thread m_suche;
    std::mutex m_weckSperre;
    std::condition_variable m_wecker;
    std::atomic<CAutomatikFortschritt*> m_fortschritt{nullptr};
    std::atomic<int> m_anhalten{0};
    bool m_unterbrochen = false;  // the search left placements untried (search thread)
    std::atomic<bool> m_uebernahmeGelungen{false};
    // The snapshot: every number of it changes under this lock only.
    mutable std::mutex m_standSperre;
    CAutomatikStand m_stand;
    CAutomatikStand m_endStand;
    // The engine of the search's evaluations, read anew for each (search thread).
    std::unique_ptr<CUmverteiler> m_umverteiler;
    bool m_sucheLaeuft = false;  // within suche() of a run (search thread)
};
