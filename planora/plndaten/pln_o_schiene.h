#pragma once

#include <array>
#include <string>

#include "tools/konstanten.h"
#include "tools/plnzeiger/pln_zeiger.h"

class CSchienenKopf;
class CSchienenFenster;

// A rail (block): weekly time slots in which the courses placed in it run in parallel. Its
// course list refers to the placement nodes of the courses (the courses own the nodes).
class CPLN_O_Schiene : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypSchiene;

    CPLN_O_Schiene();

    std::string schj;      // BL_SCHJ
    std::string bez;       // BL_BEZ, the short name shown in headers and messages
    std::string name;      // BL_NAME
    std::string sortText;  // BL_SORT as decimal text
    std::string stdText;   // BL_STD as decimal text
    std::string blId;      // BL_VFP_ID
    std::string fixText;   // BL_FIX

    int fix = 0;           // toggled on the board, shown as "X"
    int markiert = 0;      // marked for the automatic distribution
    bool k12Kurse = false;
    bool k13Kurse = false;
    unsigned char benutzt = 0;     // holds a tentative placement in the current assignment
    unsigned char hatteKurse = 0;  // held courses when the automatic run started
    // Scratch of the fast redistribution engine: the rail's place in its list while one is at
    // work (checked against the list before use, so a stale value does no harm).
    mutable int maschinenIndex = -1;
    int teilnehmerSumme = 0;
    std::array<int, kVorschlagSlots> teilnehmerJeVorschlag{};

    std::string spaltenText(int spalte) const override;

    // Hours from the hours text; a value above 6 is reset to 1, in the text too.
    int stunden();
    void setzeStunden(int stunden);

    // Recounts every placed course's participants and sums them.
    int teilnehmerLive();
    // While a proposal may be shown, the stored total of the shown proposal's slot.
    int teilnehmerAngezeigt(int autoPhase, int angezeigterSlot);
    std::string stundenUndSummeText();

    // Recomputes the year-group flags; an empty rail is always visible.
    bool sichtbar(bool zeigeK12, bool zeigeK13);

    CPLN_Zeiger& kursListe() { return m_kursListe; }
    bool istLeer() const { return m_kursListe.leer(); }

    void setzeKopf(CSchienenKopf* kopfZelle) { m_kopfZelle = kopfZelle; }
    void setzeFenster(CSchienenFenster* fenster) { m_fenster = fenster; }
    CSchienenKopf* kopfZelle() const { return m_kopfZelle; }
    CSchienenFenster* fenster() const { return m_fenster; }
    void aktualisiereKopf(int autoPhase, int angezeigterSlot, bool auswahlModus);
    // Forgets the header and the cells of every placement in the rail.
    void loeseZellen();
    void faerbeFenster(bool hervorgehoben);
    void fensterText(std::string_view text);

private:
    CPLN_Zeiger m_kursListe;
    CSchienenKopf* m_kopfZelle = nullptr;
    CSchienenFenster* m_fenster = nullptr;
};
