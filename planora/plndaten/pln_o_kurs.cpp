/*
 * Implements the course record: four half-year subject links (K12 in slots 0 and 1, K13 in 2 and
 * 3), hours and sort key, size limits, the fixed flag kept in stdvl, and placements in rails. Each
 * placement pairs a rail with its own list node. That node carries a course-in-rail record and
 * stands in the rail's course list. Placing fills the first free placement, and removal swaps the
 * last filled placement into the freed one. Changes to the fixed flag or the mark redraw the
 * course's board cell, and changes to the fixed flag also redraw the cells of its placements.
 */
#include "pln_o_kurs.h"

#include <algorithm>

#include "oberflaeche.h"
#include "pln_o_belegung.h"
#include "pln_o_fach.h"
#include "pln_o_kursinschiene.h"
#include "pln_o_lehrer.h"
#include "pln_o_schiene.h"
#include "pln_schienenbelegung.h"
#include "tools/utility.h"

CPLN_O_Kurs::CPLN_O_Kurs() : CPLN_Objekt(kTyp) {
    // Each placement gets its own node object once. Swapping placements moves only the pointers,
    // so a node's address stays fixed while it sits in a rail's list.
    m_teilnehmerListe.macheKopf(false);
    for (Platzierung& platz : m_platzierungen) {
        platz.knoten = std::make_unique<CPLN_Zeiger>();
    }
}

CPLN_O_Kurs::~CPLN_O_Kurs() = default;

std::string CPLN_O_Kurs::spaltenText(int spalte) const {
    switch (spalte) {
        case 0:
            return sortText;
        case 1:
            return bez;
        default:
            return {};
    }
}

void CPLN_O_Kurs::setzeArtAusGespeichert(std::string_view buchstabe) {
    // The stored letter "K" means GK; any other letter, including an empty one, makes an LK
    // course.
    art = buchstabe == "K" ? "G" : "L";
}

CPLN_O_Fach* CPLN_O_Kurs::ersterFach() const {
    for (CPLN_O_Fach* f : fach) {
        if (f != nullptr) {
            return f;
        }
    }
    return nullptr;
}

CPLN_O_Fach* CPLN_O_Kurs::letzterFach() const {
    for (auto it = fach.rbegin(); it != fach.rend(); ++it) {
        if (*it != nullptr) {
            return *it;
        }
    }
    return nullptr;
}

void CPLN_O_Kurs::berechneStunden() {
    if (!stdText.empty()) {
        // An existing hours text wins, and its leading number is taken.
        m_stunden = fuehrendeZahl(stdText);
        return;
    }
    const CPLN_O_Fach* f = ersterFach();
    if (f == nullptr) {
        m_stunden = 0;
    } else if (istLkArt(art)) {
        m_stunden = f->lkStunden();
    } else {
        m_stunden = fuehrendeZahl(f->stdGk);
    }
    stdText = zahlText(m_stunden);
}

void CPLN_O_Kurs::berechneSortText() {
    // The key is the year digit, then the text of 9 minus the hours, then the name, so more hours
    // give a smaller middle number. A course that has both K12 and K13 subjects sorts as K13.
    sortText = std::string(istK13Kurs() ? "3" : "2") + zahlText(9 - m_stunden) + bez;
}

void CPLN_O_Kurs::berechneStandardGrenzen() {
    // Limits already set are kept; only when all three are 0 or below does the course take the
    // subject's targets.
    if (min > 0 || opt > 0 || max > 0) {
        return;
    }
    // The last subject link is used, so a K13 subject is taken before a K12 one.
    const CPLN_O_Fach* f = letzterFach();
    if (f == nullptr) {
        return;
    }
    const Niveau niveau = niveauVonKursArt(art);
    // A level with a single course gets this course fixed, matching that level's target where min,
    // opt and max equal every enrolment.
    if (f->kursAnzahl(niveau) == 1) {
        setzeFixiert(true);
    }
    const CPLN_O_Fach::Groessen& ziel = f->ziel(niveau);
    min = ziel.min;
    opt = ziel.opt;
    max = ziel.max;
}

// An 'F' anywhere in stdvl counts as fixed, while setzeFixiert replaces the whole text with "F" or
// "-".
bool CPLN_O_Kurs::istFixiert() const { return stdvl.find('F') != std::string::npos; }

void CPLN_O_Kurs::setzeFixiert(bool fixiert) {
    stdvl = fixiert ? "F" : "-";
    aktualisiereZelle();
    for (const Platzierung& platz : m_platzierungen) {
        if (platz.schiene != nullptr) {
            if (auto* kis = platz.knoten->satzAls<CPLN_O_KursInSchiene>()) {
                kis->aktualisiereZelle();
            }
        }
    }
}

void CPLN_O_Kurs::merkeFixierung() {
    m_gemerktFixiert = istFixiert();
    setzeFixiert(false);
}

void CPLN_O_Kurs::stelleFixierungWiederHer() { setzeFixiert(m_gemerktFixiert); }

// K12 subjects sit in half-year slots 0 and 1, and K13 subjects in slots 2 and 3.
bool CPLN_O_Kurs::istK12Kurs() const { return fach[0] != nullptr || fach[1] != nullptr; }

bool CPLN_O_Kurs::istK13Kurs() const { return fach[2] != nullptr || fach[3] != nullptr; }

bool CPLN_O_Kurs::hatFach(const CPLN_O_Fach* einFach) const {
    if (einFach == nullptr) {
        return false;
    }
    for (const CPLN_O_Fach* f : fach) {
        if (f == einFach) {
            return true;
        }
    }
    return false;
}

bool CPLN_O_Kurs::teiltFachMit(const CPLN_O_Kurs& anderer) const {
    auto inPaar = [](const CPLN_O_Fach* f, const CPLN_O_Fach* a, const CPLN_O_Fach* b) {
        return f != nullptr && (f == a || f == b);
    };
    // K12 slots are compared only with K12 slots and K13 slots with K13 slots, so one subject
    // shared across the two years does not count. Null slots never match.
    return inPaar(anderer.fach[0], fach[0], fach[1]) || inPaar(anderer.fach[1], fach[0], fach[1]) ||
           inPaar(anderer.fach[2], fach[2], fach[3]) || inPaar(anderer.fach[3], fach[2], fach[3]);
}

bool CPLN_O_Kurs::imSpiel() const {
    const Niveau niveau = niveauVonKursArt(art);
    for (const CPLN_O_Fach* f : fach) {
        if (f != nullptr && f->imSpiel(niveau)) {
            return true;
        }
    }
    return false;
}

bool CPLN_O_Kurs::platziertIn(const CPLN_O_Schiene* schiene) const {
    if (schiene == nullptr) {
        return false;
    }
    for (const Platzierung& platz : m_platzierungen) {
        if (platz.schiene == schiene) {
            return true;
        }
    }
    return false;
}

void CPLN_O_Kurs::platziereInSchiene(CPLN_O_KursInSchiene* kis) {
    if (kis == nullptr || kis->schiene == nullptr) {
        return;
    }
    for (Platzierung& platz : m_platzierungen) {
        // A course already placed in this rail changes nothing. When every placement is taken, the
        // call does nothing either.
        if (platz.schiene == kis->schiene) {
            return;
        }
        if (platz.schiene == nullptr) {
            platz.schiene = kis->schiene;
            platz.knoten->setzeSatz(kis);
            kis->schiene->kursListe().anhaengen(platz.knoten.get());
            return;
        }
    }
}

CPLN_O_KursInSchiene* CPLN_O_Kurs::entfernePlatzierung(CPLN_O_Schiene* schiene) {
    int gefunden = -1;
    int letzter = -1;
    // A single pass finds the first placement holding the rail and the last filled placement.
    for (int i = 0; i < kMaxPlatzierungen; ++i) {
        if (m_platzierungen[i].schiene == nullptr) {
            continue;
        }
        letzter = i;
        if (gefunden < 0 && m_platzierungen[i].schiene == schiene) {
            gefunden = i;
        }
    }
    if (schiene == nullptr || gefunden < 0) {
        return nullptr;
    }
    // The found placement is swapped with the last filled one, so the filled placements stay
    // together at the front.
    if (gefunden != letzter) {
        std::swap(m_platzierungen[gefunden], m_platzierungen[letzter]);
    }
    Platzierung& platz = m_platzierungen[letzter];
    platz.knoten->ausketten();
    auto* kis = platz.knoten->satzAls<CPLN_O_KursInSchiene>();
    if (kis != nullptr) {
        // The detached record loses its board cell and is returned to the caller; it is not
        // destroyed here.
        kis->zelle = nullptr;
    }
    platz.knoten->setzeSatz(nullptr);
    platz.schiene = nullptr;
    return kis;
}

void CPLN_O_Kurs::entferneAllePlatzierungen() {
    // The walk runs backwards, so each removed placement is the last filled one and no swap
    // happens.
    for (int i = kMaxPlatzierungen - 1; i >= 0; --i) {
        if (m_platzierungen[i].schiene != nullptr) {
            entfernePlatzierung(m_platzierungen[i].schiene);
        }
    }
}

int CPLN_O_Kurs::anzahlPlatzierungen() const {
    int anzahl = 0;
    for (const Platzierung& platz : m_platzierungen) {
        if (platz.schiene != nullptr) {
            ++anzahl;
        }
    }
    return anzahl;
}

CPLN_O_Schiene* CPLN_O_Kurs::platzierungsSchiene(int platz) const {
    if (platz < 0 || platz >= kMaxPlatzierungen) {
        return nullptr;
    }
    return m_platzierungen[platz].schiene;
}

CPLN_O_KursInSchiene* CPLN_O_Kurs::platzierung(int platz) const {
    if (platz < 0 || platz >= kMaxPlatzierungen) {
        return nullptr;
    }
    return m_platzierungen[platz].knoten->satzAls<CPLN_O_KursInSchiene>();
}

void CPLN_O_Kurs::schienen(CPLN_SchienenBelegung& menge) const {
    for (const Platzierung& platz : m_platzierungen) {
        // The rail being cleared is left out and the trial rail is added, so collision checks see
        // the course as if it had been moved.
        if (platz.schiene != nullptr && platz.schiene != geraeumteSchiene) {
            menge.fuegeEindeutigHinzu(platz.schiene);
        }
    }
    if (probeSchiene != nullptr) {
        menge.fuegeEindeutigHinzu(probeSchiene);
    }
}

int CPLN_O_Kurs::restStunden() const {
    int rest = m_stunden;
    for (const Platzierung& platz : m_platzierungen) {
        if (platz.schiene != nullptr) {
            // Example: 5 hours placed in rails of 2 and 2 hours leave 1. Rails longer than the
            // course make the result negative.
            rest -= platz.schiene->stunden();
        }
    }
    return rest;
}

bool CPLN_O_Kurs::brauchtPlatzierung() {
    // As a side effect, the mark is cleared whenever no placement is needed.
    const bool braucht = m_platzierungGewuenscht && restStunden() > 0;
    if (!braucht) {
        m_markiert = false;
    }
    return braucht;
}

int CPLN_O_Kurs::zaehleTeilnehmer() {
    // The count is cached for innerhalbGrenzen and innerhalbErlaubterGroesse, so call this after
    // the participant lists change.
    m_teilnehmer = m_teilnehmerListe.anzahl();
    return m_teilnehmer;
}

bool CPLN_O_Kurs::innerhalbGrenzen() const { return min <= m_teilnehmer && m_teilnehmer <= max; }

bool CPLN_O_Kurs::innerhalbErlaubterGroesse(int abweichungsFaktor) const {
    // Example: opt 20, max 22 and factor 2 allow up to 24 participants. A fixed course always
    // passes.
    return istFixiert() || m_teilnehmer <= opt + (max - opt) * abweichungsFaktor;
}

bool CPLN_O_Kurs::hatFixierteBelegung() const {
    for (const CPLN_O_Belegung* belegung : m_teilnehmerListe.saetze<CPLN_O_Belegung>()) {
        if (belegung->istFixiert()) {
            return true;
        }
    }
    return false;
}

std::string CPLN_O_Kurs::fachText(int halbjahr) const {
    if (halbjahr < 0 || halbjahr >= kHalbjahre || fach[halbjahr] == nullptr) {
        return " --- ";
    }
    return istLkArt(art) ? fach[halbjahr]->bezLk : fach[halbjahr]->bezGk;
}

std::string CPLN_O_Kurs::fachIdText(int halbjahr) const {
    if (halbjahr < 0 || halbjahr >= kHalbjahre || fach[halbjahr] == nullptr) {
        return {};
    }
    return fach[halbjahr]->fachId;
}

std::string CPLN_O_Kurs::lehrerIdText() const { return lehrer == nullptr ? "" : lehrer->lehrerId; }

std::string CPLN_O_Kurs::lehrerText() const { return lehrer == nullptr ? "" : lehrer->anzeigeText(); }

void CPLN_O_Kurs::setzeGrenzen(int minimum, int optimum, int maximum) {
    // Values are clamped to the 16-bit range, then min is lowered to opt and max raised to opt
    // where needed. Example: (10, 5, 3) gives opt 5, min 5 and max 5.
    auto kurzeZahl = [](int wert) { return std::clamp(wert, -32768, 32767); };
    opt = kurzeZahl(optimum);
    min = std::min(kurzeZahl(minimum), opt);
    max = std::max(kurzeZahl(maximum), opt);
}

void CPLN_O_Kurs::faerbeSchienenFenster(bool hervorgehoben) const {
    for (const Platzierung& platz : m_platzierungen) {
        if (platz.schiene != nullptr) {
            platz.schiene->faerbeFenster(hervorgehoben);
        }
    }
}

void CPLN_O_Kurs::setzeAktuellesJahr(bool aktuell) {
    m_aktuellesJahr = aktuell;
    if (!aktuell) {
        m_platzierungGewuenscht = false;
    }
}

void CPLN_O_Kurs::setzeMarkiert(bool markiert) {
    m_markiert = markiert;
    aktualisiereZelle();
}

void CPLN_O_Kurs::aktualisiereZelle() {
    if (m_zelle != nullptr) {
        // The cell shows 'F' or '-', the remaining hours, the name and the mark; without a cell
        // nothing is drawn.
        m_zelle->zeige(istFixiert() ? 'F' : '-', restStunden(), bez, m_markiert);
    }
}

void CPLN_O_Kurs::erzeugeNeu(const std::string& name, char jahrgang, std::string_view artBuchstabe,
                             CPLN_O_Fach* einFach, const std::string& schuljahrId) {
    bez = name;
    schj = schuljahrId;
    setzeAktuellesJahr(true);
    // Any year other than '2' makes a K13 course.
    jgst = jahrgang == '2' ? "12" : "13";
    setzeArtAusGespeichert(artBuchstabe);
    sortNr = 0;
    lehrer = nullptr;
    lehrerId.clear();
    kursId = "0";
    min = max = opt = 0;
    fach.fill(nullptr);
    for (std::string& id : fachId) {
        id.clear();
    }
    // The subject goes into the first half-year slot of its year (0 for K12, 2 for K13), and the
    // course takes a slot with the subject. stdText is not cleared here, so berechneStunden keeps
    // an existing hours text.
    const size_t halbjahr = jgst == "12" ? 0 : 2;
    fach[halbjahr] = einFach;
    if (einFach != nullptr) {
        fachId[halbjahr] = einFach->fachId;
        einFach->fuegeKursHinzu(this);
    }
    berechneStunden();
}
