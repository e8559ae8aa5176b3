#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tamrel/setzen/schienentabelle.h"
#include "tamrel/setzen/setzendatenbank.h"

class CSetzenDialoge;
struct CTamrelZustand;

// An entry of "Nicht verteilte Kurse": a course of the school year that still needs hours.
struct NichtVerteilterKurs {
    std::string id;
    std::string bez;
    std::string schj;
    int stunden = 0;  // still to place
    bool gewaehlt = false;

    std::string text() const;
};

// An entry of "Schüler": one enrolment of a chosen course.
struct SchuelerEintrag {
    std::string koId;
    std::string name;
    std::string kursId;
    std::string kursBez;
    long long bgId = 0;
    int platz = 0;  // 0: BG_KS_ID_12 (slot digit 2), 1: BG_KS_ID_13 (3)
    bool ausgewaehlt = false;
    std::string text;
};

// An entry of "Kollisionen": a student who takes two or more of the chosen courses.
struct KollisionsEintrag {
    std::string koId;
    std::vector<std::string> kursIds;
    std::vector<std::string> kursBez;
    std::vector<long long> bgIds;
    std::vector<int> plaetze;
    std::string text;
};

// LKKollegiat: a student's courses of the current year.
struct KollegiatenKurse {
    int platz = 0;                  // 0: the student's year is K12 (BG_KS_ID_12), 1: K13
    std::vector<std::string> ids;   // per enrolment with a course: the id of the current slot
    std::vector<std::string> namen; // KS_BEZ in 5 characters (5 blanks for an unknown id)

    std::string idText() const;     // the ids, 6 characters each
    std::string namenText() const;  // the names, 5 characters each
    bool enthaelt(const std::string& kursId) const;
};

// The course setting board "Setzen der Kurse" without its window: the rail table, the lists
// and every command. Enrolment changes go to the Block database at once; the placements of
// the rail table only when the board is closed with saving (schliesse()). Messages and
// questions go through CSetzenDialoge. Engine failures are shown with the engine's text and end
// the step concerned.
class CSetzenKurse {
public:
    enum class Markierung { EinemFach, Alle };
    enum class Ende { Gespeichert, Verworfen, Fehlgeschlagen };

    CSetzenKurse(CTamrelZustand& zustand, CSetzenDialoge& dialoge);
    ~CSetzenKurse();
    CSetzenKurse(const CSetzenKurse&) = delete;
    CSetzenKurse& operator=(const CSetzenKurse&) = delete;

    // Opens the Block database and fills the rail table and "Nicht verteilte Kurse". Answers
    // false when the database could not be read at all.
    bool lade();

    const CSchienenTabelle& tabelle() const { return m_tabelle; }
    CSchienenTabelle& tabelle() { return m_tabelle; }
    const std::vector<NichtVerteilterKurs>& nichtVerteilte() const { return m_nichtVerteilte; }
    std::vector<NichtVerteilterKurs>& nichtVerteilte() { return m_nichtVerteilte; }
    const std::vector<SchuelerEintrag>& schueler() const { return m_schueler; }
    const std::vector<KollisionsEintrag>& kollisionen() const { return m_kollisionen; }
    const std::vector<std::string>& schuelerImBlock() const { return m_schuelerImBlock; }
    // txtMld: the courses of the student chosen in "Kollisionen" (LKKollegiat), their names a
    // blank apart.
    const std::string& belegungDesKollidierenden() const { return m_belegungDesKollidierenden; }
    Markierung markierung() const { return m_markierung; }

    // --- Lists ---
    // A click in "Nicht verteilte Kurse": exactly these entries are chosen; then the students,
    // collisions and markings are filled again (nothing changes when none is chosen).
    void waehleKurse(const std::vector<int>& zeilen);
    void aktualisiereListen();
    void setzeSchuelerAuswahl(int zeile, bool ausgewaehlt);
    void invertieren();
    void waehleKollision(int zeile);
    void setzeMarkierung(Markierung markierung);
    // The students of the selected course cells of the current rail into "Schüler im
    // Kurs/Block".
    void zeigeSchuelerImBlock(const TabellenAuswahl& auswahl);
    // "Schüler mit Kursen": the message list "Belegungen".
    void schuelerMitKursen();

    // --- Commands ---
    void schieneAuffuellen(const TabellenAuswahl& auswahl);
    void ausSchieneNehmen(const TabellenAuswahl& auswahl);  // "<"
    void stundeAendern(const TabellenAuswahl& auswahl);
    bool ausschneiden(const TabellenAuswahl& auswahl);
    void einfuegen(const TabellenAuswahl& auswahl);
    void leerenKursLoeschen();
    void kursZuweisen();
    void kollisionenBeseitigen(const TabellenAuswahl& auswahl);
    // GKursStUp: every rail's student count from the enrolments.
    void kursStaerkenBerechnen();
    // SortLNKurse.
    void sortiereNichtVerteilte();

    // The close question and the save it asks for. Answers what happened; after Fehlgeschlagen
    // the board stays open with everything as it was (the reason was shown).
    Ende schliesse();
    // SchrCkkurs on the current database; answers whether it was written (a failure is shown).
    bool schreibeCkkurs();

    // --- Shared by the commands ---
    CSetzenDatenbank& datenbank() { return m_datenbank; }
    CSetzenDialoge& dialoge() { return m_dialoge; }
    const CTamrelZustand& zustand() const { return m_zustand; }
    // LKKollegiat.
    KollegiatenKurse kollegiatenKurse(const std::string& koId);
    // AlternativKurs: the parallel courses of a course, with the warning when the course is not
    // in the course table.
    std::vector<SetzenKurs> alternativKurse(const std::string& kursId);
    // The first chosen entry of "Nicht verteilte Kurse", or -1.
    int ersterGewaehlterKurs() const;
    bool istNichtVerteilt(const std::string& kursId) const;
    // Leaves no course chosen and empties the lists that hang on the choice.
    void waehlenAufheben();
    // Shows an engine failure (the engine's text, error icon).
    void zeigeFehler(const std::exception& fehler);
    // Adds hours of a course back to "Nicht verteilte Kurse" (a new entry at the end, holding
    // the hours of an entry that was there).
    void gibStundenZurueck(const SchienenKurs& kurs, int stunden);

private:
    void ladeSchienen();
    void ladeNichtVerteilte();
    void fuelleSchueler();
    void fuelleKollisionen();
    void markiereKollisionen();
    void entferneKursAusSchienen(const std::string& kursId);

    CTamrelZustand& m_zustand;
    CSetzenDialoge& m_dialoge;
    CSetzenDatenbank m_datenbank;
    CSchienenTabelle m_tabelle;
    std::vector<NichtVerteilterKurs> m_nichtVerteilte;
    std::vector<SchuelerEintrag> m_schueler;
    std::vector<KollisionsEintrag> m_kollisionen;
    std::vector<std::string> m_schuelerImBlock;
    std::string m_belegungDesKollidierenden;
    Markierung m_markierung = Markierung::Alle;
};
