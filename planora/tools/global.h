#pragma once

#include <atomic>
#include <mutex>

class CHinweisBox;
class CPLN_Daten;
class CPlanungsAnsicht;

// Program-wide locks and flags, and the access point to the one planning data object.
// One instance lives as long as the main window; tests make their own.
class CGlobal {
public:
    CGlobal() = default;
    CGlobal(const CGlobal&) = delete;
    CGlobal& operator=(const CGlobal&) = delete;
    ~CGlobal();

    // The distribution lock is reentrant: showing a proposal takes it again inside.
    std::recursive_mutex& verteilungsSperre() { return m_verteilung; }
    std::mutex& neuesErgebnisSperre() { return m_neuesErgebnis; }
    std::mutex& rangSperre() { return m_rang; }
    std::mutex& pauseSperre() { return m_pause; }
    std::mutex& laufSperre() { return m_lauf; }

    std::atomic<int> stopp{0};        // set when the planning data is destroyed
    std::atomic<int> pause{0};        // toggled under the pause lock
    std::atomic<int> auswahlModus{0}; // selection mode of the board

    // The view the core reports to (set by the window side, none headless).
    CPlanungsAnsicht* ansicht = nullptr;
    // Where engine errors are shown (a message box; the console without a screen).
    CHinweisBox* hinweisBox = nullptr;

    // The planning data, created at first access. With `behalten` 0 the access forgets the
    // object (whoever deletes it calls this from its destructor) and answers none.
    CPLN_Daten* planungsdaten(int behalten);
    // The planning data if it exists, without making it (for code that runs at the end).
    CPLN_Daten* vorhandenePlanungsdaten() const { return m_daten; }
    // Clears the access when it holds exactly this object.
    void vergiss(const CPLN_Daten* daten);

private:
    std::recursive_mutex m_verteilung;
    std::mutex m_neuesErgebnis;
    std::mutex m_rang;
    std::mutex m_pause;
    std::mutex m_lauf;
    CPLN_Daten* m_daten = nullptr;
};

// The process-wide skip-restart flag: once set (new command, or an administration container
// opened), ending the program does not start the preparation program again. A non-zero
// argument sets it; the answer is always its value. It is never reset.
int neustartUnterdrueckt(int setzen);
