#pragma once

#include <array>
#include <memory>
#include <string>

#include "tools/plnzeiger/pln_zeiger.h"

class CPLN_O_Fach;
class CPLN_O_Lehrer;
class CPLN_O_Schiene;
class CPLN_O_KursInSchiene;
class CPLN_SchienenBelegung;
class CKursZelle;

// A course: one teaching group of a subject, placed in up to eight rails so that its weekly
// hours are covered. Its participant list refers to the enrolments whose current course it
// is; the enrolments own the nodes.
class CPLN_O_Kurs : public CPLN_Objekt {
public:
    static constexpr int kTyp = kTypKurs;
    static constexpr int kHalbjahre = 4;  // 12/1, 12/2, 13/1, 13/2

    CPLN_O_Kurs();
    ~CPLN_O_Kurs() override;

    // Stored texts (Block database columns).
    std::string sortText;                      // computed
    std::string schj;                          // KS_SCHJ
    std::string bez;                           // KS_BEZ
    std::string lehrerId;                      // KS_LE_ID
    std::array<std::string, kHalbjahre> fachId;// KS_FA_ID1..4
    std::string jgst;                          // KS_JGST, "12" or "13"
    std::string art;                           // "L", "G" or "M"
    std::string stdText;                       // KS_STD
    std::string stdvl;                         // KS_STDVL, the fixed mark
    std::string kursId;                        // KS_VFP_ID
    int sortNr = 0;                            // KS_SORT
    int min = 0;                               // KS_MIN
    int max = 0;                               // KS_MAX
    int opt = 0;                               // KS_OPT

    std::array<CPLN_O_Fach*, kHalbjahre> fach{};
    CPLN_O_Lehrer* lehrer = nullptr;

    std::string spaltenText(int spalte) const override;

    // "K" gives "G"; any other stored letter gives "L".
    void setzeArtAusGespeichert(std::string_view buchstabe);
    void berechneStunden();
    int stunden() const { return m_stunden; }
    void berechneSortText();
    void berechneStandardGrenzen();

    bool istFixiert() const;
    // Sets "F" or "-" and refreshes the course's cell and the cells of its placements.
    void setzeFixiert(bool fixiert);
    void merkeFixierung();
    void stelleFixierungWiederHer();

    bool istK12Kurs() const;
    bool istK13Kurs() const;
    bool hatFach(const CPLN_O_Fach* einFach) const;
    bool teiltFachMit(const CPLN_O_Kurs& anderer) const;
    bool imSpiel() const;

    // Placements.
    bool platziertIn(const CPLN_O_Schiene* schiene) const;
    void platziereInSchiene(CPLN_O_KursInSchiene* kis);
    // Returns the course-in-rail record of that rail, which the caller deletes; none when
    // the course is not placed there.
    CPLN_O_KursInSchiene* entfernePlatzierung(CPLN_O_Schiene* schiene);
    void entferneAllePlatzierungen();
    int anzahlPlatzierungen() const;
    CPLN_O_Schiene* platzierungsSchiene(int platz) const;
    CPLN_O_KursInSchiene* platzierung(int platz) const;
    // The rails the course counts as placed in: its placement rails except the vacated rail,
    // plus the tentative rail.
    void schienen(CPLN_SchienenBelegung& menge) const;
    int restStunden() const;
    // Placement wanted and hours left; answering no clears the marked flag.
    bool brauchtPlatzierung();

    CPLN_O_Schiene* probeSchiene = nullptr;      // rail tried during a placement check
    // Scratch of the fast redistribution engine: the course's place in its table while one is
    // at work (checked against the table before use, so a stale value does no harm).
    int maschinenIndex = -1;
    CPLN_O_Schiene* geraeumteSchiene = nullptr;  // rail being moved out of

    // Participants.
    CPLN_Zeiger& teilnehmerListe() { return m_teilnehmerListe; }
    const CPLN_Zeiger& teilnehmerListe() const { return m_teilnehmerListe; }
    int zaehleTeilnehmer();
    int teilnehmer() const { return m_teilnehmer; }
    void teilnehmerHinzu() { ++m_teilnehmer; }
    void teilnehmerWeg() { --m_teilnehmer; }
    bool innerhalbGrenzen() const;
    // Optimum as given; minimum at most and maximum at least the optimum. The three are kept in
    // the 16-bit range the Block database stores.
    void setzeGrenzen(int minimum, int optimum, int maximum);
    bool innerhalbErlaubterGroesse(int abweichungsFaktor) const;
    bool hatFixierteBelegung() const;

    // Texts for the views.
    std::string fachText(int halbjahr) const;
    std::string fachIdText(int halbjahr) const;
    std::string lehrerIdText() const;
    std::string lehrerText() const;

    bool aktuellesJahr() const { return m_aktuellesJahr; }
    void setzeAktuellesJahr(bool aktuell);
    bool platzierungGewuenscht() const { return m_platzierungGewuenscht; }
    bool markiert() const { return m_markiert; }
    void setzeMarkiert(bool markiert);

    void setzeZelle(CKursZelle* zelle) { m_zelle = zelle; }
    CKursZelle* zelle() const { return m_zelle; }
    void aktualisiereZelle();

    // Colours the windows of every rail the course is placed in (the student window's rails
    // strip shows which rails a course would take).
    void faerbeSchienenFenster(bool hervorgehoben) const;

    // The node through which a shown proposal links a display placement into a rail.
    CPLN_Zeiger& anzeigeKnoten() { return m_anzeigeKnoten; }

    // Builds a new course of the planned school year for the subject (course creation).
    void erzeugeNeu(const std::string& name, char jahrgang, std::string_view artBuchstabe,
                    CPLN_O_Fach* einFach, const std::string& schuljahrId);

private:
    CPLN_O_Fach* ersterFach() const;
    CPLN_O_Fach* letzterFach() const;

    struct Platzierung {
        CPLN_O_Schiene* schiene = nullptr;
        std::unique_ptr<CPLN_Zeiger> knoten;
    };

    int m_stunden = 0;
    bool m_aktuellesJahr = false;
    bool m_platzierungGewuenscht = true;
    bool m_markiert = false;
    int m_teilnehmer = 0;
    bool m_gemerktFixiert = false;
    CPLN_Zeiger m_teilnehmerListe;
    std::array<Platzierung, kMaxPlatzierungen> m_platzierungen;
    CPLN_Zeiger m_anzeigeKnoten;
    CKursZelle* m_zelle = nullptr;
};
