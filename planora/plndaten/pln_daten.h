#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "operationen/umverteiler.h"
#include "tools/assoziativ/assoziativlongtext.h"
#include "tools/konstanten.h"
#include "tools/plnzeiger/pln_zeiger.h"

class CGlobal;
class CPLN_Automatik;
class CPLN_Druck;
class CMeldungsBereich;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_KursInSchiene;
class CPLN_O_Lehrer;
class CPLN_O_Schiene;
class CPlanungsAnsicht;

// The planning data: the whole open plan with its record lists, the message list, the
// display and option flags the commands toggle, and the state of background operations.
//
// Threads: the main thread owns it. While a background operation or an automatic run is
// active, the command states allow no editing, so the worker threads are the only writers;
// the flags they share with the main thread are atomics.
class CPLN_Daten {
public:
    explicit CPLN_Daten(CGlobal& global);
    CPLN_Daten(const CPLN_Daten&) = delete;
    CPLN_Daten& operator=(const CPLN_Daten&) = delete;
    // Stops a running automatic distribution first (abort and stop flags, then waits).
    ~CPLN_Daten();

    CGlobal& global() const { return m_global; }
    // The view to report to, none without a screen.
    CPlanungsAnsicht* ansicht() const;
    // The view's message area, or a text area of the planning data's own without a view.
    CMeldungsBereich& meldungsBereich();
    // What the planning data's own message area holds (used without a view).
    const std::string& eigenerMeldungsText() const;

    // --- Record lists -------------------------------------------------------------------
    CPLN_Zeiger& dateinamen() { return *m_dateinamen; }
    CPLN_Zeiger& schuldaten() { return *m_schuldaten; }
    CPLN_Zeiger& faecher() { return *m_faecher; }
    CPLN_Zeiger& kurse() { return *m_kurse; }              // courses of the planned year
    CPLN_Zeiger& andereKurse() { return *m_andereKurse; }  // other years, written back only
    CPLN_Zeiger& sortierteKurse() { return *m_sortierteKurse; }
    CPLN_Zeiger& kollegiaten() { return *m_kollegiaten; }
    CPLN_Zeiger& belegungen() { return *m_belegungen; }
    CPLN_Zeiger& schienen() { return *m_schienen; }
    CPLN_Zeiger& kursInSchienen() { return *m_kursInSchienen; }
    CPLN_Zeiger& stundenplan() { return *m_stundenplan; }
    CPLN_Zeiger& raeume() { return *m_raeume; }
    CPLN_Zeiger& lehrer() { return *m_lehrer; }
    CPLN_Zeiger& meldungen() { return *m_meldungen; }
    CPLN_Zeiger& kurseVerteilen() { return *m_kurseVerteilen; }  // during an automatic run
    CPLN_Zeiger& schienenFuellen() { return *m_schienenFuellen; }

    // Deletes every record list with its records and creates them empty again.
    void leeren();
    void leereMeldungen();
    void meldung(std::string text);
    // Shows an engine error in the message box of the program (if there is one).
    void zeigeHinweis(std::string_view text) const;

    // --- School year --------------------------------------------------------------------
    // Sets the text and derives the course-phase years ("2006/2007": "2006" and "2005").
    void setzeSchuljahr(const std::string& text);
    const std::string& schuljahr() const { return m_schuljahr; }
    const std::string& kursphase12() const { return m_kursphase12; }
    const std::string& kursphase13() const { return m_kursphase13; }
    std::string schuljahrId;
    std::string jahrgangsMarke12;
    std::string jahrgangsMarke13;

    // --- Display flags and options --------------------------------------------------------
    struct Anzeige {
        bool k12Da = false;
        bool k13Da = false;
        bool k12Zeigen = true;
        bool k13Zeigen = true;
        bool fixeSchienenAngeheftet = false;
        bool kollisionenZeigen = true;
    };
    Anzeige anzeige;
    // Swap mode: 0 move, 1 only within the subject, 2 all.
    int tauschModus() const { return m_tauschModus; }
    void setzeTauschModus(int modus);
    struct Optionen {
        int keineKollisionen = 1;
        int kollisionsGrenze = 2;
        int abweichungsFaktor = 2;
    };
    Optionen optionen;
    int gutGenugSchwelle = kGutGenugSchwelle;
    // Pause of the move check before its long phase, so that the dialog is seen (ms).
    int wartezeitLangePhaseMs = 200;
    // The engine of the redistributions (the reference form is kept for comparison).
    Maschine maschine = Maschine::Schnell;
    // Whether each search step also yields the processor (a single processor needed that to
    // keep the dialog responsive); the abort flag is read at every step either way.
    bool ertragenJeSchritt = false;
    // A search step: yields when asked to, answers whether the abort flag is set.
    bool suchSchritt() const;

    // --- Background and automatic state (shared with worker threads) ---------------------
    std::atomic<int> hintergrund{kLeerlauf};
    std::atomic<int> autoPhase{kLeerlauf};
    std::atomic<int> autoLaeuft{0};
    std::atomic<int> notifierLaeuft{0};
    std::atomic<int> neuesErgebnis{0};
    std::atomic<int> uebernahme{0};
    std::atomic<int> abbruch{0};
    std::atomic<int> hintergrundLaeuft{0};
    std::atomic<int> hintergrundErgebnis{0};
    std::atomic<int> kollisionGefunden{0};
    // Students the running redistribution has dealt with so far (for a progress display).
    std::atomic<int> verteilteKollegiaten{0};
    std::atomic<int> vorschlagAngezeigt{-1};
    std::atomic<int> vorschlaegeGeaendert{0};
    CPLN_O_Kurs* kursImTest = nullptr;
    int aktuelleKollisionen = 0;
    int aktuellerWert = 0;
    CAssoziativLongText& vorschlaege() { return m_vorschlaege; }
    // The automatic distribution of this plan (made at first use).
    CPLN_Automatik& automatik();
    // The printing component (rail plan and course participants).
    CPLN_Druck& druck() { return *m_druck; }

    // --- Board support and document data -------------------------------------------------
    int schienenAnzahl = 0;
    int maxKurseInSchiene = 0;
    int kurseOhnePlatzierung = 0;
    bool sortiertGueltig = false;
    std::string pfad;               // path of the open Block database (its text, for messages)
    // The same file as the file system names it, with every character it allows; set by the
    // document together with `pfad`. offeneDatei() answers the file to read and copy.
    std::filesystem::path datei;
    // `datei` while it still belongs to `pfad`, else the file `pfad` names (a caller that
    // only sets the text).
    std::filesystem::path offeneDatei() const;
    std::string verwaltungsOrdner;  // administration folder of the open path
    int leseErgebnis = 0;

    // --- Lookups (first match in list order) ---------------------------------------------
    CPLN_O_Fach* fachVonId(std::string_view id);
    bool kollegiatExistiert(std::string_view id);
    CPLN_O_Kollegiat* kollegiatVonId(std::string_view id);
    CPLN_O_Kurs* kursVonId(std::string_view id);
    CPLN_O_Schiene* schieneVonId(std::string_view id);
    CPLN_O_Lehrer* lehrerVonId(std::string_view id);
    bool schienenKurzNameExistiert(std::string_view kurzName);
    // The name is trimmed on both sides and cut to six characters before the comparison; the
    // course `ausser` (the one being renamed) does not count.
    bool kursNameFrei(std::string_view name, const CPLN_O_Kurs* ausser = nullptr);
    // The check of a new course name: trims and cuts the name in place, then answers whether
    // it is free.
    bool pruefeKursName(std::string& name, const CPLN_O_Kurs* ausser = nullptr);
    static std::string kursNameGekuerzt(std::string_view name);
    bool kollegiatNameFrei(std::string_view famName, std::string_view rufName, bool k12);

    // --- Counts and statistics -----------------------------------------------------------
    int anzahlKollegiaten() const;
    // 2: K12 students, 3: K13 students, 5: all.
    int anzahlKollegiaten(int jahrgang);
    int anzahlLehrer() const;
    int groessteKursZahl();
    void schienenStatistik();
    void zaehleKurseOhnePlatzierung();
    int anzahlSortierteKurse() const;

    // --- Sorted course list ----------------------------------------------------------------
    void baueSortierteKurse();
    CPLN_O_Kurs* sortiertErster();
    CPLN_O_Kurs* sortiertNaechster();

    // --- Maintenance -----------------------------------------------------------------------
    void zaehleAlleTeilnehmer();
    void zaehlePlatzierungen();
    // Frozen flags for a swap: see the swap modes.
    void setzeEingefroren(const CPLN_O_Kurs* kursImTest);
    void berechneGroessenZiele();
    void zaehleBelegungen();
    void verknuepfeBelegungen();
    void nachDemLesen();
    // Every rail hands its header the current texts.
    void aktualisiereSchienenKoepfe();
    // The view refreshes its rail and course panes (nothing without a view).
    void aktualisiereTafel();
    // Save courses and clear the active flag of every student; restore every student.
    void sichereAlleKurse();
    void stelleAlleKurseWiederHer();

    // Students and enrolments.
    CPLN_O_Belegung* neueBelegung(CPLN_O_Kollegiat& kollegiat);
    void entferneBelegung(CPLN_O_Kollegiat& kollegiat, CPLN_O_Belegung* belegung);

    // --- Placements ------------------------------------------------------------------------
    // Creates the course-in-rail record and places the course; none (and no record) when the
    // course is already in the rail or has no free placement slot.
    CPLN_O_KursInSchiene* platziereKurs(CPLN_O_Kurs& kurs, CPLN_O_Schiene& schiene);
    void loescheKursInSchiene(CPLN_O_KursInSchiene* kis);
    void entferneKursAusSchiene(CPLN_O_KursInSchiene* kis);
    void leereSchiene(CPLN_O_Schiene& schiene);
    void loescheSchiene(CPLN_O_Schiene* schiene);
    void loeseAlleSchienen();

    // --- Collisions and the course-size value ------------------------------------------------
    int kurswert();
    void testeFaecherAufKurse();
    void testeKollegiatenAufKollisionen();
    // Students whose current courses share a rail (only counted, nothing is repaired).
    int zaehleKollegiatenMitKollision();
    // The report after a redistribution, into a message area.
    void schreibeKurswertBericht(CMeldungsBereich& bereich);
    // The report of a proposal, into the message list.
    void kurswertBerichtInMeldungen(int kollisionen, int wert);

    // --- Command states ----------------------------------------------------------------------
    bool befehlsZustand(int nummer);
    bool bearbeitenErlaubt() const;

private:
    void erzeugeListen();
    void loescheListen();

    CGlobal& m_global;
    std::unique_ptr<CMeldungsBereich> m_eigenerMeldungsBereich;
    std::string m_schuljahr;
    std::string m_kursphase12;
    std::string m_kursphase13;
    int m_tauschModus = kTauschAlle;
    CAssoziativLongText m_vorschlaege;
    std::unique_ptr<CPLN_Automatik> m_automatik;
    std::unique_ptr<CPLN_Druck> m_druck;

    std::unique_ptr<CPLN_Zeiger> m_dateinamen;
    std::unique_ptr<CPLN_Zeiger> m_schuldaten;
    std::unique_ptr<CPLN_Zeiger> m_faecher;
    std::unique_ptr<CPLN_Zeiger> m_kurse;
    std::unique_ptr<CPLN_Zeiger> m_andereKurse;
    std::unique_ptr<CPLN_Zeiger> m_sortierteKurse;
    std::unique_ptr<CPLN_Zeiger> m_kollegiaten;
    std::unique_ptr<CPLN_Zeiger> m_belegungen;
    std::unique_ptr<CPLN_Zeiger> m_schienen;
    std::unique_ptr<CPLN_Zeiger> m_kursInSchienen;
    std::unique_ptr<CPLN_Zeiger> m_stundenplan;
    std::unique_ptr<CPLN_Zeiger> m_raeume;
    std::unique_ptr<CPLN_Zeiger> m_lehrer;
    std::unique_ptr<CPLN_Zeiger> m_meldungen;
    std::unique_ptr<CPLN_Zeiger> m_kurseVerteilen;
    std::unique_ptr<CPLN_Zeiger> m_schienenFuellen;
};
