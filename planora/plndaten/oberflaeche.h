#pragma once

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

// The planning view as the core sees it: its message area and the refreshes the planning
// operations ask for. The core reaches it through CGlobal; without one nothing is shown.
class CPlanungsAnsicht {
public:
    virtual ~CPlanungsAnsicht() = default;
    virtual CMeldungsBereich& meldungsBereich() = 0;
    virtual void aktualisiereSchienen() = 0;
    virtual void aktualisiereKurse() = 0;
    // Rewrites the message area from the planning data's message list.
    virtual void meldungenAusListe() = 0;
};
