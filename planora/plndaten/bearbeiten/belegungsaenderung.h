#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kursfelder.h"

class CPLN_Daten;
class CPLN_O_Belegung;
class CPLN_O_Fach;
class CPLN_O_Kollegiat;
class CPLN_O_Kurs;

// What "Belegungsänderung / Neueingabe" does to one enrolment: change its kind or its subject
// (with a course that fits the student), delete it, or go back to the state it was opened in.
// Every change acts on the records at once; a refused change leaves them as they were.
class CBelegungsAenderung {
public:
    enum class Ergebnis {
        Geaendert,
        ArtNichtMoeglich,   // the subject's pattern has a blank at the kind's position
        KeinPassenderKurs,  // no course of the subject fits the student with the new kind
        GkNichtMoeglich,    // the same for a change away from "L"
        FachSchonBelegt,    // another enrolment of the student has the subject
        KeinKursFuerFach,   // no kind of the new subject finds a course
        Geloescht,          // the empty subject: the enrolment was deleted
    };
    // The kinds in the order of the dialog's radio buttons.
    static constexpr std::string_view kArten = "LSCXAB";

    CBelegungsAenderung(CPLN_Daten& daten, CPLN_O_Belegung& belegung);

    // The subjects offered to the student's year group in the school year that have a course,
    // by their short name (a name of three blanks is left out).
    static std::vector<CKursFelder::FachEintrag> fachListe(CPLN_Daten& daten, const CPLN_O_Kollegiat& kollegiat);
    // The subject's pattern of possible kinds as stored, "LSCXAB" without a subject.
    static std::string moeglicheArten(const CPLN_O_Fach* fach);

    CPLN_O_Belegung& belegung() { return m_belegung; }

    // A kind clicked: "S", "C" and "X" among each other only change the letter; any other
    // change looks for a course of the subject that fits the student with the new kind.
    Ergebnis waehleArt(char art);
    // Another subject chosen: the kind ticked in the dialog is tried first (if the subject
    // allows it), then "X", "L", "A" and "B". None deletes the enrolment.
    Ergebnis waehleFach(CPLN_O_Fach* fach, char angekreuzteArt);
    // "Belegung löschen": the enrolment loses its course and its subject.
    void loesche();
    // "Abbruch": subject, kind and course as at opening.
    void brichAb();
    // The dialog closed: an enrolment left without a subject is removed from the student (a
    // record without a subject would only be reported as an error later), and the subjects'
    // enrolment counts are brought up to date. Answers whether the enrolment still exists.
    bool schliesse();

private:
    struct Zustand {
        CPLN_O_Fach* fach = nullptr;
        std::string faId;
        std::string art;
        bool aktiv = false;
        CPLN_O_Kurs* kurs = nullptr;
    };
    Zustand zustand() const;
    void stelleHer(const Zustand& zustand);
    // Sets the kind and finds the enrolment a course; false (state unchanged only by the
    // caller's restoring) when no course fits.
    bool versucheArt(char art);
    CPLN_O_Kurs* passenderKurs();
    bool fachSchonBelegt(const CPLN_O_Fach* fach) const;

    CPLN_Daten& m_daten;
    CPLN_O_Belegung& m_belegung;
    Zustand m_anfang;
};
