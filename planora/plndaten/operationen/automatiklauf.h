#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "automatikfortschritt.h"
#include "plndaten/pln_daten.h"

class CPLN_O_Kurs;
class CPLN_O_Schiene;

// One automatic distribution run as a front end drives it: start it on the marked courses
// and rails (or on lists it names), follow its progress, show proposal n, and end it, with or
// without taking over the proposal on display. The planning board and the command-line
// program are two thin clients of this one protocol.
//
// Threads: call it from the thread that owns the planning data (the board's main thread);
// stand() and halteSucheAn() from any thread. The search and the notifier run as the
// automatic distribution runs them (CPLN_Automatik): the search holds the distribution lock
// during each evaluation and while it stores a proposal, and showing a proposal takes the
// same lock, so a proposal is never shown from a half-made evaluation. The progress interface
// is called on the notifier thread, at most every 500 ms.
class CAutomatikLauf {
public:
    enum class Start {
        Gestartet,
        LaeuftSchon,          // an automatic run is active
        BearbeitenGesperrt,   // a background operation runs
        OhneAuswahlModus,     // the board's selection mode is off
    };
    enum class Uebernahme {
        Beendet,                 // the run ends and takes the proposal over
        KeinLauf,                // no run of this object is active
        KeinVorschlagAngezeigt,  // nothing on display to take over
        MitKollisionen,          // the proposal on display leaves students in collision
    };
    struct Platzierung {
        CPLN_O_Kurs* kurs = nullptr;
        CPLN_O_Schiene* schiene = nullptr;  // none when the proposal leaves the course out
    };
    struct Vorschlag {
        int rang = 0;  // from 0
        int kollisionen = 0;
        int wert = 0;
        std::vector<Platzierung> platzierungen;  // in the order the courses are distributed
        std::vector<std::string> bericht;        // its report lines (Windows-1252)
    };

    // `fortschritt` (may be none) receives the snapshots of every run this object starts and
    // must outlive it.
    explicit CAutomatikLauf(CPLN_Daten& daten, CAutomatikFortschritt* fortschritt = nullptr);
    // A run of this object that is still active ends without take-over; waits for its end.
    ~CAutomatikLauf();
    CAutomatikLauf(const CAutomatikLauf&) = delete;
    CAutomatikLauf& operator=(const CAutomatikLauf&) = delete;

    // Marks exactly these courses and rails (all other marks are cleared), switches the
    // selection mode on, sets the options and starts.
    Start starte(const std::vector<CPLN_O_Kurs*>& kurse, const std::vector<CPLN_O_Schiene*>& schienen,
                 const CPLN_Daten::Optionen& optionen);
    // Starts on the courses and rails marked on the board, with the options as they stand or
    // with these.
    Start starteMitMarkierungen();
    Start starteMitMarkierungen(const CPLN_Daten::Optionen& optionen);

    // Whether the run this object started is active (until its cleanup has finished).
    bool aktiv() const;
    bool sucheLaeuft() const;
    CAutomatikStand stand() const;
    // The snapshot taken when the search had ended (what a final report names).
    CAutomatikStand endStand() const;
    // Waits until the search has ended, at most `frist`; answers whether it has.
    bool warteAufSuchende(std::chrono::milliseconds frist) const;
    // Stops the search after the evaluation in hand; the proposals stay. Any thread.
    void halteSucheAn();

    // The ranked proposals as they stand (best first).
    std::vector<Vorschlag> vorschlaege() const;
    // Shows the proposal at rank `rang` (from 0) on the board, as the board's proposal display
    // does; answers false when there is no such proposal (then the search's current placement
    // is shown while the store is empty).
    bool zeigeVorschlag(int rang);
    // The proposal on display, at the rank it holds now (a better one may have come in since
    // it was shown); none when nothing is shown.
    std::optional<Vorschlag> angezeigterVorschlag() const;

    // "Aus&wahl übernehmen": ends the run taking over exactly the proposal on display, if it
    // leaves no student in collision. The take-over itself happens on the search thread;
    // warteAufEnde() and then uebernommen() tell how it went.
    Uebernahme uebernimmAngezeigten();
    // "Automatik &Ende": ends the run; everything is as before the start.
    void beende();
    // Waits until the run has cleaned up (not from the progress interface's calls).
    void warteAufEnde();
    // After the end: whether the courses now lie in the rails of the proposal taken over.
    bool uebernommen() const;

private:
    Start starteLauf();
    Vorschlag vorschlagAusSlot(int slot, int rang) const;

    CPLN_Daten& m_daten;
    CAutomatikFortschritt* m_fortschritt;
    bool m_gestartet = false;
};
