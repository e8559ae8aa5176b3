/*
 * Runs the screenless abort dialog's modal wait on a mutex and a condition variable. zeigeModal()
 * blocks its thread until schliessen() or abbrechen() sets the closed flag from another thread, or
 * until the time limit passes or the outside flag is raised; in those two cases it cancels by
 * itself. The button text is only stored, under the same lock.
 */
#include "wartedialog.h"

CWarteDialog::CWarteDialog(std::atomic<int>& abbruch, std::optional<std::chrono::milliseconds> frist,
                           const std::atomic<int>* aussenAbbruch)
    : m_abbruch(abbruch), m_frist(frist), m_aussenAbbruch(aussenAbbruch) {}

void CWarteDialog::zeigeModal() {
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> sperre(m_sperre);
    while (!m_geschlossen) {
        // Wake regularly to look at the outside flag; a close wakes at once.
        m_signal.wait_for(sperre, std::chrono::milliseconds(50));
        // The limit counts from the start of the whole wait, not from the last wake, so the
        // regular 50 ms wakes never extend it.
        const bool fristUm = m_frist && std::chrono::steady_clock::now() - start >= *m_frist;
        const bool aussen = m_aussenAbbruch != nullptr && *m_aussenAbbruch != 0;
        // A close that arrived during the wait wins over a limit or outside flag that is also due:
        // the dialog then ends without cancelling.
        if (!m_geschlossen && (fristUm || aussen)) {
            m_abgebrochen = true;
            m_abbruch = 1;
            return;
        }
    }
}

void CWarteDialog::abbrechen() {
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_abgebrochen = true;
        m_abbruch = 1;
        m_geschlossen = true;
    }
    m_signal.notify_all();
}

void CWarteDialog::schliessen() {
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        m_geschlossen = true;
    }
    m_signal.notify_all();
}

void CWarteDialog::setzeKnopfText(std::string_view text) {
    std::lock_guard<std::mutex> sperre(m_sperre);
    m_knopfText = text;
}

std::string CWarteDialog::knopfText() const {
    std::lock_guard<std::mutex> sperre(m_sperre);
    return m_knopfText;
}
