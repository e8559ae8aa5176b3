#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <memory>
#include <mutex>
#include <string>

#include "plndaten/oberflaeche.h"
#include "plndaten/operationen/wartedialog.h"

// A view without a screen for the planning operations: it keeps the message area as text and
// counts what the core asked of it. Optionally its abort dialogs cancel the moment the worker
// enters its long phase (when it changes the button text), or after a while, as a user would.
class TestAnsicht : public CPlanungsAnsicht {
public:
    class Dialog : public CWarteDialog {
    public:
        Dialog(std::atomic<int>& abbruch, bool abbrechenBeiLangerPhase,
               std::optional<std::chrono::milliseconds> abbrechenNach = std::nullopt)
            : CWarteDialog(abbruch, abbrechenNach), m_abbrechen(abbrechenBeiLangerPhase) {}
        void setzeKnopfText(std::string_view text) override {
            CWarteDialog::setzeKnopfText(text);
            if (m_abbrechen) {
                abbrechen();
            }
        }

    private:
        bool m_abbrechen;
    };

    CMeldungsBereich& meldungsBereich() override { return m_bereich; }
    void aktualisiereSchienen() override { ++schienenAktualisiert; }
    void aktualisiereKurse() override { ++kurseAktualisiert; }
    void meldungenAusListe() override { ++ausListe; }
    std::unique_ptr<CAbbruchDialog> erzeugeAbbruchDialog(std::atomic<int>& abbruch) override {
        return std::make_unique<Dialog>(abbruch, abbrechenBeiLangerPhase, abbrechenNach);
    }
    void automatikFortschritt() override { ++fortschritte; }
    void keineVerteilungGefunden() override { ++keineVerteilung; }

    std::string text() const { return m_bereich.text(); }

    bool abbrechenBeiLangerPhase = false;
    // The user cancels after this long (none: never).
    std::optional<std::chrono::milliseconds> abbrechenNach;
    std::atomic<int> fortschritte{0};
    std::atomic<int> keineVerteilung{0};
    std::atomic<int> schienenAktualisiert{0};
    std::atomic<int> kurseAktualisiert{0};
    std::atomic<int> ausListe{0};

private:
    CTextMeldungsBereich m_bereich;
};
