#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

// What the planning core shows on a screen goes through these small interfaces. The board
// implements them with windows; the command-line program and the tests with plain text.

// A course's cell on the course pane.
class CKursZelle {
public:
    virtual ~CKursZelle() = default;
    virtual void zeige(char fixierung, int restStunden, std::string_view name, bool markiert) = 0;
};

// The cell of one placement (course in rail) on the rail pane.
class CKursInSchieneZelle {
public:
    virtual ~CKursInSchieneZelle() = default;
    virtual void zeige(char fixierung, std::string_view kursName) = 0;
};

// A rail's header on the rail pane.
class CSchienenKopf {
public:
    virtual ~CSchienenKopf() = default;
    virtual void zeige(std::string_view kurzName, int teilnehmer, std::string_view stunden,
                       char fixierung, bool markiert) = 0;
};

// A rail's coloured window, which a course highlights for all its rails.
class CSchienenFenster {
public:
    virtual ~CSchienenFenster() = default;
    virtual void faerbe(bool hervorgehoben) = 0;
    virtual void setzeText(std::string_view text) = 0;
};

// The board's message area.
class CMeldungsBereich {
public:
    virtual ~CMeldungsBereich() = default;
    virtual void leeren() = 0;
    virtual void anhaengen(std::string_view text) = 0;
    // Text followed by a line break.
    virtual void anhaengenZeile(std::string_view text) = 0;
};

// A message area that keeps its text in memory (command line, tests, print).
class CTextMeldungsBereich : public CMeldungsBereich {
public:
    void leeren() override { m_text.clear(); }
    void anhaengen(std::string_view text) override { m_text += text; }
    void anhaengenZeile(std::string_view text) override {
        m_text += text;
        m_text += '\n';
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Message boxes with the exclamation icon: engine errors while reading or writing a file.
class CHinweisBox {
public:
    virtual ~CHinweisBox() = default;
    virtual void zeige(std::string_view text) = 0;
};

// The small modal dialog shown while a background operation runs. The worker closes it when
// it is done; the user's cancel sets the abort flag the dialog was made with.
class CAbbruchDialog {
public:
    virtual ~CAbbruchDialog() = default;
    // Blocks until schliessen() was called (also when that happened before) or the user
    // cancelled. Called on the thread that started the operation.
    virtual void zeigeModal() = 0;
    // Any thread.
    virtual void schliessen() = 0;
    virtual void setzeKnopfText(std::string_view text) = 0;
    virtual bool abgebrochen() const = 0;
};

// The planning view as the core sees it: its message area, the refreshes the planning
// operations ask for, and the dialogs of background operations. The core reaches it through
// CGlobal; without a view the core shows nothing and waits for its workers.
class CPlanungsAnsicht {
public:
    virtual ~CPlanungsAnsicht() = default;
    virtual CMeldungsBereich& meldungsBereich() = 0;
    virtual void aktualisiereSchienen() = 0;
    virtual void aktualisiereKurse() = 0;
    // Rewrites the message area from the planning data's message list.
    virtual void meldungenAusListe() = 0;
    // A new abort dialog for one background operation; cancelling it sets `abbruch`.
    virtual std::unique_ptr<CAbbruchDialog> erzeugeAbbruchDialog(std::atomic<int>& abbruch) = 0;
    // Called on the notifier thread of the automatic distribution, at most every 500 ms and
    // only after a new result.
    virtual void automatikFortschritt() = 0;
    // The search ended without any proposal: the view shows "Keine gültige Verteilung
    // gefunden" and, after OK, ends the run (CPLN_Automatik::beende(false)) on its own thread.
    // Called on the search thread.
    virtual void keineVerteilungGefunden() = 0;
};
