#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "plndaten/operationen/wartedialog.h"
#include "plndaten/oberflaeche.h"

// The abort dialog of a background operation on a terminal: it waits like CWarteDialog and
// meanwhile rewrites one progress line on the error output every half second, so that a long
// redistribution is not silent. The line comes from a function of the seconds passed.
class KonsolenWarteDialog : public CAbbruchDialog {
public:
    using Zeile = std::function<std::string(int sekunden)>;

    KonsolenWarteDialog(std::atomic<int>& abbruch, std::optional<std::chrono::milliseconds> frist,
                        const std::atomic<int>* aussenAbbruch, Zeile zeile);

    void zeigeModal() override;
    void schliessen() override { m_warten.schliessen(); }
    void setzeKnopfText(std::string_view text) override { m_warten.setzeKnopfText(text); }
    bool abgebrochen() const override { return m_warten.abgebrochen(); }

private:
    CWarteDialog m_warten;
    Zeile m_zeile;
};
