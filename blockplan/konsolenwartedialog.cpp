/*
 * Runs CWarteDialog's wait on the calling thread while a second thread redraws a progress line on
 * standard error every half second until the wait ends.
 */
#include "konsolenwartedialog.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

KonsolenWarteDialog::KonsolenWarteDialog(std::atomic<int>& abbruch, std::optional<std::chrono::milliseconds> frist,
                                         const std::atomic<int>* aussenAbbruch, Zeile zeile)
    : m_warten(abbruch, frist, aussenAbbruch), m_zeile(std::move(zeile)) {}

void KonsolenWarteDialog::zeigeModal() {
    std::mutex sperre;
    std::condition_variable signal;
    bool fertig = false;
    const auto start = std::chrono::steady_clock::now();
    std::thread melder([&] {
        std::unique_lock<std::mutex> warten(sperre);
        // The predicate ends the loop once fertig is set; seconds are truncated, so 1.6 s shows as
        // 1.
        while (!signal.wait_for(warten, std::chrono::milliseconds(500), [&] { return fertig; })) {
            const auto sekunden =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "\r%s\033[K", m_zeile(static_cast<int>(sekunden)).c_str());
            std::fflush(stderr);
        }
    });
    m_warten.zeigeModal();
    {
        // fertig is set under the lock and the thread is joined before the line is erased, so no
        // redraw can follow the erase.
        std::lock_guard<std::mutex> ende(sperre);
        fertig = true;
    }
    signal.notify_all();
    melder.join();
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}
