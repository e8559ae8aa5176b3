#pragma once

#include <mutex>

// What a cell needs of the pane that paints it. The planning core may write a cell from a
// worker thread (rail headers after a redistribution), so what a cell shows is guarded by the
// pane's lock and a repaint may be asked for from any thread.
class CZellTafel {
public:
    virtual ~CZellTafel() = default;
    virtual std::mutex& zellSperre() = 0;
    // Any thread.
    virtual void zellenGeaendert() = 0;
};
