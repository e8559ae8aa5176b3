/*
 * Installs a Ctrl+C handler that only sets an atomic flag, and passes that flag with the time
 * limit to each wait dialog it creates.
 */
#include "konsolenansicht.h"

#include <csignal>

#include "konsole.h"
#include "plndaten/operationen/wartedialog.h"

namespace {

std::atomic<int> g_unterbrochen{0};

extern "C" void beiStrgC(int) { g_unterbrochen = 1; }

}  // namespace

KonsolenAnsicht::KonsolenAnsicht() { std::signal(SIGINT, beiStrgC); }

const std::atomic<int>& KonsolenAnsicht::unterbrochen() { return g_unterbrochen; }

std::unique_ptr<CAbbruchDialog> KonsolenAnsicht::erzeugeAbbruchDialog(std::atomic<int>& abbruch) {
    return std::make_unique<CWarteDialog>(abbruch, m_frist, &g_unterbrochen);
}

