#pragma once

#include <functional>
#include <string>
#include <vector>

#include "druckmaler.h"
#include "druckmetrik.h"
#include "drucktabelle.h"
#include "schienenauswahl.h"

class CDruckMaler;
class CPLN_Daten;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;
class CPLN_O_Schiene;

enum class DruckModus {
    Kursteilnehmer = 1,  // the participants of one course
    Keiner = 2,          // no output
    Schienenplan = 3,    // every student of the shown year groups
};

// The printing component of the planning data: the rail plan as a table with one row per
// student and one column per rail, the rails' courses above and hours, students and teachers
// below; pages across (groups of rails) and down (groups of students). The layout is drawn
// through a CDruckMaler, so print, preview and PDF file get the same pages.
//
// The printing steps run one after the other on the main thread: beginne() measures and
// answers the last page, druckeSeite() draws one page, beende() forgets the pages.
class CPLN_Druck {
public:
    explicit CPLN_Druck(CPLN_Daten& daten);
    CPLN_Druck(const CPLN_Druck&) = delete;
    CPLN_Druck& operator=(const CPLN_Druck&) = delete;

    DruckModus modus() const { return m_modus; }
    void setzeModus(DruckModus modus) { m_modus = modus; }
    CPLN_O_Kurs* kurs() const { return m_kurs; }
    const CSchienenAuswahl& auswahl() const { return m_auswahl; }
    void setzeAuswahl(const CSchienenAuswahl& auswahl) { m_auswahl = auswahl; }
    // Whether printing can give output at all (not in mode 2).
    bool gibtAusgabe() const { return m_modus != DruckModus::Keiner; }

    // Prints the participants of the course: `drucken` (the print command of the window or of
    // the command line) runs in mode 1 with the year-group display set to the course's year
    // groups. Afterwards the mode is the rail plan again and the display flags are as before,
    // also when `drucken` throws.
    void druckeKurs(CPLN_O_Kurs& kurs, const std::function<void()>& drucken);

    // Chooses the printer font, measures page and table and answers the last page number
    // (0: no student to print, no pages).
    int beginne(CDruckMaler& maler);
    // Page `seite` from 1; pages go across the rail groups last: all pages of the first group
    // of rails, then those of the next.
    void druckeSeite(CDruckMaler& maler, int seite);
    void beende();
    // beginne(), every page with a new page between two, beende(); answers the page count.
    int druckeAlles(CDruckMaler& maler);

    const CDruckMetrik& metrik() const { return m_metrik; }
    const CDruckTabelle& tabelle() const { return m_tabelle; }

private:
    struct Seite {
        int gruppe = 0;          // horizontal group of columns, from 0
        int ersteZeile = 0;      // index of the page's first line among all lines of the group
        int ersteSpalte = 0;     // index of the first column among all columns
    };

    void waehleKollegiaten();
    void waehleSchienen();
    void berechneTabelle(CDruckMaler& maler);
    int breitesterName(CDruckMaler& maler) const;
    bool istKursTabelle() const { return m_auswahl.art == CSchienenAuswahl::Art::KursBelegung; }
    int spaltenX(int spalte) const;
    // Texts keep a third of a character from the next column, so that a name cut at the edge
    // of its column does not run into the next one.
    int textAbstand() const;
    CDruckZelle namensZelle(int y) const;
    CDruckZelle spaltenZelle(int spalte, int y) const;
    int zeilenY(int zeile) const;
    void linieUnter(CDruckMaler& maler, int y) const;
    CPLN_O_Schiene* schieneInSpalte(int spalte) const;

    void druckeKopf(CDruckMaler& maler, const Seite& seite) const;
    void druckeKollegiat(CDruckMaler& maler, const CPLN_O_Kollegiat& kollegiat, int y, const Seite& seite) const;
    // Answers false after the last footer row: the page ends there.
    bool druckeFuss(CDruckMaler& maler, int fuss, int y, const Seite& seite) const;
    std::string kopfZeile() const;

    CPLN_Daten& m_daten;
    DruckModus m_modus = DruckModus::Schienenplan;
    CPLN_O_Kurs* m_kurs = nullptr;
    CSchienenAuswahl m_auswahl;
    CDruckMetrik m_metrik;
    CDruckTabelle m_tabelle;
    std::vector<CPLN_O_Kollegiat*> m_kollegiaten;
    std::vector<CPLN_O_Schiene*> m_schienen;
};
