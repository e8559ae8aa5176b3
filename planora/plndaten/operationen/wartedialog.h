#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "plndaten/oberflaeche.h"

// The abort dialog without a screen: it waits until the worker closes it. It can cancel on
// its own after a time limit or when an outside flag (Ctrl+C) is raised, as a user would.
class CWarteDialog : public CAbbruchDialog {
public:
    explicit CWarteDialog(std::atomic<int>& abbruch,
                          std::optional<std::chrono::milliseconds> frist = std::nullopt,
                          const std::atomic<int>* aussenAbbruch = nullptr);

    void zeigeModal() override;
    void schliessen() override;
    void setzeKnopfText(std::string_view text) override;
    bool abgebrochen() const override { return m_abgebrochen; }
    // What the user's cancel button does: sets the abort flag and ends the modal wait.
    void abbrechen();
    std::string knopfText() const;

private:
    std::atomic<int>& m_abbruch;
    std::optional<std::chrono::milliseconds> m_frist;
    const std::atomic<int>* m_aussenAbbruch;
    mutable std::mutex m_sperre;
    std::condition_variable m_signal;
    bool m_geschlossen = false;
    std::atomic<bool> m_abgebrochen{false};
    std::string m_knopfText = "Abbrechen";
};
