#pragma once

#include <QPlainTextEdit>
#include <atomic>
#include <mutex>
#include <string>

#include "plndaten/oberflaeche.h"

// The board's message area: a read-only text field the planning operations write into. The
// move check and the redistribution write from their worker threads while the main thread
// waits in the abort dialog, and the main thread writes right after them; so the text is kept
// in one buffer that every writer changes in program order, and the field shows the buffer at
// the main thread's next turn of its event loop.
class CMeldungsFeld : public QPlainTextEdit, public CMeldungsBereich {
    Q_OBJECT
public:
    explicit CMeldungsFeld(QWidget* eltern = nullptr);

    // Any thread.
    void leeren() override;
    void anhaengen(std::string_view text) override;
    void anhaengenZeile(std::string_view text) override;

    // What the area holds, also before the field has caught up.
    QString text() const;

private:
    void zeigeSpaeter();
    void zeigeJetzt();

    mutable std::mutex m_sperre;
    std::string m_text;  // Windows-1252, lines end with "\n"
    std::atomic<bool> m_zeigenGeplant{false};
};
