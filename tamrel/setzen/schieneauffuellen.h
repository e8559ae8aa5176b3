#pragma once

#include <optional>
#include <set>
#include <string>

#include "tamrel/setzen/schienentabelle.h"
#include "tamrel/setzen/setzendatenbank.h"

class CSetzenKurse;
struct NichtVerteilterKurs;

// "Schiene auffüllen": the first chosen course of "Nicht verteilte Kurse" goes into the first
// selected rail. Students of the course who already sit in one of the selected rails with
// another course move to a parallel course that still needs the rail's hours (or the fill is
// refused); afterwards the course's size can be evened out with its parallels.
class CSchieneAuffuellen {
public:
    CSchieneAuffuellen(CSetzenKurse& brett, const TabellenAuswahl& auswahl);
    void fuehreAus();

private:
    bool schienenHabenStunden();
    bool kursPasst(const NichtVerteilterKurs& kurs);
    // FKursAuf: answers whether every student fits; moves those who collide.
    bool kursAuf(const NichtVerteilterKurs& kurs);
    bool kollegiatBereitsInSchiene(const std::string& koId, long long bgId, int platz);
    std::optional<SetzenKurs> ausgleichsKurs(const NichtVerteilterKurs& kurs);
    void setzeInSchiene(const NichtVerteilterKurs& kurs);
    void gleicheAus(const std::string& kursId);
    // andererKurs: the first `anzahl` enrolments of the course (table order) into `zielId`.
    void verschiebe(const std::string& kursId, const std::string& zielId, int anzahl);

    CSetzenKurse& m_brett;
    TabellenAuswahl m_auswahl;
    int m_ziel = 0;
    int m_stunden = 0;                   // hours of the target rail
    std::set<std::string> m_kurseInSchienen;  // courses of the selected rails
    bool m_ausgleichGesucht = false;
    std::optional<SetzenKurs> m_ausgleich;
    int m_verschoben = 0;
};
