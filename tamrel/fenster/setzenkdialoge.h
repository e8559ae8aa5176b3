#pragma once

#include "tamrel/setzen/setzendialoge.h"

class QLabel;
class QWidget;

// The course setting board's messages and questions as windows: message boxes (through
// rueckfrage, so tests can answer them), the input box, "Kursauswahl", the file dialog
// (through dateiwahl), the message list window, the status line and the hourglass.
class CSetzenKDialoge : public CSetzenDialoge {
public:
    CSetzenKDialoge(QWidget* eltern, QLabel* statusZeile) : m_eltern(eltern), m_statusZeile(statusZeile) {}

    void meldung(Symbol symbol, std::string_view titel, std::string_view text) override;
    bool frage(std::string_view titel, std::string_view text, bool neinVorgabe) override;
    Antwort frageMitAbbruch(std::string_view titel, std::string_view text) override;
    std::optional<std::string> eingabe(std::string_view titel, std::string_view text,
                                       std::string_view vorschlag) override;
    std::string waehleParallelkurs(std::string_view kursName, std::string_view kursId,
                                   const std::vector<std::string>& eintraege) override;
    std::string waehleDatendatei(std::string_view startOrdner) override;
    void meldungsListe(std::string_view titel, std::string_view text) override;
    void statusZeile(std::string_view text) override;
    void beschaeftigt(bool an) override;

private:
    QWidget* m_eltern;
    QLabel* m_statusZeile;
};
