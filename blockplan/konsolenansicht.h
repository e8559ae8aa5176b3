#pragma once

#include <atomic>
#include <chrono>
#include <optional>

#include "plndaten/oberflaeche.h"

// The planning view of the command-line program: the message area is kept as text, the abort
// dialog waits for the worker (and gives up after a time limit or on Ctrl+C, as a user would).
// The automatic distribution reports its progress to the run's own progress interface, and
// the command reports a run without proposals itself.
class KonsolenAnsicht : public CPlanungsAnsicht {
public:
    KonsolenAnsicht();

    CMeldungsBereich& meldungsBereich() override { return m_bereich; }
    void aktualisiereSchienen() override {}
    void aktualisiereKurse() override {}
    void meldungenAusListe() override {}
    std::unique_ptr<CAbbruchDialog> erzeugeAbbruchDialog(std::atomic<int>& abbruch) override;
    void automatikFortschritt() override {}
    void keineVerteilungGefunden() override {}

    const std::string& text() const { return m_bereich.text(); }
    void setzeFrist(std::optional<std::chrono::milliseconds> frist) { m_frist = frist; }

    // Set by Ctrl+C once the handler is installed.
    static const std::atomic<int>& unterbrochen();

private:
    CTextMeldungsBereich m_bereich;
    std::optional<std::chrono::milliseconds> m_frist;
};
